#!/usr/bin/env bash
# Builds the client and the stand-in service, starts the service on loopback and the client against it.
# Switches are passed to the stand-in service, e.g. `bash scripts/run.sh --fail never:/vpx/User.asp`
# (see tools/devservice/README.md).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh run
cmake -S . -B build-run -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_BUILD_TESTS=OFF >/dev/null
cmake --build build-run --parallel

cleanup() { jobs -p | xargs -r kill 2>/dev/null || true; }
trap cleanup EXIT

if [ -x build-run/tools/devservice/velmora-devservice ]; then
    build-run/tools/devservice/velmora-devservice --port 18080 --data tools/devservice/data/service.json "$@" &
    sleep 0.5
fi

if [ -z "${DISPLAY:-}" ]; then
    echo "No display: starting Xvfb on :99 (take a screenshot with 'import -display :99 -window root shot.png')."
    Xvfb :99 -screen 0 1280x800x24 -nolisten tcp &
    export DISPLAY=:99
    sleep 1
    openbox >/dev/null 2>&1 &
fi

build-run/velmora

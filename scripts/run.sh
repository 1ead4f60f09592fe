#!/usr/bin/env bash
# Builds the client and the stand-in service, starts the service on loopback and the client against it.
# Switches are passed to the stand-in service, e.g. `bash scripts/run.sh --fail never:/vpx/User.asp`
# (see tools/devservice/README.md).
# 「更换用户」 and 「登陆」 restart the client as a new process of its own: the service (and the Xvfb started here) stay
# up while any client of this build runs, and Ctrl-C stops them all.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh run
cmake -S . -B build-run -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_BUILD_TESTS=OFF >/dev/null
cmake --build build-run --parallel

client="$(pwd -P)/build-run/velmora"

# The clients of this build that run: the one started here and the restarts they made of themselves, told by their
# executable's file (with no program started per process: the script looks every second).
client_ids() {
    local exe
    for exe in /proc/[0-9]*/exe; do
        if [ "$exe" -ef "$client" ]; then
            exe="${exe#/proc/}"
            echo "${exe%/exe}"
        fi
    done
}

client_runs() {
    local exe
    for exe in /proc/[0-9]*/exe; do
        [ "$exe" -ef "$client" ] && return 0
    done
    return 1
}

cleanup() {
    # After Ctrl-C a restarted client, in a session of its own, would be left without its service.
    client_ids | xargs -r kill 2>/dev/null || true
    jobs -p | xargs -r kill 2>/dev/null || true
}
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

"$client" || true
while client_runs; do
    sleep 1
done

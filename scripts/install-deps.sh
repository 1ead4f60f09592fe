#!/usr/bin/env bash
# Installs the Debian packages a command needs, when any is missing. Usage: install-deps.sh build|run|fuzz
set -euo pipefail

packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-translations-l10n libxcb1-dev libcurl4-openssl-dev
          libssl-dev libcpp-httplib-dev libgtest-dev)
case "${1:-build}" in
run) packages+=(xvfb xauth fonts-wqy-zenhei openbox) ;;
fuzz) packages+=(clang libclang-rt-dev) ;;
esac

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"

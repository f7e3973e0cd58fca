#!/usr/bin/env bash
# Installs the Debian 12 packages needed to build, run and test Velloria.
# Only missing packages are installed, so a second run takes seconds.
set -euo pipefail

packages=(
    # build tools; clang and its runtime build the fuzz targets (tools/fuzz.sh)
    cmake ninja-build g++ ccache pkg-config clang libclang-rt-14-dev
    # Qt 6 and the libraries the program links
    qt6-base-dev qt6-base-dev-tools qt6-webengine-dev qt6-tools-dev qt6-tools-dev-tools
    qt6-declarative-dev qt6-svg-dev qt6-l10n-tools qt6-translations-l10n qt6-5compat-dev
    libgl-dev libquazip1-qt6-dev libcurl4-openssl-dev libssh2-1-dev libssl-dev libjpeg62-turbo-dev
    libcivetweb-dev
    # test peers and fonts used by the tests
    libxml2-utils python3 python3-pyftpdlib python3-openssl openssh-server socat openssl imagemagick
    libjpeg-turbo-progs chromium
    fonts-dejavu-core fonts-liberation
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if ((${#missing[@]} == 0)); then
    exit 0
fi

sudo_cmd=()
if ((EUID != 0)); then
    sudo_cmd=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}"

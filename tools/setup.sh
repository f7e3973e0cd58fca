#!/usr/bin/env bash
# Installs the Debian 12 packages needed to build, run and test Velloria.
# Only missing packages are installed, so a second run takes seconds.
set -euo pipefail

packages=(
    # build tools; clang builds the tests (tools/test.sh) and, with its runtime, the fuzz targets
    # (tools/fuzz.sh); lld links faster
    cmake ninja-build g++ ccache pkg-config clang libclang-rt-14-dev lld
    # GNU time takes the benchmarks' figure of each whole process's peak memory
    time
    # Qt 6 and the libraries the program links
    qt6-base-dev qt6-base-dev-tools qt6-webengine-dev qt6-webchannel-dev qt6-tools-dev qt6-tools-dev-tools
    qt6-declarative-dev qt6-svg-dev qt6-l10n-tools qt6-translations-l10n qt6-5compat-dev
    qt6-documentation-tools
    libgl-dev libquazip1-qt6-dev libcurl4-openssl-dev libssh2-1-dev libssl-dev libjpeg62-turbo-dev
    libcivetweb-dev libcrypt-dev zlib1g-dev
    # test peers and fonts used by the tests
    libxml2-utils python3 python3-pyftpdlib python3-openssl openssh-server socat openssl imagemagick
    libjpeg-turbo-progs chromium sox lame apache2-bin apache2-utils curl php-cli php-mysql unzip lftp iproute2
    # the shop installer scripts: their autotests unpack, download and draw; the interface reads a
    # store database (MariaDB) and the country and language lists come from iso-codes
    php-zip php-curl php-gd mariadb-server iso-codes
    fonts-dejavu-core fonts-liberation
    # web libraries that generated sites load (copied into the application data by the build)
    libjs-jquery libjs-jquery-mousewheel libjs-jquery-fancybox libjs-jquery-easing libjs-excanvas
    # the HTML checker of generated pages (vnu.jar, fetched with npm below)
    default-jre-headless npm
)

missing=()
for package in "${packages[@]}"; do
    # Java and npm may come from other packages than Debian's (npm then conflicts with them).
    case "$package" in
    npm) command -v npm >/dev/null && continue ;;
    default-jre-headless) command -v java >/dev/null && continue ;;
    esac
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

# The HTML checker lives outside the checkout: java -jar "$vnu_dir/node_modules/vnu-jar/build/dist/vnu.jar".
install_vnu() {
    local vnu_dir="${VELLORIA_VNU_DIR:-$HOME/.cache/velloria/vnu}"
    if [[ ! -f "$vnu_dir/node_modules/vnu-jar/build/dist/vnu.jar" ]]; then
        mkdir -p "$vnu_dir"
        # The tests of generated pages check them with it; without it they skip, saying so.
        (cd "$vnu_dir" && npm install --ignore-scripts --no-audit --no-fund vnu-jar) \
            || echo "warning: vnu.jar could not be installed in $vnu_dir" >&2
    fi
}

# Generated sites load the video player from npm's video.js package, unpacked outside the checkout
# where the build looks for it (CMake's VELLORIA_VIDEOJS_DIR).
install_videojs() {
    local version=8.24.1
    local videojs_dir="${VELLORIA_VIDEOJS_HOME:-$HOME/.cache/velloria/videojs}"
    if [[ ! -f "$videojs_dir/package/dist/video.min.js" ]]; then
        mkdir -p "$videojs_dir"
        # Without it the build goes on; generated sites then lack the video player.
        (cd "$videojs_dir" && npm pack --silent "video.js@$version" >/dev/null \
            && tar xzf "video.js-$version.tgz" package/LICENSE package/dist/video.min.js \
                package/dist/video-js.min.css) \
            || echo "warning: video.js could not be installed in $videojs_dir" >&2
    fi
}

if ((${#missing[@]} == 0)); then
    install_vnu
    install_videojs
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
install_vnu
install_videojs

#!/usr/bin/env bash
# Sets up the machine, builds Velloria and starts it; an optional argument names a site folder
# to open in place of the profile's site.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
    echo "run.sh: no display: set DISPLAY or WAYLAND_DISPLAY (or QT_QPA_PLATFORM=offscreen)" >&2
    exit 1
fi

"$root/tools/build.sh"

if [[ "$(id -u)" -eq 0 ]]; then
    echo "run.sh: running as root: the web engine runs without its sandbox (--no-sandbox)" >&2
    export QTWEBENGINE_CHROMIUM_FLAGS="${QTWEBENGINE_CHROMIUM_FLAGS:+$QTWEBENGINE_CHROMIUM_FLAGS }--no-sandbox"
fi

exec "$root/build/velloria" "$@"

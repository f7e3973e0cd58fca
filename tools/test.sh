#!/usr/bin/env bash
# Sets up the machine, builds Velloria with its tests and runs every test.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/tools/build.sh" -DVELLORIA_TESTS=ON "$@"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
cd "$root/build"
ctest --output-on-failure -j "$(nproc)"

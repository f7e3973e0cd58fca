#!/usr/bin/env bash
# Sets up the machine and builds Velloria into build/ (extra arguments go to CMake).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/tools/setup.sh"
cmake -S "$root" -B "$root/build" -G Ninja "$@"
cmake --build "$root/build"

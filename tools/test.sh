#!/usr/bin/env bash
# Sets up the machine, builds Velloria with its tests and runs every test.
# The test build favours build time: each library is a unity build, optimised lightly and
# without debug information (extra arguments go to CMake and may override this).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/tools/build.sh" -DVELLORIA_TESTS=ON -DVELLORIA_UNITY=ON \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g0" "$@"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
cd "$root/build"
# Twice as many tests as processors: many wait on a browser, a server or a timer for part of their
# run, and with one test per processor a two-processor machine stayed half idle.
ctest --output-on-failure -j "$((2 * $(nproc)))"

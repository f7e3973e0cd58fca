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
# Three times as many tests as processors: most wait on a browser, a server or a timer for much of
# their run, and with two tests per processor a two-processor machine still stayed 40 % idle.
ctest --output-on-failure -j "$((3 * $(nproc)))"

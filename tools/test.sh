#!/usr/bin/env bash
# Sets up the machine, builds Velloria with its tests and runs every test.
# The test build favours build time: each library is a unity build, optimised lightly and
# without debug information, compiled by clang, which compiles the unoptimised test code in half
# of gcc's processor time and the libraries in as much (extra arguments go to CMake and may
# override this).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/tools/build.sh" -DCMAKE_CXX_COMPILER=clang++ -DVELLORIA_TESTS=ON -DVELLORIA_UNITY=ON \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g0" "$@"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
cd "$root/build"
# The tests' temporary folders in memory where it has room: they create and remove tens of
# thousands of small files, and on a disk's journal that was a third of some tests' processor
# time. The tests write only inside their temporary folders. The folder is open to all as the
# system's own is: the tests' servers (sshd, Apache) read their files as other users.
if [[ -z "${TMPDIR:-}" && -d /dev/shm && -w /dev/shm ]] \
    && (($(df --output=avail -k /dev/shm | tail -n 1) >= 4 * 1024 * 1024)); then
    TMPDIR="$(mktemp -d /dev/shm/velloria-tests.XXXXXX)"
    chmod 1777 "$TMPDIR"
    export TMPDIR
    trap 'rm -rf "$TMPDIR"' EXIT
fi
# Three times as many tests as processors: most wait on a browser, a server or a timer for much of
# their run, and with two tests per processor a two-processor machine still stayed 40 % idle.
ctest --output-on-failure -j "$((3 * $(nproc)))"

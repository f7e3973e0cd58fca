#!/usr/bin/env bash
# Builds Velloria with a sanitizer in its own folder (build-asan or build-tsan) and runs the
# whole test suite under it; extra arguments go to ctest (for example -R core/AsyncImage).
#   tools/sanitize.sh address   AddressSanitizer with the undefined-behaviour checks
#   tools/sanitize.sh thread    ThreadSanitizer
# Every report fails its test. The last line counts the tests run and the reports found.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
kind="${1:-address}"
[ $# -gt 0 ] && shift
case "$kind" in
address) folder="$root/build-asan" ;;
thread) folder="$root/build-tsan" ;;
*)
    echo "usage: $0 [address|thread] [ctest arguments...]" >&2
    exit 2
    ;;
esac
jobs="${VELLORIA_JOBS:-4}"

# Unity builds at -O1 keep the instrumented build affordable; -g1 keeps the reports' stacks.
cmake -S "$root" -B "$folder" -G Ninja -DVELLORIA_TESTS=ON -DVELLORIA_SANITIZE="$kind" \
    -DVELLORIA_UNITY=ON -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1"
cmake --build "$folder" -j "$jobs"

export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
# Qt WebEngine's browser part frees some of its objects with a sized delete of another size when
# a web view goes away; the check cannot be limited to one library, so it is off for the whole run.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:detect_stack_use_after_return=1:abort_on_error=0:new_delete_type_mismatch=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/tools/sanitize/lsan.supp:print_suppressions=0}"
# The peers of the publishing tests (FTP and SSH servers) are started as processes once the test
# has threads; the thread checker would end the test at that fork, though the child only runs exec.
export TSAN_OPTIONS="${TSAN_OPTIONS:-suppressions=$root/tools/sanitize/tsan.supp:second_deadlock_stack=1:die_after_fork=0}"

cd "$folder"
status=0
ctest --output-on-failure -j "$jobs" "$@" || status=$?
log="$folder/Testing/Temporary/LastTest.log"
tests=$(grep -c '^[0-9]*/[0-9]* Testing: ' "$log" || true)
reports=$(grep -cE '^(==[0-9]+==ERROR: (Address|Leak)Sanitizer|WARNING: ThreadSanitizer|.*: runtime error: )' "$log" || true)
echo "sanitize ($kind): $tests tests run, $reports sanitizer reports (details in $log)"
exit "$status"

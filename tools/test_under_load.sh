#!/usr/bin/env bash
# Runs the whole test suite of build/ several times in a row on a busy machine: CTest runs as many
# tests at once as CI does (three per processor) while one busy loop per processor competes. Stops at the
# first run with a failure. Never run by CI: it proves that no test depends on an idle machine.
#
#     tools/test_under_load.sh [runs, default 5] [CTest arguments...]
#
# Each run's log is kept in build/under-load-<n>.log.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs="${1:-5}"
shift || true
cores="$(nproc)"
busy=()
stop_busy() {
    if ((${#busy[@]} > 0)); then
        kill "${busy[@]}" 2>/dev/null || true
    fi
}
trap stop_busy EXIT
for ((i = 0; i < cores; ++i)); do
    yes >/dev/null &
    busy+=("$!")
done
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
for ((run = 1; run <= runs; ++run)); do
    log="$root/build/under-load-$run.log"
    start=$SECONDS
    status=0
    (cd "$root/build" && ctest --output-on-failure -j "$((3 * cores))" "$@" >"$log" 2>&1) || status=$?
    echo "run $run: $(grep -E 'tests passed' "$log" || echo 'no summary'), $((SECONDS - start)) s," \
        "load $(cut -d' ' -f1-3 /proc/loadavg)"
    if ((status != 0)); then
        grep -E '\*\*\*|Failed|Timeout' "$log" | head -20
        exit "$status"
    fi
done

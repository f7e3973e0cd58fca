#!/usr/bin/env bash
# Measures what CI pays: a cold run of .ci/run on a clean clone of the committed HEAD (without the
# compiler cache), its wall time and CPU time (user + system) as /usr/bin/time reports them.
#
#     tools/ci_cost.sh [cores]     e.g. "tools/ci_cost.sh 2" pins the run to the first two cores
#
# The clone and its log stay in a temporary folder, named at the end.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cores="${1:-}"
work="$(mktemp -d)"
git clone -q "$root" "$work/clone"
pin=()
if [[ -n "$cores" ]]; then
    pin=(taskset -c "0-$((cores - 1))")
fi
status=0
(cd "$work/clone" && CCACHE_DISABLE=1 "${pin[@]}" /usr/bin/time -v -o "$work/time.txt" \
    bash .ci/run >"$work/run.log" 2>&1) || status=$?
grep -E 'Elapsed|User time|System time|Maximum resident' "$work/time.txt"
awk -F': ' '/User time/ {u = $2} /System time/ {s = $2} END {printf "CPU seconds (user + system): %.0f\n", u + s}' \
    "$work/time.txt"
tail -n 4 "$work/run.log" | grep -E 'tests passed|tests failed' || true
echo "clone and log: $work (exit status $status)"
exit "$status"

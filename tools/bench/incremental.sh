#!/bin/sh
# Builds and runs the incremental generation benchmark (never run by CTest): a first pass, an
# unchanged pass and a pass after one edited page over a site of text pages; fails when the
# unchanged pass takes more than 5 % of the first, or (at 10,000 pages or more) the edited pass
# more than 0.3 s or the first pass more than 150 MB of memory. Arguments: --search-box (every
# page then carries a search box) and the number of pages (1000 by default). BUILD_DIR names the
# build folder (default: build).
set -e
cd "$(dirname "$0")/../.."
build="${BUILD_DIR:-build}"
cmake --build "$build" --target bench_incremental -j3 >/dev/null
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$build/tools/bench/bench_incremental" "$@"

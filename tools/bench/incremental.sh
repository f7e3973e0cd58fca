#!/bin/sh
# Builds and runs the incremental generation benchmark (never run by CTest): a first generation,
# an unchanged one and one after a page was edited, over the benchmarks' varied site, each as a
# whole gen_site process and as a pass inside a process that opened the site; fails when the
# unchanged pass takes more than 5 % of the first, or (at 10,000 pages or more) the whole
# unchanged process more than 0.5 s, the whole process after one edit more than 0.6 s, the pass
# after one edit more than 0.3 s or the first pass more than 150 MB of memory. Arguments:
# --search-box (the first master then carries a search box), the number of pages (1000 by
# default) and a folder to keep the site in between runs. BUILD_DIR names the build folder,
# relative to the checkout or absolute (default: build).
set -e
cd "$(dirname "$0")/../.."
build="${BUILD_DIR:-build}"
case "$build" in /*) ;; *) build="$PWD/$build" ;; esac
cmake --build "$build" --target bench_incremental gen_site -j3 >/dev/null
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$build/tools/bench/bench_incremental" "$@"

#!/bin/sh
# Builds and runs the publication benchmark (never run by CTest): the benchmarks' varied site of
# 1,000 pages (--pages N) published by a whole process to a pyftpdlib server on loopback against
# lftp mirroring the same tree, ours and lftp's in turn: three first publications and first
# mirrors, each on a site and into folders of its own, then one unchanged of each. It prints the
# ratio of our whole first publication to lftp's whole first mirror (the median of the pairs)
# and of our whole no-change publication to lftp's whole no-change mirror (goals: at most 1,
# with 0 files sent unchanged); the exit status is 1 when a goal is missed.
# BUILD_DIR names the build folder, relative to the checkout or absolute (default: build).
set -e
cd "$(dirname "$0")/../.."
root="$(pwd)"
build="${BUILD_DIR:-build}"
case "$build" in /*) ;; *) build="$root/$build" ;; esac
cmake --build "$build" --target bench_publish -j3 >/dev/null
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$build/tools/bench/bench_publish" \
    "$root/tests/peers/ftpd.py" "$@"

#!/bin/sh
# Builds and runs the publication benchmark (never run by CTest): the benchmarks' varied site of
# 1,000 pages (--pages N) published by a whole process to a pyftpdlib server on loopback, then
# again unchanged, against lftp mirroring the same tree twice in the same run. The last line is
# the ratio of our whole no-change publication to lftp's whole no-change mirror (goal: at most 1,
# with 0 files sent); the exit status is 1 when a goal is missed.
# BUILD_DIR names the build folder, relative to the checkout or absolute (default: build).
set -e
cd "$(dirname "$0")/../.."
root="$(pwd)"
build="${BUILD_DIR:-build}"
case "$build" in /*) ;; *) build="$root/$build" ;; esac
cmake --build "$build" --target bench_publish -j3 >/dev/null
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$build/tools/bench/bench_publish" \
    "$root/tests/peers/ftpd.py" "$@"

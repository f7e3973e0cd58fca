#!/bin/sh
# Builds and runs the generation benchmark (never run by CTest): a 1,000-page site generated,
# its result copied with cp -r, and generated again unchanged, each as a whole process, in three
# rounds whose medians count; prints the whole first process over the copy too, and fails when
# the first pass (the pass and the writing of its state) takes more than 3 times the copy.
# Arguments: --pages N, --goal R, --runs N (rounds).
# BUILD_DIR names the build folder (default: build).
set -e
cd "$(dirname "$0")/../.."
build="${BUILD_DIR:-build}"
cmake --build "$build" --target bench_generate -j3
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$build/tools/bench/bench_generate" "$@"

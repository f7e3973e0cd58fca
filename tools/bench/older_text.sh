#!/bin/sh
# Builds and runs the older rich-text benchmark (never run by CTest): prints the time of one long
# paragraph against many short ones read, laid out and written, then the ratio long/short, and
# fails when it is above 2. BUILD_DIR names the build folder (default: build).
set -e
cd "$(dirname "$0")/../.."
build="${BUILD_DIR:-build}"
cmake --build "$build" --target bench_older_text -j3
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$build/tools/bench/bench_older_text"

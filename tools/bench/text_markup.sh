#!/bin/sh
# Builds and runs the text markup benchmark (never run by CTest): prints, for each converter, the
# time of one long text against many short ones of the same bytes, and fails when the ratio
# long/short of one is above 3. BUILD_DIR names the build folder (default: build).
set -e
cd "$(dirname "$0")/../.."
build="${BUILD_DIR:-build}"
cmake --build "$build" --target bench_text_markup -j3
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$build/tools/bench/bench_text_markup"

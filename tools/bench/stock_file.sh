#!/bin/sh
# Builds and runs the stock file benchmark (never run by CTest): the published stock file of a
# site of 300 pages with 100 catalogues of 40 articles against a pass over every internal page
# link of the same loaded site; the last line is their ratio (goal: at most 3). BUILD_DIR names the
# build folder (default: build).
set -e
cd "$(dirname "$0")/../.."
build="${BUILD_DIR:-build}"
cmake --build "$build" --target bench_stock_file -j3
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$build/tools/bench/bench_stock_file"

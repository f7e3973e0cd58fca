#!/bin/sh
# Builds and runs the catalogue publication benchmark (never run by CTest): a full generation of
# a site with a 200-article catalogue, an unchanged pass and a pass after one article edit; the
# last two lines are the later passes' times over the full one. BUILD_DIR names the build folder
# (default: build).
set -e
cd "$(dirname "$0")/../.."
build="${BUILD_DIR:-build}"
cmake --build "$build" --target bench_market -j3
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$build/tools/bench/bench_market"

#!/bin/sh
# Builds and runs the live shop blocks benchmark (never run by CTest): a page of 40 boxes opened
# in the page editor alone and with four shop blocks drawn from the stand-in shop interface (PHP's
# built-in server on loopback); prints both times to the last picture, their ratio, the longest
# gap of a 10 ms GUI-thread timer and the WebEngine process count. Fails above a ratio of 3, a
# gap of 100 ms, or more processes than the renderer's views, the shop views and two more.
# BUILD_DIR names the build folder (default: build).
set -e
cd "$(dirname "$0")/../.."
build="${BUILD_DIR:-build}"
cmake --build "$build" --target bench_shop_blocks_live -j2 >/dev/null
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" \
    QTWEBENGINE_CHROMIUM_FLAGS="${QTWEBENGINE_CHROMIUM_FLAGS:---no-sandbox --disable-gpu}" \
    "$build/tools/bench/bench_shop_blocks_live"

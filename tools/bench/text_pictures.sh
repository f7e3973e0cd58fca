#!/bin/sh
# Builds and runs the text-picture benchmark (never run by CTest): a page of 100 texts shown as
# pictures generated twice; prints both pass times and second / first, and fails when that ratio
# is above 0.2 (an unchanged picture must not be drawn again). BUILD_DIR names the build folder
# (default: build).
set -e
cd "$(dirname "$0")/../.."
build="${BUILD_DIR:-build}"
cmake --build "$build" --target bench_text_pictures -j3 >/dev/null
out="$(QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$build/tools/bench/bench_text_pictures" \
    tests/fixtures/generation/site)"
echo "$out"
ratio=$(echo "$out" | sed -n 's/^second \/ first: //p')
[ -n "$ratio" ] && awk -v r="$ratio" 'BEGIN { exit !(r <= 0.2) }'

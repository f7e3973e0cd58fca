#!/bin/sh
# Builds and runs the shop placeholder benchmark (never run by CTest): a preview of 20 pages with
# six shop blocks each in two languages, built once while the store counts as unreachable (every
# block drawn as its picture) and once while it answers (every block a container). Each of five
# trials opens a new copy of the site, so that its pass of pictures draws them. Prints both times of
# each trial and their medians; the last line is the median of the trials' ratios, and the script
# fails when the pictures' pass took more than twice the other.
# BUILD_DIR names the build folder (default: build).
set -e
cd "$(dirname "$0")/../.."
build="${BUILD_DIR:-build}"
cmake --build "$build" --target bench_shop_placeholders -j2 >/dev/null
out="$(QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$build/tools/bench/bench_shop_placeholders" \
    tests/fixtures/generation/site)"
echo "$out"
ratio=$(echo "$out" | sed -n 's/^placeholders \/ containers: //p')
[ -n "$ratio" ] && awk -v r="$ratio" 'BEGIN { exit !(r <= 2) }'

#!/bin/sh
# Thumbnails of 300 large photographs (never run by CTest): writes one 4000 x 3000 JPEG, a
# progressive copy and 300 hard links to the two, and loads them through the thumbnail list with
# fast scaled decoding on, then off. Prints the speed-up, the longest gap of a 10 ms GUI timer and
# the resident-memory growth; fails below a 4x speed-up, at a gap of 100 ms or at 150 MB.
# BUILD_DIR names the build folder (default: build).
set -e
cd "$(dirname "$0")/../.."
build="${BUILD_DIR:-build}"
cmake --build "$build" --target bench_thumbnails -j3 >/dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# A fractal landscape compresses like a photograph.
convert -seed 7 -size 4000x3000 plasma:fractal -quality 85 "$work/source.jpg"
jpegtran -progressive "$work/source.jpg" >"$work/progressive.jpg"
mkdir "$work/photos"
i=0
while [ $i -lt 300 ]; do
    if [ $((i % 2)) -eq 0 ]; then
        ln "$work/source.jpg" "$work/photos/photo_$i.jpg"
    else
        ln "$work/progressive.jpg" "$work/photos/photo_$i.jpg"
    fi
    i=$((i + 1))
done
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$build/tools/bench/bench_thumbnails" "$work/photos"

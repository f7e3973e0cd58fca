#!/bin/sh
# The image component's canvas picture (never run by CTest): a seeded-noise 6000 x 4000 JPEG
# shown in a 300 x 200 image component in a child process, reloaded 5 times; in the same run
# ImageMagick decodes and scales it to 300 x 200 as a baseline. Prints the median time from a
# reload to the picture, the peak resident-memory growth and the ratio to the baseline; fails
# above a ratio of 3. BUILD_DIR names the build folder (default: build).
set -e
cd "$(dirname "$0")/../.."
build="${BUILD_DIR:-build}"
cmake --build "$build" --target bench_image_canvas -j3 >/dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
convert -seed 1 -size 6000x4000 xc:gray +noise Random -quality 85 "$work/photo.jpg"

# The baseline: ImageMagick's scaled decoding and resize to the component's inner size.
baseline="$(
    for i in 1 2 3 4 5; do
        start=$(date +%s%N)
        convert -define jpeg:size=300x200 "$work/photo.jpg" -resize 300x200! "$work/out.bmp"
        echo $(( ($(date +%s%N) - start) / 1000000 ))
    done | sort -n | sed -n 3p
)"

result="$(QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" \
    "$build/tools/bench/bench_image_canvas" "$work/photo.jpg" 5)"
canvas_ms=${result% *}
growth=${result#* }
echo "image component 300 x 200: median $canvas_ms ms from reload to picture, peak memory growth $growth MB"
echo "convert baseline: median $baseline ms"
ratio=$(echo "$canvas_ms $baseline" | awk '{ printf "%.2f", $1 / ($2 > 0 ? $2 : 1) }')
echo "ratio to baseline: $ratio (expected <= 3)"
echo "$ratio" | awk '{ exit !($1 <= 3) }'

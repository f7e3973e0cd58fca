#!/bin/sh
# Picture import of large photographs (never run by CTest): makes 10 seeded-noise 6000 x 4000
# JPEGs and imports them in a child process with a maximum of 1024, then at their original size;
# in the same run ImageMagick scales them to the same size as a baseline. Prints the median time
# per file, the ratio to the baseline and the peak resident-memory growth; fails above a ratio of
# 3 or a growth of 60 MB at 1024. BUILD_DIR names the build folder (default: build).
set -e
cd "$(dirname "$0")/../.."
build="${BUILD_DIR:-build}"
cmake --build "$build" --target bench_image_import -j3 >/dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
i=0
while [ $i -lt 10 ]; do
    convert -seed $i -size 6000x4000 xc:gray +noise Random -quality 85 "$work/photo_$i.jpg"
    i=$((i + 1))
done

# The baseline: ImageMagick's scaled decoding and resize to the import's size, per file.
baseline="$(
    for photo in "$work"/photo_*.jpg; do
        start=$(date +%s%N)
        convert -define jpeg:size=2508x1672 "$photo" -resize 1254x836! -quality 100 "$work/out.jpg"
        echo $(( ($(date +%s%N) - start) / 1000000 ))
    done | sort -n | sed -n 6p
)"

set -- "$work"/photo_*.jpg
scaled="$("$build/tools/bench/bench_image_import" 1024 "$@")"
original="$("$build/tools/bench/bench_image_import" -1 "$@")"
scaled_ms=${scaled% *}
growth=${scaled#* }
echo "maximum 1024: median $scaled_ms ms per file, peak memory growth $growth MB"
echo "original size: median ${original% *} ms per file, peak memory growth ${original#* } MB"
echo "convert baseline: median $baseline ms per file"
ratio=$(echo "$scaled_ms $baseline" | awk '{ printf "%.2f", $1 / ($2 > 0 ? $2 : 1) }')
echo "ratio to baseline: $ratio (expected <= 3)"
echo "$ratio $growth" | awk '{ exit !($1 <= 3 && $2 <= 60) }'

#!/bin/sh
# The site-file and resource steps of a generation, twice over a site whose program folder holds
# 200 resource files of 1 MiB (never run by CTest): the first pass writes the site files and
# copies every resource, the second finds them unchanged. Prints both pass times and
# second / first, and fails when that ratio is above 0.25. The files are large enough for the
# copying to be most of a first pass: with 64 KiB files a first pass took about 20 ms, so a few
# milliseconds of the steps both passes share decided the ratio (0.2 to 0.8 from run to run),
# not whether unchanged resources are copied again. Then the same program folder's gen_site
# generates a site of 100 pages made from the small-business starting site as the program makes
# it, first, unchanged and after one page edited (bench_incremental starting), and the script
# fails too when the unchanged pass takes more than 5 % of the first there.
# BUILD_DIR names the build folder (default: build).
set -e
cd "$(dirname "$0")/../.."
root="$(pwd)"
build="${BUILD_DIR:-build}"
case "$build" in /*) ;; *) build="$root/$build" ;; esac
cmake --build "$build" --target gen_site bench_incremental -j3 >/dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -r "$root/tests/fixtures/generation/site" "$work/site"
# gen_site takes the program's data from the folder it lies in (or one above): a copy of it lies
# in a program folder of its own, whose data has the resources added.
mkdir -p "$work/program"
cp -r "$build/datas" "$work/program/datas"
cp "$build/tools/gen_site/gen_site" "$work/program/gen_site"
resources="$work/program/datas/resources_project/file_resources"
mkdir -p "$resources/scripts"
i=0
while [ $i -lt 200 ]; do
    folder="$resources"
    [ $((i % 2)) -eq 0 ] || folder="$resources/scripts"
    head -c 1048576 /dev/urandom >"$folder/file_$i.js"
    i=$((i + 1))
done

pass() {
    ("$work/program/gen_site" "$work/site" "$work/\$distant" 2>&1 >/dev/null) |
        sed -n 's/^pass time: \([0-9.]*\) ms$/\1/p'
}
first=$(pass)
second=$(pass)
copied=$(find "$work/\$distant" -name 'file_*.js' | wc -l)
echo "resource files copied: $copied of 200"
echo "first pass: $first ms, second pass: $second ms"
ratio=$(awk -v a="$second" -v b="$first" 'BEGIN { if (b == 0) b = 1; printf "%.3f", a / b }')
echo "second / first: $ratio"
status=0
# Without every resource copied, the first pass measured no copying at all.
[ "$copied" -eq 200 ] && awk -v r="$ratio" 'BEGIN { exit !(r <= 0.25) }' || status=1
GEN_SITE="$work/program/gen_site" QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" \
    "$build/tools/bench/bench_incremental" starting 100 || status=1
exit $status

#!/usr/bin/env bash
# Builds the fuzz targets of the stored-file readers (clang, libFuzzer, address and undefined
# behaviour sanitizers) into build-fuzz/ and runs each for the given number of seconds on the
# seeds from tests/fixtures. A crash, a leak or an input taking more than a second stops the run;
# the input is kept in build-fuzz/artifacts/.
#
#     tools/fuzz.sh [seconds per target, default 60; 0 builds the targets only] [target...]
#
# Targets: PageFile ProjectFile FolderTree ResourceList QuickReader (all when none is named).
# QuickReader reads every input with the quick reader and with Qt's stream reader alone, and
# stops at the first difference between them. VELLORIA_JOBS sets the build's parallel jobs;
# VELLORIA_FUZZ_OPTIONS adds options to every run (for example "-workers=2 -jobs=2 -runs=N");
# VELLORIA_FUZZ_SANITIZERS=OFF builds without the sanitizers, into build-fuzz-plain/, for long
# runs that look for differences, several times faster.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"
shift || true
targets=("$@")
if ((${#targets[@]} == 0)); then
    targets=(PageFile ProjectFile FolderTree ResourceList QuickReader)
fi

"$root/tools/setup.sh"
sanitizers="${VELLORIA_FUZZ_SANITIZERS:-ON}"
build="$root/build-fuzz"
if [[ "$sanitizers" == OFF ]]; then
    build="$root/build-fuzz-plain"
fi
# Light optimisation and line tables only: the reports keep their file and line, at a fraction of
# the build time of full debug information.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
    -DVELLORIA_FUZZ=ON -DVELLORIA_FUZZ_SANITIZERS="$sanitizers" -DVELLORIA_TESTS=OFF -DVELLORIA_UNITY=ON
cmake --build "$build" -j "${VELLORIA_JOBS:-$(nproc)}" \
    --target "${targets[@]/#/fuzz_}"
if [[ "$seconds" == 0 ]]; then
    exit 0
fi

# The fixtures each target starts from.
seeds() {
    local fixtures="$root/tests/fixtures"
    case "$1" in
    PageFile) find "$fixtures" -name '*.wpml' -o -name '*.wtml' ;;
    ProjectFile) find "$fixtures" -name 'web_project.xml' ;;
    FolderTree) find "$fixtures" -name '$virtual_dir_*.xml' ;;
    ResourceList) find "$fixtures" -name '$files_info.xml' ;;
    # Every stored document: the fixtures and the starting sites the program ships.
    QuickReader)
        find "$fixtures" "$root/datas" -name '*.wpml' -o -name '*.wtml' -o -name '*.xml'
        ;;
    esac
}

# The longest input of a target. The quick reader's documents fall back to Qt's stream reader,
# whose time grows with the square of an element's attributes: shorter inputs keep each run
# well under the time limit, and many more runs in the time given.
longest() {
    case "$1" in
    QuickReader) echo 16384 ;;
    *) echo 65536 ;;
    esac
}

export QT_QPA_PLATFORM=offscreen
# Each input is written to a scratch site before it is read: on a disk that other work keeps busy,
# one such write once stalled past the time limit. In memory no input waits on the disk.
if [[ -d /dev/shm && -w /dev/shm ]]; then
    export TMPDIR=/dev/shm
fi
# A small quarantine and no filling of new blocks: the readers allocate many short-lived buffers,
# and the defaults make every run several times slower for no more findings.
export ASAN_OPTIONS="${ASAN_OPTIONS:-max_malloc_fill_size=0:quarantine_size_mb=16}"
# Each target is one process: as many run at once as there are processors, each for the seconds
# given, its report kept apart and printed whole when it ends.
run_target() {
    local target="$1" corpus="$build/corpus/$1"
    mkdir -p "$corpus" "$build/artifacts"
    # Named by their content: files of the same name in several folders are all kept.
    while IFS= read -r seed; do
        cp "$seed" "$corpus/seed-$(sha1sum <"$seed" | cut -c1-40)"
    done < <(seeds "$target")
    local dictionary=()
    if [[ -f "$root/tests/fuzz/$target.dict" ]]; then
        dictionary=(-dict="$root/tests/fuzz/$target.dict")
    fi
    echo "== fuzz_$target for ${seconds} s"
    # shellcheck disable=SC2086 # the options are words to split
    "$build/tests/fuzz/fuzz_$target" "$corpus" -max_total_time="$seconds" -timeout=1 \
        -rss_limit_mb=2048 -max_len="$(longest "$target")" -print_final_stats=1 \
        -artifact_prefix="$build/artifacts/$target-" "${dictionary[@]}" ${VELLORIA_FUZZ_OPTIONS:-}
}
reports="$(mktemp -d)"
trap 'rm -rf "$reports"' EXIT
declare -A running=()
failed=0
# Waits for one run to end, prints its report and notes its failure.
finish_one() {
    local pid status=0
    wait -n -p pid "${!running[@]}" || status=$?
    cat "$reports/${running[$pid]}"
    if ((status != 0)); then
        echo "fuzz_${running[$pid]} failed (exit status $status)"
        failed=1
    fi
    unset "running[$pid]"
}
for target in "${targets[@]}"; do
    if ((${#running[@]} >= $(nproc))); then
        finish_one
    fi
    run_target "$target" >"$reports/$target" 2>&1 &
    running[$!]="$target"
done
while ((${#running[@]} > 0)); do
    finish_one
done
exit "$failed"

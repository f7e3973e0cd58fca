#!/bin/sh
# Builds and runs the opening benchmark (never run by CTest): a site of 10,000 pages of real
# components (or the number of pages given) and a one-page baseline, each opened in the main
# window to its first page drawn by processes of their own; fails at 10,000 pages or more when
# the opening takes more than 2 s or 300 MB. Arguments: the number of pages, then a site folder
# to keep the site in between runs. BUILD_DIR names the build folder (default: build).
set -e
cd "$(dirname "$0")/../.."
build="${BUILD_DIR:-build}"
case "$build" in /*) ;; *) build="$PWD/$build" ;; esac
cmake --build "$build" --target bench_open_site -j3 >/dev/null
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$build/tools/bench/bench_open_site" "$@"

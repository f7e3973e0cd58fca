#!/bin/sh
# Builds and runs the preview benchmark (never run by CTest): a site of 10,000 pages of real
# components (or the number of pages given) and a one-page baseline, each opened in the main
# window of a process of its own, previewed once, then a page's text edited and previewed again
# five times; fails at 10,000 pages or more when the median from the click on Preview to the
# edited page served by the preview server is above 1.15 times the one-page site's median in the
# same run (--goal S adds a goal in seconds on it, and makes both count at any size).
# Arguments: the number of pages, then a site folder to keep the site in between runs, then
# --goal S and --runs N. BUILD_DIR names the build folder (default: build).
set -e
cd "$(dirname "$0")/../.."
build="${BUILD_DIR:-build}"
case "$build" in /*) ;; *) build="$PWD/$build" ;; esac
cmake --build "$build" --target bench_preview_edit -j3 >/dev/null
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$build/tools/bench/bench_preview_edit" "$@"

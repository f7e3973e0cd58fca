#!/bin/sh
# The first generation of a site against Debian's hugo building a comparable site (never run by
# CTest). The generation benchmark writes its site (1,000 pages of 20 texts, pictures, colour
# zones, buttons and a menu, with a master and a footer); beside it a hugo site of the same number
# of pages gets the same text volume (8 paragraphs of the same sentences, bold and a link), the
# same pictures, 4 links to other pages, a menu of 6 chapters and a footer. Each is built into an
# empty folder RUNS times (3 by default), as a whole process; the medians of the wall and
# processor times are printed, and the script exits with 1 when our processor time is over
# hugo's.
#
# Options: --pages N (1000), --runs N (3), --install (install or upgrade Debian's hugo first; it
# is installed anyway when absent). BUILD_DIR names the build folder (default: build; a Release
# build gives the figures to quote).
set -e
pages=1000
runs=3
install=no
while [ $# -gt 0 ]; do
    case "$1" in
    --pages) pages="$2"; shift 2 ;;
    --runs) runs="$2"; shift 2 ;;
    --install) install=yes; shift ;;
    *) echo "usage: $0 [--pages N] [--runs N] [--install]" >&2; exit 2 ;;
    esac
done
case "$pages$runs" in
*[!0-9]*|'') echo "--pages and --runs take whole numbers" >&2; exit 2 ;;
esac

if [ "$install" = yes ] || ! command -v hugo >/dev/null 2>&1; then
    if [ "$install" = yes ]; then
        echo "installing Debian's hugo, as asked (apt-get install -y hugo)"
    else
        echo "hugo is not installed: installing Debian's (apt-get install -y hugo)"
    fi
    apt-get install -y hugo >/dev/null
fi

cd "$(dirname "$0")/../.."
build="${BUILD_DIR:-build}"
cmake --build "$build" --target bench_generate -j3 >/dev/null
bench="$PWD/$build/tools/bench/bench_generate"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$bench" --make-site "$work/ours" --pages "$pages"

# The hugo site: the same pictures, the page text written as the benchmark writes it.
hugo_site="$work/hugo"
mkdir -p "$hugo_site/content" "$hugo_site/static/images" "$hugo_site/layouts/_default" \
    "$hugo_site/layouts/partials"
cp "$work"/ours/images/pic*.png "$hugo_site/static/images/" 2>/dev/null \
    || find "$work/ours" -name 'pic*.png' -exec cp {} "$hugo_site/static/images/" \;
{
    echo 'baseURL = "http://example.org/"'
    echo 'title = "Benchmark site"'
    echo 'disableKinds = ["taxonomy", "term", "RSS"]'
    echo 'uglyURLs = true'
    i=0
    while [ $i -lt 6 ]; do
        echo '[[menu.main]]'
        echo "  name = \"Chapter $((i + 1))\""
        echo "  url = \"/p$((i * pages / 6)).html\""
        echo "  weight = $i"
        i=$((i + 1))
    done
} >"$hugo_site/config.toml"
cat >"$hugo_site/layouts/_default/baseof.html" <<'EOF'
<!DOCTYPE html>
<html lang="en">
<head><meta charset="utf-8"><title>{{ .Title }}</title>
<meta name="description" content="{{ .Description }}"></head>
<body>
<nav><ul>{{ range .Site.Menus.main }}<li><a href="{{ .URL }}">{{ .Name }}</a></li>{{ end }}</ul></nav>
{{ partial "master.html" . }}
<main>{{ block "main" . }}{{ end }}</main>
{{ partial "footer.html" . }}
</body>
</html>
EOF
cat >"$hugo_site/layouts/_default/single.html" <<'EOF'
{{ define "main" }}{{ .Content }}
<div class="buttons">{{ range .Params.next }}<a class="button" href="/{{ . }}.html">Next page</a>{{ end }}</div>
{{ end }}
EOF
cat >"$hugo_site/layouts/_default/list.html" <<'EOF'
{{ define "main" }}<ul>{{ range .Pages }}<li><a href="{{ .RelPermalink }}">{{ .Title }}</a></li>{{ end }}</ul>{{ end }}
EOF
cat >"$hugo_site/layouts/partials/master.html" <<'EOF'
<header><p>Page 0, paragraph 0. The lighthouse keepers of the northern coast kept a log of every ship that passed.</p><img src="/images/pic1.png" alt=""></header>
EOF
cat >"$hugo_site/layouts/partials/footer.html" <<'EOF'
<footer><p>Page 0, paragraph 0. The lighthouse keepers of the northern coast kept a log.</p><a class="button" href="/p1.html">Next page</a></footer>
EOF
awk -v pages="$pages" -v dir="$hugo_site/content" 'BEGIN {
    for (p = 0; p < pages; ++p) {
        file = dir "/p" p ".md"
        printf "---\ntitle: \"Page %d\"\ndescription: \"The description of page %d\"\n", p, p > file
        printf "next: [\"p%d\", \"p%d\", \"p%d\", \"p%d\"]\n---\n\n", \
            (p + 5) % pages, (p + 10) % pages, (p + 15) % pages, (p + 20) % pages > file
        for (box = 0; box < 20; ++box) {
            if (box % 5 == 0 || box % 5 == 2)
                printf "Page %d, paragraph %d. The lighthouse keepers of the northern coast " \
                    "kept a log of every ship that passed, the weather of each day and the " \
                    "state of the lamp; **their notes, read today, tell how the harbour " \
                    "grew** from a fishing village into a port that sent timber and grain " \
                    "across the sea, and how the town around it changed with every season. " \
                    "[Read the keepers'"'"' log](http://example.org/%d) for the whole " \
                    "story.\n\n", p, box, box > file
            else if (box % 5 == 1)
                printf "![](/images/pic%d.png)\n\n", (p + box) % 10 > file
        }
        close(file)
    }
}'

# Median wall and processor seconds of RUNS whole runs of a command into an emptied folder.
measure() {
    out="$1"
    shift
    /usr/bin/python3 - "$runs" "$out" "$@" <<'EOF'
import resource, shutil, statistics, subprocess, sys, time
runs, out, command = int(sys.argv[1]), sys.argv[2], sys.argv[3:]
walls, cpus = [], []
for _ in range(runs):
    shutil.rmtree(out, ignore_errors=True)
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.monotonic()
    done = subprocess.run(command, stdout=subprocess.DEVNULL)
    walls.append(time.monotonic() - start)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpus.append(after.ru_utime + after.ru_stime - before.ru_utime - before.ru_stime)
    if done.returncode != 0:
        sys.exit("%s failed with status %d" % (command[0], done.returncode))
print("%.3f %.3f" % (statistics.median(walls), statistics.median(cpus)))
EOF
}

ours=$(measure "$work/ours-out" "$bench" --pass "$work/ours" "$work/ours-out")
theirs=$(measure "$work/hugo-out" hugo --quiet -s "$hugo_site" -d "$work/hugo-out")
echo "$pages pages, medians of $runs runs ($(hugo version | cut -d' ' -f1-2))"
echo "$ours" | awk '{ printf "our first generation: %s s wall, %s s processor\n", $1, $2 }'
echo "$theirs" | awk '{ printf "hugo: %s s wall, %s s processor\n", $1, $2 }'
echo "$ours $theirs" | awk '{
    ratio = $2 / $4
    printf "processor time ours/hugo: %.3f (goal: at most 1) %s\n", ratio, ratio <= 1 ? "met" : "MISSED"
    exit ratio <= 1 ? 0 : 1
}'

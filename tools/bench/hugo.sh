#!/bin/sh
# The first generation of a site against Debian's hugo building a comparable site (never run by
# CTest). The generation benchmark writes its varied site (ComponentSite::writeSite: 22 page shapes
# of texts, pictures, colour zones, buttons, menus, photo albums and contact forms, on two masters
# with their footers); beside it a hugo site of the same number of pages gets, page by page, the
# same shapes (bench_generate --list-shapes): a paragraph of the same volume for a text, the
# picture for a picture, four pictures for an album, a form of three fields for a contact form,
# a link for a button, a coloured block for a colour zone, a menu of 6 chapters, and the master
# and footer of the page. The two are built in turn, ours then hugo, RUNS times (3 by default),
# each run a whole process into a fresh folder, ours by gen_site as a script runs it; the medians
# of the wall and processor times of both are printed, and the script exits with 1 when our
# processor time is over GOAL times hugo's (1.0) or our wall over WALL_GOAL times hugo's (0.7).
# Then gen_site generates a site of as many pages made from the small-business starting site as
# the program makes it, first, unchanged and after one page edited (bench_incremental starting);
# the script exits with 1 too when the unchanged pass takes more than 5 % of the first there.
#
# Options: --pages N (1000), --runs N (3), --goal R (1.0), --wall-goal R (0.7), --install
# (install or upgrade Debian's hugo first; it is installed anyway when absent). BUILD_DIR names
# the build folder, relative to the checkout or absolute (default: build; a Release build gives
# the figures to quote).
set -e
pages=1000
runs=3
goal=1.0
wall_goal=0.7
install=no
while [ $# -gt 0 ]; do
    case "$1" in
    --pages) pages="$2"; shift 2 ;;
    --runs) runs="$2"; shift 2 ;;
    --goal) goal="$2"; shift 2 ;;
    --wall-goal) wall_goal="$2"; shift 2 ;;
    --install) install=yes; shift ;;
    *) echo "usage: $0 [--pages N] [--runs N] [--goal R] [--wall-goal R] [--install]" >&2; exit 2 ;;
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
case "$build" in /*) ;; *) build="$PWD/$build" ;; esac
cmake --build "$build" --target bench_generate bench_incremental gen_site -j3 >/dev/null
bench="$build/tools/bench/bench_generate"
gen_site="$build/tools/gen_site/gen_site"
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
{{ define "main" }}{{ .Content }}{{ end }}
EOF
cat >"$hugo_site/layouts/_default/list.html" <<'EOF'
{{ define "main" }}<ul>{{ range .Pages }}<li><a href="{{ .RelPermalink }}">{{ .Title }}</a></li>{{ end }}</ul>{{ end }}
EOF
cat >"$hugo_site/layouts/partials/master.html" <<'EOF'
{{ if eq .Params.master 1 }}<header><p>Page 0, part 0. The lighthouse keepers of the northern coast kept a log of every ship.</p><img src="/images/pic1.png" alt=""></header>{{ end }}
{{ if eq .Params.master 2 }}<header><div style="background:#3c80c8"></div><p>Page 1, part 0. We design, plant and look after gardens, terraces and courtyards.</p></header>{{ end }}
EOF
cat >"$hugo_site/layouts/partials/footer.html" <<'EOF'
{{ if eq .Params.footer 1 }}<footer><p>Page 2, part 0. Ask for a free visit: we come, listen and give you a clear quote.</p><a class="button" href="/p1.html">Next page</a></footer>{{ end }}
{{ if eq .Params.footer 2 }}<footer><p>Page 3, part 0. Five gardeners, one landscape designer and a van full of tools.</p><img src="/images/pic3.png" alt=""><a class="button" href="/p2.html">Next page</a></footer>{{ end }}
EOF
# The pages, shape by shape as bench_generate writes them (lines of "boxes master").
"$bench" --list-shapes | awk -v pages="$pages" -v dir="$hugo_site/content" '
{ kinds[n] = $1; master[n] = $2; ++n }
END {
    for (p = 0; p < pages; ++p) {
        file = dir "/p" p ".md"
        shape = p % n
        footer = master[shape] ? master[shape] : p % 2 + 1
        printf "---\ntitle: \"Page %d\"\ndescription: \"The description of page %d\"\n", p, p > file
        printf "master: %d\nfooter: %d\n---\n\n", master[shape], footer > file
        k = kinds[shape]
        for (box = 0; box < length(k); ++box) {
            c = substr(k, box + 1, 1)
            if (c == "t")
                printf "**Page %d, part %d.** The lighthouse keepers of the northern coast " \
                    "kept a log of every ship. We design, plant and look after gardens, " \
                    "terraces and courtyards. **Ask for a free visit: we come, listen and give " \
                    "you a clear quote.** Five gardeners, one landscape designer and a van " \
                    "full of tools. [Read more](http://example.org/%d/%d) about it.\n\n", \
                    p, box, p, box > file
            else if (c == "i")
                printf "![](/images/pic%d.png)\n\n", (p + box) % 10 > file
            else if (c == "a")
                printf "![](/images/pic%d.png) ![](/images/pic%d.png) ![](/images/pic%d.png) " \
                    "![](/images/pic%d.png)\n\n", (p + box) % 10, (p + box + 1) % 10, \
                    (p + box + 2) % 10, (p + box + 3) % 10 > file
            else if (c == "b")
                printf "[Next page %d](/p%d.html)\n\n", box * 37, (p + box * 37 + 1) % pages > file
            else if (c == "z")
                printf "<div style=\"background:#%02x80c8\"></div>\n\n", 20 * ((p + box) % 12) > file
            else if (c == "f")
                printf "<form method=\"post\" action=\"/form.php\"><label>Your name <input " \
                    "name=\"name\"></label><label>Your e-mail address <input name=\"email\">" \
                    "</label><label>Your message about page %d <textarea name=\"message\">" \
                    "</textarea></label><button>Send</button></form>\n\n", p > file
        }
        close(file)
    }
}'
# The colour blocks and the form are written as HTML in the pages.
printf '[markup.goldmark.renderer]\n  unsafe = true\n' >>"$hugo_site/config.toml"

# RUNS rounds, each running ours then hugo, each into an output folder of its own made for that
# run, so that neither finds the other's or an earlier run's files and the machine's changing
# load falls on both alike. The medians of the wall and processor seconds of each are printed;
# the status is 1 when ours takes over GOAL times hugo's processor time or WALL_GOAL times its
# wall.
status=0
/usr/bin/python3 - "$runs" "$work" "$goal" "$wall_goal" "$pages" \
    "$(hugo version | cut -d' ' -f1-2)" "$gen_site" "$work/ours" "$hugo_site" <<'EOF' || status=1
import os, resource, shutil, statistics, subprocess, sys, time
runs, work, goal, wall_goal, pages, hugo, gen_site, ours, hugo_site = sys.argv[1:]
runs, goal, wall_goal = int(runs), float(goal), float(wall_goal)
commands = {
    "ours": lambda out: [gen_site, ours, out],
    "hugo": lambda out: ["hugo", "--quiet", "-s", hugo_site, "-d", out],
}
times = {name: ([], []) for name in commands}
for run in range(runs):
    for name, command in commands.items():
        out = os.path.join(work, "%s-out-%d" % (name, run))
        before = resource.getrusage(resource.RUSAGE_CHILDREN)
        start = time.monotonic()
        done = subprocess.run(command(out), stdout=subprocess.DEVNULL)
        wall = time.monotonic() - start
        after = resource.getrusage(resource.RUSAGE_CHILDREN)
        if done.returncode != 0:
            sys.exit("%s failed with status %d" % (name, done.returncode))
        times[name][0].append(wall)
        times[name][1].append(after.ru_utime + after.ru_stime - before.ru_utime - before.ru_stime)
        shutil.rmtree(out, ignore_errors=True)
with open("/proc/loadavg") as loadavg:
    load = " ".join(loadavg.read().split()[:3])
print("%s pages, medians of %d alternated runs, each into a fresh folder (%s), load %s"
      % (pages, runs, hugo, load))
medians = {}
for name, (walls, cpus) in times.items():
    medians[name] = (statistics.median(walls), statistics.median(cpus))
    print("%s: %.3f s wall, %.3f s processor (walls %s; processor %s)"
          % ("our first generation" if name == "ours" else name, medians[name][0],
             medians[name][1], ", ".join("%.3f" % t for t in walls),
             ", ".join("%.3f" % t for t in cpus)))
met = True
for what, index, limit in (("processor time", 1, goal), ("wall", 0, wall_goal)):
    ratio = medians["ours"][index] / medians["hugo"][index]
    print("%s ours/hugo: %.3f (goal: at most %s) %s"
          % (what, ratio, limit, "met" if ratio <= limit else "MISSED"))
    met = met and ratio <= limit
sys.exit(0 if met else 1)
EOF
"$build/tools/bench/bench_incremental" starting "$pages" || status=1
exit $status

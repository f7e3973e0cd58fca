#!/usr/bin/env python3
"""Checks that every area of src/ includes only the areas it may use.

The areas and what each may use are the table under "### Areas" in the README: its first
column names the area's folder below src/ (a "*" stands for one folder name, as in
components/*), its last column the areas it may use. A file belongs to the longest area folder
that holds it, a folder named in full winning over one matched through a "*"; an include "x/y/Z.h" names the area whose folder holds src/x/y/Z.h. An area may
always include its own files. Exit code 1 lists each include that breaks the table as
"file:line: <area> may not include <header> (<area>)".
"""
import argparse
import fnmatch
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
ROW = re.compile(r'^\|\s*`([^`]+)`\s*\|.*\|(.*)\|\s*$')


def read_table(readme):
    areas = {}
    in_table = False
    for line in readme.read_text(encoding="utf-8").splitlines():
        if line.startswith("#"):
            in_table = line.strip() == "### Areas"
            continue
        if in_table:
            row = ROW.match(line)
            if row:
                areas[row.group(1)] = re.findall(r"`([^`]+)`", row.group(2))
    return areas


def matches(folder, pattern):
    """True when folder is pattern, a "*" standing for exactly one folder name."""
    parts, wanted = folder.split("/"), pattern.split("/")
    return len(parts) == len(wanted) and all(
        fnmatch.fnmatchcase(part, want) for part, want in zip(parts, wanted))


def area_of(path, areas):
    """The table pattern and the concrete folder of the area holding path (below src/): the
    longest matching folder, a folder named in full before one matched through a "*"."""
    parts = path.split("/")
    best = None
    for pattern in areas:
        depth = pattern.count("/") + 1
        if len(parts) > depth and matches("/".join(parts[:depth]), pattern):
            rank = (depth, "*" not in pattern)
            if best is None or rank > best[0]:
                best = (rank, pattern, "/".join(parts[:depth]))
    return (best[1], best[2]) if best else (None, None)


def check(root, readme):
    areas = read_table(readme)
    if not areas:
        return [f"{readme}: no table under '### Areas'"]
    src = root / "src"
    errors = []
    for file in sorted(src.rglob("*")):
        if file.suffix not in (".h", ".cpp") or not file.is_file():
            continue
        relative = file.relative_to(src).as_posix()
        pattern, folder = area_of(relative, areas)
        if pattern is None:
            errors.append(f"src/{relative}: in no area of the table")
            continue
        allowed = areas[pattern]
        for number, line in enumerate(file.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match or not (src / match.group(1)).is_file():
                continue
            target_pattern, target_folder = area_of(match.group(1), areas)
            if target_folder == folder or target_pattern is None:
                continue
            if not any(matches(target_folder, use) for use in allowed):
                errors.append(f"src/{relative}:{number}: {folder} may not include "
                              f"{match.group(1)} ({target_folder})")
    return errors


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", type=pathlib.Path,
                        default=pathlib.Path(__file__).resolve().parent.parent,
                        help="the tree holding src/ (default: this project)")
    parser.add_argument("--readme", type=pathlib.Path, help="default: <root>/README.md")
    args = parser.parse_args()
    errors = check(args.root, args.readme or args.root / "README.md")
    for error in errors:
        print(error)
    if errors:
        print(f"{len(errors)} include(s) break the layers")
        return 1
    print("layers: every include follows the table")
    return 0


if __name__ == "__main__":
    sys.exit(main())

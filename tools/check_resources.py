#!/usr/bin/env python3
"""Fails when a resource file (.qrc) of the sources is registered nowhere by name
(Q_INIT_RESOURCE). The program links its libraries statically and keeps only the code it refers
to: a resource registered by its static initialiser alone is then left out of the program, while
the unity builds of the tests, which merge it with code that is referred to, still have it.

Argument: the sources' folder."""
import pathlib
import re
import sys


def main():
    root = pathlib.Path(sys.argv[1])
    registered = set()
    for source in root.rglob("*.cpp"):
        registered.update(re.findall(r"Q_INIT_RESOURCE\(\s*(\w+)\s*\)",
                                     source.read_text(errors="replace")))
    missing = sorted(str(qrc.relative_to(root)) for qrc in root.rglob("*.qrc")
                     if qrc.stem not in registered)
    for name in missing:
        print(f"{name}: registered by no Q_INIT_RESOURCE({pathlib.Path(name).stem})")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Checks the compiled-in resources of the sources.

Fails when a resource file (.qrc) is registered nowhere by name (Q_INIT_RESOURCE). The program
links its libraries statically and keeps only the code it refers to: a resource registered by its
static initialiser alone is then left out of the program, while the unity builds of the tests,
which merge it with code that is referred to, still have it.

Fails too when a resource path that the code or a form names (":/folder/picture.png") is in no
resource file: Qt shows nothing in place of a missing picture, so a button would stay blank. A
path ending with "/" or completed at run time ("%1", a concatenation) must name a folder of the
resources; one holding "%1" must match at least one of their files.

Argument: the sources' folder."""
import pathlib
import posixpath
import re
import sys
import xml.etree.ElementTree as ElementTree

# A resource path in a string literal or between the tags of a form; the first character after
# ":/" is a word character, so that URL texts ("://", ":/?-@") are not taken for one.
RESOURCE_PATH = re.compile(r'(?:"|>)(?:qrc)?:(/\w[^"<\s]*)(?="|<)')


def unregistered_resource_files(root):
    registered = set()
    for source in root.rglob("*.cpp"):
        registered.update(re.findall(r"Q_INIT_RESOURCE\(\s*(\w+)\s*\)",
                                     source.read_text(errors="replace")))
    return [f"{qrc.relative_to(root)}: registered by no Q_INIT_RESOURCE({qrc.stem})"
            for qrc in sorted(root.rglob("*.qrc")) if qrc.stem not in registered]


def clean_path(path):
    """The path as the resource system looks it up: from the root, without doubled slashes."""
    return "/" + posixpath.normpath(path).lstrip("/")


def resource_files(root):
    """Every path the resource files provide, as Qt resolves it (prefix and alias or file)."""
    files = set()
    for qrc in root.rglob("*.qrc"):
        for group in ElementTree.parse(qrc).getroot().iter("qresource"):
            prefix = group.get("prefix", "/")
            for entry in group.iter("file"):
                name = entry.get("alias") or entry.text.strip()
                files.add(clean_path(prefix + "/" + name))
    return files


def resource_folders(files):
    folders = set()
    for path in files:
        while path != "/":
            path = posixpath.dirname(path)
            folders.add(path)
    return folders


def is_provided(path, files, folders):
    if "%" in path:
        pattern = re.compile(re.sub(r"%\d", "[^/]+", re.escape(path)))
        return any(pattern.fullmatch(name) for name in files)
    clean = clean_path(path)
    return clean in files or clean in folders


def code_lines(source):
    """The source's lines outside line comments and comment blocks."""
    for number, line in enumerate(source.read_text(errors="replace").splitlines(), 1):
        text = line.strip()
        if not text.startswith(("//", "/*", "*")):
            yield number, line


def missing_resource_paths(root):
    files = resource_files(root)
    folders = resource_folders(files)
    missing = []
    for pattern in ("*.cpp", "*.h", "*.ui"):
        for source in sorted(root.rglob(pattern)):
            for number, line in code_lines(source):
                for path in RESOURCE_PATH.findall(line):
                    if not is_provided(path, files, folders):
                        missing.append(f"{source.relative_to(root)}:{number}: \":{path}\" "
                                       "is in no resource file")
    return missing


def main():
    root = pathlib.Path(sys.argv[1])
    problems = unregistered_resource_files(root) + missing_resource_paths(root)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""The layer check fails on a small tree with an upward and two sideways includes (one into an
area named in full beside the "*" areas), naming file and line of each, and passes on this
project's tree."""
import pathlib
import subprocess
import sys

root = pathlib.Path(__file__).resolve().parent.parent
script = root / "tools" / "check_layers.py"


def run(*args):
    return subprocess.run([sys.executable, str(script), *args], capture_output=True, text=True)


fixture = run("--root", str(root / "tests" / "fixtures" / "layers"))
expected = [
    "src/components/gallery/Gallery.cpp:2: components/gallery may not include "
    "components/menu/MenuData.h (components/menu)",
    "src/components/menu/Menu.cpp:2: components/menu may not include "
    "components/legacy/Older.h (components/legacy)",
    "src/core/Low.cpp:2: core may not include widgets/High.h (widgets)",
]
lines = fixture.stdout.splitlines()
failures = []
if fixture.returncode != 1 or lines[:-1] != expected:
    failures.append(f"fixture: exit {fixture.returncode}, output:\n{fixture.stdout}{fixture.stderr}")
tree = run()
if tree.returncode != 0:
    failures.append(f"project tree: exit {tree.returncode}, output:\n{tree.stdout}{tree.stderr}")
print("\n".join(failures) if failures else "layer check: fixture refused, project tree accepted")
sys.exit(1 if failures else 0)

#!/usr/bin/env python3
"""Fails when gen_site, or a project library it loads, refers to a C function that the web engine's
library exports too. The linker binds such a name (the web engine exports its own `close`) to the web
engine ahead of the C library, so gen_site would then load the web engine and its eighty libraries
at every start for nothing.

Arguments: the gen_site program, then the web engine's core library."""
import pathlib
import subprocess
import sys


def symbols(path, *flags):
    listing = subprocess.run(["nm", "-D", *flags, str(path)], capture_output=True, text=True,
                             check=True).stdout
    names = set()
    for line in listing.splitlines():
        name = line.split()[-1].split("@")[0]
        # C++ names are mangled and cannot meet a C function's name.
        if not name.startswith("_Z"):
            names.add(name)
    return names


def project_libraries(program):
    """The project's own shared libraries that the program loads (none in a static build)."""
    listing = subprocess.run(["ldd", str(program)], capture_output=True, text=True,
                             check=True).stdout
    libraries = []
    for line in listing.splitlines():
        parts = line.split("=>")
        if len(parts) == 2 and "libvelloria_" in parts[0]:
            libraries.append(pathlib.Path(parts[1].split("(")[0].strip()))
    return libraries


def main():
    program, web_engine = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    exported = symbols(web_engine, "--defined-only") - {"_edata", "_end", "__bss_start"}
    clashes = []
    for binary in [program, *project_libraries(program)]:
        for name in sorted(symbols(binary, "--undefined-only") & exported):
            clashes.append(f"{binary.name} refers to {name}, which {web_engine.name} defines too")
    for clash in clashes:
        print(clash)
    if not exported:
        print(f"no C function found among the exports of {web_engine}")
        return 1
    return 1 if clashes else 0


sys.exit(main())

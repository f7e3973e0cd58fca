#!/usr/bin/env python3
"""Packs files into a zip archive that is the same byte for byte on every build.

Usage: pack_zip.py OUTPUT FOLDER FILE...   (FILEs relative to FOLDER, stored under those names)

Entries are stored in sorted order with a fixed date and mode, so that only the files' contents
decide the archive.
"""
import sys
import zipfile

FIXED_DATE = (2012, 10, 1, 0, 0, 0)


def main():
    output, folder, names = sys.argv[1], sys.argv[2], sorted(sys.argv[3:])
    with zipfile.ZipFile(output, "w") as archive:
        for name in names:
            info = zipfile.ZipInfo(name, FIXED_DATE)
            info.external_attr = 0o100644 << 16
            info.compress_type = zipfile.ZIP_DEFLATED
            with open(f"{folder}/{name}", "rb") as source:
                archive.writestr(info, source.read(), compresslevel=9)


if __name__ == "__main__":
    main()

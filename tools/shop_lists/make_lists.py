#!/usr/bin/env python3
"""Writes the country, time-zone and country to time-zone lists of the shop installer.

Run by hand when the system's lists change; the output is committed:
    tools/shop_lists/make_lists.py [OUTPUT_FOLDER]
Sources: iso-codes' ISO 3166-1 list (alpha-2 codes) and tzdata's zone and link names and
zone.tab (the first zone of each country).
"""
import json
import os
import sys
from xml.sax.saxutils import quoteattr

ISO_3166 = "/usr/share/iso-codes/json/iso_3166-1.json"
TZDATA = "/usr/share/zoneinfo/tzdata.zi"
ZONE_TAB = "/usr/share/zoneinfo/zone.tab"
DEFAULT_OUTPUT = os.path.join(os.path.dirname(__file__), "..", "..", "src", "shop", "prestashop",
                              "installer", "data", "xml")


def countries():
    with open(ISO_3166, encoding="utf-8") as source:
        return [entry["alpha_2"] for entry in json.load(source)["3166-1"]]


def zones():
    names = []
    with open(TZDATA, encoding="utf-8") as source:
        for line in source:
            fields = line.split()
            if len(fields) >= 2 and fields[0] == "Z":
                names.append(fields[1])
            elif len(fields) >= 3 and fields[0] == "L":
                names.append(fields[2])
    return sorted(names)


def first_zone_of_countries():
    relations = {}
    with open(ZONE_TAB, encoding="utf-8") as source:
        for line in source:
            if line.startswith("#") or not line.strip():
                continue
            fields = line.split("\t")
            relations.setdefault(fields[0], fields[2].strip())
    return sorted(relations.items())


def write(path, lines):
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write('<?xml version="1.0" encoding="UTF-8"?>\n')
        out.write("\n".join(lines) + "\n")


def main():
    output = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_OUTPUT
    os.makedirs(output, exist_ok=True)
    write(os.path.join(output, "country.xml"),
          ["<entity_country>", "  <entities>"]
          + [f"    <country iso_code={quoteattr(code)}/>" for code in countries()]
          + ["  </entities>", "</entity_country>"])
    write(os.path.join(output, "timezone.xml"),
          ["<entity_timezone>", "  <entities>"]
          + [f"    <timezone id={quoteattr(name.replace('/', '_'))} name={quoteattr(name)}/>"
             for name in zones()]
          + ["  </entities>", "</entity_timezone>"])
    write(os.path.join(output, "iso_to_timezone.xml"),
          ["<iso_to_timezone>"]
          + [f"  <relation iso={quoteattr(code.lower())} zone={quoteattr(zone)}/>"
             for code, zone in first_zone_of_countries()]
          + ["</iso_to_timezone>"])


if __name__ == "__main__":
    main()

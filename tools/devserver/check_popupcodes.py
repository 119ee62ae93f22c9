#!/usr/bin/env python3
"""Every popup-code key the screens name in their sources ("csArena3on3view1-2") has a text in the
development tables: a missing one draws nothing where the screen shows a figure's words, a notice or
a button's caption, and a person meets an unfilled label.
  check_popupcodes.py SOURCES_DIR POPUPCODES_TXT"""
import os
import re
import sys

KEY = re.compile(r'"(cs[A-Za-z0-9]+1-[0-9]+)"')

def asked(sources):
    keys = {}
    for root, _, files in os.walk(sources):
        for name in files:
            if not name.endswith(".cpp") or name.endswith("_test.cpp"):
                continue
            path = os.path.join(root, name)
            with open(path, encoding="utf-8") as f:
                for key in KEY.findall(f.read()):
                    keys.setdefault(key, os.path.relpath(path, sources))
    return keys


def held(table):
    with open(table, encoding="utf-8") as f:
        rows = f.read().splitlines()
    return {row.split("|", 1)[0] for row in rows[1:] if "|" in row and row.split("|", 1)[1].strip()}


def main(argv):
    if len(argv) != 3:
        print(__doc__)
        return 2
    keys, texts = asked(argv[1]), held(argv[2])
    missing = sorted(k for k in keys if k not in texts)
    for key in missing:
        print(f"no text for {key} (asked in {keys[key]})")
    print(f"{len(keys)} keys asked, {len(missing)} without a text")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

#!/usr/bin/env python3
"""Checks the pictures a run wrote: at least one, each a PNG the client wrote (8-bit RGB) in which
at least 2% of the pixels differ from its commonest colour (a screen drawn, not a blank window),
and the words written beside each (NAME.words.json): a picture fails that draws an object's own
name (what nothing said a person can read), a markup tag as text, or words outside their box.
   check_pictures.py DIR [MIN_COUNT]"""
import collections
import json
import os
import re
import struct
import sys
import zlib

# Tags a rich-text label reads; drawn as text they are a fault. A '<' followed by the zero-width
# non-joiner is outside text made inert, and shows as typed.
TAG = re.compile(r"<(?!\u200c)/?(color|size|b|i|u|s|font|br|material|quad|sprite|align|alpha|mark|nobr|"
                 r"line-height|sup|sub|noparse)(?=[\s=>/])|<#[0-9a-f]{3,8}>", re.IGNORECASE)
SLACK = 1.5  # pixels a run may pass its box by (rounding of where it is drawn)


def pixels(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, width, height, idat = 8, 0, 0, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour != 2:
                raise ValueError("not 8-bit RGB")
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride, rows, prev = width * 3, [], bytearray(width * 3)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride if kind else 0):  # a row of no filter is as it is
            a = line[x - 3] if x >= 3 else 0
            b, c = prev[x], prev[x - 3] if x >= 3 else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return width, height, rows


def drawn_share(path):
    width, height, rows = pixels(path)
    counts = collections.Counter()
    for row in rows[::4]:
        for x in range(0, width * 3, 12):
            counts[row[x:x + 3]] += 1
    background, most = counts.most_common(1)[0]
    return 1.0 - most / sum(counts.values())


def word_faults(path):
    """The faults of one picture's words, each a line saying what and where."""
    with open(path, encoding="utf-8") as f:
        words = json.load(f)["words"]
    faults = []
    for w in words:
        text, node = w["text"], w["node"]
        x, y, wd, ht = w["drawn"]
        bx, by, bw, bh = w["box"]
        if w["from"] == "name":
            faults.append(f"draws the object's name '{text}' ({node})")
        if TAG.search(text) or "\\n" in text:
            faults.append(f"draws markup as text '{text}' ({node})")
        if x < bx - SLACK or y < by - SLACK or x + wd > bx + bw + SLACK or y + ht > by + bh + SLACK:
            faults.append(f"draws '{text}' outside its box ({node}: drawn {w['drawn']}, box {w['box']})")
    return faults


def main():
    folder = sys.argv[1]
    need = int(sys.argv[2]) if len(sys.argv) > 2 else 1
    names = sorted(n for n in os.listdir(folder) if n.endswith(".png"))
    bad = unreadable = 0
    for name in names:
        share = drawn_share(os.path.join(folder, name))
        if share < 0.02:
            print(f"{name}: only {share:.1%} of it drawn")
            bad += 1
        words = os.path.join(folder, name[:-4] + ".words.json")
        if not os.path.exists(words):
            print(f"{name}: no words beside it")
            unreadable += 1
            continue
        faults = word_faults(words)
        for fault in faults:
            print(f"{name}: {fault}")
        unreadable += 1 if faults else 0
    print(f"{len(names)} pictures, {bad} blank, {unreadable} with words a person cannot read")
    if len(names) < need:
        print(f"expected at least {need} pictures")
        return 1
    return 1 if bad or unreadable else 0


if __name__ == "__main__":
    sys.exit(main())

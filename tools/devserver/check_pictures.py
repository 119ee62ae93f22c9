#!/usr/bin/env python3
"""Checks the pictures a run wrote: at least one, each a PNG the client wrote (8-bit RGB) in which
at least 2% of the pixels differ from its commonest colour (a screen drawn, not a blank window).
   check_pictures.py DIR [MIN_COUNT]"""
import collections
import os
import struct
import sys
import zlib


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
        for x in range(stride):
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


def main():
    folder = sys.argv[1]
    need = int(sys.argv[2]) if len(sys.argv) > 2 else 1
    names = sorted(n for n in os.listdir(folder) if n.endswith(".png"))
    bad = 0
    for name in names:
        share = drawn_share(os.path.join(folder, name))
        if share < 0.02:
            print(f"{name}: only {share:.1%} of it drawn")
            bad += 1
    print(f"{len(names)} pictures, {bad} blank")
    if len(names) < need:
        print(f"expected at least {need} pictures")
        return 1
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())

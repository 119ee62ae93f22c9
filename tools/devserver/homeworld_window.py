#!/usr/bin/env python3
"""Chooses an area of the home-world map in the client's window as a person does, from outside.

Reads the client's lines on standard input (its steps and the look blocks of --tap-points: where
a tap reaches each button, and what each box of the map shows) and acts with xdotool: presses the
title's start, opens the home world from the lobby, then taps the map on the right of the second
tile of the first row, which is nearer the second area's centre than the first's, and waits until
that area's panel says it is chosen. Every step waits for what the client shows; nothing waits a
fixed time. Exits 0 once the panel says so, 1 with the reason otherwise.

    homeworld_window.py < client lines
"""
import sys

from client_window import Window

TILE = "/Tiles0/Mosungtile(Clone)[%d]"
AREA = "/Areas0/Decoybatch(Clone)[1]"  # the second area: the first container holds rows 0 and 2
CHOSEN = ("Chosen", "Blocked")


def parse(lines):
    """(kind, x, y, path, words) of each line of a look block."""
    out = []
    for line in lines:
        head, _, words = line.partition(" |")
        kind, x, y, path = head.split(" ", 3)
        out.append((kind, int(x), int(y), path, words.strip()))
    return out


def find(entries, kind, path_end):
    for k, x, y, path, words in entries:
        if k == kind and path.endswith(path_end):
            return x, y, words
    return None


def main():
    win = Window()
    entries, block = [], None
    booted = lobby = False
    step = "title"
    for raw in sys.stdin:
        line = raw.rstrip("\n")
        if line == "look begin":
            block = []
            continue
        if line == "look end":
            entries, block = parse(block), None
        elif block is not None:
            block.append(line)
            continue
        else:
            print(line, flush=True)
            if line.startswith("server chosen"):
                booted = True
            elif line == "lobby entered":
                lobby = True
            elif line.startswith("the run is over"):
                print("homeworld window: the client's run ended: " + line, flush=True)
                return 1
        # What the screen shows now decides the next press.
        if step == "title" and booted:
            at = find(entries, "tap", "/btnStart")
            if at:
                win.tap(at[0], at[1])
                step = "login"
        elif step == "login" and lobby:
            at = find(entries, "tap", "/btnMosung")
            if at:
                win.tap(at[0], at[1])
                step = "map"
        elif step == "map":
            first, second, area = find(entries, "shows", TILE % 1), find(entries, "shows", TILE % 2), find(
                entries, "shows", AREA)
            if first and second and area:
                if any(w in area[2].split() for w in CHOSEN):
                    print("homeworld window: the second area is chosen before any tap", flush=True)
                    win.close()
                    return 1
                # A quarter of the way to the next tile: nearer the second area than the first.
                win.tap(first[0] + (second[0] - first[0]) // 4, first[1])
                step = "chosen"
        elif step == "chosen":
            area = find(entries, "shows", AREA)
            if area and any(w in area[2].split() for w in CHOSEN):
                print("homeworld window: the tap chose the second area: " + area[2], flush=True)
                win.close()
                return 0
    print("homeworld window: the client's lines ended at step " + step, flush=True)
    return 1


if __name__ == "__main__":
    status = main()
    for _ in sys.stdin:
        pass
    sys.exit(status)

#!/usr/bin/env python3
"""Plays a mission in the client's window as a person does, from outside the client.

Reads the client's lines on standard input (its steps, and the blocks --tap-points prints: where
a tap reaches each button, where the ships are) and acts with xdotool on the window: presses the
title's start, opens the world map, taps the mission, starts it from its briefing and its start
bar, then steers the hero with the mouse held down (the virtual stick) towards the nearest raider
until the result says cleared. Every step waits for what the client shows; nothing waits a fixed
time. Exits 0 once the result says cleared, 1 with the reason otherwise.

    window_play.py MISSION_NAME < client lines
"""
import math
import os
import subprocess
import sys

STICK_REACH = 120  # pixels the mouse is pushed from where it went down


class Window:
    def __init__(self):
        self.wid = None
        self.held = False
        self.origin = None

    def find(self):
        if self.wid is None:
            out = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^client$"],
                                 check=True, capture_output=True, text=True).stdout.split()
            self.wid = out[0]
        return self.wid

    def xdo(self, *args):
        subprocess.run(["xdotool", *args], check=True)

    def tap(self, x, y):
        self.xdo("mousemove", "--window", self.find(), str(x), str(y), "click", "1")

    # The stick: the mouse goes down at `origin` and is pushed towards (dx, dy).
    def steer(self, origin, dx, dy):
        wid = self.find()
        if not self.held:
            self.origin = origin
            self.xdo("mousemove", "--window", wid, str(origin[0]), str(origin[1]), "mousedown", "1")
            self.held = True
        length = math.hypot(dx, dy)
        if length < 1:
            return
        x = round(self.origin[0] + dx / length * STICK_REACH)
        y = round(self.origin[1] + dy / length * STICK_REACH)
        self.xdo("mousemove", "--window", wid, str(x), str(y))

    def release(self):
        if self.held:
            self.xdo("mouseup", "1")
            self.held = False

    def close(self):
        if self.wid is not None:
            pid = subprocess.run(["xdotool", "getwindowpid", self.wid], capture_output=True,
                                 text=True).stdout.strip()
            if pid:
                os.kill(int(pid), 15)


def parse_taps(lines):
    taps = []
    for line in lines:
        head, _, caption = line.partition(" | ")
        _, x, y, path = head.split(" ", 3)
        taps.append((int(x), int(y), path, caption))
    return taps


def find_tap(taps, path_end=None, caption=None, path_has=None):
    for x, y, path, cap in taps:
        if path_end and not path.endswith(path_end):
            continue
        if path_has and path_has not in path:
            continue
        if caption and cap.strip() != caption:
            continue
        return x, y
    return None


def main():
    mission_name = sys.argv[1] if len(sys.argv) > 1 else "Outpost 1"
    win = Window()
    taps, units = [], {"hero": None, "enemies": []}
    block, kind = None, None
    booted = lobby = battle = False
    step = "title"
    for raw in sys.stdin:
        line = raw.rstrip("\n")
        if line in ("look begin", "units begin"):
            block, kind = [], line.split()[0]
            continue
        if line in ("look end", "units end"):
            if kind == "look":
                taps = parse_taps(block)
            else:
                units = {"hero": None, "enemies": []}
                for entry in block:
                    parts = entry.split(" ")
                    point = (int(parts[1]), int(parts[2]))
                    if parts[0] == "hero":
                        units["hero"] = point
                    else:
                        units["enemies"].append(point)
            block, kind = None, None
        elif block is not None:
            block.append(line)
            continue
        else:
            print(line, flush=True)
            if line.startswith("server chosen"):
                booted = True
            elif line == "lobby entered":
                lobby = True
            elif line.startswith("mission ") and line.endswith(" started"):
                battle = True
                step = "fight"
            elif line.startswith("result: cleared"):
                win.release()
                win.close()
                print("window play: cleared", flush=True)
                return 0
            elif line.startswith("result: not cleared") or line.endswith("continue offered"):
                win.release()
                win.close()
                print("window play: the mission was lost: " + line, flush=True)
                return 1
            elif line.startswith("the run is over"):
                print("window play: the client's run ended: " + line, flush=True)
                return 1
            continue

        # What the screen shows now decides the next press.
        if step == "title" and booted:
            at = find_tap(taps, path_end="/Start")
            if at:
                win.tap(*at)
                step = "login"
        elif step == "login" and lobby:
            step = "lobby"
        if step == "lobby":
            at = find_tap(taps, path_has="Bottommenu", caption="Map") or find_tap(taps, path_end="/Bottommenu0")
            if at:
                win.tap(*at)
                step = "map"
        elif step == "map":
            at = find_tap(taps, caption=mission_name)
            if at:
                win.tap(*at)
                step = "briefing"
        elif step == "briefing":
            at = find_tap(taps, path_end="/Startbattle")
            if at:
                win.tap(*at)
                step = "startbar"
        elif step == "startbar":
            at = find_tap(taps, path_has="Startbar")
            if at:
                win.tap(*at)
                step = "starting"
        elif step == "fight" and battle and kind is None and units["hero"] and units["enemies"]:
            hx, hy = units["hero"]
            ex, ey = min(units["enemies"], key=lambda e: math.hypot(e[0] - hx, e[1] - hy))
            # Pressed left of the middle, clear of the HUD's corners.
            win.steer((400, 400), ex - hx, ey - hy)
    print("window play: the client's lines ended at step " + step, flush=True)
    return 1


if __name__ == "__main__":
    sys.exit(main())

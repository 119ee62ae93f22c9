#!/usr/bin/env python3
"""Plays a mission in the client's window as a person does, from outside the client.

Reads the client's lines on standard input (its steps, and the blocks --tap-points prints: where
a tap reaches each button, where the ships are) and acts with xdotool on the window: presses the
title's start, opens the world map, taps the mission, starts it from its briefing and its start
bar, then steers the hero with the mouse held down (the virtual stick) towards the nearest raider
until the result says cleared. Every step waits for what the client shows; nothing waits a fixed
time. Exits 0 once the result says cleared, 1 with the reason otherwise.

    window_play.py [MISSION_NAME [ITEM MISSION_NUMBER]] < client lines
"""
import math
import sys

from client_window import Window

STICK_REACH = 120  # pixels the mouse is pushed from where it went down
KEEP_NEAR, KEEP_OFF = 110, 60  # window pixels from the hero to the raider it fights
MOVED_ENOUGH = 10  # tenths of a world unit the hero must fly under the stick


class StickWindow(Window):
    def __init__(self):
        super().__init__()
        self.held = False
        self.origin = None
        self.pushed_from = None  # the hero's world place when the stick went down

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
            self.pushed_from = None


def parse_taps(lines):
    taps = []
    for line in lines:
        if not line.startswith("tap "):
            continue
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
    # The chapter list's item of the mission (its button says only "Briefing"), and the mission's
    # number, which the start must name.
    item = int(sys.argv[2]) if len(sys.argv) > 2 else 0
    number = sys.argv[3] if len(sys.argv) > 3 else None
    win = StickWindow()
    taps, units = [], {"hero": None, "enemies": []}
    moved = 0.0  # the farthest the hero went, in tenths of a unit, while the stick was held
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
                        place = (int(parts[3]), int(parts[4]))
                        if win.held and win.pushed_from is None:
                            win.pushed_from = place
                        elif win.held:
                            moved = max(moved, math.hypot(place[0] - win.pushed_from[0],
                                                          place[1] - win.pushed_from[1]))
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
                if number and line != "mission %s started" % number:
                    print("window play: another mission started than " + mission_name, flush=True)
                    return 1
                battle = True
                step = "fight"
            elif line.startswith("result: cleared"):
                win.release()
                win.close()
                if moved < MOVED_ENOUGH:
                    print("window play: cleared, but the stick never moved the hero", flush=True)
                    return 1
                print("window play: cleared, the hero flew %.1f units under the stick" % (moved / 10), flush=True)
                return 0
            elif line.startswith("result: not cleared") or line.endswith("continue offered"):
                win.release()
                win.close()
                print("window play: the mission was lost: " + line, flush=True)
                return 1
            elif line.startswith("the run is over"):
                print("window play: the client's run ended: " + line, flush=True)
                return 1

        # What the screen shows now decides the next press.
        if step == "title" and booted:
            at = find_tap(taps, path_end="/btnStart")
            if at:
                win.tap(*at)
                taps = []  # what it opens shows in a later block
                step = "login"
        elif step == "login" and lobby:
            step = "lobby"
        if step == "lobby":
            at = find_tap(taps, path_end="/btnWorldmap")
            if at:
                win.tap(*at)
                taps = []  # what it opens shows in a later block
                step = "map"
        elif step == "map":
            # The mission's item: its caption names it, else it is the first of the chapter's list.
            at = find_tap(taps, path_has="/Missionlist/", caption=mission_name) or find_tap(
                taps, path_end="/Missionlist/Missionitem2(Clone)[%d]/Mission" % item)
            if at:
                win.tap(*at)
                taps = []  # what it opens shows in a later block
                step = "briefing"
        elif step == "briefing":
            at = find_tap(taps, path_end="/Startbattle")
            if at:
                win.tap(*at)
                taps = []  # what it opens shows in a later block
                step = "startbar"
        elif step == "startbar":
            # The start bar the briefing opens: its press starts the mission.
            at = find_tap(taps, path_end="/Startmissioninfo/GameStart(Clone)")
            if at:
                win.tap(*at)
                taps = []  # what it opens shows in a later block
                step = "starting"
        elif step == "fight" and battle and kind is None and units["hero"]:
            if not units["enemies"]:
                if moved < MOVED_ENOUGH:
                    win.steer((400, 400), 1, 0)  # no raider yet: the stick's proof flies right
                else:
                    win.release()
                continue
            hx, hy = units["hero"]
            ex, ey = min(units["enemies"], key=lambda e: math.hypot(e[0] - hx, e[1] - hy))
            dx, dy = ex - hx, ey - hy
            dist = math.hypot(dx, dy)
            if moved < MOVED_ENOUGH:
                # First the stick flies the hero away from the raiders, held until it has gone far
                # enough, so that what it moved does not hang on how soon the raiders fall.
                win.steer((400, 400), -dx, -dy)
                continue
            # As a person plays: close in on the nearest raider, keep off its hull, and hold still
            # while in between so the guns have it. Pressed left of the middle, clear of the HUD.
            if dist > KEEP_NEAR:
                win.steer((400, 400), dx, dy)
            elif dist < KEEP_OFF:
                win.steer((400, 400), -dx, -dy)
            else:
                win.release()
    print("window play: the client's lines ended at step " + step, flush=True)
    return 1


if __name__ == "__main__":
    status = main()
    # The client ends on its own once told to: its last lines still need a reader.
    for _ in sys.stdin:
        pass
    sys.exit(status)

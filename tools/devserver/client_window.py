"""The client's window as the window scripts reach it from outside: found by its title, pressed
and closed through xdotool."""
import os
import subprocess


class Window:
    def __init__(self):
        self.wid = None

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

    def close(self):
        if self.wid is not None:
            pid = subprocess.run(["xdotool", "getwindowpid", self.wid], capture_output=True,
                                 text=True).stdout.strip()
            if pid:
                os.kill(int(pid), 15)

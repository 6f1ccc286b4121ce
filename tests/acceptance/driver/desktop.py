"""A private X desktop for one acceptance run: Xvfb, the accessibility bus and the
program under test, plus pictures of every top-level window.

Everything started here is stopped by Desktop.close(), also when start-up fails.
"""

import os
import re
import subprocess
import time
import struct

from . import png
from . import waiting


class Desktop:
    def __init__(self, work_dir, width=1400, height=1000):
        self.work_dir = work_dir
        self.width = width
        self.height = height
        self.processes = []
        self.display = None

    def start(self):
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
             "%dx%dx24" % (self.width, self.height), "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.processes.append(xvfb)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + 20
        while not number.endswith(b"\n"):
            if time.monotonic() > deadline or xvfb.poll() is not None:
                raise waiting.StepFailed("Xvfb did not start")
            chunk = os.read(read_end, 16)
            if not chunk:
                break
            number += chunk
        os.close(read_end)
        self.display = ":" + number.decode().strip()
        os.environ["DISPLAY"] = self.display
        launcher = "/usr/libexec/at-spi-bus-launcher"
        self.processes.append(subprocess.Popen(
            [launcher, "--launch-immediately"], stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL))
        waiting.until(lambda: self._bus_ready(), 20, "the accessibility bus starts")

    @staticmethod
    def _bus_ready():
        done = subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        return done.returncode == 0

    def launch(self, argv, env, log_path):
        log = open(log_path, "wb")
        process = subprocess.Popen(argv, env=env, stdout=log, stderr=subprocess.STDOUT,
                                   stdin=subprocess.DEVNULL, start_new_session=True)
        log.close()
        self.processes.append(process)
        return process

    def focus(self, title):
        """Gives the keyboard to the window of that title, as a window manager does when it
        is clicked: without one the X server leaves the focus where it was, and Qt's window
        shortcuts wait for their window to be the active one."""
        found = subprocess.run(["xdotool", "search", "--name", "^%s$" % re.escape(title)],
                               stdout=subprocess.PIPE, text=True).stdout.split()
        named = {int(window) for window in found}
        return self._focus_top_most(lambda window: window in named)

    def focus_top_most(self):
        """Gives the keyboard to the top-most window (the dialog opened last)."""
        return self._focus_top_most(lambda window: True)

    def _focus_top_most(self, wanted):
        for window, _, _ in reversed(self.viewable_windows()):
            if wanted(int(window, 16)):
                done = subprocess.run(["xdotool", "windowfocus", "--sync", window],
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                return done.returncode == 0
        return False

    def key(self, *keys):
        subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True)

    def click(self, x, y, button=1):
        # --sync waits until the pointer has moved: with the pointer already there (a second
        # click on the same row) it waits out xdotool's whole timeout of about 15 s.
        if self.pointer() == (x, y):
            subprocess.run(["xdotool", "click", str(button)], check=True)
        else:
            subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y), "click",
                            str(button)], check=True)

    @staticmethod
    def pointer():
        shell = subprocess.run(["xdotool", "getmouselocation", "--shell"], check=True,
                               stdout=subprocess.PIPE, text=True).stdout
        place = dict(line.split("=", 1) for line in shell.split() if "=" in line)
        return int(place["X"]), int(place["Y"])

    def close(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
        for process in reversed(self.processes):
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()

    # Pictures ----------------------------------------------------------------------------

    def screenshot(self, path):
        """The screen as a pilot sees it: each viewable top-level window grabbed on its own
        and laid over the others in stacking order (a whole-screen grab on Xvfb shows
        dialogs and menus as black rectangles)."""
        canvas = bytearray(b"\x30\x30\x30" * (self.width * self.height))
        for window, x, y in self.viewable_windows():
            picture = self._grab(window)
            if picture:
                self._paste(canvas, picture, x, y)
        with open(path, "wb") as out:
            out.write(png.encode(self.width, self.height, canvas))

    def viewable_windows(self):
        tree = subprocess.run(["xwininfo", "-root", "-children"], stdout=subprocess.PIPE,
                              text=True, check=True).stdout
        windows = []
        for match in re.finditer(r"^\s+(0x[0-9a-f]+) .*?(\d+)x(\d+)\+(-?\d+)\+(-?\d+)\s+\+(-?\d+)\+(-?\d+)$",
                                 tree, re.M):
            window = match.group(1)
            width, height = int(match.group(2)), int(match.group(3))
            if width < 2 or height < 2:
                continue
            info = subprocess.run(["xwininfo", "-id", window], stdout=subprocess.PIPE,
                                  stderr=subprocess.DEVNULL, text=True).stdout
            if "IsViewable" not in info:
                continue
            x = int(re.search(r"Absolute upper-left X:\s+(-?\d+)", info).group(1))
            y = int(re.search(r"Absolute upper-left Y:\s+(-?\d+)", info).group(1))
            windows.append((window, x, y))
        # xwininfo lists the root's children top-most first; paint the bottom one first.
        return list(reversed(windows))

    @staticmethod
    def _grab(window):
        done = subprocess.run(["xwd", "-silent", "-id", window], stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL)
        if done.returncode != 0:
            return None
        return read_xwd(done.stdout)

    def _paste(self, canvas, picture, left, top):
        width, height, rows = picture
        for row_index, row in enumerate(rows):
            y = top + row_index
            if y < 0 or y >= self.height:
                continue
            x0 = max(left, 0)
            x1 = min(left + width, self.width)
            if x1 <= x0:
                continue
            start = (x0 - left) * 3
            canvas[(y * self.width + x0) * 3:(y * self.width + x1) * 3] = \
                row[start:start + (x1 - x0) * 3]


def read_xwd(data):
    """(width, height, rows of RGB bytes) of a 24/32-bit TrueColor XWD picture."""
    header = struct.unpack(">25I", data[:100])
    header_size, _, _, depth, width, height = header[:6]
    byte_order = header[7]
    bits_per_pixel = header[11]
    bytes_per_line = header[12]
    red_mask = header[14]
    colormap_entries = header[19]
    if bits_per_pixel != 32 or depth not in (24, 32):
        return None
    offset = header_size + colormap_entries * 12
    rows = []
    # With LSB-first byte order and a red mask of 0xff0000 a pixel is stored B, G, R, X.
    lsb = byte_order == 0
    red, green, blue = (2, 1, 0) if (lsb == (red_mask == 0xFF0000)) else (1, 2, 3)
    for y in range(height):
        line = data[offset + y * bytes_per_line:offset + y * bytes_per_line + width * 4]
        rgb = bytearray(width * 3)
        rgb[0::3] = line[red::4]
        rgb[1::3] = line[green::4]
        rgb[2::3] = line[blue::4]
        rows.append(rgb)
    return width, height, rows

"""One run of the program for a flow: the desktop, the world, the tile server and the
window, with numbered screenshots of every step and a report that says where it stopped."""

import os
import shutil
import tempfile
import time

from . import desktop as desktop_module
from . import tile_server
from . import ui
from . import waiting
from . import world as world_module


class Session:
    def __init__(self, app_path, fakes_dir, shots_dir, flow):
        self.app_path = app_path
        self.flow = flow
        self.shots_dir = os.path.join(shots_dir, flow)
        shutil.rmtree(self.shots_dir, ignore_errors=True)
        os.makedirs(self.shots_dir, exist_ok=True)
        self.root = tempfile.mkdtemp(prefix="velto-acceptance-")
        self.world = world_module.World(self.root, fakes_dir)
        self.desktop = desktop_module.Desktop(self.root)
        self.tiles = None
        self.process = None
        self.app = None
        self.step_number = 0
        self.step_name = "start"
        self.last_shot = None

    # Life cycle ----------------------------------------------------------------------------

    def __enter__(self):
        self.world.build()
        self.desktop.start()
        self.tiles = tile_server.TileServer()
        return self

    def start_app(self):
        self.process = self.desktop.launch(
            [self.app_path], self.world.environment(self.tiles.url_template),
            os.path.join(self.root, "veltolink.out"))
        self.app = ui.application("veltolink", 40)
        self.window = ui.wait_for(lambda: self.app, "frame", "VeltoLink", 30)

    def quit_app(self):
        """Closes what is open as a pilot does (each dialog's Close, or Escape, then Ctrl+Q
        for the window) and waits for the program to end."""
        if self.process is None or self.process.poll() is not None:
            return
        for _ in range(5):
            box = ui.find(self.app, "dialog")
            if box is None:
                break
            title = box.name
            close = ui.find(box, "push button", "Close")
            if close is not None:
                ui.press(close)
            else:
                self.desktop.focus_top_most()
                self.desktop.key("Escape")
            self.wait(lambda: ui.find(self.app, "dialog", title) is None, 10,
                      "%r to close" % title)
        self.desktop.focus("VeltoLink")
        self.desktop.key("ctrl+q")
        try:
            self.process.wait(timeout=15)
        except Exception:  # noqa: BLE001
            raise waiting.StepFailed("the program still runs 15 s after Ctrl+Q")
        self.process = None

    def __exit__(self, kind, error, trace):
        if error is not None:
            self.report_failure(error)
        try:
            if self.process is not None and self.process.poll() is None:
                self.process.terminate()
                try:
                    self.process.wait(timeout=10)
                except Exception:  # noqa: BLE001
                    self.process.kill()
        finally:
            if self.tiles:
                self.tiles.close()
            self.desktop.close()
            if error is None:
                shutil.rmtree(self.root, ignore_errors=True)
        return False

    # Steps ---------------------------------------------------------------------------------

    def step(self, name):
        """Starts a named step; the picture of the screen as the previous one left it is
        taken first."""
        self.step_number += 1
        self.step_name = name
        print("[%s] step %d: %s" % (self.flow, self.step_number, name), flush=True)

    def shot(self, label):
        path = os.path.join(self.shots_dir, "%02d_%s.png" % (self.step_number, label))
        time.sleep(0.3)  # the last paint reaches the X server
        self.desktop.screenshot(path)
        self.last_shot = path
        return path

    def report_failure(self, error):
        try:
            path = self.shot("failure")
        except Exception as shot_error:  # noqa: BLE001
            path = "(no screenshot: %s)" % shot_error
        try:
            if self.app is not None:
                ui.dump(self.app, os.path.join(self.shots_dir, "failure_tree.txt"))
        except Exception:  # noqa: BLE001
            pass
        log = self.world.startup_log().splitlines()[-25:]
        print("FAILED in flow %s, step %d (%s): %s" % (self.flow, self.step_number,
                                                      self.step_name, error), flush=True)
        print("screenshot: %s" % path)
        print("work folder kept: %s" % self.root)
        print("last lines of startup.log:\n  " + "\n  ".join(log), flush=True)
        out = os.path.join(self.root, "veltolink.out")
        if os.path.exists(out):
            with open(out, encoding="utf-8", errors="replace") as output:
                lines = output.read().splitlines()[-15:]
            print("last lines of the program's output:\n  " + "\n  ".join(lines), flush=True)

    def popup_shown(self):
        """Whether a pop-up (menu, drop-down list) is on screen: Qt keeps pop-ups off the
        accessibility tree, so the X server is asked."""
        return len(self.desktop.viewable_windows()) > self.top_level_count()

    def top_level_count(self):
        count = 0
        for index in range(self.app.childCount):
            child = self.app.getChildAtIndex(index)
            if child is not None and ui.has_state(child, ui.pyatspi.STATE_SHOWING):
                count += 1
        return count

    # Shorthands over the window --------------------------------------------------------------

    def find(self, role=None, name=None, seconds=20, root=None):
        return ui.wait_for(lambda: root or self.app, role, name, seconds)

    def wait(self, condition, seconds, what):
        return waiting.until(condition, seconds, what)

    def log_has(self, text, seconds=20):
        return waiting.until(lambda: text in self.world.startup_log(), seconds,
                             "the log line %r" % text)

"""The pilot's world for one run: a private home, a local folder of missions, a phone
(the fake adb over a folder playing its storage) and the programs on PATH."""

import datetime
import os
import re
import shutil
import stat

from . import missions

WAYPOINT_ROOT = "/sdcard/Android/data/dji.go.v5/files/waypoint"
PHONE_SERIAL = "RC0A1B2C"
PHONE_LISTING = "%s\tdevice usb:1-1 product:rm510 model:DJI_RC_2 device:rm510\n" % PHONE_SERIAL
# A second phone on the same cable set-up, so the device box has a choice to make.
SECOND_PHONE_SERIAL = "PX7A0001"
SECOND_PHONE_LISTING = SECOND_PHONE_SERIAL + "\tdevice usb:1-2 product:cheetah model:Pixel_7_Pro device:cheetah\n"

# Missions DJI Fly keeps on the phone (uuid, waypoint count) and the pilot's planned routes.
DEVICE_MISSIONS = [("5c2f6a10-93b4-4d3e-8a51-0f6c7d2e9b01", 6),
                   ("7e81d4c2-1a5b-4f0e-9c3d-2b4a6e8f0c12", 9)]
LOCAL_MISSIONS = [("harbour_survey.kmz", 12, "Harbour Planner"),
                  ("ridge_line.kmz", 8, "VeltoLink Planner")]


class World:
    def __init__(self, root, fakes_dir):
        self.root = root
        self.home = os.path.join(root, "home")
        self.local_folder = os.path.join(self.home, "Missions")
        self.other_folder = os.path.join(self.home, "More missions")
        self.phone = os.path.join(root, "phone")
        self.bin = os.path.join(root, "bin")
        self.fakes_dir = fakes_dir
        self.app_data = os.path.join(self.home, ".local", "share", "VeltoLink")
        self.second_phone = False
        # Missions beyond DEVICE_MISSIONS (add_device_missions).
        self.more_missions = []
        # More of the fakes' settings for one flow (a push that hangs, ...).
        self.extra_env = {}

    def build(self):
        for folder in (self.home, self.local_folder, self.other_folder, self.phone, self.bin,
                       self.app_data, os.path.join(self.root, "tmp")):
            os.makedirs(folder, exist_ok=True)
        self._install_fake("fake_adb.py", "adb")
        self._install_fake("fake_idevice_id.py", "idevice_id")
        self.write_device_listing()
        for uuid, count in DEVICE_MISSIONS:
            self.write_device_mission(uuid, missions.kmz(
                missions.route(46.55, 8.56, count), "DJI Fly"))
            preview = self.device_path("%s/map_preview/%s/%s.png" % (WAYPOINT_ROOT, uuid, uuid))
            os.makedirs(os.path.dirname(preview), exist_ok=True)
            with open(preview, "wb") as out:
                out.write(missions.preview_png(count))
        for name, count, author in LOCAL_MISSIONS:
            with open(os.path.join(self.local_folder, name), "wb") as out:
                out.write(missions.kmz(missions.route(44.40, 8.93, count), author))
        with open(os.path.join(self.other_folder, "lake_loop.kmz"), "wb") as out:
            out.write(missions.kmz(missions.route(45.98, 8.95, 5), "Lake Planner"))
        # The local folder the pilot chose last time.
        with open(os.path.join(self.app_data, "local_missions_folder_path.txt"), "w") as out:
            out.write(self.local_folder)

    def write_device_listing(self, plugged=True):
        with open(os.path.join(self.root, "adb_devices.txt"), "w") as listing:
            if plugged:
                listing.write(PHONE_LISTING + (SECOND_PHONE_LISTING if self.second_phone else ""))

    def device_missions(self):
        return list(DEVICE_MISSIONS) + self.more_missions

    def add_device_missions(self, count):
        """More missions on the phone, of 12 to 200 waypoints each, with a preview."""
        for i in range(count):
            uuid = "%08x-0000-4000-8000-%012x" % (0x1000 + i, i)
            waypoints = 12 + (i * 37) % 189
            self.write_device_mission(uuid, missions.kmz(
                missions.route(46.0 + i / 1000.0, 8.5, waypoints), "DJI Fly"))
            preview = self.device_path("%s/map_preview/%s/%s.jpg" % (WAYPOINT_ROOT, uuid, uuid))
            os.makedirs(os.path.dirname(preview), exist_ok=True)
            with open(preview, "wb") as out:
                out.write(missions.preview_png(i))
            self.more_missions.append((uuid, waypoints))

    @staticmethod
    def local_missions():
        return list(LOCAL_MISSIONS)

    def _install_fake(self, script, name):
        target = os.path.join(self.bin, name)
        shutil.copyfile(os.path.join(self.fakes_dir, script), target)
        os.chmod(target, os.stat(target).st_mode | stat.S_IXUSR | stat.S_IXGRP | stat.S_IXOTH)

    def device_path(self, remote):
        return self.phone + remote[len("/sdcard"):]

    def device_kmz(self, uuid):
        return self.device_path("%s/%s/%s.kmz" % (WAYPOINT_ROOT, uuid, uuid))

    def write_device_mission(self, uuid, data):
        path = self.device_kmz(uuid)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as out:
            out.write(data)

    def read(self, path):
        with open(path, "rb") as source:
            return source.read()

    def backups(self, uuid):
        """Every backed-up copy of a device mission's KMZ, oldest first."""
        found = []
        base = os.path.join(self.app_data, "backups")
        for folder, _, files in os.walk(base):
            for name in files:
                if name == uuid + ".kmz" and uuid in folder:
                    found.append(os.path.join(folder, name))
        return sorted(found)

    def environment(self, tile_url):
        env = {
            "HOME": self.home,
            "TMPDIR": os.path.join(self.root, "tmp"),
            "PATH": self.bin + ":/usr/bin:/bin",
            "DISPLAY": os.environ["DISPLAY"],
            "DBUS_SESSION_BUS_ADDRESS": os.environ.get("DBUS_SESSION_BUS_ADDRESS", ""),
            "XDG_RUNTIME_DIR": os.environ.get("XDG_RUNTIME_DIR", os.path.join(self.root, "tmp")),
            "LANG": "C.UTF-8",
            "LANGUAGE": "en",
            "QT_QPA_PLATFORM": "xcb",
            "QT_ACCESSIBILITY": "1",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "DO_NOT_TRACK": "1",
            "VELTOLINK_TILE_URL": tile_url,
            "FAKE_ADB_ROOT": self.phone,
            "FAKE_ADB_DEVICES": os.path.join(self.root, "adb_devices.txt"),
            "FAKE_IOS_DEVICES": "{}",
        }
        # A phone's adb round trip, when the one measuring asks for it (as the listing
        # benchmark does: FAKE_ADB_DELAY_MS=30).
        if os.environ.get("FAKE_ADB_DELAY_MS"):
            env["FAKE_ADB_DELAY_MS"] = os.environ["FAKE_ADB_DELAY_MS"]
        env.update(self.extra_env)
        return env

    def log_time(self, text, after=0.0):
        """The wall-clock time (seconds since 1970) of the first startup.log line holding
        the text written at `after` or later, or None."""
        for line in self.startup_log().splitlines():
            stamp = re.match(r"\[([0-9T:.-]+)\]", line)
            if text in line and stamp:
                when = datetime.datetime.fromisoformat(stamp.group(1)).timestamp()
                if when >= after:
                    return when
        return None

    def startup_log(self):
        for path in (os.path.join(self.app_data, "logs", "startup.log"),):
            if os.path.exists(path):
                with open(path, encoding="utf-8", errors="replace") as log:
                    return log.read()
        return ""

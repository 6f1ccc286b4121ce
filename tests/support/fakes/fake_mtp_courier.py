#!/usr/bin/env python3
"""A fake mtp_courier over the same folder-as-device as fake_wpd_shell.py.

Command line as the real tool:
  mtp_courier <device_path> <remote_path> <local_path>    overwrite
  mtp_courier read <device_path> <remote_path>            bytes on stdout
  mtp_courier scan <device_path> <packages> <folders> <roots>   JSON array on stdout
  mtp_courier devices                                     FAKE_COURIER_DEVICES on stdout

A device path that is not a Shell path is a libmtp one (a serial number): it names the
device folder of that name, as if it were the Shell path's device.

Environment:
  FAKE_WPD_ROOT       the folder playing "This PC" (see fake_wpd_shell.py)
  FAKE_COURIER_LOG    a file; each run appends its arguments joined by " | "
  FAKE_COURIER_READ   normal | fail | hang
  FAKE_COURIER_OVERWRITE  normal | fail | hang
  FAKE_COURIER_SCAN   normal | fail | hang | output:<literal stdout>
  FAKE_HANG_FLAG      a file created the moment a "hang" mode starts sleeping
  FAKE_COURIER_DEVICES  the JSON answer of "devices" (default: "[]")
"""
import json
import os
import shutil
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.realpath(__file__)))
import fake_wpd_shell as device  # noqa: E402


def usage():
    sys.stderr.write("usage:\n"
                     "  mtp_courier <device_path> <remote_path> <local_path>\n"
                     "  mtp_courier read <device_path> <remote_path>\n"
                     "  mtp_courier scan <device_path> <packages> <waypoint_folders> "
                     "<candidate_roots>\n"
                     "  mtp_courier devices\n")
    return 2


def hang():
    flag = os.environ.get("FAKE_HANG_FLAG")
    if flag:
        open(flag, "w").close()
    time.sleep(60)


def split(text):
    return [part for part in text.split(";") if part]


def shell_path(device_path):
    if device_path.startswith(device.DEVICE_PREFIX):
        return device_path
    return device.DEVICE_PREFIX + device_path


def main():
    args = sys.argv[1:]
    log = os.environ.get("FAKE_COURIER_LOG")
    if log:
        with open(log, "a", encoding="utf-8") as f:
            f.write(" | ".join(args) + "\n")

    if len(args) == 3 and args[0].lower() == "read":
        mode = os.environ.get("FAKE_COURIER_READ", "normal")
        if mode == "hang":
            hang()
        item = device.resolve(shell_path(args[1]), args[2])
        if mode == "fail" or item is None or os.path.isdir(item):
            sys.stderr.write("read failed: 0x80070490\n")
            return 1
        with open(item, "rb") as f:
            sys.stdout.buffer.write(f.read())
        return 0

    if len(args) == 3:
        mode = os.environ.get("FAKE_COURIER_OVERWRITE", "normal")
        if mode == "hang":
            hang()
        item = device.resolve(shell_path(args[0]), args[1])
        if mode == "fail" or item is None:
            sys.stderr.write("overwrite failed: 0x80004005\n")
            return 1
        shutil.copyfile(args[2], item)
        return 0

    if len(args) == 5 and args[0].lower() == "scan":
        mode = os.environ.get("FAKE_COURIER_SCAN", "normal")
        if mode == "hang":
            hang()
        if mode == "fail":
            return 1
        if mode.startswith("output:"):
            sys.stdout.write(mode[len("output:"):])
            return 0
        payload = {"devicePath": shell_path(args[1]), "packages": split(args[2]),
                   "waypointFolderNames": split(args[3]), "candidateRoots": split(args[4])}
        sys.stdout.write(json.dumps(device.act_scan(payload)))
        return 0

    if len(args) == 1 and args[0].lower() == "devices":
        sys.stdout.write(os.environ.get("FAKE_COURIER_DEVICES", "[]") + "\n")
        return 0

    return usage()


if __name__ == "__main__":
    sys.exit(main())

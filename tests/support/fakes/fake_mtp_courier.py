#!/usr/bin/env python3
"""A fake mtp_courier over the same folder-as-device as fake_wpd_shell.py.

Command line as the real tool:
  mtp_courier <device_path> <remote_path> <local_path>    overwrite
  mtp_courier read <device_path> <remote_path>            bytes on stdout
  mtp_courier scan <device_path> <packages> <folders> <roots>   JSON array on stdout
  mtp_courier scan-with-files <device_path> <packages> <folders> <roots>
                      the scan's JSON line, then every mission file framed
                      ("velto-file <uuid> <size>" + bytes + "velto-eof <uuid>",
                      "velto-large <uuid> <size>", "velto-unreadable <uuid>", "velto-end")
  mtp_courier devices                                     FAKE_COURIER_DEVICES on stdout

The scans search like the real tool, not like the WPD action script: roots are compared
exactly, a mission folder's "mission.kmz" comes before "<uuid>.kmz", the JSON is compact.

A device path that is not a Shell path is a libmtp one (a serial number): it names the
device folder of that name, as if it were the Shell path's device.

Environment:
  FAKE_WPD_ROOT       the folder playing "This PC" (see fake_wpd_shell.py)
  FAKE_COURIER_LOG    a file; each run appends its arguments joined by " | "
  FAKE_COURIER_READ   normal | fail | hang
  FAKE_COURIER_OVERWRITE  normal | fail | hang
  FAKE_COURIER_SCAN   normal | fail | hang | output:<literal stdout>
  FAKE_COURIER_SCAN_FILES  normal | fail | hang | missing (an older tool without the
                      command: usage, status 2) | cut:<n> (ends with status 1 after the
                      JSON line and n file frames)
  FAKE_COURIER_UNREADABLE  reads (and streamed files) of remote paths containing this
                      text fail, as a device refusing the bytes
  FAKE_COURIER_MAX_FILE_BYTES  the streamed files' size limit (default 256 MiB)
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
                     "  mtp_courier scan-with-files <device_path> <packages> "
                     "<waypoint_folders> <candidate_roots>\n"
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


def unreadable(remote):
    marker = os.environ.get("FAKE_COURIER_UNREADABLE")
    return bool(marker) and marker in remote


def courier_scan(device_path, packages, folders, candidates):
    """The records, each with the host path of its mission file."""
    roots = []
    for root in [device.normalize(r).rstrip("/") for r in split(candidates)]:
        if root and root not in roots:
            roots.append(root)
    for package in split(packages):
        for folder in split(folders):
            root = "Android/data/" + package + "/files/" + folder
            if root not in roots:
                roots.append(root)
    for root in roots:
        item = device.resolve(device_path, root)
        if not device.is_folder(item):
            continue
        preview_root = device.find_child(item, "map_preview")
        found = []
        for uuid in sorted(os.listdir(item)):
            folder = os.path.join(item, uuid)
            if not os.path.isdir(folder) or not device.UUID.match(uuid):
                continue
            name, kmz = "mission.kmz", device.find_child(folder, "mission.kmz")
            if kmz is None:
                name, kmz = uuid + ".kmz", device.find_child(folder, uuid + ".kmz")
            if kmz is None:
                continue
            preview = None
            preview_folder = device.find_child(preview_root, uuid)
            for ext in ("jpg", "jpeg", "png"):
                if preview_folder and device.find_child(preview_folder, uuid + "." + ext):
                    preview = "/sdcard/" + root + "/map_preview/" + uuid + "/" + uuid + "." + ext
                    break
            seconds = device.unix_seconds(kmz)
            if seconds is None:
                seconds = device.unix_seconds(folder)
            record = {"uuid": uuid, "missionPath": "/sdcard/" + root + "/" + uuid + "/" + name,
                      "previewPath": preview, "previewAvailable": preview is not None,
                      "unixSeconds": seconds, "waypointRoot": "/sdcard/" + root}
            found.append((record, kmz))
        if found:
            return found
    return []


def records_json(found):
    return json.dumps([record for record, _ in found], separators=(",", ":"),
                      ensure_ascii=False) + "\n"


def scan_with_files(args):
    mode = os.environ.get("FAKE_COURIER_SCAN_FILES", "normal")
    if mode == "missing":
        return usage()
    if mode == "hang":
        hang()
    if mode == "fail":
        return 1
    found = courier_scan(shell_path(args[1]), args[2], args[3], args[4])
    out = sys.stdout.buffer
    out.write(records_json(found).encode("utf-8"))
    out.flush()
    limit = int(os.environ.get("FAKE_COURIER_MAX_FILE_BYTES", str(256 * 1024 * 1024)))
    cut = int(mode[len("cut:"):]) if mode.startswith("cut:") else None
    sent = set()
    for record, kmz in found:
        uuid = record["uuid"]
        if uuid in sent:
            continue
        if cut is not None and len(sent) >= cut:
            out.flush()
            return 1
        sent.add(uuid)
        size = os.path.getsize(kmz)
        if unreadable(record["missionPath"]):
            out.write(("velto-unreadable " + uuid + "\n").encode())
        elif size > limit:
            out.write(("velto-large %s %d\n" % (uuid, size)).encode())
        else:
            with open(kmz, "rb") as f:
                data = f.read()
            out.write(("velto-file %s %d\n" % (uuid, len(data))).encode())
            out.write(data)
            out.write(("\nvelto-eof " + uuid + "\n").encode())
        out.flush()
    out.write(b"velto-end\n")
    return 0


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
        if mode == "fail" or item is None or os.path.isdir(item) or unreadable(args[2]):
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
        found = courier_scan(shell_path(args[1]), args[2], args[3], args[4])
        sys.stdout.buffer.write(records_json(found).encode("utf-8"))
        return 0

    if len(args) == 5 and args[0].lower() == "scan-with-files":
        return scan_with_files(args)

    if len(args) == 1 and args[0].lower() == "devices":
        sys.stdout.write(os.environ.get("FAKE_COURIER_DEVICES", "[]") + "\n")
        return 0

    return usage()


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""A fake PowerShell that speaks the WPD action script protocol.

Installed on PATH as pwsh/powershell. It answers the shell probe
("-NoProfile -Command $PSVersionTable.PSVersion.ToString()") and runs WPD actions
("-NoProfile -ExecutionPolicy Bypass -Command <script>") the way the real script does,
reading VELTOLINK_WPD_ACTION and VELTOLINK_WPD_PAYLOAD_B64, over a folder that plays
"This PC": every sub-folder of FAKE_WPD_ROOT is one portable device, named like the
folder, with the Shell path DEVICE_PREFIX + folder name.

Environment:
  FAKE_WPD_ROOT         the folder playing "This PC" (no devices when unset)
  FAKE_WPD_LOG          a file; each run appends "start <action> <payload json>" and
                        "end <action>" lines
  FAKE_WPD_MODE         how to answer: normal, warnings, two-json, trailing-invalid,
                        invalid-json, crash, sleep:<seconds>, fail[:<message>],
                        no-namespace, reply:<literal text>
  FAKE_WPD_MODE_ACTION  apply the mode only to this action (others answer normally)
  FAKE_WPD_PROBE        "fail" makes the shell probe exit 1
  FAKE_WPD_FAULT        one injected fault on ".kmz" files, for the overwrite fault table:
                        push-half (the old item is gone, half the new one arrives, the
                        action fails), push-flip (one byte changed, the action succeeds),
                        pull-truncate (half the file, the action succeeds)
  FAKE_WPD_FAULT_STATE  a file: once it exists the fault is spent (created when it fires)
"""
import base64
import json
import os
import re
import shutil
import sys
import time

DEVICE_PREFIX = "::{20D04FE0-3AEA-1069-A2D8-08002B30309D}\\\\?\\usb#vid_2ca3&pid_001f#"
STORAGE_NAMES = ["Internal shared storage", "Internal storage", "Phone", "Tablet",
                 "Storage", "Shared storage"]
ANDROID_CONTAINERS = ["Internal shared storage", "Internal storage", "Shared storage",
                      "Storage", "Phone", "Tablet", "Memoria condivisa interna",
                      "Memoria interna", "Memoria condivisa", "Archivio interno"]
PREFIXES = ["/sdcard/", "sdcard/", "/storage/emulated/0/", "storage/emulated/0/",
            "/mnt/sdcard/", "mnt/sdcard/", "/"]
UUID = re.compile(r"^[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}$")


def log(line):
    path = os.environ.get("FAKE_WPD_LOG")
    if path:
        with open(path, "a", encoding="utf-8") as f:
            f.write(line + "\n")


def reply(obj, code):
    sys.stdout.write(json.dumps(obj, separators=(",", ":"), ensure_ascii=False) + "\n")
    sys.stdout.flush()
    return code


class Failure(Exception):
    pass


# ---- the device folder, walked with the script's path rules ----

def devices():
    root = os.environ.get("FAKE_WPD_ROOT")
    if not root or not os.path.isdir(root):
        return []
    return sorted(n for n in os.listdir(root) if os.path.isdir(os.path.join(root, n)))


def device_item(device_path):
    root = os.environ.get("FAKE_WPD_ROOT", "")
    for name in devices():
        if DEVICE_PREFIX + name == device_path:
            return os.path.join(root, name)
    return None


def normalize(path):
    if path is None:
        return ""
    text = str(path).replace("\\", "/")
    for prefix in PREFIXES:
        if text.startswith(prefix):
            return text[len(prefix):]
    return text


def segments(path):
    n = normalize(path)
    return [s for s in n.split("/") if s] if n.strip() else []


def find_child(item, name):
    if item is None or not os.path.isdir(item):
        return None
    exact = os.path.join(item, name)
    if name and os.path.lexists(exact) and "/" not in name:
        return exact
    for child in sorted(os.listdir(item)):
        if child.lower() == name.lower():
            return os.path.join(item, child)
    return None


def storage_for(device, segment):
    if find_child(device, segment):
        return device
    for storage_name in STORAGE_NAMES:
        storage = find_child(device, storage_name)
        if storage and find_child(storage, segment):
            return storage
    for child in sorted(os.listdir(device)):
        full = os.path.join(device, child)
        if os.path.isdir(full) and find_child(full, segment):
            return full
    return None


def start_item(device_path, segs):
    device = device_item(device_path)
    if device is None:
        return None
    if not segs or find_child(device, segs[0]):
        return device
    return storage_for(device, segs[0]) or device


def resolve(device_path, remote):
    segs = segments(remote)
    current = start_item(device_path, segs)
    for seg in segs:
        if current is None:
            return None
        current = find_child(current, seg)
    return current


def is_folder(item):
    return item is not None and os.path.isdir(item)


def has_android(device_path):
    if not device_path.strip():
        return False
    if is_folder(resolve(device_path, "Android")):
        return True
    for container in ANDROID_CONTAINERS:
        if is_folder(resolve(device_path, container + "/Android")):
            return True
    device = device_item(device_path)
    if device is None:
        return False
    for child in sorted(os.listdir(device)):
        full = os.path.join(device, child)
        if not os.path.isdir(full):
            continue
        if child.lower() == "android" or is_folder(find_child(full, "Android")):
            return True
    return False


def unix_seconds(item):
    try:
        return int(os.stat(item).st_mtime // 1)
    except OSError:
        return None


def ensure_dir(device_path, path):
    segs = segments(path)
    current = start_item(device_path, segs)
    if current is None:
        return None
    for seg in segs:
        nxt = find_child(current, seg)
        if nxt is None:
            if not os.path.isdir(current):
                return None
            nxt = os.path.join(current, seg)
            os.mkdir(nxt)
        current = nxt
    return current


# ---- actions ----

def act_devices(payload):
    result = []
    for name in devices():
        path = DEVICE_PREFIX + name
        result.append({"id": path, "name": name, "hasAndroid": has_android(path)})
    return result


def act_exists(p):
    item = resolve(p.get("devicePath"), p.get("path"))
    kind = p.get("type")
    if item is None:
        exists = False
    elif kind == "dir":
        exists = os.path.isdir(item)
    elif kind == "file":
        exists = not os.path.isdir(item)
    else:
        exists = True
    return {"exists": exists}


def act_list_dirs(p):
    item = resolve(p.get("devicePath"), p.get("path"))
    if not is_folder(item):
        return []
    return [c for c in sorted(os.listdir(item)) if os.path.isdir(os.path.join(item, c))]


def act_mtime(p):
    item = resolve(p.get("devicePath"), p.get("path"))
    return {"unixSeconds": unix_seconds(item) if item else None}


def act_mkdirp(p):
    if ensure_dir(p.get("devicePath"), p.get("path")) is None:
        raise Failure("mkdirp failed")
    return {"ok": True}


def act_rm(p):
    item = resolve(p.get("devicePath"), p.get("path"))
    if item is not None and not os.path.isdir(item):
        os.remove(item)
    return {"ok": True}


def fault_armed(kind, path):
    if os.environ.get("FAKE_WPD_FAULT") != kind or not str(path).endswith(".kmz"):
        return False
    state = os.environ.get("FAKE_WPD_FAULT_STATE")
    if state and os.path.exists(state):
        return False
    if state:
        open(state, "w").close()
    return True


def act_pull(p):
    item = resolve(p.get("devicePath"), p.get("remotePath"))
    if item is None or os.path.isdir(item):
        raise Failure("remote file not found")
    local = p.get("localPath")
    os.makedirs(os.path.dirname(local), exist_ok=True)
    if fault_armed("pull-truncate", item):
        with open(item, "rb") as source, open(local, "wb") as out:
            data = source.read()
            out.write(data[: len(data) // 2])
        return {"ok": True}
    shutil.copyfile(item, local)
    return {"ok": True}


def act_push(p):
    local = p.get("localPath") or ""
    if not os.path.isfile(local):
        raise Failure("local file not found")
    norm = normalize(p.get("remotePath"))
    parent_path, _, name = norm.rpartition("/")
    parent = ensure_dir(p.get("devicePath"), parent_path)
    if parent is None:
        raise Failure("parent path not found")
    if not name.strip():
        name = os.path.basename(local)
    existing = find_child(parent, name)
    if existing is not None:
        os.remove(existing)
    target = os.path.join(parent, name)
    with open(local, "rb") as source:
        data = source.read()
    if fault_armed("push-half", target):
        with open(target, "wb") as out:
            out.write(data[: len(data) // 2])
        raise Failure("copy size mismatch")
    if fault_armed("push-flip", target):
        changed = bytearray(data)
        changed[len(changed) // 2] ^= 0x01
        data = bytes(changed)
    with open(target, "wb") as out:
        out.write(data)
    return {"ok": True}


def act_scan(p):
    device_path = p.get("devicePath")
    roots, seen = [], set()
    candidates = [normalize(r) for r in (p.get("candidateRoots") or [])]
    for package in p.get("packages") or []:
        for folder in p.get("waypointFolderNames") or []:
            candidates.append("Android/data/" + package + "/files/" + folder)
    for root in candidates:
        root = root.rstrip("/")
        if not root.strip() or root.lower() in seen:
            continue
        seen.add(root.lower())
        roots.append(root)
    missions = []
    for root in roots:
        item = resolve(device_path, root)
        if not is_folder(item):
            continue
        preview_root = find_child(item, "map_preview")
        for uuid in sorted(os.listdir(item)):
            folder = os.path.join(item, uuid)
            if not os.path.isdir(folder) or not UUID.match(uuid):
                continue
            kmz = find_child(folder, uuid + ".kmz")
            if kmz is None:
                continue
            preview = None
            preview_folder = find_child(preview_root, uuid)
            for ext in ("jpg", "jpeg", "png"):
                if preview_folder and find_child(preview_folder, uuid + "." + ext):
                    preview = "/sdcard/" + root + "/map_preview/" + uuid + "/" + uuid + "." + ext
                    break
            seconds = unix_seconds(kmz)
            if seconds is None:
                seconds = unix_seconds(folder)
            missions.append({"uuid": uuid,
                             "missionPath": "/sdcard/" + root + "/" + uuid + "/" + uuid + ".kmz",
                             "previewPath": preview, "previewAvailable": preview is not None,
                             "unixSeconds": seconds, "waypointRoot": "/sdcard/" + root})
        if missions:
            break
    return missions


ACTIONS = {"devices": act_devices, "exists": act_exists, "list-dirs": act_list_dirs,
           "mtime": act_mtime, "mkdirp": act_mkdirp, "rm": act_rm, "pull": act_pull,
           "push": act_push, "scan-dji-missions": act_scan}


def run_action():
    action = os.environ.get("VELTOLINK_WPD_ACTION", "")
    encoded = os.environ.get("VELTOLINK_WPD_PAYLOAD_B64", "")
    text = base64.b64decode(encoded).decode("utf-8") if encoded else ""
    payload = json.loads(text) if text.strip() else {}
    log("start " + action + " " + json.dumps(payload, sort_keys=True, ensure_ascii=False))
    try:
        return answer(action, payload)
    finally:
        log("end " + action)


def answer(action, payload):
    mode = os.environ.get("FAKE_WPD_MODE", "normal")
    only = os.environ.get("FAKE_WPD_MODE_ACTION")
    if only and only != action:
        mode = "normal"

    if mode.startswith("sleep:"):
        time.sleep(float(mode[len("sleep:"):]))
        mode = "normal"
    if mode == "crash":
        sys.stderr.write("At line:1 char:1\n+ Unexpected failure\n")
        return 3
    if mode == "invalid-json":
        print("{ok: true, data: not json}")
        return 0
    if mode == "no-namespace":
        return reply({"ok": False, "error": "Cannot access This PC namespace"}, 1)
    if mode == "fail":
        return reply({"ok": False}, 1)
    if mode.startswith("fail:"):
        return reply({"ok": False, "error": mode[len("fail:"):]}, 1)
    if mode.startswith("reply:"):
        sys.stdout.write(mode[len("reply:"):] + "\n")
        return 0

    if action not in ACTIONS:
        return reply({"ok": False, "error": "unknown action: " + action}, 1)
    try:
        data = ACTIONS[action](payload)
    except Failure as failure:
        return reply({"ok": False, "error": str(failure)}, 1)

    if mode == "warnings":
        print("WARNING: The names of some imported commands include unapproved verbs.")
        sys.stderr.write("WARNING: {this is not the reply\n")
    if mode == "two-json":
        print(json.dumps({"ok": False, "error": "an earlier line"}))
    code = reply({"ok": True, "data": data}, 0)
    if mode == "warnings":
        print("WARNING: done")
    if mode == "trailing-invalid":
        print("{this line only looks like JSON}")
    return code


def main():
    args = sys.argv[1:]
    if args == ["-NoProfile", "-Command", "$PSVersionTable.PSVersion.ToString()"]:
        if os.environ.get("FAKE_WPD_PROBE") == "fail":
            return 1
        print("7.4.6")
        return 0
    if len(args) != 5 or args[:4] != ["-NoProfile", "-ExecutionPolicy", "Bypass", "-Command"]:
        sys.stderr.write("fake pwsh: unexpected arguments %r\n" % args[:4])
        return 2
    if "VELTOLINK_WPD_ACTION" not in args[4]:
        sys.stderr.write("fake pwsh: the script text does not read the action variable\n")
        return 2
    return run_action()


if __name__ == "__main__":
    sys.exit(main())

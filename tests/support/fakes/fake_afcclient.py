#!/usr/bin/python3
"""A stand-in for libimobiledevice's afcclient over a folder that plays an app's
Documents container (house arrest). Installed as "afc_courier" it also plays VeltoLink's
own tool, which speaks the same command line and adds exit status 3 for a container that
cannot be opened (FAKE_AFC_CONNECT_FAILURE).

    afcclient --udid UDID --documents APPID -- COMMAND [ARGS...]

Commands: ls [-l] PATH, info PATH, mkdir PATH, get [-rf] REMOTE LOCAL (a folder only
with -r),
put [-rf] LOCAL REMOTE, rm PATH, mv (or rename) OLD NEW (replacing a file at NEW). Failures
are printed the way afcclient prints them ("Error: ... (code)"), with AFC status 8 for a
missing object and 16 for an existing one; the exit status is 1 then.

Playing afc_courier (FAKE_AFC_PROGRAM=afc_courier) it also has the courier's batch command
"missions [FOLDER]" (default Documents/wayline_mission), framed as the courier frames it:
"MISSIONS <uuid> ...\n" naming the UUID-named entries in listing order, then per entry
"FILE <size> <mtime> <path>\n" and the bytes of <FOLDER>/<uuid>/<uuid>.kmz, or
"SKIP <mtime> <path>: <reason>\n" (also named on standard error) when it cannot be read or
is larger than 256 MiB (unread then); "END <files> <skipped>\n" last. <mtime> is the
file's modification time in nanoseconds (as "info" gives it), else its folder's. A folder
it cannot list fails before anything is streamed.

Environment:
  FAKE_AFC_ROOT     the container folder (required)
  FAKE_IOS_DEVICES  JSON object {udid: name}; other UDIDs are refused
  FAKE_AFC_LOG      append each run's arguments as one JSON line
  FAKE_AFC_MODE     comma-separated quirks:
                      prompt  - output wrapped in interactive "afc:/> " prompt lines
                      ansi    - colour codes around names and error words
                      stderr  - error messages go to standard error
                      errno17 - "mkdir" of an existing folder answers only "(17)"
                      quiet   - FAKE_AFC_FAIL's command fails without a word
                      hang    - never answer (until killed); the file named by
                                FAKE_HANG_FLAG is created first
  FAKE_AFC_FAIL     a command word ("put", "ls", ...) that answers a permission error
                    (with the "quiet" mode: that answers nothing and exits with 1)
  FAKE_AFC_CONNECT_FAILURE  afc_courier's connection failure: "Error: <text>" on
                    standard error and exit status 3 before any command runs
  FAKE_AFC_FAULT    one injected fault on ".kmz" files, for the overwrite fault table:
                      put-half      "put" writes half the file, then fails
                      put-short     "put" writes half the file and says nothing
                      put-flip      "put" succeeds with one byte changed
                      get-truncate  "get" succeeds with half the file
  FAKE_AFC_FAULT_STATE  a file: once it exists the fault is spent (created when the
                    fault fires), so it hits once; unset, it hits every time
                    (the faults hit VeltoLink's ".veltolink_push_*.tmp" files too: a
                    mission file may be written under that name first)
  FAKE_AFC_UNREADABLE  a container path whose reads ("get", "missions") fail with
                    "Permission denied (10)"
  FAKE_AFC_PROGRAM  "afc_courier": play VeltoLink's own tool (adds "missions")
"""
import json
import os
import re
import shutil
import sys
import time

MODES = set(filter(None, os.environ.get("FAKE_AFC_MODE", "").split(",")))
RED, BLUE, RESET = "\x1b[31m", "\x1b[1;34m", "\x1b[0m"


def colour(code, text):
    return code + text + RESET if "ansi" in MODES else text


class AfcError(Exception):
    pass


def emit(lines, stream=None):
    stream = stream or sys.stdout
    lines = list(lines)
    if "prompt" in MODES:
        prompt = colour(BLUE, "afc:/") + "> "
        if lines:
            lines[0] = prompt + lines[0]
        lines.append(prompt)
    for line in lines:
        stream.write(line + "\n")


def fail(message, code):
    raise AfcError("%s %s (%d)" % (colour(RED, "Error:"), message, code))


def resolve(root, remote):
    # Backslashes are taken as written, as afcclient does: they are part of the name.
    parts = [p for p in remote.split("/") if p not in ("", ".")]
    if ".." in parts:
        fail("Invalid path '%s':" % remote, 7)
    return os.path.join(root, *parts) if parts else root


def long_line(path, name):
    st = os.lstat(path)
    kind = "d" if os.path.isdir(path) else "-"
    stamp = time.strftime("%d %b %Y %H:%M:%S", time.gmtime(st.st_mtime))
    return "%srwxr-xr-x %3d mobile mobile %8d %s %s" % (
        kind, 1, st.st_size, stamp, colour(BLUE, name) if kind == "d" else name)


def cmd_ls(root, args):
    longform = args and args[0] == "-l"
    if longform:
        args = args[1:]
    remote = args[0] if args else "."
    path = resolve(root, remote)
    if not os.path.isdir(path):
        if not os.path.exists(path):
            fail("Failed to read directory '%s': Object not found" % remote, 8)
        return [remote]
    names = [".", ".."] + sorted(os.listdir(path))
    if not longform:
        return names
    lines = ["total %d" % len(names)]
    lines += [long_line(os.path.join(path, n), n) for n in names]
    return lines


def cmd_info(root, args):
    path = resolve(root, args[0])
    if not os.path.exists(path):
        fail("Failed to get info for '%s': Object not found" % args[0], 8)
    st = os.stat(path)
    info = {
        "st_size": st.st_size,
        "st_blocks": (st.st_size + 511) // 512,
        "st_nlink": st.st_nlink,
        "st_ifmt": "S_IFDIR" if os.path.isdir(path) else "S_IFREG",
        "st_mtime": st.st_mtime_ns,
        "st_birthtime": st.st_mtime_ns,
    }
    return ["File information for '%s':" % args[0], json.dumps(info, indent=2), "(done)"]


def cmd_mkdir(root, args):
    path = resolve(root, args[0])
    if os.path.exists(path):
        if "errno17" in MODES:
            fail("Failed to create directory '%s':" % args[0], 17)
        fail("Failed to create directory '%s': Object exists" % args[0], 16)
    if not os.path.isdir(os.path.dirname(path)):
        fail("Failed to create directory '%s': Object not found" % args[0], 8)
    os.mkdir(path)
    return []


def strip_flags(args):
    return [a for a in args if not a.startswith("-")]


def fault_armed(kind, path):
    ours = os.path.basename(path).startswith(".veltolink_push_")
    if os.environ.get("FAKE_AFC_FAULT") != kind or not (path.endswith(".kmz") or ours):
        return False
    state = os.environ.get("FAKE_AFC_FAULT_STATE")
    if state and os.path.exists(state):
        return False
    if state:
        open(state, "w").close()
    return True


def unreadable(root, path):
    named = os.environ.get("FAKE_AFC_UNREADABLE")
    return bool(named) and os.path.abspath(resolve(root, named)) == os.path.abspath(path)


def cmd_get(root, args):
    remote, local = strip_flags(args)[:2]
    recursive = any("r" in a for a in args if a.startswith("-"))
    source = resolve(root, remote)
    if not os.path.exists(source):
        fail("Failed to get info for '%s': Object not found" % remote, 8)
    if unreadable(root, source):
        fail("Failed to open file '%s': Permission denied" % remote, 10)
    if os.path.isdir(source) and not recursive:
        fail("Failed to open file '%s': Object is a directory" % remote, 9)
    if os.path.isdir(local):
        local = os.path.join(local, os.path.basename(source))
    if os.path.isdir(source):
        shutil.copytree(source, local, dirs_exist_ok=True)
    elif fault_armed("get-truncate", source):
        with open(source, "rb") as device_file, open(local, "wb") as out:
            data = device_file.read()
            out.write(data[: len(data) // 2])
    else:
        shutil.copyfile(source, local)
    return []


def cmd_put(root, args):
    local, remote = strip_flags(args)[:2]
    if not os.path.exists(local):
        fail("Failed to open local file '%s': No such file or directory" % local, 2)
    target = resolve(root, remote)
    if not os.path.isdir(os.path.dirname(target)):
        fail("Failed to open file '%s': Object not found" % remote, 8)
    if os.path.isdir(local):
        shutil.copytree(local, target, dirs_exist_ok=True)
        return []
    with open(local, "rb") as source:
        data = source.read()
    if fault_armed("put-half", target):
        with open(target, "wb") as out:
            out.write(data[: len(data) // 2])
        fail("Failed to write to '%s': Broken pipe" % remote, 24)
    if fault_armed("put-short", target):
        data = data[: len(data) // 2]
    if fault_armed("put-flip", target):
        changed = bytearray(data)
        changed[len(changed) // 2] ^= 0x01
        data = bytes(changed)
    with open(target, "wb") as out:
        out.write(data)
    return []


def cmd_rm(root, args):
    path = resolve(root, strip_flags(args)[0])
    if not os.path.lexists(path):
        fail("Failed to remove '%s': Object not found" % args[-1], 8)
    if os.path.isdir(path):
        if os.listdir(path):
            fail("Failed to remove '%s': Directory not empty" % args[-1], 33)
        os.rmdir(path)
    else:
        os.remove(path)
    return []


def cmd_mv(root, args):
    if len(args) != 2:
        fail("Invalid number of arguments", 7)
    source, target = resolve(root, args[0]), resolve(root, args[1])
    if not os.path.lexists(source) or not os.path.isdir(os.path.dirname(target)):
        fail("Failed to rename '%s' -> '%s': Object not found" % (args[0], args[1]), 8)
    if os.path.isdir(target):
        fail("Failed to rename '%s' -> '%s': Object is a directory" % (args[0], args[1]), 9)
    os.replace(source, target)
    return []


UUID = re.compile(r"^[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-"
                  r"[0-9A-Fa-f]{12}$")
MAX_MISSION_BYTES = 256 * 1024 * 1024


def cmd_missions(root, args):
    folder = args[0] if args else "Documents/wayline_mission"
    path = resolve(root, folder)
    if not os.path.isdir(path):
        code = 7 if os.path.exists(path) else 8
        text = "Invalid argument" if code == 7 else "Object not found"
        sys.stderr.write("Error: Failed to read directory '%s': %s (%d)\n" % (folder, text, code))
        return 1
    out = sys.stdout.buffer
    streamed = skipped = 0
    names = [n for n in sorted(os.listdir(path)) if UUID.match(n)]
    out.write(("MISSIONS%s\n" % "".join(" " + n for n in names)).encode())
    out.flush()
    for name in names:
        remote = "%s/%s/%s.kmz" % (folder, name, name)
        local = resolve(root, remote)
        reason = None
        if not os.path.exists(local):
            reason = "Object not found (8)"
        elif os.path.isdir(local):
            reason = "Object is a directory (9)"
        elif os.path.getsize(local) > MAX_MISSION_BYTES:
            reason = "larger than any mission (%d bytes)" % os.path.getsize(local)
        elif unreadable(root, local):
            reason = "Permission denied (10)"
        timed = local if os.path.exists(local) else os.path.dirname(local)
        mtime = os.stat(timed).st_mtime_ns
        if reason:
            sys.stderr.write("Error: Failed to read '%s': %s\n" % (remote, reason))
            out.write(("SKIP %d %s: %s\n" % (mtime, remote, reason)).encode())
            skipped += 1
            continue
        with open(local, "rb") as f:
            data = f.read()
        out.write(("FILE %d %d %s\n" % (len(data), mtime, remote)).encode())
        out.write(data)
        out.flush()
        streamed += 1
    out.write(("END %d %d\n" % (streamed, skipped)).encode())
    out.flush()
    return 0


COMMANDS = {"ls": cmd_ls, "info": cmd_info, "mkdir": cmd_mkdir, "get": cmd_get,
            "put": cmd_put, "rm": cmd_rm, "mv": cmd_mv, "rename": cmd_mv}


def main(argv):
    log = os.environ.get("FAKE_AFC_LOG")
    if log:
        with open(log, "a", encoding="utf-8") as f:
            f.write(json.dumps(argv) + "\n")
    udid, app, words = None, None, []
    i = 0
    while i < len(argv):
        if argv[i] in ("-u", "--udid"):
            udid, i = argv[i + 1], i + 2
        elif argv[i] == "--documents":
            app, i = argv[i + 1], i + 2
        elif argv[i] == "--":
            words, i = argv[i + 1:], len(argv)
        else:
            words, i = argv[i:], len(argv)
    known = json.loads(os.environ.get("FAKE_IOS_DEVICES", "null"))
    if known is not None and udid not in known:
        print("ERROR: No device found with udid %s." % udid)
        return 1
    if app is None:
        print("ERROR: no app container selected")
        return 1
    connect_failure = os.environ.get("FAKE_AFC_CONNECT_FAILURE")
    if connect_failure:
        sys.stderr.write("Error: %s\n" % connect_failure)
        return 3
    if "hang" in MODES:
        flag = os.environ.get("FAKE_HANG_FLAG")
        if flag:
            open(flag, "w").close()
        time.sleep(3600)
    if not words:
        return 0
    command, args = words[0], words[1:]
    if command == "missions" and os.environ.get("FAKE_AFC_PROGRAM") == "afc_courier":
        return cmd_missions(os.environ["FAKE_AFC_ROOT"], args)
    handler = COMMANDS.get(command)
    error_stream = sys.stderr if "stderr" in MODES else sys.stdout
    try:
        if handler is None:
            fail("Unknown command '%s'." % command, 7)
        if os.environ.get("FAKE_AFC_FAIL") == command:
            if "quiet" in MODES:
                return 1
            fail("Failed to %s: Permission denied" % command, 10)
        emit(handler(os.environ["FAKE_AFC_ROOT"], args))
    except AfcError as error:
        emit([str(error)], error_stream)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

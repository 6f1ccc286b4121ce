#!/usr/bin/python3
"""A stand-in for the Android Debug Bridge client, for tests.

It speaks adb's command line and keeps one device as a folder on this machine: remote
paths below "/sdcard" live in FAKE_ADB_ROOT. Device-shell commands ("shell", "exec-out")
are joined with blanks, as adb does, and run by the real /bin/sh with "/sdcard" mapped onto
that folder, so quoting mistakes show up exactly as they would on a phone.

Environment:
  FAKE_ADB_ROOT              folder playing the device's /sdcard
  FAKE_ADB_DEVICES           file with the device lines of "devices -l" (default: none)
  FAKE_ADB_CALLS             every call is appended here as one JSON line {"t", "argv"}
  FAKE_ADB_ANSWERS           JSON {serial: {shell text: {"stdout", "stderr", "exit"}}}:
                             canned answers for commands a PC has no equivalent of
                             (settings, getprop, pidof, dumpsys, am)
  FAKE_ADB_DAEMON_DOWN_ONCE  a flag file: while it exists, the next call deletes it and
                             fails like a client that met a server still starting
  FAKE_ADB_DAEMON_DOWN       "1": every call fails that way
  FAKE_ADB_HANG              "1": every call except kill-server hangs; a command name
                             ("devices", "shell", ...): only calls of that command hang
  FAKE_ADB_PUSH_FAIL         "SUBSTRING=MESSAGE": a push whose remote path contains
                             SUBSTRING fails with "adb: error: failed to copy ...: MESSAGE"
  FAKE_ADB_PUSH_WRITES       "empty" or "nothing": pushes report success but write zero
                             bytes, or no file at all
"""

import json
import os
import re
import shutil
import subprocess
import sys
import time

ROOT = os.environ.get("FAKE_ADB_ROOT", "")


def fail(message, code=1):
    sys.stderr.write(message + "\n")
    sys.exit(code)


def log_call(argv):
    path = os.environ.get("FAKE_ADB_CALLS")
    if path:
        with open(path, "a", encoding="utf-8") as calls:
            calls.write(json.dumps({"t": time.time(), "argv": argv}) + "\n")


def host_path(remote):
    if remote == "/sdcard" or remote.startswith("/sdcard/"):
        return ROOT + remote[len("/sdcard"):]
    fail("adb: error: remote path outside the fake device: " + remote)


def map_shell_text(text):
    return re.sub(r"/sdcard(?=/|'|\"|\s|$)", lambda _: ROOT, text)


def listed_devices():
    path = os.environ.get("FAKE_ADB_DEVICES")
    if not path or not os.path.exists(path):
        return ""
    with open(path, encoding="utf-8") as listing:
        return listing.read()


def check_serial(serial):
    if serial is None or not os.environ.get("FAKE_ADB_DEVICES"):
        return
    for line in listed_devices().splitlines():
        fields = line.split()
        if len(fields) >= 2 and fields[0] == serial and fields[1] == "device":
            return
    fail("adb: device '%s' not found" % serial)


def canned_answer(serial, text):
    path = os.environ.get("FAKE_ADB_ANSWERS")
    if not path or not os.path.exists(path):
        return None
    with open(path, encoding="utf-8") as answers:
        return json.load(answers).get(serial or "", {}).get(text)


def run_device_shell(serial, words):
    text = " ".join(words)
    answer = canned_answer(serial, text)
    if answer is not None:
        sys.stdout.write(answer.get("stdout", ""))
        sys.stderr.write(answer.get("stderr", ""))
        sys.exit(answer.get("exit", 0))
    sys.stdout.flush()
    done = subprocess.run(["/bin/sh", "-c", map_shell_text(text)], cwd=ROOT or None)
    sys.exit(done.returncode)


def push(local, remote):
    if not os.path.isfile(local):
        fail("adb: error: cannot stat '%s': No such file or directory" % local)
    rule = os.environ.get("FAKE_ADB_PUSH_FAIL", "")
    if "=" in rule:
        needle, message = rule.split("=", 1)
        if needle in remote:
            fail("adb: error: failed to copy '%s' to '%s': %s" % (local, remote, message))
    target = host_path(remote)
    if remote.endswith("/") or os.path.isdir(target):
        target = os.path.join(target, os.path.basename(local))
    os.makedirs(os.path.dirname(target), exist_ok=True)
    writes = os.environ.get("FAKE_ADB_PUSH_WRITES", "")
    if writes == "empty":
        open(target, "wb").close()
    elif writes != "nothing":
        shutil.copyfile(local, target)
    size = os.path.getsize(local)
    print("%s: 1 file pushed, 0 skipped. 1.0 MB/s (%d bytes in 0.001s)" % (local, size))


def pull(remote, local):
    source = host_path(remote)
    if not os.path.isfile(source):
        fail("adb: error: failed to stat remote object '%s': No such file or directory" % remote)
    shutil.copyfile(source, local)
    print("%s: 1 file pulled, 0 skipped." % remote)


def daemon_down():
    if os.environ.get("FAKE_ADB_DAEMON_DOWN") == "1":
        return True
    flag = os.environ.get("FAKE_ADB_DAEMON_DOWN_ONCE")
    if flag and os.path.exists(flag):
        os.remove(flag)
        return True
    return False


def main(argv):
    log_call(argv)
    args = list(argv)
    serial = None
    if len(args) >= 2 and args[0] == "-s":
        serial = args[1]
        args = args[2:]
    if not args:
        fail("adb: usage: no command")
    command, rest = args[0], args[1:]

    if command == "kill-server":
        return
    if os.environ.get("FAKE_ADB_HANG") in ("1", command):
        sys.stderr.write("- waiting for device -\n")
        sys.stderr.flush()
        time.sleep(600)
    if daemon_down():
        fail("* daemon not running; starting now at tcp:5037\n"
             "adb: failed to check server version: cannot connect to daemon")

    if command == "devices":
        sys.stdout.write("List of devices attached\n" + listed_devices() + "\n")
        return
    check_serial(serial)
    if command == "shell":
        run_device_shell(serial, rest)
    elif command == "exec-out":
        run_device_shell(serial, rest)
    elif command == "push" and len(rest) == 2:
        push(rest[0], rest[1])
    elif command == "pull" and len(rest) == 2:
        pull(rest[0], rest[1])
    else:
        fail("adb: unknown command %s" % command)


if __name__ == "__main__":
    main(sys.argv[1:])

#!/usr/bin/python3
"""A stand-in for the Android Debug Bridge client, for tests.

It speaks adb's command line and keeps one device as a folder on this machine: remote
paths below "/sdcard" live in FAKE_ADB_ROOT. Device-shell commands ("shell", "exec-out")
are joined with blanks, as adb does, and run by the real /bin/sh with "/sdcard" mapped onto
that folder, so quoting mistakes show up exactly as they would on a phone. That shell finds
the phone's own tools first on PATH: settings, getprop, pidof and dumpsys answer from
FAKE_ADB_ANSWERS by their own command text ("settings get global device_name"), so a
shell text that runs several of them hears each canned answer; without one they answer as a
phone lacking that value does ("settings get" prints "null", getprop an empty line, pidof
nothing with status 1, dumpsys nothing).

Environment:
  FAKE_ADB_ROOT              folder playing the device's /sdcard
  FAKE_ADB_DEVICES           file with the device lines of "devices -l" (default: none)
  FAKE_ADB_CALLS             every call is appended here as one JSON line {"t", "argv"}
  FAKE_ADB_ANSWERS           JSON {serial: {shell text: {"stdout", "stdoutBase64", "stderr",
                             "exit"}}}:
                             canned answers for commands a PC has no equivalent of
                             (settings, getprop, pidof, dumpsys, am), keyed by the whole
                             shell text or by one device tool's command text
  FAKE_ADB_DAEMON_DOWN_ONCE  a flag file: while it exists, the next call deletes it and
                             fails like a client that met a server still starting
  FAKE_ADB_DAEMON_DOWN       "1": every call fails that way
  FAKE_ADB_SERVER_START_ONCE a flag file: while it exists, the next call deletes it and
                             prints adb's banner of a server it started, then answers
  FAKE_ADB_HANG              "1": every call except kill-server hangs; a command name
                             ("devices", "shell", ...): only calls of that command hang
  FAKE_ADB_PUSH_FAIL         "SUBSTRING=MESSAGE": a push whose remote path contains
                             SUBSTRING fails with "adb: error: failed to copy ...: MESSAGE"
  FAKE_ADB_PUSH_WRITES       "empty" or "nothing": pushes report success but write zero
                             bytes, or no file at all
  FAKE_ADB_KILL_SERVER_DELAY seconds "kill-server" takes; its end is logged as a call
                             "kill-server done"
  FAKE_ADB_DELAY_MS          milliseconds every call waits first, as a phone's adb round
                             trip does (benchmarks)
  FAKE_ADB_FAULT             one injected fault, for the overwrite fault table:
                               push-fail      a push fails before writing anything
                               push-half      a push writes half the file, then fails
                               push-hang      a push writes half the file, then hangs
                               push-offline   a push writes half the file, then fails with
                                              "error: device offline" (the phone dropped off)
                               push-flip      a push exits 0 with one byte changed
                               push-empty     a push exits 0 leaving an empty file
                               pull-truncate  a pull exits 0 with half the file
                               readback-fail  the first "exec-out cat" after a push fails
                               cat-nospace    the staged "cat" copy writes half, then fails
                                              with "No space left on device"
                             Push faults hit pushes of ".kmz" files only.
  FAKE_ADB_FAULT_STATE       a file: once it exists the fault is spent (the fake creates it
                             when the fault fires), so the fault hits exactly once; unset,
                             it hits every time
  FAKE_HANG_FLAG             a file the fake creates the moment it starts to hang
  FAKE_ADB_KILL_COUNTER      a file counting the calls (every call adds one)
  FAKE_ADB_KILL_AT           with the counter: the call of this number ends its caller with
                             SIGKILL, as a kill -9 of the program would at that step: a push
                             or pull writes half its file first, a device-shell command runs
                             to its end first (the device did it; the program never heard)
"""

import json
import os
import re
import sys
import time

# base64, shutil, signal and subprocess are imported where they are used: every adb call of a test
# starts this program, and their imports cost more than most calls' own work.

ROOT = os.environ.get("FAKE_ADB_ROOT", "")


def hang():
    """Hangs like a stuck transfer, first telling the test through FAKE_HANG_FLAG."""
    flag = os.environ.get("FAKE_HANG_FLAG")
    if flag:
        open(flag, "w").close()
    time.sleep(600)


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


def track_devices():
    """adb's stream of device lists: the list now, then one each time FAKE_ADB_DEVICES
    changes (each as four hexadecimal digits of length and "serial<TAB>state" lines)."""
    last = None
    deadline = time.time() + 600
    while time.time() < deadline:
        lines = [line.split() for line in listed_devices().splitlines()]
        listing = "".join("%s\t%s\n" % (f[0], f[1]) for f in lines if len(f) >= 2)
        if listing != last:
            sys.stdout.write("%04x%s" % (len(listing.encode("utf-8")), listing))
            sys.stdout.flush()
            last = listing
        time.sleep(0.1)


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


def kill_point():
    """Counts this call; True when it is the one at which the caller dies."""
    counter = os.environ.get("FAKE_ADB_KILL_COUNTER")
    if not counter:
        return False
    number = 1
    if os.path.exists(counter):
        with open(counter) as f:
            number += int(f.read() or 0)
    with open(counter, "w") as f:
        f.write(str(number))
    return os.environ.get("FAKE_ADB_KILL_AT") == str(number)


def kill_caller(code=1):
    """The program that ran this adb dies at once; this adb with it, its work cut off."""
    sys.stdout.flush()
    import signal
    os.kill(os.getppid(), signal.SIGKILL)
    os._exit(code)


def write_half(source, target):
    with open(source, "rb") as f:
        data = f.read()
    with open(target, "wb") as out:
        out.write(data[: len(data) // 2])


def fault_armed(kind):
    if os.environ.get("FAKE_ADB_FAULT") != kind:
        return False
    state = os.environ.get("FAKE_ADB_FAULT_STATE")
    return not (state and os.path.exists(state))


def fault_fired():
    state = os.environ.get("FAKE_ADB_FAULT_STATE")
    if state:
        open(state, "w").close()


def pushed_since_start():
    state = os.environ.get("FAKE_ADB_FAULT_STATE")
    return bool(state) and os.path.exists(state + ".pushed")


# Defined before a staged copy's text: the device's cat runs out of space half-way.
NO_SPACE_CAT = ('cat() { s=$(wc -c < "$1"); head -c $((s / 2)) "$1"; '
                'echo "cat: write error: No space left on device" >&2; return 1; }; ')


def play_answer(answer):
    sys.stdout.write(answer.get("stdout", ""))
    if "stdoutBase64" in answer:
        import base64
        sys.stdout.flush()
        sys.stdout.buffer.write(base64.b64decode(answer["stdoutBase64"]))
    sys.stderr.write(answer.get("stderr", ""))
    sys.exit(answer.get("exit", 0))


DEVICE_TOOLS = ("settings", "getprop", "pidof", "dumpsys")


def device_tool(name, args):
    """One of the phone's tools, run by the device shell: its canned answer, else what a
    phone without that value says."""
    answer = canned_answer(os.environ.get("FAKE_ADB_SERIAL"), " ".join([name] + args))
    if answer is not None:
        play_answer(answer)
    if name == "settings" and args[:1] == ["get"]:
        print("null")
    elif name == "getprop" and args:
        print("")
    elif name == "pidof":
        sys.exit(1)


def device_tools_folder():
    """A fresh folder of launchers that run device_tool() for each of DEVICE_TOOLS."""
    folder = os.path.join(os.environ.get("TMPDIR") or "/tmp",
                          "fake_adb_tools_%d_%d" % (os.getpid(), time.monotonic_ns()))
    os.mkdir(folder, 0o700)
    for name in DEVICE_TOOLS:
        path = os.path.join(folder, name)
        with open(path, "w", encoding="utf-8") as launcher:
            launcher.write('#!/bin/sh\nexec "%s" -S "%s" --device-tool %s "$@"\n'
                           % (sys.executable, os.path.abspath(__file__), name))
        os.chmod(path, 0o755)
    return folder


def run_device_shell(serial, words, command):
    text = " ".join(words)
    answer = canned_answer(serial, text)
    if answer is not None:
        play_answer(answer)
    if command == "exec-out" and fault_armed("readback-fail") and pushed_since_start():
        fault_fired()
        fail("error: device offline")
    if command == "shell" and ".veltolink_push_" in text and " > " in text \
            and fault_armed("cat-nospace"):
        fault_fired()
        text = NO_SPACE_CAT + text
    sys.stdout.flush()
    tools = device_tools_folder()
    environment = dict(os.environ, FAKE_ADB_SERIAL=serial or "",
                       PATH=tools + os.pathsep + os.environ.get("PATH", ""))
    try:
        import subprocess
        done = subprocess.run(["/bin/sh", "-c", map_shell_text(text)], cwd=ROOT or None,
                              env=environment)
    finally:
        for name in DEVICE_TOOLS:
            os.remove(os.path.join(tools, name))
        os.rmdir(tools)
    if KILL_HERE:
        kill_caller(done.returncode)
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
    state = os.environ.get("FAKE_ADB_FAULT_STATE")
    if state:
        open(state + ".pushed", "w").close()
    if KILL_HERE:
        write_half(local, target)
        kill_caller()
    if local.endswith(".kmz") and push_fault(local, remote, target):
        return
    writes = os.environ.get("FAKE_ADB_PUSH_WRITES", "")
    if writes == "empty":
        open(target, "wb").close()
    elif writes != "nothing":
        import shutil
        shutil.copyfile(local, target)
    size = os.path.getsize(local)
    print("%s: 1 file pushed, 0 skipped. 1.0 MB/s (%d bytes in 0.001s)" % (local, size))


def push_fault(local, remote, target):
    """Plays the armed push fault, if any; True when it handled the push."""
    with open(local, "rb") as source:
        data = source.read()
    failure = "adb: error: failed to copy '%s' to '%s': " % (local, remote)
    if fault_armed("push-fail"):
        fault_fired()
        fail(failure + "Input/output error")
    if fault_armed("push-offline"):
        fault_fired()
        with open(target, "wb") as out:
            out.write(data[: len(data) // 2])
        fail("error: device offline")
    if fault_armed("push-half") or fault_armed("push-hang"):
        hangs = fault_armed("push-hang")
        fault_fired()
        with open(target, "wb") as out:
            out.write(data[: len(data) // 2])
        if hangs:
            sys.stderr.write("adb: pushing...\n")
            sys.stderr.flush()
            hang()
        fail(failure + "Broken pipe")
    if fault_armed("push-flip"):
        fault_fired()
        changed = bytearray(data)
        changed[len(changed) // 2] ^= 0x01
        with open(target, "wb") as out:
            out.write(bytes(changed))
    elif fault_armed("push-empty"):
        fault_fired()
        open(target, "wb").close()
    else:
        return False
    print("%s: 1 file pushed, 0 skipped." % local)
    return True


def pull(remote, local):
    source = host_path(remote)
    if not os.path.isfile(source):
        fail("adb: error: failed to stat remote object '%s': No such file or directory" % remote)
    if KILL_HERE:
        write_half(source, local)
        kill_caller()
    if fault_armed("pull-truncate"):
        fault_fired()
        with open(source, "rb") as device_file, open(local, "wb") as out:
            data = device_file.read()
            out.write(data[: len(data) // 2])
        print("%s: 1 file pulled, 0 skipped." % remote)
        return
    import shutil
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


KILL_HERE = False


def main(argv):
    global KILL_HERE
    if argv[:1] == ["--device-tool"] and len(argv) >= 2:
        device_tool(argv[1], argv[2:])
        return
    log_call(argv)
    KILL_HERE = kill_point()
    delay = float(os.environ.get("FAKE_ADB_DELAY_MS", "0") or 0)
    if delay > 0:
        time.sleep(delay / 1000.0)
    args = list(argv)
    serial = None
    if len(args) >= 2 and args[0] == "-s":
        serial = args[1]
        args = args[2:]
    if not args:
        fail("adb: usage: no command")
    command, rest = args[0], args[1:]

    if command == "kill-server":
        delay = float(os.environ.get("FAKE_ADB_KILL_SERVER_DELAY", "0") or 0)
        if delay > 0:
            time.sleep(delay)
            log_call(["kill-server", "done"])
        return
    if os.environ.get("FAKE_ADB_HANG") in ("1", command):
        sys.stderr.write("- waiting for device -\n")
        sys.stderr.flush()
        hang()
    start_flag = os.environ.get("FAKE_ADB_SERVER_START_ONCE")
    if start_flag and os.path.exists(start_flag):
        os.remove(start_flag)
        sys.stderr.write("* daemon not running; starting now at tcp:5037\n"
                         "* daemon started successfully\n")
    if daemon_down():
        fail("* daemon not running; starting now at tcp:5037\n"
             "adb: failed to check server version: cannot connect to daemon")

    if command == "devices":
        sys.stdout.write("List of devices attached\n" + listed_devices() + "\n")
        if KILL_HERE:
            kill_caller(0)
        return
    if command == "track-devices":
        track_devices()
        return
    check_serial(serial)
    if command in ("shell", "exec-out"):
        run_device_shell(serial, rest, command)
    elif command == "push" and len(rest) == 2:
        push(rest[0], rest[1])
    elif command == "pull" and len(rest) == 2:
        pull(rest[0], rest[1])
    else:
        fail("adb: unknown command %s" % command)


if __name__ == "__main__":
    main(sys.argv[1:])

#!/usr/bin/env python3
"""An interactive AFC client stand-in for pty_shuttle's tests.

Started as `fake_afc_shell.py --udid U --documents APP`, it prints a prompt, reads one
command per line from its terminal and answers "ran: <command>" for each, until "exit".

Commands of its own:
  status N      exit with status N when "exit" comes
  spew N        print N numbered lines at once (a lot of output)
  args          print each argument it was started with between < and >
  size          print the terminal's size as COLUMNSxROWS

FAKE_AFC_STARTED_FILE, when set, names a file the fake writes its arguments into (one a
line) as soon as it starts, so a test can tell whether and how it was started.
"""
import os
import sys


def main():
    started = os.environ.get("FAKE_AFC_STARTED_FILE")
    if started:
        with open(started, "w", encoding="utf-8") as f:
            f.write("\n".join(sys.argv[1:]) + "\n")
    status = 0
    out = sys.stdout
    out.write("stdin is a terminal: %s\n" % os.isatty(0))
    while True:
        out.write("afc> ")
        out.flush()
        line = sys.stdin.readline()
        if not line:
            out.write("end of input\n")
            return 3
        command = line.strip("\r\n")
        if not command:
            continue
        out.write("ran: %s\n" % command)
        if command == "exit":
            out.write("bye\n")
            out.flush()
            return status
        if command.startswith("status "):
            status = int(command.split()[1])
        elif command.startswith("spew "):
            for i in range(int(command.split()[1])):
                out.write("line %d of the spew\n" % i)
        elif command == "args":
            for argument in sys.argv[1:]:
                out.write("<%s>\n" % argument)
        elif command == "size":
            size = os.get_terminal_size(0)
            out.write("size %dx%d\n" % (size.columns, size.lines))
        out.flush()


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/python3
"""A stand-in for Windows' service control tool "sc", for "query <service>" and
"start <service>". The service's state lives in the JSON file FAKE_SC_STATE:
{"exists": bool, "running": bool, "startAccepted": bool}; a missing file means no
service. Every call is appended to FAKE_SC_LOG when set."""
import json
import os
import sys

state_path = os.environ.get("FAKE_SC_STATE", "")
if os.environ.get("FAKE_SC_LOG"):
    with open(os.environ["FAKE_SC_LOG"], "a") as log:
        log.write(" ".join(sys.argv[1:]) + "\n")

try:
    with open(state_path) as f:
        state = json.load(f)
except (OSError, ValueError):
    state = {"exists": False}

if len(sys.argv) != 3 or sys.argv[1] not in ("query", "start"):
    print("DESCRIPTION:\n        SC is a command line program used for communicating with the")
    sys.exit(1639)
verb, name = sys.argv[1], sys.argv[2]

if not state.get("exists"):
    print("[SC] EnumQueryServicesStatus:OpenService FAILED 1060:\n")
    print("The specified service does not exist as an installed service.\n")
    sys.exit(1060)

if verb == "start":
    if not state.get("startAccepted", True):
        print("[SC] StartService FAILED 1058:\n\nThe service cannot be started.")
        sys.exit(1058)
    if state.get("running"):
        print("[SC] StartService FAILED 1056:\n\nAn instance of the service is already running.")
        sys.exit(1056)
    state["running"] = True
    with open(state_path, "w") as f:
        json.dump(state, f)

running = state.get("running")
print("")
print("SERVICE_NAME: " + name)
print("        TYPE               : 10  WIN32_OWN_PROCESS")
print("        STATE              : " + ("4  RUNNING" if running else "1  STOPPED"))
print("        WIN32_EXIT_CODE    : 0  (0x0)")
sys.exit(0)

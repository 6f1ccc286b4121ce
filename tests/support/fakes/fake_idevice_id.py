#!/usr/bin/python3
"""A stand-in for libimobiledevice's idevice_id: "-l" prints the UDIDs of
FAKE_IOS_DEVICES (a JSON object {udid: name}), one a line. Without the variable it
answers like idevice_id does when usbmuxd is not running."""
import json
import os
import sys

if sys.argv[1:] != ["-l"]:
    print("Usage: idevice_id [OPTIONS] [UDID]", file=sys.stderr)
    sys.exit(2)
devices = os.environ.get("FAKE_IOS_DEVICES")
if devices is None:
    print("ERROR: Unable to retrieve device list!", file=sys.stderr)
    sys.exit(255)
for udid in json.loads(devices):
    print(udid)

#!/usr/bin/python3
"""A stand-in for libimobiledevice's idevicename: "-u UDID" prints the device's name
from FAKE_IOS_DEVICES (a JSON object {udid: name}); an empty name prints nothing."""
import json
import os
import sys

args = sys.argv[1:]
if len(args) != 2 or args[0] != "-u":
    print("Usage: idevicename [OPTIONS] [NAME]", file=sys.stderr)
    sys.exit(2)
devices = json.loads(os.environ.get("FAKE_IOS_DEVICES", "{}"))
if args[1] not in devices:
    print("ERROR: No device found with udid %s." % args[1], file=sys.stderr)
    sys.exit(255)
if devices[args[1]]:
    print(devices[args[1]])

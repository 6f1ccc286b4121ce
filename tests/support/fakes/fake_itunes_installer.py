#!/usr/bin/python3
"""A stand-in for Apple's iTunes for Windows installer: "<switches> <folder> ..." unpacks
MSI packages into the folder, in a nested tree like the real one, but only for the
switch set named in FAKE_INSTALLER_ACCEPTS (the switches without the folder, joined by
blanks, e.g. "/extractAll"; "any" accepts all). FAKE_INSTALLER_APP_SUPPORT=0 leaves out
the Apple Application Support package; FAKE_INSTALLER_UNSIGNED_MSI=1 writes unsigned
packages. Every run's arguments are appended to FAKE_INSTALLER_LOG."""
import os
import sys

args = sys.argv[1:]
if os.environ.get("FAKE_INSTALLER_LOG"):
    with open(os.environ["FAKE_INSTALLER_LOG"], "a") as log:
        log.write("\t".join(args) + "\n")

folder = args[1] if len(args) >= 2 else ""
switches = " ".join(a for i, a in enumerate(args) if i != 1)
accepted = os.environ.get("FAKE_INSTALLER_ACCEPTS", "any")
if not folder or (accepted != "any" and switches != accepted):
    sys.exit(1602)

marker = b"" if os.environ.get("FAKE_INSTALLER_UNSIGNED_MSI") == "1" else b"SIGNED-BY: Apple Inc.\n"
nested = os.path.join(folder, "payload", "x64")
os.makedirs(nested, exist_ok=True)
packages = ["AppleMobileDeviceSupport64.msi", "iTunes64.msi", "Bonjour64.msi"]
if os.environ.get("FAKE_INSTALLER_APP_SUPPORT", "1") != "0":
    packages.append("AppleApplicationSupport64.msi")
for name in packages:
    with open(os.path.join(nested, name), "wb") as f:
        f.write(marker + b"MSI package " + name.encode() + b"\n")
with open(os.path.join(folder, "SetupAdmin.exe"), "wb") as f:
    f.write(b"not a package")
sys.exit(0)

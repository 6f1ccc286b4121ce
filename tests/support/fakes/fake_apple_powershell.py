#!/usr/bin/python3
"""A stand-in for Windows PowerShell in the two runs of the Apple support setup.

"-Command <text>" with VELTOLINK_SIGNATURE_FILE set: prints the Authenticode verdict as
{"status", "subject"}. A file counts as signed by whoever follows "SIGNED-BY: " in its
first 4 KiB; without that line it is "NotSigned".

"-File install_apple_support.ps1 -MobileSupportMsi <p> -LogDirectory <d> [-AppSupportMsi <p>]":
plays the installer script: refuses packages not signed by Apple Inc. (JSON
"signatureRejected", exit 86), "runs msiexec" with the exit codes in FAKE_MSIEXEC_CODES
("<app>,<mobile>", default "0,0"), writes the MSI logs, and on success installs the
service (FAKE_SC_STATE) and creates FAKE_SUPPORT_DIR. FAKE_POWERSHELL_NOISE is printed
before the JSON; FAKE_POWERSHELL_OUTPUT replaces the JSON. Every call's arguments are
appended as one JSON line to FAKE_POWERSHELL_LOG (a signature query's with
"VELTOLINK_SIGNATURE_FILE=<path>" added)."""
import json
import os
import sys

APPLE_SUBJECT = "CN=Apple Inc., OU=Digital Security, O=Apple Inc., L=Cupertino, S=California, C=US"
args = sys.argv[1:]
if os.environ.get("FAKE_POWERSHELL_LOG"):
    logged = list(args)
    if "-Command" in args and os.environ.get("VELTOLINK_SIGNATURE_FILE"):
        logged.append("VELTOLINK_SIGNATURE_FILE=" + os.environ["VELTOLINK_SIGNATURE_FILE"])
    with open(os.environ["FAKE_POWERSHELL_LOG"], "a") as log:
        log.write(json.dumps(logged) + "\n")


def signer(path):
    try:
        with open(path, "rb") as f:
            head = f.read(4096)
    except OSError:
        return None
    for line in head.split(b"\n"):
        if b"SIGNED-BY: " in line:
            return line.split(b"SIGNED-BY: ", 1)[1].strip().decode()
    return None


def verdict(path):
    name = signer(path)
    if name is None:
        return {"status": "NotSigned", "subject": ""}
    if name == "Apple Inc.":
        return {"status": "Valid", "subject": APPLE_SUBJECT}
    return {"status": "Valid", "subject": "CN=" + name + ", O=" + name}


if "-Command" in args:
    path = os.environ.get("VELTOLINK_SIGNATURE_FILE")
    if not path or "Get-AuthenticodeSignature" not in args[args.index("-Command") + 1]:
        print("The term is not recognized", file=sys.stderr)
        sys.exit(1)
    print(json.dumps(verdict(path), separators=(",", ":")))
    sys.exit(0)

if "-File" not in args:
    sys.exit(64)
script = args[args.index("-File") + 1]
with open(script, encoding="utf-8") as f:
    if "Get-AuthenticodeSignature" not in f.read():
        sys.exit(65)
params = {}
rest = args[args.index("-File") + 2:]
for i in range(0, len(rest) - 1, 2):
    params[rest[i].lstrip("-")] = rest[i + 1]
mobile, logs, app = params.get("MobileSupportMsi"), params.get("LogDirectory"), params.get("AppSupportMsi")
if not mobile or not logs:
    print("Cannot process command because of missing mandatory parameters.", file=sys.stderr)
    sys.exit(1)

for package in [mobile] + ([app] if app else []):
    v = verdict(package)
    if v["status"] != "Valid" or "O=Apple Inc." not in v["subject"]:
        print(json.dumps({"signatureRejected": package, "status": v["status"], "subject": v["subject"]}))
        sys.exit(86)

os.makedirs(logs, exist_ok=True)
app_code, mobile_code = (int(c) for c in os.environ.get("FAKE_MSIEXEC_CODES", "0,0").split(","))
ok = (0, 3010, 1641)
if app:
    open(os.path.join(logs, "AppleApplicationSupport64.msi.log"), "w").write("msiexec /i " + app)
    if app_code not in ok:
        print("AppleApplicationSupport MSI failed with exit code %d" % app_code, file=sys.stderr)
        sys.exit(1)
else:
    app_code = 0
open(os.path.join(logs, "AppleMobileDeviceSupport64.msi.log"), "w").write("msiexec /i " + mobile)
if mobile_code not in ok:
    print("AppleMobileDeviceSupport MSI failed with exit code %d" % mobile_code, file=sys.stderr)
    sys.exit(1)

if os.environ.get("FAKE_SC_STATE"):
    with open(os.environ["FAKE_SC_STATE"], "w") as f:
        json.dump({"exists": True, "running": True}, f)
if os.environ.get("FAKE_SUPPORT_DIR"):
    os.makedirs(os.environ["FAKE_SUPPORT_DIR"], exist_ok=True)

if os.environ.get("FAKE_POWERSHELL_NOISE"):
    print(os.environ["FAKE_POWERSHELL_NOISE"])
if "FAKE_POWERSHELL_OUTPUT" in os.environ:
    print(os.environ["FAKE_POWERSHELL_OUTPUT"])
else:
    print(json.dumps({"appExitCode": app_code, "mobileExitCode": mobile_code,
                      "rebootRequired": app_code in (3010, 1641) or mobile_code in (3010, 1641),
                      "serviceExists": True, "serviceRunning": True}, separators=(",", ":")))
sys.exit(0)

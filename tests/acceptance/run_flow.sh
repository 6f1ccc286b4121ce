#!/usr/bin/env bash
# Runs one acceptance flow: the built program under a private X server and accessibility
# bus, driven by driver/flows.py as a pilot drives it.
#   run_flow.sh APP FAKES_DIR SCREENSHOTS_DIR FLOW
# Exits 77 (skipped) with a message when the machine lacks the X server or the bus tools.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
missing=()
for tool in Xvfb dbus-run-session dbus-send xwd xwininfo xdotool; do
  command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
done
[ -x /usr/libexec/at-spi-bus-launcher ] || missing+=(at-spi-bus-launcher)
# Debian's own interpreter: pyatspi is installed for it, not for others on PATH.
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || missing+=(python3-pyatspi)
if [ ${#missing[@]} -gt 0 ]; then
  echo "SKIPPED: the acceptance flows need ${missing[*]} (bash scripts/setup.sh installs them)"
  exit 77
fi
cd "$here"
# The accessibility bus keeps its socket in the runtime folder, or in the user's cache
# folder without one: flows running side by side would take over each other's socket. Set
# before the session bus starts, so the services it starts see the same folder.
runtime="$(mktemp -d "${TMPDIR:-/tmp}/velto-runtime-XXXXXX")"
export XDG_RUNTIME_DIR="$runtime"
status=0
dbus-run-session -- /usr/bin/python3 -m driver.flows "$@" || status=$?
rm -rf "$runtime"
exit "$status"

"""The pilot's flows through the real window. Run as
    python3 -m driver.flows APP FAKES_DIR SCREENSHOTS_DIR FLOW
inside dbus-run-session (run_flow.sh does both). FLOW "explore" starts the window and
writes its accessibility tree next to the screenshots."""

import json
import os
import re
import sys
import time
import zipfile

from . import ui
from . import waiting
from . import world as world_module
from .session import Session


DEVICE_LIST = "Device missions"
LOCAL_LIST = "Local missions"
# The rows' context menus, entry by entry, as the window builds them for missions with a
# preview. Qt keeps pop-up menus off the accessibility tree, so entries are taken with the
# keyboard by their place.
MENUS = {
    LOCAL_LIST: ["Send to device (overwrite)", "Download preview image", "Details",
                 "Delete mission"],
    DEVICE_LIST: ["Send to local missions (add)", "Details", "Download preview image",
                  "Restore previous version\u2026"],
}


# Pieces of flows ---------------------------------------------------------------------------

def wait_rows(s, list_name, names, seconds=40):
    """Waits until the list shows exactly these rows (any order)."""
    wanted = sorted(names)

    def shown():
        lst = ui.find(s.app, "list", list_name)
        rows = sorted(child.name for child in ui.find_all(lst, "list item", showing=False))
        return rows == wanted and rows
    return s.wait(shown, seconds, "%s to list %s" % (list_name, wanted))


def row(s, list_name, name):
    lst = s.find("list", list_name)
    return s.find("list item", name, root=lst)


def choose_row(s, list_name, name):
    """Chooses a row through the accessibility bus, as a screen reader user would."""
    item = row(s, list_name, name)
    if not ui.has_state(item, ui.pyatspi.STATE_SELECTED):
        ui.do_action(item, "Toggle")
    s.wait(lambda: ui.has_state(row(s, list_name, name), ui.pyatspi.STATE_SELECTED), 10,
           "%s to be the chosen row of %s" % (name, list_name))


def open_row_menu(s, list_name, name, entry):
    """Opens a row's context menu with the pointer (a right press) and takes the entry
    with the keyboard."""
    x, y = ui.center(row(s, list_name, name))
    s.desktop.click(x, y, 3)
    s.wait(lambda: s.popup_shown(), 10, "the context menu of %s" % name)
    s.shot("menu")
    s.desktop.key(*(["Down"] * (MENUS[list_name].index(entry) + 1)), "Return")


def dialog(s, title, seconds=20):
    return s.wait(lambda: ui.find(s.app, "dialog", title), seconds,
                  "the dialog %r" % title)


def answer(s, title, button, shot_label=None):
    """Waits for the dialog, pictures it and presses one of its buttons."""
    box = dialog(s, title)
    s.shot(shot_label or re.sub(r"\W+", "_", title.lower()).strip("_"))
    target = s.wait(lambda: ui.find(box, "push button", button), 15,
                    "the button %r of %r" % (button, title))
    s.wait(lambda: ui.is_enabled(ui.find(box, "push button", button)), 20,
           "the button %r to be enabled" % button)
    ui.press(target)
    s.wait(lambda: ui.find(s.app, "dialog", title) is None, 10, "%r to close" % title)


def notice(s, text, seconds=30):
    return s.wait(lambda: ui.find(s.app, None, lambda name: text in name), seconds,
                  "the notice %r" % text)


def press_button(s, name, root=None):
    button = s.find("push button", name, root=root)
    ui.press(button)


def same_route(a, b):
    """Whether two KMZ files hold the same waylines (a saved copy names VeltoLink as its
    author, so the template differs)."""
    try:
        with zipfile.ZipFile(a) as left, zipfile.ZipFile(b) as right:
            return left.read("wpmz/waylines.wpml") == right.read("wpmz/waylines.wpml")
    except (zipfile.BadZipFile, KeyError, OSError):
        return False


# The flows --------------------------------------------------------------------------------

def flow_explore(s):
    """Not a test: starts the window and writes its accessibility tree, for writing flows."""
    s.start_app()
    wait_rows(s, LOCAL_LIST, [n for n, _, _ in s.world.local_missions()])
    s.step("window")
    s.shot("window")
    ui.dump(s.app, os.path.join(s.shots_dir, "tree.txt"))


def flow_start(s):
    """Devices listed, the phone chosen from the device box, both panels filled."""
    s.world.second_phone = True
    s.world.write_device_listing()
    s.start_app()
    s.step("devices listed in the device box")
    box = s.find("combo box", "Select device", 40)
    s.wait(lambda: ui.find_all(box, "list item", showing=False), 20, "the devices in the box")
    s.shot("devices")
    s.step("the other phone chosen")
    ui.do_action(box, "Press")
    s.wait(lambda: s.popup_shown(), 10, "the device list to open")
    s.shot("device_list")
    # The entries have their names (and places on screen) once the list is open.
    entries = ui.find_all(box, "list item", showing=False)
    other = [entry for entry in entries if "Pixel 7 Pro" in entry.name]
    if not other:
        raise waiting.StepFailed("the second phone is not in the device box: %s" %
                                 [entry.name for entry in entries])
    s.desktop.click(*ui.center(other[0]))
    s.step("both panels filled")
    wait_rows(s, DEVICE_LIST, [uuid for uuid, _ in s.world.device_missions()])
    wait_rows(s, LOCAL_LIST, [name for name, _, _ in s.world.local_missions()])
    s.log_has("Scanning DJI waypoint missions on %s" % world_module.SECOND_PHONE_SERIAL)
    s.shot("panels")


def flow_listing(s):
    """The phone's 50 missions, present when the window starts and then plugged in while it
    runs: the time until the whole list shows with every waypoint count is printed (never
    asserted: speed targets live in the benchmarks, bench/README.md)."""
    s.world.add_device_missions(48)
    uuids = [uuid for uuid, _ in s.world.device_missions()]
    # Logged once the device missions controller has every count of the listing.
    found = "Missions found: %d." % len(uuids)
    scanning = "Scanning DJI waypoint missions on %s" % world_module.PHONE_SERIAL

    def listed_with_counts(since):
        wait_rows(s, DEVICE_LIST, uuids, 90)
        s.wait(lambda: s.world.log_time(found, since), 60, "the log line %r" % found)
        if "Waypoint count load failed" in s.world.startup_log():
            raise waiting.StepFailed("a waypoint count could not be read")
        return s.world.log_time(found, since), s.world.log_time(scanning, since)

    def report(what, start, full, selected):
        print("[listing] %d missions, fake adb wait %s ms per run: %s to the full list with "
              "counts %.0f ms (from the phone's selection: %.0f ms)"
              % (len(uuids), os.environ.get("FAKE_ADB_DELAY_MS", "0"), what,
                 (full - start) * 1000, (full - selected) * 1000), flush=True)

    launched = time.time()
    s.start_app()
    s.step("listed with their counts at the window's start")
    full, selected = listed_with_counts(launched)
    s.shot("listed")
    report("window start", launched, full, selected)

    s.step("unplugged")
    s.world.write_device_listing(plugged=False)
    s.wait(lambda: not ui.find_all(ui.find(s.app, "list", DEVICE_LIST), "list item",
                                   showing=False), 30, "the phone's missions to go")
    s.step("plugged in again")
    plugged = time.time()
    s.world.write_device_listing()
    full, selected = listed_with_counts(plugged)
    s.shot("listed_again")
    report("phone's appearance", plugged, full, selected)


def flow_send(s):
    """A local route over a device mission, through the source warning and the
    confirmation; Cancel at each question leaves everything as it was."""
    s.start_app()
    device_uuid = s.world.device_missions()[0][0]
    local_name = "harbour_survey.kmz"
    local_path = os.path.join(s.world.local_folder, local_name)
    device_file = s.world.device_kmz(device_uuid)
    before = s.world.read(device_file)
    wait_rows(s, DEVICE_LIST, [uuid for uuid, _ in s.world.device_missions()])
    wait_rows(s, LOCAL_LIST, [name for name, _, _ in s.world.local_missions()])

    def device_unchanged(after):
        time.sleep(1)  # what a wrong answer would start has had time to begin
        if s.world.read(device_file) != before or s.world.backups(device_uuid):
            raise waiting.StepFailed("%s changed the device" % after)

    def past_the_source_warning():
        press_button(s, "Send to device (overwrite)")
        answer(s, "Mission source warning", "Proceed with mission transfer")

    s.step("cancel at the source warning")
    choose_row(s, DEVICE_LIST, device_uuid)
    choose_row(s, LOCAL_LIST, local_name)
    press_button(s, "Send to device (overwrite)")
    answer(s, "Mission source warning", "Cancel", "source_warning")
    device_unchanged("Cancel at the source warning")

    s.step("cancel at the confirmation")
    past_the_source_warning()
    answer(s, "Confirm overwrite?", "No", "confirmation")
    device_unchanged("No at the confirmation")

    s.step("send")
    past_the_source_warning()
    answer(s, "Confirm overwrite?", "Yes", "confirmation")
    notice(s, "Mission sent to device", 60)
    s.shot("sent")
    if s.world.read(device_file) != s.world.read(local_path):
        raise waiting.StepFailed("the device file differs from the local file")
    backups = s.world.backups(device_uuid)
    if not backups or s.world.read(backups[0]) != before:
        raise waiting.StepFailed("no backup equal to the old device file: %s" % backups)


def adb_device_listings(calls_file, since):
    """The "adb devices" runs the fake logged at `since` or later."""
    if not os.path.exists(calls_file):
        return []
    with open(calls_file, encoding="utf-8") as calls:
        rows = [json.loads(line) for line in calls if line.strip()]
    return [row for row in rows if row["t"] >= since and row["argv"][:1] == ["devices"]]


def flow_cancel(s):
    """A send held half-way: the transfer strip shows its step, a phone plugged in meanwhile
    does not make the window look at the devices in the middle of it, Cancel stops it and
    the device gets its previous mission back."""
    hang_flag = os.path.join(s.world.root, "push_hangs")
    calls = os.path.join(s.world.root, "adb_calls.jsonl")
    s.world.extra_env = {"FAKE_ADB_FAULT": "push-hang",
                         "FAKE_ADB_FAULT_STATE": os.path.join(s.world.root, "fault_spent"),
                         "FAKE_HANG_FLAG": hang_flag,
                         "FAKE_ADB_CALLS": calls}
    s.start_app()
    device_uuid = s.world.device_missions()[0][0]
    device_file = s.world.device_kmz(device_uuid)
    before = s.world.read(device_file)
    wait_rows(s, DEVICE_LIST, [uuid for uuid, _ in s.world.device_missions()])
    wait_rows(s, LOCAL_LIST, [name for name, _, _ in s.world.local_missions()])

    s.step("send, held half-way")
    choose_row(s, DEVICE_LIST, device_uuid)
    choose_row(s, LOCAL_LIST, "ridge_line.kmz")
    press_button(s, "Send to device (overwrite)")
    answer(s, "Confirm overwrite?", "Yes", "confirmation")
    s.wait(lambda: os.path.exists(hang_flag), 60, "the push to hang")
    strip = s.find(None, "Transfer progress", 20)
    s.shot("progress_strip")

    s.step("a second phone plugged in during the transfer")
    plugged = time.time()
    s.world.second_phone = True
    s.world.write_device_listing()
    # Longer than the watcher's period (4 s) and adb's own notice of the change.
    time.sleep(6)
    probes = adb_device_listings(calls, plugged)
    if probes:
        raise waiting.StepFailed("the devices were listed during the transfer: %s" % probes)

    s.step("cancel")
    cancel = s.find("push button", "Cancel", root=strip)
    cancelled = time.time()
    ui.press(cancel)
    notice(s, "Cancelled; the device was restored to the previous version.", 60)
    s.shot("cancelled")
    if s.world.read(device_file) != before:
        raise waiting.StepFailed("the device does not hold its previous mission")
    s.wait(lambda: ui.find(s.app, None, "Transfer progress") is None, 20,
           "the transfer strip to go")
    s.wait(lambda: adb_device_listings(calls, cancelled), 20,
           "the watcher to look at the devices again once the transfer ended")


def flow_restore(s):
    """The previous version put back from the device mission's menu."""
    flow_send(s)
    device_uuid = s.world.device_missions()[0][0]
    old = s.world.read(s.world.backups(device_uuid)[0])
    s.step("restore the previous version")
    open_row_menu(s, DEVICE_LIST, device_uuid, "Restore previous version\u2026")
    box = dialog(s, "Restore previous version")
    choices = s.wait(lambda: ui.find_all(box, "list item"), 10, "the backups to choose from")
    ui.do_action(choices[0], "Toggle")
    answer(s, "Restore previous version", "Restore", "backups")
    notice(s, "Previous version restored", 60)
    s.shot("restored")
    if s.world.read(s.world.device_kmz(device_uuid)) != old:
        raise waiting.StepFailed("the device file is not the old one again")


def flow_save_to_local(s):
    """A device mission's KMZ saved into the local folder; saving it again asks, and
    Cancel, Add and Overwrite each do what they say."""
    s.start_app()
    device_uuid = s.world.device_missions()[1][0]
    wait_rows(s, DEVICE_LIST, [uuid for uuid, _ in s.world.device_missions()])
    saved = os.path.join(s.world.local_folder, device_uuid + ".kmz")

    s.step("save")
    open_row_menu(s, DEVICE_LIST, device_uuid, "Send to local missions (add)")
    s.wait(lambda: os.path.exists(saved), 30, "the saved KMZ in the local folder")
    s.wait(lambda: same_route(saved, s.world.device_kmz(device_uuid)), 10, "a whole copy")
    wait_rows(s, LOCAL_LIST, [n for n, _, _ in s.world.local_missions()] + [device_uuid + ".kmz"])
    s.shot("saved")

    s.step("save again: Cancel")
    with open(saved, "wb") as out:
        out.write(b"changed by the pilot")
    open_row_menu(s, DEVICE_LIST, device_uuid, "Send to local missions (add)")
    answer(s, "File already exists", "Cancel", "exists")
    time.sleep(1)
    if s.world.read(saved) != b"changed by the pilot":
        raise waiting.StepFailed("Cancel replaced the local file")

    s.step("save again: Add")
    before = set(os.listdir(s.world.local_folder))
    open_row_menu(s, DEVICE_LIST, device_uuid, "Send to local missions (add)")
    answer(s, "File already exists", "Add")
    added = s.wait(lambda: set(os.listdir(s.world.local_folder)) - before - {
        n for n in os.listdir(s.world.local_folder) if n.endswith(".download")}, 30,
        "a second copy beside the first")
    if s.world.read(saved) != b"changed by the pilot":
        raise waiting.StepFailed("Add replaced the existing file")
    copy = os.path.join(s.world.local_folder, sorted(added)[0])
    s.wait(lambda: same_route(copy, s.world.device_kmz(device_uuid)), 10,
           "the added copy to hold the device's route")
    s.shot("added")

    s.step("save again: Overwrite")
    open_row_menu(s, DEVICE_LIST, device_uuid, "Send to local missions (add)")
    answer(s, "File already exists", "Overwrite")
    s.wait(lambda: same_route(saved, s.world.device_kmz(device_uuid)), 30,
           "the local file replaced by the device's")
    s.shot("overwritten")


def flow_delete_local(s):
    """A local mission deleted after its confirmation."""
    s.start_app()
    names = [n for n, _, _ in s.world.local_missions()]
    wait_rows(s, LOCAL_LIST, names)
    s.step("keep it: No")
    open_row_menu(s, LOCAL_LIST, "ridge_line.kmz", "Delete mission")
    answer(s, "Delete local mission?", "No", "confirmation")
    time.sleep(0.5)
    if not os.path.exists(os.path.join(s.world.local_folder, "ridge_line.kmz")):
        raise waiting.StepFailed("No deleted the file")
    s.step("delete it: Yes")
    open_row_menu(s, LOCAL_LIST, "ridge_line.kmz", "Delete mission")
    answer(s, "Delete local mission?", "Yes")
    s.wait(lambda: not os.path.exists(os.path.join(s.world.local_folder, "ridge_line.kmz")),
           15, "the file to be gone")
    wait_rows(s, LOCAL_LIST, [n for n in names if n != "ridge_line.kmz"])
    s.shot("deleted")


def flow_browse(s):
    """Another local folder chosen with Browse."""
    s.start_app()
    wait_rows(s, LOCAL_LIST, [n for n, _, _ in s.world.local_missions()])
    s.step("browse")
    press_button(s, "Browse local folder")
    picker = s.wait(lambda: ui.find(s.app, "dialog", lambda n: True), 20, "the folder picker")
    s.shot("picker")
    field = s.wait(lambda: ui.find(picker, "text"), 10, "the picker's name field")
    ui.set_text(field, s.world.other_folder)
    s.desktop.key("Return")
    s.step("the other folder listed")
    wait_rows(s, LOCAL_LIST, ["lake_loop.kmz"])
    s.shot("other_folder")
    stored = os.path.join(s.world.app_data, "local_missions_folder_path.txt")
    s.wait(lambda: open(stored).read().strip() == s.world.other_folder, 10,
           "the choice to be remembered")


ROUTE_GPX = """<?xml version="1.0" encoding="UTF-8"?>
<gpx version="1.1" creator="acceptance"><rte>
<rtept lat="47.3700" lon="8.5400"><ele>420</ele></rtept>
<rtept lat="47.3712" lon="8.5431"><ele>455</ele></rtept>
<rtept lat="47.3731" lon="8.5417"><ele>470</ele></rtept>
</rte></gpx>
"""


def flow_import_route(s):
    """A GPX route of another planner brought in with Import route: the dialog shows the
    converted mission, and Save to folder lists it in the local folder."""
    route = os.path.join(s.world.other_folder, "ridge_walk.gpx")
    with open(route, "w") as out:
        out.write(ROUTE_GPX)
    s.start_app()
    local = [n for n, _, _ in s.world.local_missions()]
    wait_rows(s, LOCAL_LIST, local)
    s.step("import")
    press_button(s, "Import route…")
    picker = s.wait(lambda: ui.find(s.app, "dialog", lambda n: True), 20, "the file picker")
    s.shot("picker")
    field = s.wait(lambda: ui.find(picker, "text"), 10, "the picker's name field")
    ui.set_text(field, route)
    s.desktop.key("Return")
    s.step("the import dialog")
    box = dialog(s, "Import route", 30)
    s.wait(lambda: ui.find(box, "label", "3 waypoints from 3 points"), 30, "the converted route")
    s.shot("import_dialog")
    press_button(s, "Save to folder", root=box)
    s.step("the mission listed")
    wait_rows(s, LOCAL_LIST, local + ["ridge_walk.kmz"])
    saved = os.path.join(s.world.local_folder, "ridge_walk.kmz")
    with zipfile.ZipFile(saved) as kmz:
        waylines = kmz.read("wpmz/waylines.wpml").decode("utf-8")
    s.wait(lambda: waylines.count("<Placemark>") == 3, 1, "three waypoints in the saved mission")
    s.shot("listed")


def flow_details(s):
    """Details of a local and a device mission, with map tiles from the local server."""
    s.start_app()
    wait_rows(s, LOCAL_LIST, [n for n, _, _ in s.world.local_missions()])
    wait_rows(s, DEVICE_LIST, [uuid for uuid, _ in s.world.device_missions()])
    for list_name, name in ((LOCAL_LIST, "harbour_survey.kmz"),
                            (DEVICE_LIST, s.world.device_missions()[0][0])):
        s.step("details of %s" % name)
        seen = len(s.tiles.snapshot())
        open_row_menu(s, list_name, name, "Details")
        box = s.wait(lambda: ui.find(s.app, "dialog"), 30, "the details dialog of %s" % name)
        s.wait(lambda: ui.find(box, "label", name), 10, "the mission's name as the title")
        s.wait(lambda: ui.find(box, None, "Mission map"), 10, "the map")
        s.wait(lambda: len(s.tiles.snapshot()) > seen, 30, "map tiles requested")
        time.sleep(1.5)
        s.shot("details")
        press_button(s, "Close", root=box)
        s.wait(lambda: ui.find(s.app, "dialog") is None, 10, "the details to close")
    requests = s.tiles.snapshot()
    paths = [path for path, _ in requests]
    if len(paths) != len(set(paths)):
        raise waiting.StepFailed("tiles fetched twice: %s" % sorted(
            p for p in set(paths) if paths.count(p) > 1))
    agents = {agent for _, agent in requests}
    if not all(agent.startswith("VeltoLink/") for agent in agents):
        raise waiting.StepFailed("tiles requested without the app's User-Agent: %s" % agents)


def flow_language(s):
    """Another language chosen in Settings: the window follows at once and the choice
    survives a restart."""
    s.start_app()
    wait_rows(s, LOCAL_LIST, [n for n, _, _ in s.world.local_missions()])
    s.step("settings, from About")
    press_button(s, "About VeltoLink")
    about = s.wait(lambda: ui.find(s.app, "dialog"), 15, "the About dialog")
    press_button(s, "Settings", root=about)
    box = s.wait(lambda: ui.find(s.app, "dialog", "Settings"), 15, "the Settings dialog")
    s.shot("settings")
    combo = s.wait(lambda: ui.find_labelled(box, "combo box", "Language"), 10,
                   "the language box, labelled Language")
    ui.do_action(combo, "Press")
    s.wait(lambda: s.popup_shown(), 10, "the language list")
    german = s.wait(lambda: [i for i in ui.find_all(combo, "list item", showing=False)
                             if i.name.endswith("Deutsch")], 10, "German in the list")[0]
    s.shot("languages")
    s.desktop.click(*ui.center(german))
    s.step("the window in German")
    s.wait(lambda: ui.find(s.app, "list", "Lokale Missionen"), 15, "German panel titles")
    s.shot("german")
    s.quit_app()
    s.step("restart")
    s.start_app()
    s.wait(lambda: ui.find(s.app, "list", "Lokale Missionen"), 30, "German after a restart")
    s.shot("german_again")


def flow_about(s):
    """About, then Licences: the notices open."""
    s.start_app()
    s.step("about")
    press_button(s, "About VeltoLink")
    box = s.wait(lambda: ui.find(s.app, "dialog"), 15, "the About dialog")
    s.shot("about")
    s.step("licences")
    licences = s.find("push button", "Licences", root=box)
    ui.press(licences)
    s.wait(lambda: ui.find(s.app, "dialog", "Licences"), 15, "the licence notices")
    s.shot("licences")


FLOWS = {name[len("flow_"):]: fn for name, fn in globals().items() if name.startswith("flow_")}


def main(argv):
    if len(argv) != 5:
        print(__doc__)
        return 2
    app, fakes, shots, flow = argv[1:]
    if flow not in FLOWS:
        print("unknown flow %r; flows: %s" % (flow, ", ".join(sorted(FLOWS))))
        return 2
    try:
        with Session(app, fakes, shots, flow) as session:
            FLOWS[flow](session)
            session.quit_app()
    except waiting.StepFailed:
        return 1
    print("flow %s passed" % flow)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

"""The program's window as the accessibility bus shows it: finding controls by role and
accessible name, pressing them, reading their states."""

import pyatspi

from . import waiting


def _matches(node, role, name, showing):
    if role is not None and node.getRoleName() != role:
        return False
    if name is not None:
        text = node.name or ""
        if callable(name):
            if not name(text):
                return False
        elif text != name:
            return False
    if showing and not node.getState().contains(pyatspi.STATE_SHOWING):
        return False
    return True


def walk(node, depth=0, max_depth=40):
    if node is None or depth > max_depth:
        return
    yield node
    try:
        count = node.childCount
    except Exception:  # noqa: BLE001 - gone while we looked
        return
    # Long lists are walked by their visible rows only; a row's subtree is small.
    for index in range(min(count, 400)):
        try:
            child = node.getChildAtIndex(index)
        except Exception:  # noqa: BLE001
            continue
        yield from walk(child, depth + 1, max_depth)


def find_all(root, role=None, name=None, showing=True):
    return [node for node in walk(root) if _matches(node, role, name, showing)]


def find(root, role=None, name=None, showing=True):
    for node in walk(root):
        try:
            if _matches(node, role, name, showing):
                return node
        except Exception:  # noqa: BLE001
            continue
    return None


def wait_for(root_getter, role=None, name=None, seconds=20, showing=True):
    what = "%s %r" % (role or "any control", name if not callable(name) else "matching")
    return waiting.until(lambda: find(root_getter(), role, name, showing), seconds, what)


def application(name, seconds=30):
    def lookup():
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            if app is not None and (app.name or "").lower() == name.lower():
                return app
        return None
    return waiting.until(lookup, seconds, "the application %r on the accessibility bus" % name)


def actions(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def do_action(node, *names):
    """Runs the first of the named actions the control offers (Qt names a button's "Press",
    a menu item's "Press" or "Toggle", a check box's "Toggle")."""
    action = node.queryAction()
    offered = [action.getName(i) for i in range(action.nActions)]
    for wanted in names:
        for index, offered_name in enumerate(offered):
            if offered_name.lower() == wanted.lower():
                action.doAction(index)
                return
    raise waiting.StepFailed("%r offers %s, none of %s" % (node.name, offered, list(names)))


def press(node):
    do_action(node, "Press", "Click", "Activate", "Toggle")


def has_state(node, state):
    return node.getState().contains(state)


def is_enabled(node):
    return has_state(node, pyatspi.STATE_ENABLED) or has_state(node, pyatspi.STATE_SENSITIVE)


def center(node):
    extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return extents.x + extents.width // 2, extents.y + extents.height // 2


def dump(root, path):
    with open(path, "w", encoding="utf-8") as out:
        def write(node, depth):
            if depth > 30:
                return
            try:
                states = [pyatspi.stateToString(s) for s in node.getState().getStates()]
                out.write("%s%s %r %s %s\n" % ("  " * depth, node.getRoleName(), node.name,
                                               actions(node), ",".join(states)))
                for index in range(min(node.childCount, 200)):
                    write(node.getChildAtIndex(index), depth + 1)
            except Exception as error:  # noqa: BLE001
                out.write("%s<gone: %s>\n" % ("  " * depth, error))
        write(root, 0)


def set_text(node, text):
    editable = node.queryEditableText()
    editable.setTextContents(text)


def labelled_by(node):
    """The names of the labels that announce the control (Qt names a combo box by its
    current text on Linux and ties its label through a relation)."""
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return names


def find_labelled(root, role, label):
    for node in walk(root):
        try:
            if node.getRoleName() == role and label in labelled_by(node):
                return node
        except Exception:  # noqa: BLE001
            continue
    return None

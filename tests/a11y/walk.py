#!/usr/bin/python3
"""Walks pr-k7t's accessible tree as a screen reader sees it, through AT-SPI.

Visits the main window and its menus, every list (choosing each tree node by keyboard),
each list's edit dialog (opened with Enter) and each settings page (View > Common
Setting, then Ctrl+PgDown), and reports every control that a person can focus or act on
but that has no name or no role, by its path in the tree. Each list's cells must read as
the command-line tool's dump of the same list; the Tab key must reach every control of
a dialog in reading order.

    walk.py BINARY CLI FILE LOGDIR
Starts BINARY on FILE with the maker-reserve switch and ends it through File > Exit.
"""

import csv
import io
import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

BINARY, CLI, FILE, LOGDIR = sys.argv[1:5]
problems = []
# Roles that say nothing of what a control is.
VAGUE_ROLES = {pyatspi.ROLE_UNKNOWN, pyatspi.ROLE_INVALID, pyatspi.ROLE_FILLER, pyatspi.ROLE_PANEL}
# Cells read as their texts, which may be blank; they are checked against the dump.
CELL_ROLES = {pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_TREE_ITEM, pyatspi.ROLE_LIST_ITEM,
              pyatspi.ROLE_TABLE_COLUMN_HEADER, pyatspi.ROLE_TABLE_ROW_HEADER}


def problem(path, what):
    problems.append(f"{path}: {what}")


def report():
    if problems:
        print("FAIL: what a screen reader meets:", file=sys.stderr)
        for p in problems:
            print("  " + p, file=sys.stderr)


def fatal(what):
    report()
    sys.exit(f"FAIL: {what}")


def wait_for(what, probe, seconds=10.0):
    """probe's first true answer; without one, the walk fails naming `what`, or gives
    None when `what` is None."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = probe()
        if found:
            return found
        time.sleep(0.1)
    if what is None:
        return None
    fatal(f"{what} did not appear")


def children(obj):
    result = []
    for i in range(obj.childCount):
        try:
            child = obj.getChildAtIndex(i)
        except Exception:  # a child that went while we looked
            continue
        if child is not None:
            result.append(child)
    return result


def label(obj):
    name = obj.name or ""
    return f"{obj.getRoleName()} '{name}'" if name else obj.getRoleName()


def has_state(obj, state):
    return obj.getState().contains(state)


def actionable(obj):
    try:
        return obj.queryAction().nActions > 0
    except NotImplementedError:
        return False


def labelled_by(obj):
    for relation in obj.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            return " ".join((relation.getTarget(i).name or "") for i in range(relation.getNTargets())).strip()
    return ""


def check_control(obj, path):
    """A focusable or actionable control needs a name and a role that says what it is."""
    # A scroll bar goes with its view, which has the name and the keys.
    if obj.getRole() in CELL_ROLES or obj.getRole() == pyatspi.ROLE_SCROLL_BAR:
        return
    if not (has_state(obj, pyatspi.STATE_FOCUSABLE) or actionable(obj)):
        return
    # A drop-down list's name is its current entry; its label comes as a relation.
    if obj.getRole() == pyatspi.ROLE_COMBO_BOX:
        if not labelled_by(obj):
            problem(path, "no label")
    elif not (obj.name or "").strip():
        problem(path, "no accessible name")
    if obj.getRole() in VAGUE_ROLES:
        problem(path, f"no role (reads as '{obj.getRoleName()}')")


def walk(obj, path, showing_only=True):
    """Checks obj and what is under it; hidden widgets (other pages, other lists) wait
    until they are shown. Returns the focusable controls that are showing."""
    found = []
    if showing_only and not has_state(obj, pyatspi.STATE_SHOWING):
        return found
    if not has_state(obj, pyatspi.STATE_VISIBLE):
        return found
    check_control(obj, path)
    role = obj.getRole()
    # Tab goes to a tab bar as a whole, not to each of its tabs; a label that the mouse
    # can select text in takes no Tab.
    if (has_state(obj, pyatspi.STATE_FOCUSABLE) and has_state(obj, pyatspi.STATE_SENSITIVE)
            and role not in CELL_ROLES and role not in (pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_LABEL)):
        found.append((path, obj))
    # A list's cells are compared with the dump; a drop-down list's entries are its own.
    if role in (pyatspi.ROLE_TREE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TABLE, pyatspi.ROLE_COMBO_BOX):
        return found
    for i, child in enumerate(children(obj)):
        found += walk(child, f"{path} / {label(child)}[{i}]", showing_only)
    return found


def walk_menus(bar, path):
    """Menus are checked whole, open or not: every visible item is a command. A menu of
    choices (the ports, the models) says which one is checked, not only by a colour."""
    items = children(bar)
    checkable = [item for item in items if has_state(item, pyatspi.STATE_CHECKABLE)]
    if len(checkable) >= 4 and sum(has_state(item, pyatspi.STATE_CHECKED) for item in checkable) != 1:
        problem(path, "a menu of choices with no single checked item")
    for i, item in enumerate(items):
        item_path = f"{path} / {label(item)}[{i}]"
        if not has_state(item, pyatspi.STATE_VISIBLE):
            continue
        if item.getRole() != pyatspi.ROLE_SEPARATOR:
            if not (item.name or "").strip():
                problem(item_path, "no accessible name")
            if item.getRole() in VAGUE_ROLES:
                problem(item_path, f"no role (reads as '{item.getRoleName()}')")
        for popup in children(item):
            walk_menus(popup, item_path)


def find(obj, predicate, showing_only=True):
    if showing_only and not has_state(obj, pyatspi.STATE_SHOWING):
        return None
    if predicate(obj):
        return obj
    if obj.getRole() in (pyatspi.ROLE_TREE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TABLE,
                         pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_MENU_BAR):
        return None
    for child in children(obj):
        hit = find(child, predicate, showing_only)
        if hit:
            return hit
    return None


def application():
    def probe():
        desktop = pyatspi.Registry.getDesktop(0)
        for app in children(desktop):
            if app.name == "PR-K7T":
                # States change as the keys go: read them fresh each time.
                Atspi.Accessible.set_cache_mask(app, Atspi.Cache.NONE)
                return app
        return None
    return wait_for("the program on the accessibility bus", probe, 30)


def window(app, role, name_end=""):
    for w in children(app):
        if w.getRole() == role and (w.name or "").endswith(name_end) and has_state(w, pyatspi.STATE_SHOWING):
            return w
    return None


def focus_window(title):
    """No window manager runs on the virtual server: the window takes the focus itself."""
    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", f"^{re.escape(title)}$", "windowfocus",
                    "--sync"],
                   check=False, capture_output=True, timeout=10)
    time.sleep(0.2)


def keys(*names):
    """Sends the keys; returns once something says it took the focus (the program has
    handled them), or after 0.3 s for keys that move no focus."""
    before = len(focus_events)
    # A pause between the keys of a sequence, not after the last one.
    subprocess.run(["xdotool", "key", "--delay", "60" if len(names) > 1 else "0", *names], check=True)
    end = time.monotonic() + 0.3
    while time.monotonic() < end:
        pump()
        if len(focus_events) > before:
            # A key may move the focus twice (a closing dialog, then its parent's control).
            time.sleep(0.05)
            pump()
            return
        time.sleep(0.01)


focus_events = []


def on_focus(event):
    if event.detail1:
        focus_events.append(event.source)


def pump():
    """Delivers the events that have arrived from the bus."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def focus_event(role):
    """The newest object that said it took the focus, when it has `role`. A popup menu
    is no child of the application: only its focus events tell where it is."""
    pump()
    if focus_events and focus_events[-1].getRole() == role:
        return focus_events[-1]
    return None


def focused(root):
    """The innermost object with the focus: a box around a button may claim it too."""
    if not has_state(root, pyatspi.STATE_SHOWING):
        return None
    if root.getRole() in (pyatspi.ROLE_TREE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TABLE, pyatspi.ROLE_COMBO_BOX,
                          pyatspi.ROLE_MENU_BAR, pyatspi.ROLE_PAGE_TAB_LIST):
        return root if has_state(root, pyatspi.STATE_FOCUSED) else None
    for child in children(root):
        hit = focused(child)
        if hit:
            return hit
    return root if has_state(root, pyatspi.STATE_FOCUSED) else None


def same(a, b):
    return a is not None and b is not None and a.path == b.path


def extents(obj):
    return obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)


def in_reading_order(a, b):
    """b may follow a when it lies below a, right of it on the same line, or in a
    further column to the right."""
    ea, eb = extents(a), extents(b)
    if eb.y >= ea.y + ea.height // 2:
        return True
    if abs(eb.y - ea.y) <= ea.height // 2 and eb.x > ea.x:
        return True
    return eb.x >= ea.x + ea.width


def check_tab_order(dialog, path, controls):
    """Tab goes round every enabled control once, in reading order."""
    if not controls:
        return
    by_path = {obj.path: p for p, obj in controls}
    cycle = []
    start = focused(dialog)
    if start is None:
        problem(path, "nothing has the keyboard focus")
        return
    current = start
    for _ in range(len(controls) + 1):
        cycle.append(current)
        keys("Tab")
        current = focused(dialog)
        if current is None or same(current, start):
            break
    if os.environ.get("WALK_VERBOSE"):
        print(f"{path}: Tab goes " + " -> ".join(label(obj) for obj in cycle))
    missed = [p for p, obj in controls if not any(same(obj, c) for c in cycle)]
    for p in missed:
        problem(p, "not reached by Tab")
    # The cycle starts at the control nearest the top left.
    first = min(range(len(cycle)), key=lambda k: (extents(cycle[k]).y, extents(cycle[k]).x))
    ordered = cycle[first:] + cycle[:first]
    for a, b in zip(ordered, ordered[1:]):
        if not in_reading_order(a, b):
            problem(by_path.get(b.path, label(b)), f"Tab reaches it after {by_path.get(a.path, label(a))}, "
                    "against the reading order")
            break


def dump(list_name):
    text = subprocess.run([CLI, "dump", FILE, "--list", list_name, "--csv"], check=True,
                          capture_output=True, text=True).stdout
    return list(csv.reader(io.StringIO(text)))


def check_cells(table_obj, path, list_name):
    """Every row reads as its texts in the dump, column by column."""
    expected = dump(list_name)
    table = table_obj.queryTable()
    titles = [(table.getColumnDescription(c) or "") for c in range(table.nColumns)]
    columns = [c for c, t in enumerate(titles) if t.strip()]
    # The empty filler column shows nothing: no untitled column, no blank header cell.
    if len(columns) != len(titles):
        problem(path, f"announces untitled columns: titles {titles}")
    for header in column_headers(table_obj, table.nColumns + 1):
        if not (header.name or "").strip():
            problem(path, "announces a blank column header")
    if [titles[c] for c in columns] != expected[0]:
        problem(path, f"column titles {[titles[c] for c in columns]} differ from {expected[0]}")
    if table.nRows != len(expected) - 1:
        problem(path, f"{table.nRows} rows, the dump has {len(expected) - 1}")
        return
    for r in range(table.nRows):
        cells = [table.getAccessibleAt(r, c).name for c in columns]
        if cells != expected[r + 1]:
            problem(f"{path} / row {r}", f"reads {cells}, shows {expected[r + 1]}")
            return


def column_headers(obj, first):
    """The column header cells among obj's first children (they come before the rows)."""
    return [c for c in children_upto(obj, first) if c.getRole() == pyatspi.ROLE_TABLE_COLUMN_HEADER]


def children_upto(obj, count):
    result = []
    for i in range(min(obj.childCount, count)):
        try:
            child = obj.getChildAtIndex(i)
        except Exception:
            continue
        if child is not None:
            result.append(child)
    return result


def wait_window(app, role, what):
    return wait_for(what, lambda: window(app, role))


def walk_dialog(app, what):
    dialog = wait_window(app, pyatspi.ROLE_DIALOG, what)
    path = f"{what} / {label(dialog)}"
    controls = walk(dialog, path)
    check_tab_order(dialog, path, controls)
    return dialog


def start():
    """The program learns at its start which events anyone listens to: listen first."""
    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    with open(os.path.join(LOGDIR, "stdout"), "w") as out, open(os.path.join(LOGDIR, "stderr"), "w") as err:
        # The maker-reserve switch brings the fourth settings page.
        return subprocess.Popen([BINARY, "-KESTREL", FILE], stdout=out, stderr=err)


def main():
    program = start()
    try:
        walk_program()
    finally:
        try:
            status = program.wait(10)
        except subprocess.TimeoutExpired:
            program.kill()
            program.wait()
            status = None
    if status != 0:
        fatal("the program did not close through File > Exit" if status is None else
              f"the program ended with status {status}")
    if problems:
        report()
        sys.exit(1)


def walk_program():
    app = application()
    # The maker-reserve switch asks before the main window shows; the banner goes with
    # the first key after it.
    box = wait_window(app, pyatspi.ROLE_ALERT, "the maker-reserve question")
    walk(box, f"maker-reserve question / {label(box)}")
    focus_window("PR-K7T")
    keys("Return")
    frame = wait_for("the main window", lambda: window(app, pyatspi.ROLE_FRAME, " - PR-K7T"))
    time.sleep(0.5)
    frame_title = frame.name
    focus_window(frame_title)
    for _ in range(20):
        if not window(app, pyatspi.ROLE_DIALOG):
            break
        keys("Escape")
    frame_path = label(frame)
    walk(frame, frame_path)
    for i, child in enumerate(children(frame)):
        if child.getRole() == pyatspi.ROLE_MENU_BAR:
            walk_menus(child, f"{frame_path} / menu bar[{i}]")
    # The maker-reserve mode is told by its pane's text, not by the pane's colour alone.
    bar = find(frame, lambda o: o.getRole() == pyatspi.ROLE_STATUS_BAR)
    if bar is None or "Maker reserve" not in (bar.name or ""):
        problem(f"{frame_path} / status bar", f"reads '{bar.name if bar else ''}', not the maker-reserve mode")

    # The tree: the one tree beside the list frame, with a node per usable list.
    tree = find(frame, lambda o: o.getRole() == pyatspi.ROLE_TREE and any(
        (c.name or "").strip() == "OZ-K7T" for c in children(o)[:3]))
    if tree is None:
        fatal("no tree with the OZ-K7T node")
    # The tree has no header on screen, so none is announced (Qt's own would read "1").
    for header in column_headers(tree, 3):
        problem(f"{frame_path} / tree", f"announces a column header '{header.name}' that shows nothing on screen")
    nodes = [c.name.strip() for c in children(tree) if c.getRole() in CELL_ROLES
             and c.getRole() != pyatspi.ROLE_TABLE_COLUMN_HEADER and c.name.strip() != "OZ-K7T"]
    if len(nodes) != 5:
        problem(frame_path, f"the tree shows {nodes}, not the five lists")
    tree.queryComponent().grabFocus()
    time.sleep(0.3)
    for n, node in enumerate(nodes):
        if n:
            del focus_events[:]
            keys("Down")
            # Moving in the tree is heard once, as the tree's new item: the list that
            # shows beside it does not claim the focus.
            focus_event(None)
            extra = [label(o) for o in focus_events if (o.name or "").strip() != node]
            if extra:
                problem(f"{frame_path} / tree", f"moving to {node} also announces {extra}")
        list_name = node.split()[0]
        path = f"{frame_path} / list of {node}"

        def shown_list():
            return find(frame, lambda o: o.getRole() == pyatspi.ROLE_TREE and not same(o, tree)
                        and has_state(o, pyatspi.STATE_SHOWING))
        lst = wait_for(f"the {node} list", shown_list)
        check_control(lst, path)
        check_cells(lst, path, list_name)
        # Its edit dialog: F6 to the list, Enter on the selected row; Shift+F6 back.
        keys("F6")
        if not same(focused(frame), lst):
            problem(path, "F6 does not bring the keyboard to the list")
            lst.queryComponent().grabFocus()
        # Its context menu from the keyboard (for some commands the only way), read as
        # the arrow keys go through it. Its items are the menus' own actions, so the bus
        # shows them under the menu bar: only their focus tells what the person hears.
        first = None
        for _ in range(3):
            keys("Menu", "Down")
            first = wait_for(None, lambda: focus_event(pyatspi.ROLE_MENU_ITEM), 3)
            if first:
                break
            # A key can go before the server has the key map that xdotool just changed.
            keys("Escape")
        if first is None:
            fatal(f"the {node} list's context menu did not open by keyboard; focus went "
                  + ", ".join(label(o) for o in focus_events[-4:]))
        heard = [first]
        for _ in range(20):
            keys("Down")
            item = focus_event(pyatspi.ROLE_MENU_ITEM)
            if item is None or same(item, first):
                break
            heard.append(item)
        for item in heard:
            if not (item.name or "").strip():
                problem(f"{path} / context menu / {label(item)}", "no accessible name")
        if os.environ.get("WALK_VERBOSE"):
            print(f"{path}: context menu reads " + ", ".join(label(c) for c in heard))
        keys("Escape")
        keys("Return")
        dialog = walk_dialog(app, f"{path} / edit dialog")
        # The title says what kind of dialog it is; the description which channel.
        record = {"FREE": "F1", "WX": "WX 1"}.get(list_name, f"{list_name} 00")
        if (dialog.description or "") != record:
            problem(f"{path} / edit dialog", f"describes itself as '{dialog.description}', not '{record}'")
        keys("Escape")
        focus_window(frame_title)
        keys("shift+F6")
        if not same(focused(frame), tree):
            problem(frame_path, "Shift+F6 does not bring the keyboard back to the tree")
            tree.queryComponent().grabFocus()

    # The frame's other dialogs, opened from their menus.
    for menu_keys, what in ((("alt+p", "s"), "Port Settings"), (("alt+f", "b"), "Backups"),
                            (("alt+h", "a"), "About")):
        focus_window(frame_title)
        keys(*menu_keys)
        walk_dialog(app, f"{frame_path} / {what} dialog")
        keys("Escape")

    # The help window; Compare with File, given the same file in the file dialog.
    focus_window(frame_title)
    keys("alt+h", "c")
    help_window = wait_for("the help window", lambda: window(app, pyatspi.ROLE_FRAME, "Help"))
    walk(help_window, f"help window / {label(help_window)}")
    focus_window(help_window.name)
    keys("Escape")
    focus_window(frame_title)
    keys("alt+f", "m")
    wait_window(app, pyatspi.ROLE_DIALOG, "the file dialog of Compare with File")
    subprocess.run(["xdotool", "type", "--delay", "20", FILE], check=True)
    keys("Return")
    compare = wait_for("the Compare window", lambda: window(app, pyatspi.ROLE_DIALOG, FILE.rsplit("/", 1)[-1]))
    path = f"{frame_path} / Compare dialog / {label(compare)}"
    focus_window(compare.name)
    check_tab_order(compare, path, walk(compare, path))
    keys("Escape")

    # The settings sheet, page by page.
    focus_window(frame_title)
    keys("alt+v", "c")
    sheet = wait_window(app, pyatspi.ROLE_DIALOG, "the settings sheet")
    tabs = find(sheet, lambda o: o.getRole() == pyatspi.ROLE_PAGE_TAB_LIST)
    pages = [t.name for t in children(tabs) if t.getRole() == pyatspi.ROLE_PAGE_TAB] if tabs else []
    if len(pages) != 4:
        problem(label(sheet), f"pages {pages}, not the four")
    for n, page in enumerate(pages):
        if n:
            keys("ctrl+Next")
        path = f"settings sheet / page '{page}'"
        controls = walk(sheet, path)
        check_tab_order(sheet, path, controls)
    keys("Escape")
    # File > Exit: the program must end as it does for a person.
    focus_window(frame_title)
    keys("alt+f", "x")

    print(f"walked the main window, {len(nodes)} lists, their edit dialogs, five more windows and "
          f"{len(pages)} settings pages")


main()

#!/usr/bin/python3
"""The real program as a screen reader (Orca) meets it, through AT-SPI.

Starts an X server, a session bus and, through it, the accessibility bus (at-spi2-core) of its
own, then orvane on the built-in scenario in a fresh home; this process listens to the program's
events as a screen reader does, so the program's bridge sends them. python3-pyatspi must find the
application, its window and the home page's device buttons by name, and, on the mouse's parameters
page, a number field as a spin box with its value and range, told as a key steps it. In Settings > About the driver, with
no update tool beside the program, "Update" is told disabled, and the page behind the open
Settings panel is not showing. By keys (xdotool): pages changed right after a pop-up closed leave
the program running; Settings opens on a named control, keeps the focus inside while its pages
change and gives it back as it closes, and nothing is written to a device meanwhile (the device
journal); the account panel and a firmware notice open named, on a named control, and give the
focus back; the title bar's and the module bar's buttons have names of their own; and a window
resized from outside keeps its page inside it. Nothing of the user's session (display, buses, home)
is used.

Usage: tst_atspi.py ORVANE_BINARY SCENARIO_JSON
"""

import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# The devices of the built-in scenario, as the home page names them.
EXPECTED_DEVICES = ["Y45", "JX230", "ZW5", "NQF4 PLUS"]
# The mouse among them, whose parameters page has a number field.
MOUSE = "JX230"
# How long the program may take to come up and to show its devices on a loaded machine.
START_LIMIT_S = 60

failures = []
children = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message, flush=True)


def start(args, env, **kw):
    process = subprocess.Popen(args, env=env, start_new_session=True, **kw)
    children.append(process)
    return process


def stop_all():
    for process in reversed(children):
        if process.poll() is None:
            try:
                os.killpg(process.pid, signal.SIGTERM)
            except ProcessLookupError:
                continue
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()


def read_line(fd):
    """One line a child writes to a pipe (the display number, the bus address)."""
    data = b""
    while not data.endswith(b"\n"):
        chunk = os.read(fd, 256)
        if not chunk:
            break
        data += chunk
    return data.decode().strip()


def wait_until(condition, limit_s, what):
    """Asks again until condition() returns something true: the answer comes from other processes
    (the program starting, the registry learning of it), so there is nothing to wait on but them."""
    deadline = time.monotonic() + limit_s
    while True:
        found = condition()
        if found:
            return found
        if time.monotonic() > deadline:
            fail("timed out waiting for " + what)
            return None
        time.sleep(0.2)  # the other processes' next answer


def tree(node, depth=0):
    """Every accessible below node (depth first), skipping what goes away while it is read."""
    if node is None or depth > 60:
        return
    yield node
    try:
        count = node.childCount
    except Exception:
        return
    for i in range(count):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        yield from tree(child, depth + 1)


def names_device(name, device):
    """A device button's name: the device, then what its tile shows of the battery ("JX230, battery
    80%")."""
    return name == device or name.startswith(device + ", ")


def find(window, role, name=None, named=None):
    for node in tree(window):
        try:
            if node.getRole() == role and (name is None or node.name == name) and \
                    (named is None or named(node.name)):
                return node
        except Exception:
            continue
    return None


def press(window, role, name, named=None):
    """Presses the named control as a screen reader does (its "Press" action)."""
    node = wait_until(lambda: find(window, role, name, named), START_LIMIT_S,
                      "%s %r" % (role, name if named is None else "by its name"))
    if node is None:
        return False
    actions = node.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    if "Press" not in names:
        fail("%r offers no Press, only %s" % (name, names))
        return False
    actions.doAction(names.index("Press"))
    return True


def check_number_field(window):
    """A field for a whole number is a spin box with its value and range: the mouse's lines per
    scroll, 0 to 100, on its parameters page."""
    import pyatspi  # main() has imported it, once our buses were named
    if not press(window, pyatspi.ROLE_PUSH_BUTTON, None, lambda name: names_device(name, MOUSE)) or \
            not press(window, pyatspi.ROLE_PAGE_TAB, "Parameters"):
        return
    field = wait_until(lambda: find(window, pyatspi.ROLE_SPIN_BUTTON, "Lines per scroll"), START_LIMIT_S,
                       "the spin box \"Lines per scroll\"")
    if field is None:
        shown = sorted({"%s %r" % (n.getRoleName(), n.name) for n in tree(window)
                        if n.getRoleName() in ("text", "entry", "spin button")})
        fail("the fields shown are " + ", ".join(shown))
        return
    value = field.queryValue()
    figures = (value.currentValue, value.minimumValue, value.maximumValue)
    print("Lines per scroll: %s in %s..%s" % figures, flush=True)
    if figures[1:] != (0.0, 100.0) or not 0 <= figures[0] <= 100:
        fail("Lines per scroll reads %s in %s..%s, not a value in 0..100" % figures)
    check_value_told(field, ("Up", "Down"))
    sliders = [n for n in tree(window) if showing(n) and n.getRole() == pyatspi.ROLE_SLIDER and n.name]
    print("sliders: %s" % [n.name for n in sliders], flush=True)
    if not sliders:
        fail("the parameters page shows no named slider")
    else:
        check_value_told(sliders[0], ("Right", "Left"))


def check_value_told(node, keys):
    """A value stepped by keys is told as it changes, as a screen reader says the new one: Qt 5.15
    sends nothing of a slider's change by itself, and the reader kept the number it read first."""
    import pyatspi
    from gi.repository import GLib
    told = []
    role, name = node.getRole(), node.name
    before = node.queryValue().currentValue
    at_end = before >= node.queryValue().maximumValue

    def listener(event):
        try:
            if event.source.name == name and event.source.getRole() == role:
                told.append(event.source.queryValue().currentValue)
        except Exception:
            pass

    pyatspi.Registry.registerEventListener(listener, "object:property-change:accessible-value")
    try:
        node.queryComponent().grabFocus()
        time.sleep(0.4)
        up = keys[1] if at_end else keys[0]
        subprocess.run(["xdotool", "key", up], env=dict(os.environ), check=False)
        deadline = time.monotonic() + 10
        context = GLib.MainContext.default()
        while not told and time.monotonic() < deadline:
            while context.pending():
                context.iteration(False)
            time.sleep(0.05)
        if not told:
            fail("%r stepped by %s from %s: no value change was told" % (name, up, before))
        elif told[-1] == before:
            fail("%r stepped by %s was told as %s, the number it had" % (name, up, told[-1]))
        else:
            print("%r stepped by %s: told %s" % (name, up, told[-1]), flush=True)
        back = keys[0] if up == keys[1] else keys[1]
        subprocess.run(["xdotool", "key", back], env=dict(os.environ), check=False)
        time.sleep(0.4)
    finally:
        pyatspi.Registry.deregisterEventListener(listener, "object:property-change:accessible-value")


def check_update_disabled(window):
    """Settings > About the driver: with no update tool installed, "Update" is drawn greyed and Tab
    skips it, so a screen reader hears it disabled; the page behind the open panel is hidden."""
    import pyatspi
    if not press(window, pyatspi.ROLE_PUSH_BUTTON, "Software settings") or \
            not press(window, pyatspi.ROLE_PAGE_TAB, "About the driver"):
        return
    update = wait_until(lambda: find(window, pyatspi.ROLE_PUSH_BUTTON, "Update"), START_LIMIT_S,
                        "the button \"Update\"")
    if update is None:
        return
    states = update.getState()
    if states.contains(pyatspi.STATE_SENSITIVE) or states.contains(pyatspi.STATE_ENABLED):
        fail("\"Update\" is told usable with no update tool: %s"
             % sorted(pyatspi.stateToString(s) for s in states.getStates()))
    behind = find(window, pyatspi.ROLE_PAGE_TAB, "Parameters")
    if behind is not None and behind.getState().contains(pyatspi.STATE_SHOWING):
        fail("the page behind Settings is still showing to a screen reader (\"Parameters\")")


def key(env, name):
    """A key pressed on the keyboard, into the window that has the focus."""
    subprocess.run(["xdotool", "key", name], env=env, check=False)
    time.sleep(0.4)  # the program's turn to take it


def showing(node):
    import pyatspi
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def focused(window):
    """The node a screen reader hears as focused (none when the focus is lost); when several say so,
    the first of them, which a screen reader would read first."""
    import pyatspi
    for node in tree(window):
        try:
            if node.getState().contains(pyatspi.STATE_FOCUSED):
                return node
        except Exception:
            continue
    return None


def describe(node):
    if node is None:
        return "nothing"
    try:
        return "%s %r" % (node.getRoleName(), node.name)
    except Exception:
        return "a node that went"


def inside(node, ancestor):
    for _ in range(80):
        if node is None:
            return False
        if node == ancestor:
            return True
        try:
            node = node.parent
        except Exception:
            return False
    return False


def take_focus(window, role, name):
    """Puts the keyboard focus on the named control, as Tab would (the screen reader's "focus")."""
    node = wait_until(lambda: next((n for n in tree(window) if showing(n) and n.getRole() == role
                                    and n.name == name), None), START_LIMIT_S, "%s %r" % (role, name))
    if node is None:
        return None
    node.queryComponent().grabFocus()
    time.sleep(0.4)
    return node


def open_device(window, device):
    import pyatspi
    return press(window, pyatspi.ROLE_PUSH_BUTTON, None, lambda name: names_device(name, device))


def check_pages_change_after_popups(window, env, alive):
    """ZW5: a drop-down of the Audio page opened and closed, then another page at once, by keys and
    by the screen reader's press, and home; three rounds. The page left was torn down while the
    bridge read it (a crash in Qt's interface of an item half destroyed, 5 runs of 5)."""
    import pyatspi
    if not open_device(window, "ZW5"):
        return
    for round_ in range(3):
        for leave_to in ("Surround", "Microphone"):
            if not press(window, pyatspi.ROLE_PAGE_TAB, "Audio"):
                return
            box = take_focus(window, pyatspi.ROLE_COMBO_BOX, "frequency band")
            if box is None:
                return
            key(env, "space")
            key(env, "Escape")
            if round_ == 1:
                press(window, pyatspi.ROLE_PAGE_TAB, leave_to)
            else:
                take_focus(window, pyatspi.ROLE_PAGE_TAB, leave_to)
                key(env, "space")
            time.sleep(1)
            if not alive():
                fail("the program ended leaving Audio for %s after its drop-down (round %d)"
                     % (leave_to, round_ + 1))
                return
    press(window, pyatspi.ROLE_PAGE_TAB, "Audio")
    if take_focus(window, pyatspi.ROLE_COMBO_BOX, "frequency band") is not None:
        key(env, "space")
        key(env, "Escape")
    press(window, pyatspi.ROLE_PUSH_BUTTON, "Home")
    time.sleep(2)
    if not alive():
        fail("the program ended going home after the Audio page's drop-down")


def check_names_of_their_own(window):
    """A device page: the title bar's settings button and the module tab of the device's settings
    are two Tab stops of one ring; each is named for what it changes."""
    import pyatspi
    if not open_device(window, "Y45"):
        return
    wait_until(lambda: find(window, pyatspi.ROLE_PAGE_TAB, "Settings"), START_LIMIT_S, "the module tab \"Settings\"")
    names = {}
    for node in tree(window):
        try:
            if showing(node) and node.getState().contains(pyatspi.STATE_FOCUSABLE) and node.name:
                names.setdefault(node.name, []).append(node.getRoleName())
        except Exception:
            continue
    for name, roles in sorted(names.items()):
        if len(roles) > 1:
            fail("%r names %d Tab stops: %s" % (name, len(roles), ", ".join(roles)))
    if "Software settings" not in names:
        fail("the title bar offers no \"Software settings\": %s" % sorted(names))


def writes(journal, since):
    """The calls that wrote to a device in the journal's lines after the first `since` ones."""
    try:
        with open(journal) as f:
            lines = f.read().splitlines()
    except OSError:
        return []
    found = []
    for line in lines[since:]:
        try:
            entry = json.loads(line)
        except ValueError:
            continue
        if entry.get("op", "").startswith("set"):
            found.append(entry["op"])
    return found


def journal_length(journal):
    try:
        with open(journal) as f:
            return len(f.read().splitlines())
    except OSError:
        return 0


def check_settings_keeps_the_focus(window, env, journal):
    """With the station's lighting page behind: Settings opens on its current tab, Space on a tab keeps
    the focus there, Tab and the arrows stay on named, showing controls of the panel, nothing is written
    to a device, and Escape gives the focus back to the title bar's button."""
    import pyatspi
    if not open_device(window, "NQF4 PLUS") or not press(window, pyatspi.ROLE_PAGE_TAB, "Lighting Effects"):
        return
    time.sleep(1)
    opener = take_focus(window, pyatspi.ROLE_PUSH_BUTTON, "Software settings")
    if opener is None:
        return
    mark = journal_length(journal)
    key(env, "space")
    panel = wait_until(lambda: next((n for n in tree(window) if showing(n) and n.getRole() == pyatspi.ROLE_DIALOG
                                     and n.name == "Settings"), None), START_LIMIT_S, "the dialog \"Settings\"")
    if panel is None:
        return
    start = focused(window)
    if start is None or start.name != "Theme":
        fail("Settings opens with the focus on %s, not its tab \"Theme\"" % describe(start))
    keys = ["Tab", "space"] + ["Tab"] * 3 + ["space"] + ["Tab"] * 12 + ["Down", "Down"] + ["Tab"] * 8
    for i, name in enumerate(keys):
        key(env, name)
        node = focused(window)
        where = "after %s (key %d of %d)" % (name, i + 1, len(keys))
        if node is None:
            fail("the focus is on nothing %s" % where)
        elif not showing(node) or not inside(node, panel):
            fail("the focus left Settings for %s %s" % (describe(node), where))
        elif not node.name:
            fail("the focus is on an unnamed %s %s" % (node.getRoleName(), where))
    written = writes(journal, mark)
    if written:
        fail("keys in Settings wrote to a device: %s" % ", ".join(written))
    key(env, "Escape")
    back = focused(window)
    if back is None or back.name != "Software settings":
        fail("Settings closed with the focus on %s, not on the button that opened it" % describe(back))


def check_dialog_by_keys(window, env, opener_role, opener, dialog, first=None):
    """A dialog opened by Space on its button: named, it takes the focus to a named control of its own,
    and Escape gives the focus back to the button."""
    import pyatspi
    if take_focus(window, opener_role, opener) is None:
        return None
    key(env, "space")
    shown = wait_until(lambda: next((n for n in tree(window) if showing(n) and n.getRole() == pyatspi.ROLE_DIALOG
                                     and n.name == dialog), None), START_LIMIT_S, "the dialog %r" % dialog)
    if shown is None:
        return None
    for node in tree(shown):
        if node.getRole() == pyatspi.ROLE_DIALOG and showing(node) and not node.name:
            fail("the dialog %r holds an unnamed dialog" % dialog)
            break
    time.sleep(0.5)
    node = focused(window)
    if node is None or not inside(node, shown) or not node.name:
        fail("%r opens with the focus on %s" % (dialog, describe(node)))
    elif first is not None and node.name != first:
        fail("%r opens with the focus on %s, not %r" % (dialog, describe(node), first))
    named = [n for n in tree(shown) if showing(n) and n.getRole() in
             (pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY) and not n.name]
    if named:
        fail("%r has unnamed fields: %s" % (dialog, ", ".join(n.getRoleName() for n in named)))
    key(env, "Escape")
    time.sleep(0.5)
    back = focused(window)
    if back is None or back.name != opener:
        fail("%r closed with the focus on %s, not on %r" % (dialog, describe(back), opener))
    return shown


def check_dialogs_by_keys(window, env):
    """The account panel (its password field named), a firmware notice of the keyboard's settings and
    the update log of Settings > About the driver."""
    import pyatspi
    check_dialog_by_keys(window, env, pyatspi.ROLE_PUSH_BUTTON, "User", "Account", "Account login/Email login")
    if open_device(window, "Y45") and press(window, pyatspi.ROLE_PAGE_TAB, "Settings"):
        time.sleep(1)
        check_dialog_by_keys(window, env, pyatspi.ROLE_PUSH_BUTTON, "Firmware Update: Update", "Firmware update")
    # Over Settings: the update log of About the driver gives the focus back to its button alone, not
    # to the unnamed page it lies on as well.
    if press(window, pyatspi.ROLE_PUSH_BUTTON, "Software settings") and \
            press(window, pyatspi.ROLE_PAGE_TAB, "About the driver"):
        time.sleep(1)
        check_dialog_by_keys(window, env, pyatspi.ROLE_PUSH_BUTTON, "Update log", "Driver update log")
        key(env, "Escape")


def check_resized_from_outside(window, env):
    """The station's lighting page in a window resized from outside (a window manager, xdotool): the
    window keeps its size and every control of the page lies inside it."""
    import pyatspi
    if not open_device(window, "NQF4 PLUS") or not press(window, pyatspi.ROLE_PAGE_TAB, "Lighting Effects"):
        return
    time.sleep(1)
    before = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Orvane"], env=env,
                           capture_output=True, text=True).stdout.split()
    if not found:
        fail("xdotool finds no window named Orvane")
        return
    for size in (("900", "600"), ("1800", "1000")):
        subprocess.run(["xdotool", "windowsize", found[0], size[0], size[1]], env=env, check=False)
        time.sleep(2)  # the window's answer and a frame at its size
        frame = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        # A language set at start nudges the window by a pixel until it is next moved or sized.
        if abs(frame.width - before.width) > 1 or abs(frame.height - before.height) > 1:
            fail("resized to %sx%s from outside, the window stays %dx%d (it was %dx%d)"
                 % (size[0], size[1], frame.width, frame.height, before.width, before.height))
        for node in tree(window):
            try:
                if not showing(node) or not node.getState().contains(pyatspi.STATE_FOCUSABLE):
                    continue
                box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            except Exception:
                continue
            if box.width <= 0 or box.height <= 0:
                continue
            if box.x < frame.x or box.y < frame.y or box.x + box.width > frame.x + frame.width or \
                    box.y + box.height > frame.y + frame.height:
                fail("resized to %sx%s: %s at %d,%d %dx%d lies outside the window %d,%d %dx%d"
                     % (size[0], size[1], describe(node), box.x, box.y, box.width, box.height,
                        frame.x, frame.y, frame.width, frame.height))
                break


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    binary, scenario = sys.argv[1], sys.argv[2]
    home = tempfile.mkdtemp(prefix="orvane-atspi-")
    journal = os.path.join(home, "journal.jsonl")
    runtime = os.path.join(home, "runtime")
    os.makedirs(runtime, mode=0o700)
    env = {
        "PATH": "/usr/bin:/bin",
        "HOME": home,
        "XDG_RUNTIME_DIR": runtime,
        "XDG_CONFIG_HOME": os.path.join(home, ".config"),
        "XDG_DATA_HOME": os.path.join(home, ".local/share"),
        "XDG_CACHE_HOME": os.path.join(home, ".cache"),
        "LANG": "C.UTF-8",
    }
    try:
        # An X server of our own: the bus launcher publishes the accessibility bus on its root window.
        read_fd, write_fd = os.pipe()
        start(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1920x1080x24", "-nolisten", "tcp",
               "-noreset"], env, pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        display = read_line(read_fd)
        os.close(read_fd)
        if not display:
            fail("Xvfb did not start")
            return 1
        env["DISPLAY"] = ":" + display

        # A session bus of our own; it starts at-spi-bus-launcher (org.a11y.Bus) when asked.
        bus = start(["dbus-daemon", "--session", "--nofork", "--print-address=1"], env,
                    stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        address = read_line(bus.stdout.fileno())
        if not address:
            fail("the session bus did not start")
            return 1
        env["DBUS_SESSION_BUS_ADDRESS"] = address

        # This process reads the accessibility bus the same way Orca does. Asking for the desktop starts
        # the accessibility bus and its registry before the program, as a desktop session does at login:
        # a Qt program started before the bus exists waits for it to appear, and under load it was seen
        # to miss it now and then (1 start in 16), never to register, and the test failed on that.
        os.environ.update(env)
        import pyatspi  # noqa: E402 (after the environment names our buses)
        pyatspi.Registry.getDesktop(0).childCount
        # Listening as Orca does: a Qt program's bridge sends its events (focus, states, showing and
        # hiding) only to a listener, and reads its items for them as they come and go.
        pyatspi.Registry.registerEventListener(lambda event: None, "focus:", "object:state-changed",
                                               "object:children-changed", "object:property-change",
                                               "window:activate")

        app_env = dict(env)
        app_env.update({
            "QT_QPA_PLATFORM": "xcb",
            # Qt's bridge talks to the accessibility bus only when a screen reader is said to be on.
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "QT_ACCESSIBILITY": "1",
            "ORVANE_DEVICE_SCENARIO": scenario,
            "ORVANE_DEVICE_JOURNAL": journal,
        })
        app = start([binary], app_env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

        def application():
            if app.poll() is not None:
                fail("orvane exited with %s" % app.returncode)
                return "gone"
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                candidate = desktop.getChildAtIndex(i)
                try:
                    if candidate is not None and candidate.get_process_id() == app.pid:
                        return candidate
                except Exception:
                    continue
            return None

        found = wait_until(application, START_LIMIT_S, "orvane on the accessibility bus")
        if found is None or found == "gone":
            return 1
        if not found.name:
            fail("the application has no name")
        print("application: %r" % found.name, flush=True)

        def windows():
            shown = [found.getChildAtIndex(i) for i in range(found.childCount)]
            return [w for w in shown if w is not None and w.getRole() in (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW)]

        def buttons(window):
            names = set()
            for node in tree(window):
                try:
                    if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name:
                        names.add(node.name)
                except Exception:
                    continue
            return names

        # The main window is the one that shows the home page's device buttons.
        def main_window():
            for window in windows():
                shown = buttons(window)
                if all(any(names_device(name, device) for name in shown) for device in EXPECTED_DEVICES):
                    return window
            return None

        window = wait_until(main_window, START_LIMIT_S, "a window with the home page's device buttons")
        if window is None:
            for w in windows():
                fail("window %r (%s) shows the buttons %s" % (w.name, w.getRoleName(), sorted(buttons(w))))
            if not windows():
                fail("the application shows no window")
            return 1
        print("window: %r (%s)" % (window.name, window.getRoleName()), flush=True)
        if not window.name:
            fail("the main window has no name")
        check_number_field(window)
        check_update_disabled(window)

        def alive():
            return app.poll() is None

        # Each from the home page, with nothing open.
        for check in (lambda: check_pages_change_after_popups(window, env, alive),
                      lambda: check_names_of_their_own(window),
                      lambda: check_settings_keeps_the_focus(window, env, journal),
                      lambda: check_dialogs_by_keys(window, env),
                      lambda: check_resized_from_outside(window, env)):
            if not alive():
                fail("orvane exited with %s" % app.returncode)
                break
            key(env, "Escape")
            press(window, pyatspi.ROLE_PUSH_BUTTON, "Home")
            time.sleep(1)
            check()
        return 1 if failures else 0
    finally:
        stop_all()
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    result = main()
    print("PASS" if result == 0 else "FAILED (%d)" % len(failures), flush=True)
    sys.exit(result)

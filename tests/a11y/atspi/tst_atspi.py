#!/usr/bin/python3
"""The real program as a screen reader (Orca) meets it, through AT-SPI.

Starts an X server, a session bus and, through it, the accessibility bus (at-spi2-core) of its
own, then orvane on the built-in scenario in a fresh home; python3-pyatspi must find the
application, its window and the home page's device buttons by name, and, on the mouse's parameters
page, a number field as a spin box with its value and range. In Settings > About the driver, with
no update tool beside the program, "Update" is told disabled, and the page behind the open
Settings panel is not showing. Nothing of the user's session (display, buses, home) is used.

Usage: tst_atspi.py ORVANE_BINARY SCENARIO_JSON
"""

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


def check_update_disabled(window):
    """Settings > About the driver: with no update tool installed, "Update" is drawn greyed and Tab
    skips it, so a screen reader hears it disabled; the page behind the open panel is hidden."""
    import pyatspi
    if not press(window, pyatspi.ROLE_PUSH_BUTTON, "Settings") or \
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


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    binary, scenario = sys.argv[1], sys.argv[2]
    home = tempfile.mkdtemp(prefix="orvane-atspi-")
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

        app_env = dict(env)
        app_env.update({
            "QT_QPA_PLATFORM": "xcb",
            # Qt's bridge talks to the accessibility bus only when a screen reader is said to be on.
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "QT_ACCESSIBILITY": "1",
            "ORVANE_DEVICE_SCENARIO": scenario,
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
        return 1 if failures else 0
    finally:
        stop_all()
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    result = main()
    print("PASS" if result == 0 else "FAILED (%d)" % len(failures), flush=True)
    sys.exit(result)

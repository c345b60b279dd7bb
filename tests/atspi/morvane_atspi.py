"""What a screen reader sees of Morvane, read through AT-SPI as Orca reads it.

Each test starts the program in the session that atspi-session.sh made, finds it on the
accessibility bus, and reads or works its objects only through the AT-SPI client library:
the same calls, over the same bus, that Orca makes.
"""

import os
import subprocess
import sys
import time
import unittest
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

PROGRAM = os.environ.get("MORVANE_PROGRAM", "")



def pump(seconds=0.0):
    """Lets events from the bus arrive for about `seconds`."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= end:
            return
        time.sleep(0.01)


def wait_for(what, timeout=30.0, message="nothing came"):
    """Returns what() once it is truthy; fails the test after `timeout` seconds. The waits are
    long because the tests share a loaded machine: a pass is quick whatever the limit."""
    end = time.monotonic() + timeout
    while True:
        pump()
        try:
            value = what()
        except GLib.Error:
            value = None
        if value:
            return value
        if time.monotonic() >= end:
            raise AssertionError(message)
        time.sleep(0.05)


def role(obj):
    return obj.get_role_name()


def children(obj):
    return [obj.get_child_at_index(i) for i in range(obj.get_child_count())]


def walk(obj, limit=2000):
    """Every object under obj, depth first; lists with more than `limit` rows are not
    entered, as a reader does not walk them."""
    for child in children(obj) if obj.get_child_count() <= limit else []:
        if child is None:
            continue
        yield child
        yield from walk(child, limit)


def find(root, role_name=None, name=None, timeout=30.0):
    """The first object under root with this role and name (None matches any)."""

    def look():
        for obj in walk(root):
            if (role_name is None or role(obj) == role_name) and (
                name is None or obj.get_name() == name
            ):
                return obj
        return None

    return wait_for(look, timeout, f"no {role_name or 'object'} named {name!r}")


def text_of(obj):
    """What the object's Text interface holds; None when it has none."""
    if "Text" not in obj.get_interfaces():
        return None
    return Atspi.Text.get_text(obj, 0, Atspi.Text.get_character_count(obj))


def relations(obj):
    """The object's relations: each kind (e.g. "labelled-by") with its targets' names."""
    found = {}
    for relation in obj.get_relation_set():
        kind = relation.get_relation_type().value_nick
        targets = [relation.get_target(i) for i in range(relation.get_n_targets())]
        found.setdefault(kind, []).extend(t.get_name() for t in targets)
    return found


def do_action(obj, name):
    """Does the object's action of this name ("Press", "Toggle", ...), as a reader does."""
    with warnings.catch_warnings():
        # Orca reads the names with get_action_name, deprecated in newer libatspi.
        warnings.simplefilter("ignore", DeprecationWarning)
        count = Atspi.Action.get_n_actions(obj)
        names = [Atspi.Action.get_action_name(obj, i) for i in range(count)]
    if name not in names:
        raise AssertionError(f"{obj.get_name()!r} offers {names}, not {name!r}")
    Atspi.Action.do_action(obj, names.index(name))


def set_text(obj, text):
    """Replaces the object's text through its EditableText interface."""
    if not Atspi.EditableText.set_text_contents(obj, text):
        raise AssertionError(f"{obj.get_name()!r} refused the text {text!r}")


def focus(obj):
    """Moves the keyboard focus to the object, as a reader's navigation does; an object that
    has it already keeps it."""
    if "focused" in states(obj):
        return
    if not Atspi.Component.grab_focus(obj):
        raise AssertionError(f"{obj.get_name()!r} did not take the focus")
    wait_for(lambda: "focused" in states(obj), message=f"{obj.get_name()!r} has no focus")


def focused_objects(root):
    """Every object under root that says it has the focus."""
    return [obj for obj in walk(root) if "focused" in states(obj)]


def states(obj):
    state_set = obj.get_state_set()
    return {
        Atspi.StateType(s).value_nick
        for s in range(int(Atspi.StateType.LAST_DEFINED))
        if state_set.contains(Atspi.StateType(s))
    }


def press(keysym_name, times=1):
    """A key as the user presses it (synthesized by the registry on the X server)."""
    keysym = Atspi.KeySynthType.SYM
    code = _keysym(keysym_name)
    for _ in range(times):
        Atspi.generate_keyboard_event(code, None, keysym)
        pump(0.05)


def _keysym(name):
    # The X keysyms the tests use.
    table = {
        "Tab": 0xFF09,
        "Return": 0xFF0D,
        "Escape": 0xFF1B,
        "Home": 0xFF50,
        "Left": 0xFF51,
        "Up": 0xFF52,
        "Right": 0xFF53,
        "Down": 0xFF54,
        "Page_Up": 0xFF55,
        "Page_Down": 0xFF56,
        "End": 0xFF57,
        "space": 0x20,
    }
    if name in table:
        return table[name]
    if len(name) == 1:
        return ord(name)
    raise KeyError(name)


class EventLog:
    """The AT-SPI events of some kinds, as a screen reader is told them."""

    def __init__(self, *kinds):
        self.events = []
        self._listener = Atspi.EventListener.new(self._heard)
        for kind in kinds:
            self._listener.register(kind)
        self._kinds = kinds
        # The registry tells the program of a new listener, and the program sends only the
        # events someone listens to: that news has to arrive before the first action, which
        # on a loaded machine takes a moment.
        pump(1.5)

    def _heard(self, event):
        try:
            source_name = event.source.get_name() if event.source else ""
            source_role = role(event.source) if event.source else ""
        except GLib.Error:
            source_name, source_role = "", ""
        self.events.append((event.type, source_role, source_name, event.detail1, event.any_data))

    def of(self, kind, source_name=None):
        """The events of this kind heard so far, from a source of this name (None: any)."""
        pump()
        return [
            e for e in self.events if e[0] == kind and (source_name is None or e[2] == source_name)
        ]

    def clear(self):
        pump(0.2)
        self.events = []

    def close(self):
        for kind in self._kinds:
            self._listener.deregister(kind)


class ProgramTestCase(unittest.TestCase):
    """Starts the program with the given arguments before each test and ends it after."""

    arguments = []

    def setUp(self):
        if not PROGRAM:
            self.fail("MORVANE_PROGRAM names no program")
        self.home = os.environ.get("MORVANE_TEST_HOME") or os.getcwd()
        self.process = self._start()
        try:
            self.app = wait_for(self._find_app, 60.0, "the program did not appear on the bus")
        except AssertionError:
            if self.process.poll() is None:
                raise
            # Ended before it appeared: the session's X server or bus was not ready for it
            # (it says why on standard error). Once more; a program that cannot start fails.
            print("the program ended before it appeared; starting it once more", file=sys.stderr)
            self.process = self._start()
            self.app = wait_for(self._find_app, 60.0, "the program did not appear on the bus")
        self.main = wait_for(lambda: self.app.get_child_count() > 0 and self.app.get_child_at_index(0))

    def tearDown(self):
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()

    def _start(self):
        return subprocess.Popen(
            [PROGRAM, *self.arguments], stdout=subprocess.DEVNULL, stderr=sys.stderr
        )

    def _find_app(self):
        code = self.process.poll()
        if code is not None:
            # A program that ends before it appears could not start at all; that is said at
            # once, with its exit code, rather than after the wait.
            raise AssertionError(f"the program ended with exit code {code} before it appeared")
        desktop = Atspi.get_desktop(0)
        for app in children(desktop):
            if app is None:
                continue
            try:
                if app.get_process_id() == self.process.pid:
                    return app
            except GLib.Error:
                continue
        return None

    def window(self, name, timeout=30.0):
        """A top-level window of the program by its title."""

        def look():
            for top in children(self.app):
                if top is not None and top.get_name() == name:
                    return top
            return None

        return wait_for(look, timeout, f"no window named {name!r}")

"""Goes through Morvane with the keyboard while Orca listens (scripts/orca-speech.sh).

Runs inside tests/atspi/atspi-session.sh: starts Orca with its debug log, then the program,
and moves through its windows with keys, pausing after each step so that Orca has said it
before the next one. The program is found and its controls are reached through AT-SPI, as in
the accessibility tests.
"""

import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "atspi"))

from morvane_atspi import children, find, press, pump, states, wait_for  # noqa: E402
from gi.repository import Atspi, GLib  # noqa: E402

LOG = os.environ["ORCA_SPEECH_LOG"]
PROGRAM = os.environ["MORVANE_PROGRAM"]


def said_so_far():
    try:
        with open(LOG, encoding="utf-8", errors="replace") as log:
            return log.read().count("SPEECH OUTPUT")
    except FileNotFoundError:
        return 0


def settle(quiet=1.5, longest=30.0):
    """Waits until Orca has said nothing new for `quiet` seconds."""
    end = time.monotonic() + longest
    count, since = said_so_far(), time.monotonic()
    while time.monotonic() < end:
        pump(0.2)
        now = said_so_far()
        if now != count:
            count, since = now, time.monotonic()
        elif time.monotonic() - since >= quiet:
            return


def key(name, times=1):
    for _ in range(times):
        press(name)
        settle()


def focus(obj):
    """Puts the keyboard on a control, as a click or a mnemonic would."""
    obj.grab_focus()
    wait_for(lambda: "focused" in states(obj), message=f"{obj.get_name()} took no focus")
    settle()


def typed(text):
    for letter in text:
        press(letter)
    settle()


def window(app, name, timeout=60.0):
    def look():
        for top in children(app):
            if top is not None and top.get_name() == name:
                return top
        return None

    return wait_for(look, timeout, f"no window named {name!r}")


def start_speech_server(folder):
    """speech-dispatcher with its dummy voice playing into libao's null device: a virtual
    screen has no sound card, and without a voice that loads the server gives up, and Orca
    waits for it."""
    conf = os.path.join(folder, "speechd")
    os.makedirs(os.path.join(conf, "modules"), exist_ok=True)
    with open(os.path.join(conf, "speechd.conf"), "w", encoding="ascii") as out:
        out.write('AudioOutputMethod "libao"\n')
        out.write('AddModule "dummy" "sd_dummy" "dummy.conf"\nDefaultModule dummy\n')
    with open(os.path.join(folder, ".libao"), "w", encoding="ascii") as out:
        out.write("default_driver=null\n")
    subprocess.run(
        ["speech-dispatcher", "--run-daemon", "--timeout", "0", "--config-dir", conf],
        env=dict(os.environ, HOME=folder),
        stdout=subprocess.DEVNULL,
        stderr=subprocess.DEVNULL,
        check=True,
    )
    socket = os.path.join(os.environ["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
    wait_for(lambda: os.path.exists(socket), 20.0, "speech-dispatcher did not start")


def stop_speech_server():
    pid_file = os.path.join(
        os.environ["XDG_RUNTIME_DIR"], "speech-dispatcher", "pid", "speech-dispatcher.pid"
    )
    try:
        with open(pid_file, encoding="ascii") as pid:
            os.kill(int(pid.read().strip()), 15)
    except (OSError, ValueError):
        pass


def main():
    os.makedirs(os.environ["ORCA_PREFERENCES"], exist_ok=True)
    start_speech_server(os.path.dirname(os.environ["ORCA_PREFERENCES"]))
    # No --replace: that kills every Orca of the user on the machine, the user's own reader
    # among them. This one lives on the session's own accessibility bus.
    orca = subprocess.Popen(
        ["orca", "-u", os.environ["ORCA_PREFERENCES"], f"--debug-file={LOG}"],
        stdout=subprocess.DEVNULL,
        stderr=subprocess.DEVNULL,
    )
    program = None
    try:
        wait_for(said_so_far, 60.0, "Orca did not start speaking")
        settle()
        # The program's own folder holds weapons.dat; the working folder is an empty one.
        program = subprocess.Popen([PROGRAM], cwd=tempfile.mkdtemp(), stdout=subprocess.DEVNULL)

        def find_app():
            for app in children(Atspi.get_desktop(0)):
                try:
                    if app is not None and app.get_process_id() == program.pid:
                        return app
                except GLib.Error:
                    continue
            return None

        app = wait_for(find_app, 30.0, "the program did not appear on the bus")
        main_window = window(app, "Morvane 2.1")
        settle(quiet=2.0)

        # The main window: a warrior chosen (the class list has the keyboard first), the next
        # controls by Tab, then a weapon from the picker.
        key("w")
        key("Tab", 3)
        focus(find(main_window, "push button", "Pick a weapon for the right hand"))
        key("space")
        window(app, "Weapons")
        settle()
        key("Down", 2)
        key("End")
        key("Home")
        key("Down", 2)
        key("Return")

        # A two-minute fight with that weapon.
        focus(find(main_window, "text", "Fight length, minutes"))
        typed("2")
        focus(find(main_window, "push button", "Simulate"))
        key("space")
        simulation = window(app, "Simulation")
        settle(quiet=3.0)

        # Fight Statistics: the fights run, then the weapons ranked.
        focus(find(simulation, "push button", "Statistics of many fights"))
        key("space")
        statistics = window(app, "Fight Statistics")
        settle(quiet=3.0)
        focus(find(statistics, "push button", "Run the fights"))
        key("space")
        settle(quiet=4.0, longest=120.0)
        focus(find(statistics, "push button", "Rank Weapons"))
        key("space")
        settle(quiet=5.0, longest=300.0)
        focus(find(statistics, "table", "Weapon ranking"))
        key("Down", 2)

        # What If: a curve drawn, and its cursor moved along it.
        focus(find(statistics, "push button", "What If: damage per second as the level or a skill varies"))
        key("space")
        what_if = window(app, "What If")
        settle(quiet=2.0)
        focus(find(what_if, "push button", "Draw the curve"))
        key("space")
        settle(quiet=4.0, longest=300.0)
        focus(find(what_if, "chart", "Damage per second curve"))
        key("Home")
        key("Right", 2)
        key("End")
        key("Left")
    finally:
        if program is not None:
            program.terminate()
            program.wait(10)
        settle(quiet=1.0, longest=5.0)
        orca.terminate()
        try:
            orca.wait(10)
        except subprocess.TimeoutExpired:
            orca.kill()
        stop_speech_server()


if __name__ == "__main__":
    main()

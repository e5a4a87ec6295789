#!/usr/bin/env python3
"""Plays short games by keys under the Orca screen reader and checks what Orca says.

    screen_reader.py --bus-launcher AT_SPI_BUS_LAUNCHER SCENARIO EXECUTABLE

The game runs on a virtual X server of its own, beside a session bus and an accessibility bus of
their own, with Orca, and speech-dispatcher with an output module that writes down every text it
is given (speech_log_module.py) instead of sounding it. Orca and speech-dispatcher keep their
settings, sockets and logs in a scratch folder that stands in for the user's home.

two_players  Ctrl+N begins, Right and Left move the column cursor and Down drops there, the digits
             drop, Ctrl+Z takes a move back, H shows a hint, and Green wins in column 6; Return
             and "n" answer the boxes, which Orca reads
computer     against the computer playing Red: its reply is said when it drops, before any other
             key, where it lies on the board; Ctrl+Z takes back both moves, H shows a hint, Ctrl+Q
             ends the game

After each key the test waits for what it must make Orca say. At the end, in the speech log and in
Orca's own debug log alike, each of the game's announcements must be there once, in order, each
with its own text: a move with its colour, column and row, never the text of the move before it.

Exits 0 when Orca heard the game right, 1 when it did not, and 77 (skipped) with the reason when
Orca or what it needs cannot run here.
"""

import argparse
import ctypes
import os
import re
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# The driver beside this script is imported from the source tree, which a test leaves as it was.
sys.dont_write_bytecode = True

import dotrune_x11 as x11  # noqa: E402
from dotrune_x11 import Failure, Skipped, expect, wait_for  # noqa: E402

MODULE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "speech_log_module.py")
# What Orca says once it has started and its speech works.
ORCA_STARTED = "Screen reader on."
# How long Orca and the buses it needs may take to come up on a loaded machine.
START_SECONDS = 30
# How long a spoken text may take from the key that causes it to the log.
SPEECH_SECONDS = 10
QUIT_SECONDS = 5
# How long Orca and the others may take to end when asked.
STOP_SECONDS = 10

GREEN, RED = "Green", "Red"


def move(player, column, row, to_move):
    """A move as the game tells it; columns and rows are counted from 1, rows from the top."""
    return f"{player}, column {column}, row {row}. {to_move} to move."


HINT = re.compile(r"Hint: column (\d+)\.")
# Two players at one keyboard: the column cursor starts in the middle, column 6, hidden; Right and
# Left move it, Down drops there. Green then drops in column 6 by its digit, Red in column 7; one
# of Green's pieces is taken back; a hint; Green's fourth piece in column 6 wins.
TWO_PLAYERS = [
    ("ctrl+n", "New game. Green moves first."),
    ("Right", "Column 7."),
    ("Left", "Column 6."),
    ("Down", move(GREEN, 6, 8, RED)),
    ("7", move(RED, 7, 8, GREEN)),
    ("6", move(GREEN, 6, 7, RED)),
    ("7", move(RED, 7, 7, GREEN)),
    ("6", move(GREEN, 6, 6, RED)),
    ("ctrl+z", "Taken back: Green, column 6, row 6. Green to move."),
    ("h", HINT),
    ("6", move(GREEN, 6, 6, RED)),
    ("7", move(RED, 7, 6, GREEN)),
    ("6", "Green, column 6, row 5. Green wins: row 5, column 6 to row 8, column 6."),
]
# Against the computer, which plays Red: its reply is told when it drops, before any other key.
COMPUTER_MOVE = r"Red, column (\d+), row (\d+)\."
AGAINST_THE_COMPUTER = [
    ("ctrl+n", "New game. Green moves first; the computer plays Red."),
    ("6", move(GREEN, 6, 8, RED)),
    (None, re.compile(COMPUTER_MOVE + " Green to move\\.")),
    ("ctrl+z", re.compile(r"Taken back: " + COMPUTER_MOVE + r" Green, column 6, row 8\. Green to move\.")),
    ("h", HINT),
]
NOTIFICATION = "notification "
# The game's own announcements among everything Orca says.
ANNOUNCEMENT = re.compile(r"New game\.|Taken back:|Hint:|Column \d+|(Green|Red), column \d+, row \d+\.")


# Linux's prctl option that has a process sent a signal when its parent ends.
PR_SET_PDEATHSIG = 1
LIBC = ctypes.CDLL(None, use_errno=True)


def end_with_this_process():
    """Run in a service's process before it starts: the service is killed when this test ends,
    however it ends, so that no Orca is left to refuse the next test's."""
    LIBC.prctl(PR_SET_PDEATHSIG, signal.SIGKILL)


class Services:
    """The processes the game and Orca need, each in a process group of its own, ended with it."""

    def __init__(self, scratch):
        self.scratch = scratch
        self.processes = []

    def start(self, name, args, env):
        log = open(os.path.join(self.scratch, name + ".log"), "wb")
        try:
            process = subprocess.Popen(args, env=env, stdin=subprocess.DEVNULL, stdout=log,
                                       stderr=subprocess.STDOUT, start_new_session=True,
                                       preexec_fn=end_with_this_process)
        finally:
            log.close()
        self.processes.append((name, process))
        return process

    def output(self, name):
        try:
            with open(os.path.join(self.scratch, name + ".log"), encoding="utf-8",
                      errors="replace") as log:
                return log.read().strip()
        except OSError:
            return ""

    def alive(self, name, process):
        if process.poll() is not None:
            raise Skipped(f"{name} ended with status {process.returncode}:\n{self.output(name)}")

    def wait_for_start(self, what, probe):
        """A service that does not come up is a reason to skip, not a fault of the game's."""
        try:
            wait_for(what, START_SECONDS, probe)
        except Failure as failure:
            raise Skipped(f"{failure}{self.printed()}") from None

    def printed(self):
        return "".join(f"\n--- {name} printed ---\n{self.output(name)}" for name, _ in self.processes)

    def stop(self):
        """Ends them, the last started first; Orca writes the end of its debug log as it ends."""
        for _, process in reversed(self.processes):
            stop_group(process)


def stop_group(process):
    """Asks the process and its group to end, and makes them once they are past their time. A group
    whose leader has ended and been waited for is left alone, since its number may be another's."""
    for sig, seconds in ((signal.SIGTERM, STOP_SECONDS), (signal.SIGKILL, None)):
        if process.poll() is not None:
            return
        try:
            os.killpg(process.pid, sig)
            process.wait(timeout=seconds)
        except ProcessLookupError:
            return
        except subprocess.TimeoutExpired:
            continue


def missing_tools(bus_launcher):
    for tool in ("orca", "speech-dispatcher", "dbus-daemon"):
        if shutil.which(tool) is None:
            return f"{tool} is not installed (scripts/setup installs it)"
    if not bus_launcher or not os.access(bus_launcher, os.X_OK):
        return f"the accessibility bus launcher {bus_launcher!r} is not installed (Debian: at-spi2-core)"
    return None


def private_environment(display, scratch):
    """A user of their own for the buses, speech-dispatcher and Orca: home, runtime folder and
    settings in the scratch folder, settings of GLib's in memory."""
    home = os.path.join(scratch, "home")
    runtime = os.path.join(scratch, "runtime")
    for folder in (home, runtime):
        os.makedirs(folder, mode=0o700)
    env = dict(display.env, HOME=home, XDG_RUNTIME_DIR=runtime, GSETTINGS_BACKEND="memory",
               XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_DATA_HOME=os.path.join(home, ".local", "share"),
               XDG_CACHE_HOME=os.path.join(home, ".cache"))
    env.pop("DBUS_SESSION_BUS_ADDRESS", None)
    env.pop("SPEECHD_ADDRESS", None)
    return env


def start_session_bus(services, env):
    socket = os.path.join(env["XDG_RUNTIME_DIR"], "bus")
    bus = services.start("dbus-daemon", ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                                         "--address=unix:path=" + socket], env)
    services.wait_for_start("the session bus",
                            lambda: services.alive("dbus-daemon", bus) or os.path.exists(socket))
    env["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=" + socket


def start_accessibility_bus(services, env, launcher):
    """The accessibility bus, once the session bus hands out its address."""
    bus = services.start("at-spi-bus-launcher", [launcher, "--launch-immediately"], env)
    # Whether the launcher holds its name; a call to the name itself would have the session bus
    # start a second launcher of its own while the first is still starting.
    ask = ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
           "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"]
    services.wait_for_start("the accessibility bus", lambda: services.alive("at-spi-bus-launcher", bus) or (
        "boolean true" in subprocess.run(ask, env=env, capture_output=True, text=True,
                                         timeout=QUIT_SECONDS).stdout))


def start_speech(services, env, spoken):
    """speech-dispatcher with the logging module as its only one, on a socket of its own."""
    folder = os.path.join(env["XDG_RUNTIME_DIR"], "speech-dispatcher")
    modules = os.path.join(folder, "modules")
    os.makedirs(modules)
    with open(os.path.join(folder, "speechd.conf"), "w", encoding="utf-8") as conf:
        # No audio goes through the server: the module makes none. OSS fails at once where there
        # is no sound device, where other methods can wait for a sound server.
        conf.write('AddModule "log" "sd_log" ""\nDefaultModule log\nAudioOutputMethod "oss"\n')
    module = os.path.join(modules, "sd_log")
    with open(module, "w", encoding="utf-8") as script:
        script.write(f"#!/bin/sh\nexec {shlex.join([sys.executable, MODULE, spoken])} \"$@\"\n")
    os.chmod(module, 0o755)
    socket = os.path.join(folder, "speechd.sock")
    server = services.start("speech-dispatcher", [
        "speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", folder,
        "--module-dir", modules, "--communication-method", "unix_socket", "--socket-path", socket,
        "--pid-file", os.path.join(folder, "pid"), "--log-dir", folder], env)
    services.wait_for_start("speech-dispatcher",
                            lambda: services.alive("speech-dispatcher", server) or os.path.exists(socket))
    env["SPEECHD_ADDRESS"] = "unix_socket:" + socket


def start_orca(services, env, spoken, debug_log):
    """Orca, once it has said that it is on."""
    orca = services.start("orca", ["orca", "--debug-file", debug_log, "--disable", "key-echo"], env)
    services.wait_for_start("Orca to say it is on",
                            lambda: services.alive("orca", orca) or ORCA_STARTED in said(spoken))


def said(spoken):
    try:
        with open(spoken, encoding="utf-8") as log:
            return log.read().splitlines()
    except FileNotFoundError:
        return []


def matches(line, wanted):
    """Whether a line is the wanted text, as Orca says a notification: its role, then its name,
    which ends with a full stop, one of Orca's where the text has none."""
    text = line.removeprefix(NOTIFICATION)
    return wanted.fullmatch(text) is not None if isinstance(wanted, re.Pattern) else text == wanted


def shown(wanted):
    return getattr(wanted, "pattern", wanted)


def play(game, spoken, steps):
    """Presses each step's key, or none, and waits for Orca to say what it must; the lines said."""
    main = wait_for("the main window", SPEECH_SECONDS, lambda: next(
        (w for w in game.windows() if w.title.startswith(x11.MAIN_TITLE)), None))
    started = time.monotonic()
    heard = []
    # Where the search for the next text starts: after the last one found, since a text that needs
    # no key, the computer's reply, can come before the search for it begins.
    position = len(said(spoken))
    for key, wanted in steps:
        if key:
            main.key(key)
        position, line = wait_for(
            f"Orca to say {shown(wanted)!r} after {key or 'no key'}", SPEECH_SECONDS,
            lambda: next(((index + 1, line) for index, line in enumerate(said(spoken)) if index >= position
                          and matches(line, wanted)), None))
        print(f"{time.monotonic() - started:6.2f} s {key or '(no key)'}: {line}")
        if wanted is HINT:
            expect_cursor_on(main, int(HINT.fullmatch(line.removeprefix(NOTIFICATION))[1]))
        heard.append(line)
    return main, heard


def expect_cursor_on(main, column):
    """The column cursor's frame shows on the drop label of the column counted from 1."""
    wait_for(f"the column cursor's frame on column {column}", SPEECH_SECONDS,
             lambda: x11.near(main.grab()(x11.drop_label_edge(column - 1)), x11.YELLOW))


def two_players(game, spoken):
    """The game to Green's win; Orca reads both boxes, answered by keys."""
    play(game, spoken, TWO_PLAYERS)
    box = game.window(x11.GAME_OVER, timeout=SPEECH_SECONDS)
    wait_for("Orca to read the box \"Green Won\"", SPEECH_SECONDS,
             lambda: any("Green Won" in line for line in said(spoken)))
    box.key("Return")
    again = wait_for("the \"Play Again?\" box", SPEECH_SECONDS, lambda: next(
        (w for w in game.windows() if w.title == x11.GAME_OVER and w.wid != box.wid), None))
    wait_for("Orca to read \"Play Again?\"", SPEECH_SECONDS,
             lambda: any("Play Again?" in line for line in said(spoken)))
    again.key("n")
    status = game.wait(QUIT_SECONDS)
    expect(status == 0, f"the program ended with status {status}, not 0")
    return TWO_PLAYERS


def against_the_computer(game, spoken):
    """The computer's reply is told where it lies on the board."""
    main, heard = play(game, spoken, AGAINST_THE_COMPUTER[:3])
    column, row = (int(number) for number in re.search(COMPUTER_MOVE, heard[-1]).groups())
    pieces = x11.red_pieces(main.grab())
    expect(pieces == [(row - 1, column - 1)], f"Orca said {heard[-1]!r}, but Red's pieces are at {pieces}"
           " (rows and columns from 0)")
    play(game, spoken, AGAINST_THE_COMPUTER[3:])
    x11.end_by_ctrl_q(game, main)
    return AGAINST_THE_COMPUTER


def check_announcements(where, lines, steps):
    """Each of the game's announcements once, in the order of the steps that made them."""
    announcements = [line for line in lines if ANNOUNCEMENT.search(line)]
    wanted = [wanted for _, wanted in steps]
    expect(len(announcements) == len(wanted) and all(map(matches, announcements, wanted)),
           f"{where} has the game's announcements as\n  " + "\n  ".join(announcements)
           + "\nnot once each, in order, as\n  " + "\n  ".join(map(shown, wanted)))


def sent_to_speech(debug_log):
    """What Orca's debug log records as sent to speech, before speech-dispatcher had it."""
    with open(debug_log, encoding="utf-8", errors="replace") as log:
        # Each line is the text in quotes, then the voice it is spoken in.
        return re.findall(r"SPEECH OUTPUT: '(.*)'[\[{]", log.read())


SCENARIOS = {"two_players": two_players, "computer": against_the_computer}
ARGUMENTS = {against_the_computer: ["--computer", "red", "--level", "easy"]}


# The game runs as the private user, on the session bus that leads it to the accessibility bus.
GAME_ENVIRONMENT = ("HOME", "DBUS_SESSION_BUS_ADDRESS", "GSETTINGS_BACKEND", "XDG_CONFIG_HOME",
                    "XDG_DATA_HOME", "XDG_CACHE_HOME")


def game_environment(env):
    """The private user's environment for the game. The key events that Qt's accessibility bridge
    keeps for the screen reader are suppressed by a name that only a full stack shows, where the
    sanitizer's fast unwinding stops short of it in Qt's libraries."""
    game = {name: env[name] for name in GAME_ENVIRONMENT}
    if "ASAN_OPTIONS" in os.environ:
        game["ASAN_OPTIONS"] = os.environ["ASAN_OPTIONS"] + ":fast_unwind_on_malloc=0"
    return game


def run(scenario, executable, bus_launcher):
    with tempfile.TemporaryDirectory() as scratch, x11.VirtualDisplay() as display:
        services = Services(scratch)
        spoken = os.path.join(scratch, "spoken.log")
        debug_log = os.path.join(scratch, "orca-debug.log")
        env = private_environment(display, scratch)
        game = None
        try:
            start_session_bus(services, env)
            start_accessibility_bus(services, env, bus_launcher)
            start_speech(services, env, spoken)
            start_orca(services, env, spoken, debug_log)
            game = x11.Game(display, executable, env=game_environment(env),
                            arguments=ARGUMENTS.get(scenario, []))
            steps = scenario(game, spoken)
            services.stop()
            check_announcements("the speech log", said(spoken), steps)
            check_announcements("Orca's debug log", sent_to_speech(debug_log), steps)
            print("Orca said every move once, in order, with its own text")
        except Skipped:
            print("--- what Orca said ---\n" + "\n".join(said(spoken)))
            raise
        except Failure:
            print("--- what Orca said ---\n" + "\n".join(said(spoken)) + services.printed())
            raise
        finally:
            try:
                if game:
                    game.close()
            finally:
                services.stop()


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--bus-launcher", required=True)
    parser.add_argument("scenario", choices=sorted(SCENARIOS))
    parser.add_argument("executable")
    arguments = parser.parse_args(argv[1:])
    not_ready = x11.ready(arguments.executable)
    if not_ready is not None:
        return not_ready
    reason = missing_tools(arguments.bus_launcher)
    if reason:
        print(f"skipped: {reason}")
        return x11.SKIPPED
    try:
        run(SCENARIOS[arguments.scenario], arguments.executable, arguments.bus_launcher)
    except Skipped as reason:
        print(f"skipped: Orca cannot run here: {reason}")
        return x11.SKIPPED
    except Failure as failure:
        print(f"FAILED: {failure}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

#!/usr/bin/env python3
"""Runs the real game on a virtual X server of its own and drives it as the players would.

    dotrune_x11.py [--slowdown FACTOR] SCENARIO EXECUTABLE [-- WRAPPER...]

startup  the splash comes first, without a task bar entry; the main window follows it about
         2.5 s after the start, never together with it, and a click on the splash changes nothing
game     Begin, then Green and Red drop in turn until Green has four in column 0: the line turns
         blue, "Game Over" boxes follow, and No at the second one ends the program with status 0
help     "?" opens the help viewer beside the main window, a second press opens no second one,
         and the game stays playable while it is open
computer started with --computer red: the title says "Red: computer, medium" after the game's
         name; after Begin and each of Green's pieces the computer drops a red one after a
         short pause, and Restart answered OK during that pause cancels its move
keys     the whole game from the keyboard: F1 opens the help and Escape closes it, Ctrl+N begins,
         the digits drop (the column cursor's frame shows on the label), Green wins in column 1,
         Return and "n" answer the boxes and the program ends with status 0
japanese the game played to its end in Japanese (LANG=ja_JP.UTF-8), its boxes titled "ゲーム終了":
         with the main window painted and with the win's box shown, the program has mapped none
         of the system's fonts of Japanese glyphs (fc-list :lang=ja), but its own Japanese font
dark_theme  under GTK's dark Adwaita theme (QT_QPA_PLATFORMTHEME=gtk3, GTK_THEME=Adwaita:dark)
         the main window shows exactly the pixels it shows without a theme, its panel's captions
         stand out from its pale yellow at 4.5:1 or more, and the "Restart Game" box follows the
         dark theme; skipped where Qt's GTK 3 platform theme is not installed
installed  the game as installed, started by its launcher PREFIX/games/dotrune: its windows'
         class is the StartupWMClass of PREFIX/share/applications' desktop entry, the main window
         and the help viewer carry the icon at every size from 16 to 256, "?" shows the help file
         that lies beside the real executable, and a game played to the end ends the program

A WRAPPER (valgrind and its options, say) runs the program in the same process. Under one, every
bound on a wait for the program is FACTOR times as long (DOTRUNE_E2E_SLOWDOWN, 1 by default);
the start-up timing is then not measured.

Exits 0 when the scenario holds, 1 when it does not, 77 (skipped) while the executable is missing.
Every wait polls in small steps up to a bound; nothing waits on a person.
"""

import argparse
import os
import re
import select
import shutil
import subprocess
import sys
import tempfile
import time

SKIPPED = 77
SCREEN = (1280, 1024)
POLL = 0.02
TWIPS_PER_PIXEL = 15

MAIN_TITLE = "Dotrune 2.0"
MAIN_SIZE = (533, 341)
SPLASH_SIZE = (462, 344)
GAME_OVER = "Game Over"
JAPANESE_GAME_OVER = "ゲーム終了"
SPLASH_SECONDS = 2.5
SHOWN_AFTER = (2.0, 4.0)

# Colours as the screen shows them, red-green-blue.
BLACK = (0, 0, 0)
GREEN = (0, 255, 0)
RED = (255, 0, 0)
BLUE = (0, 0, 255)
WINDOW_BACK = (255, 255, 192)
ROWS = 8


def centre(left, top, width, height):
    """The pixel at the centre of a rectangle given in twips."""
    return (round((left + width / 2) / TWIPS_PER_PIXEL - 0.5),
            round((top + height / 2) / TWIPS_PER_PIXEL - 0.5))


BEGIN = centre(6240, 3720, 1335, 495)
RESTART = centre(6240, 4320, 1335, 495)
HELP = centre(7680, 4680, 255, 375)


def drop_label(column):
    return centre(360 + 480 * column, 720, 495, 255)


def cell(row, column):
    return centre(480 + 480 * column, 1080 + 480 * row, 255, 255)


SANITIZER_REPORT = re.compile(r"ERROR: (Address|Leak)Sanitizer.*|.*runtime error: .*")
# LeakSanitizer's leak check at the program's exit stops its threads from a tracer of its own,
# which now and then crashes in a race with a thread that is ending: a fault of the sanitizer,
# not a leak. The check is then not made at all, and the program ends with status 1.
LEAK_CHECK_CRASHED = re.compile(r"Tracer caught signal \d+.*\n.*LeakSanitizer has encountered a fatal error")
leak_check_crashed = False


class Failure(Exception):
    pass


slowdown = float(os.environ.get("DOTRUNE_E2E_SLOWDOWN", "1"))


def patience(seconds):
    """How long to wait for the program to do what it does in the given time at full speed."""
    return seconds * slowdown


def wait_for(what, timeout, probe):
    """Polls probe until it returns something true, and returns that; fails after timeout s
    (times the slowdown)."""
    timeout = patience(timeout)
    deadline = time.monotonic() + timeout
    while True:
        result = probe()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure(f"gave up after {timeout:.1f} s waiting for {what}")
        time.sleep(POLL)


class VirtualDisplay:
    """An Xvfb server on the first free display number, with no TCP listener, and the given
    options of the server's besides."""

    def __init__(self, options=()):
        self.options = tuple(options)

    def __enter__(self):
        self.log = tempfile.TemporaryFile()
        readable, writable = os.pipe()
        width, height = SCREEN
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(writable), "-screen", "0", f"{width}x{height}x24",
             "-nolisten", "tcp", "-noreset", *self.options],
            pass_fds=(writable,), stdin=subprocess.DEVNULL, stdout=self.log, stderr=self.log)
        os.close(writable)
        try:
            number = self.display_number(readable)
        except Failure:
            self.__exit__()
            raise
        finally:
            os.close(readable)
        # The scenarios read the program's English texts, whatever language the tester's own
        # locale speaks.
        self.env = {key: value for key, value in os.environ.items()
                    if key not in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XAUTHORITY", "LANGUAGE", "LC_ALL",
                                   "LC_MESSAGES", "LANG")}
        self.env["LANG"] = "C.UTF-8"
        self.env["DISPLAY"] = ":" + number.decode().strip()
        self.env["QT_QPA_PLATFORM"] = "xcb"
        return self

    def display_number(self, readable):
        """Xvfb writes its display number once it accepts connections."""
        number = b""
        deadline = time.monotonic() + 15
        while not number.endswith(b"\n"):
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([readable], [], [], left)[0]:
                raise Failure("Xvfb did not report its display number in time")
            chunk = os.read(readable, 16)
            if not chunk:
                self.log.seek(0)
                raise Failure("Xvfb ended before it was ready:\n"
                              + self.log.read().decode(errors="replace"))
            number += chunk
        return number

    def __exit__(self, *exc):
        self.server.terminate()
        try:
            self.server.wait(timeout=5)
        except subprocess.TimeoutExpired:
            self.server.kill()
            self.server.wait()
        self.log.close()

    def run(self, *args, check=True, binary=False):
        try:
            done = subprocess.run(args, env=self.env, capture_output=True, timeout=10,
                                  text=not binary)
        except subprocess.TimeoutExpired:
            raise Failure(f"{' '.join(args)} did not finish in time") from None
        if check and done.returncode != 0:
            raise Failure(f"{' '.join(args)} failed ({done.returncode}): {done.stderr}")
        return done


class Window:
    """A top-level window of the program; points given to it are in the game's own pixels, and
    scale turns them into the screen's."""

    def __init__(self, display, wid, scale=1):
        self.display = display
        self.wid = wid
        self.scale = scale
        self.props = display.run("xprop", "-id", wid, check=False).stdout
        self.geometry = {}
        self.viewable = False
        self.read_state()
        self.title = self.prop("WM_NAME").strip('"')

    def read_state(self):
        """Reads the place, size and map state; a window destroyed meanwhile is not viewable."""
        info = self.display.run("xwininfo", "-id", self.wid, check=False).stdout
        for line in info.splitlines():
            key, _, value = line.strip().partition(": ")
            if key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"):
                self.geometry[key] = int(value)
        self.viewable = "Map State: IsViewable" in info
        return self.viewable

    def prop(self, name):
        """The value of one property as xprop prints it, or "" when the window has none."""
        for line in self.props.splitlines():
            if line.startswith(name + "("):
                return line.partition(" = ")[2]
        return ""

    def titled(self, title):
        """Whether the title is the window's, read as UTF-8 too: WM_NAME holds only Latin-1."""
        return title in (self.title, self.prop("_NET_WM_NAME").strip('"'))

    def hints(self):
        return [line.strip() for line in self.props.splitlines() if line.startswith("\t\t")]

    @property
    def size(self):
        return (self.geometry.get("Width"), self.geometry.get("Height"))

    @property
    def place(self):
        return (self.geometry.get("Absolute upper-left X"),
                self.geometry.get("Absolute upper-left Y"))

    def is_centred(self):
        (x, y), (width, height) = self.place, self.size
        return (abs(x - (SCREEN[0] - width) / 2) <= 2
                and abs(y - (SCREEN[1] - height) / 2) <= 2)

    def __repr__(self):
        title = self.prop("_NET_WM_NAME").strip('"') or self.title
        return f"window {self.wid} {title!r} {self.size[0]}x{self.size[1]}"

    def on_screen(self, point):
        return tuple(round(value * self.scale) for value in point)

    def click(self, point):
        x, y = self.on_screen(point)
        self.display.run("xdotool", "mousemove", "--window", self.wid, str(x), str(y),
                         "click", "1")

    def key(self, name):
        self.display.run("xdotool", "windowfocus", self.wid)
        self.display.run("xdotool", "key", name)

    def raise_(self):
        self.display.run("xdotool", "windowraise", self.wid)

    def grab(self):
        """The window's pixels as shown on the screen: a function from (x, y) to (r, g, b)."""
        ppm = self.display.run("import", "-window", self.wid, "-depth", "8", "ppm:-",
                               binary=True).stdout
        header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", ppm)
        if not header:
            raise Failure(f"unreadable screenshot of {self}")
        width, pixels = int(header[1]), ppm[header.end():]

        def at(point):
            x, y = self.on_screen(point)
            offset = 3 * (y * width + x)
            return tuple(pixels[offset:offset + 3])
        return at


class Game:
    """The program under test, started on the virtual display: the executable as given (a bare
    name is looked for on the PATH of env), behind the wrapper, in the folder cwd. env changes
    the environment: a name set to None is removed. scale is the program's QT_SCALE_FACTOR."""

    def __init__(self, display, executable, wrapper=(), env=None, cwd=None, scale=1, arguments=()):
        self.display = display
        self.scale = scale
        self.runtime = tempfile.TemporaryDirectory()
        os.chmod(self.runtime.name, 0o700)
        environment = dict(display.env, XDG_RUNTIME_DIR=self.runtime.name)
        for name, value in (env or {}).items():
            if value is None:
                environment.pop(name, None)
            else:
                environment[name] = value
        self.executable = executable
        self.output = tempfile.TemporaryFile()
        self.started = time.monotonic()
        self.process = subprocess.Popen([*wrapper, executable, *arguments], env=environment, cwd=cwd,
                                        stdin=subprocess.DEVNULL, stdout=self.output,
                                        stderr=subprocess.STDOUT)

    def elapsed(self):
        return time.monotonic() - self.started

    def processes(self):
        """The program's process and those it started, such as its help viewer."""
        parents = {}
        for entry in os.listdir("/proc"):
            try:
                with open(f"/proc/{entry}/stat", encoding="ascii", errors="replace") as stat:
                    parents[int(entry)] = int(stat.read().rpartition(")")[2].split()[1])
            except (ValueError, OSError, IndexError):
                continue
        found = [self.process.pid]
        for pid in found:
            found += [child for child, parent in parents.items() if parent == pid and child not in found]
        return found

    def windows(self):
        """The program's mapped top-level windows, its help viewer's among them."""
        found = []
        for pid in self.processes():
            found += self.display.run("xdotool", "search", "--onlyvisible", "--pid", str(pid),
                                      check=False).stdout.split()
        return [w for w in (Window(self.display, wid, self.scale) for wid in found) if w.viewable]

    def window(self, title, timeout=10):
        return wait_for(f"a window titled {title!r}", timeout, lambda: next(
            (w for w in self.windows() if w.titled(title)), None))

    def running(self):
        return self.process.poll() is None

    def wait(self, seconds):
        """The exit status, once the program has ended within the given time (times the
        slowdown); None while it still runs."""
        try:
            return self.process.wait(timeout=patience(seconds))
        except subprocess.TimeoutExpired:
            return None

    def close(self):
        if self.running():
            self.process.terminate()
            try:
                self.process.wait(timeout=patience(5))
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.output.seek(0)
        self.printed = text = self.output.read().decode(errors="replace").strip()
        if text:
            print("--- the program's output ---\n" + text)
        self.output.close()
        self.runtime.cleanup()
        global leak_check_crashed
        leak_check_crashed = leak_check_crashed or LEAK_CHECK_CRASHED.search(text) is not None
        # A sanitizer's report fails the run even when the program went on or was stopped.
        report = SANITIZER_REPORT.search(text)
        if report:
            raise Failure(f"the program's output has a sanitizer report: {report[0]!r}")


def expect(condition, message):
    if not condition:
        raise Failure(message)


def near(colour, wanted):
    return all(abs(a - b) <= 8 for a, b in zip(colour, wanted))


def startup(game):
    splash = main = None
    splash_at = shown_at = None
    clicked = False
    while shown_at is None or game.elapsed() < shown_at + 0.5:
        expect(game.running(), "the program ended during start-up")
        expect(game.elapsed() < SHOWN_AFTER[1] + 1,
               f"no main window within {SHOWN_AFTER[1] + 1:.0f} s of the start")
        windows = game.windows()
        shown = [w for w in windows if w.title == MAIN_TITLE]
        others = [w for w in windows if w.title != MAIN_TITLE]
        expect(not (shown and others and together(shown[0], others)),
               f"the main window is shown together with {others}")
        if others:
            expect(shown_at is None, f"{others} shown after the main window")
            expect(len(others) == 1, f"more than one window before the main window: {others}")
            if splash is None:
                splash, splash_at = others[0], game.elapsed()
            elif not clicked and game.elapsed() > splash_at + 0.3:
                splash.click((SPLASH_SIZE[0] // 2, SPLASH_SIZE[1] // 2))
                clicked = True
        if shown and main is None:
            expect(splash is not None, "the main window came up before any splash")
            main, shown_at = shown[0], game.elapsed()
        time.sleep(POLL)
    print(f"splash shown at {splash_at:.2f} s, main window at {shown_at:.2f} s")

    expect(clicked, "the splash went before it could be clicked")
    expect(SHOWN_AFTER[0] <= shown_at <= SHOWN_AFTER[1],
           f"the main window came up {shown_at:.2f} s after the start, "
           f"not about {SPLASH_SECONDS} s")
    expect_splash(splash)
    expect_main_window(main)


def together(main, others):
    """Whether the main window and another one are mapped at one moment. The windows of one
    listing are looked at one after the other, so the splash may have gone by the time the main
    window was seen. Looked at again in the opposite order, another window still mapped after the
    main window was is either mapped together with it or was shown again: wrong either way."""
    return main.read_state() and any(w.read_state() for w in others)


def expect_splash(splash):
    window_type = splash.prop("_NET_WM_WINDOW_TYPE")
    state = splash.prop("_NET_WM_STATE")
    typed_splash = "_NET_WM_WINDOW_TYPE_SPLASH" in window_type
    expect(typed_splash or "_NET_WM_STATE_SKIP_TASKBAR" in state,
           f"the splash would have a task bar entry: type {window_type!r}, state {state!r}")
    motif = [int(field, 16) for field in splash.prop("_MOTIF_WM_HINTS").split(", ") if field]
    expect(typed_splash or (len(motif) >= 3 and motif[0] & 2 and motif[2] == 0),
           "the splash would get a window frame")
    expect(splash.title == "", f"the splash has the caption {splash.title!r}")
    expect(splash.size == SPLASH_SIZE, f"the splash is {splash.size}, not {SPLASH_SIZE}")
    expect(splash.is_centred(), f"the splash at {splash.place} is not centred")


def expect_main_window(main):
    expect(main.size == MAIN_SIZE, f"the main window is {main.size}, not {MAIN_SIZE}")
    expect(main.is_centred(), f"the main window at {main.place} is not centred")
    expect("SKIP_TASKBAR" not in main.prop("_NET_WM_STATE"),
           "the main window has no task bar entry")
    expect("_NET_WM_WINDOW_TYPE_SPLASH" not in main.prop("_NET_WM_WINDOW_TYPE"),
           "the main window is typed as a splash")
    width, height = MAIN_SIZE
    hints = main.hints()
    expect(f"program specified minimum size: {width} by {height}" in hints
           and f"program specified maximum size: {width} by {height}" in hints,
           f"the main window can be resized: {hints}")
    motif = [int(field, 16) for field in main.prop("_MOTIF_WM_HINTS").split(", ") if field]
    if len(motif) >= 2 and motif[0] & 1:
        expect(not motif[1] & 0x10, "the main window can be maximised")


def expect_cells(picture, cells, what):
    wrong = [(row, column, picture(cell(row, column)), colour)
             for row, column, colour in cells if not near(picture(cell(row, column)), colour)]
    expect(not wrong, f"{what}: (row, column, shown, expected) {wrong}")


def game_to_the_end(game, game_over=GAME_OVER, look=lambda what: None):
    """look(what) is called with the main window painted, then with the win's box shown."""
    main = game.window(MAIN_TITLE)
    needs_screenshots()
    # A window can be mapped before the program has painted it.
    picture = wait_for("the main window to be painted", 5, lambda: next(
        (p for p in [main.grab()] if not near(p((4, 4)), BLACK)), None))
    expect(near(picture((4, 4)), WINDOW_BACK),
           f"the window's back colour is {picture((4, 4))}, not {WINDOW_BACK}")
    expect_cells(picture, [(row, column, BLACK) for row in range(ROWS) for column in (0, 1)],
                 "a new board is not empty")
    look("the main window painted")

    main.click(BEGIN)
    heights = {0: 0, 1: 0}
    moves = [(0, GREEN), (1, RED)] * 3 + [(0, GREEN)]
    for number, (column, colour) in enumerate(moves, 1):
        main.click(drop_label(column))
        row = ROWS - 1 - heights[column]
        heights[column] += 1
        if number < len(moves):
            wait_for(f"move {number}: a piece at row {row}, column {column}", 5,
                     lambda: near(main.grab()(cell(row, column)), colour))
            expect(not [w for w in game.windows() if w.titled(game_over)],
                   f"the game ended after move {number}")

    box = game.window(game_over, timeout=5)
    winning = [(row, 0, BLUE) for row in range(ROWS - 4, ROWS)]
    red = [(row, 1, RED) for row in range(ROWS - 3, ROWS)]
    expect_cells(main.grab(), winning + red, "after Green's fourth piece in column 0")
    print(f"the win is shown: {box}")
    look("the win's box shown")
    box.key("Return")

    again = wait_for("the \"Play Again?\" box", 5, lambda: next(
        (w for w in game.windows() if w.titled(game_over) and w.wid != box.wid), None))
    print(f"asked to play again: {again}")
    again.key("n")
    status = game.wait(5)
    expect(status is not None, "the program is still running after No at \"Play Again?\"")
    expect(status == 0, f"the program ended with status {status}, not 0")
    print("No ended the program with status 0")


def japanese_fonts_mapped(game):
    """The font files of Japanese glyphs that the program's process has mapped, each by its real
    path."""
    listed = game.display.run("fc-list", "-f", "%{file}\n", ":lang=ja").stdout.split("\n")
    japanese = {os.path.realpath(path) for path in listed if path}
    own = os.path.realpath(os.path.join(os.path.dirname(os.path.realpath(game.executable)),
                                        "translations", "dotrune_ja.ttf"))
    with open(f"/proc/{game.process.pid}/maps", encoding="utf-8", errors="replace") as maps:
        fields = [line.rstrip("\n").split(maxsplit=5) for line in maps]
    mapped = {os.path.realpath(line[5]) for line in fields if len(line) == 6}
    return own, mapped & (japanese | {own})


def in_japanese(game):
    def look(what):
        own, mapped = japanese_fonts_mapped(game)
        expect(mapped == {own}, f"with {what} the program has mapped the Japanese fonts "
                                f"{sorted(mapped)}, not its own {own} alone")
        print(f"with {what} the program has mapped its own Japanese font alone")
    game_to_the_end(game, JAPANESE_GAME_OVER, look)


def help_viewer(game):
    main = game.window(MAIN_TITLE)
    main.click(HELP)
    viewer = wait_for("the help viewer", 5, lambda: next(
        (w for w in game.windows() if w.title != MAIN_TITLE), None))
    print(f"help viewer: {viewer}")
    expect(viewer.title, "the help viewer has no title")
    expect(main.wid in [w.wid for w in game.windows()], "the main window went with the help")
    main.raise_()
    main.click(HELP)
    wait_for("the help viewer to be raised again", 5, lambda: viewer.wid in [
        w.wid for w in game.windows()])
    expect(len(game.windows()) == 2, f"a second press opened more: {game.windows()}")

    needs_screenshots()
    main.raise_()
    main.click(BEGIN)
    main.click(drop_label(0))
    wait_for("a piece dropped while the help is open", 5,
             lambda: near(main.grab()(cell(ROWS - 1, 0)), GREEN))
    expect(game.running(), "the program ended")


def red_pieces(picture):
    return [(row, column) for row in range(ROWS) for column in range(11)
            if near(picture(cell(row, column)), RED)]


def against_the_computer(game):
    # The title says who the computer is.
    main = game.window(MAIN_TITLE + " \N{EM DASH} Red: computer, medium")
    needs_screenshots()
    main.click(BEGIN)
    # No four of Green's in a line, nor three of Red's replies.
    columns = [0, 0, 10, 10]
    for move, column in enumerate(columns[:-1]):
        main.click(drop_label(column))
        replies = wait_for(f"the computer's reply {move + 1}", 5,
                           lambda: len(red_pieces(main.grab())) == move + 1 and red_pieces(main.grab()))
        print(f"the computer's pieces after Green's move {move + 1}: {replies}")

    main.click(drop_label(columns[-1]))
    main.click(RESTART)
    box = game.window("Restart Game", timeout=5)
    box.key("Return")
    wait_for("the Restart box to close", 5, lambda: box.wid not in [w.wid for w in game.windows()])
    time.sleep(patience(1.5))
    expect(len(red_pieces(main.grab())) == 3, "the computer moved after Restart answered OK")
    expect(game.running(), "the program ended")
    print("Restart answered OK called off the computer's move")


YELLOW = (255, 255, 0)
DARK_RED = (64, 0, 0)


def drop_label_edge(column):
    """A pixel of the frame along a drop label's left edge, halfway down."""
    return (round((360 + 480 * column) / TWIPS_PER_PIXEL) + 1,
            round((720 + 255 / 2) / TWIPS_PER_PIXEL))


def keys_only(game):
    main = game.window(MAIN_TITLE)
    needs_screenshots()
    wait_for("the main window to be painted", 5, lambda: not near(main.grab()((4, 4)), BLACK))
    main.key("F1")
    viewer = wait_for("the help viewer", 5, lambda: next(
        (w for w in game.windows() if w.title != MAIN_TITLE), None))
    viewer.key("Escape")
    wait_for("Escape to close the help viewer", 5, lambda: viewer.wid not in [
        w.wid for w in game.windows()])
    print(f"F1 opened {viewer} and Escape closed it")

    main.key("ctrl+n")
    expect(near(main.grab()(drop_label_edge(1)), DARK_RED), "a drop label is framed before any key")
    heights = {0: 0, 1: 0}
    moves = [(0, GREEN), (1, RED)] * 3 + [(0, GREEN)]
    for number, (column, colour) in enumerate(moves, 1):
        main.key(str(column + 1))
        row = ROWS - 1 - heights[column]
        heights[column] += 1
        if number < len(moves):
            wait_for(f"move {number} by key: a piece at row {row}, column {column}", 5,
                     lambda: near(main.grab()(cell(row, column)), colour))
            picture = main.grab()
            expect(near(picture(drop_label_edge(column)), YELLOW),
                   f"no cursor frame on column {column} after its key")
            expect(near(picture(drop_label_edge(1 - column)), DARK_RED),
                   f"a cursor frame left on column {1 - column}")

    box = game.window(GAME_OVER, timeout=5)
    expect_cells(main.grab(), [(row, 0, BLUE) for row in range(ROWS - 4, ROWS)],
                 "after Green's fourth piece in column 0 by key")
    box.key("Return")
    again = wait_for("the \"Play Again?\" box", 5, lambda: next(
        (w for w in game.windows() if w.title == GAME_OVER and w.wid != box.wid), None))
    again.key("n")
    status = game.wait(5)
    expect(status == 0, f"the program ended with status {status}, not 0")
    print("a whole game by keys, ended with status 0")


ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)


def icon_sizes(window):
    """The sizes of the pictures in a window's _NET_WM_ICON."""
    printed = window.display.run("xprop", "-len", str(1 << 26), "-id", window.wid, "_NET_WM_ICON",
                                 check=False).stdout
    return sorted({int(found[1]) for found in re.finditer(r"Icon \((\d+) x \1\)", printed)})


def desktop_entry_key(entry, key):
    with open(entry, encoding="utf-8") as file:
        found = re.search(rf"^{key}=(.*)$", file.read().partition("\n[Desktop Action")[0], re.M)
    return found[1].strip() if found else None


def installed(game):
    launcher = os.path.abspath(game.executable)
    prefix = os.path.dirname(os.path.dirname(launcher))
    entries = os.path.join(prefix, "share", "applications")
    entry = os.path.join(entries, next(name for name in os.listdir(entries) if name.endswith(".desktop")))
    wanted_class = desktop_entry_key(entry, "StartupWMClass")
    expect(wanted_class, f"{entry} has no StartupWMClass")
    help_file = os.path.join(os.path.dirname(os.path.realpath(launcher)), "DotruneHelp.hlp")
    with open(help_file, encoding="utf-8") as file:
        help_title = re.search(r"<title>(.*?)</title>", file.read(), re.S)[1].strip()

    main = game.window(MAIN_TITLE)
    main.click(HELP)
    viewer = wait_for("the help viewer", 5, lambda: next(
        (w for w in game.windows() if w.title != MAIN_TITLE), None))
    for window in [main, viewer]:
        klass = window.prop("WM_CLASS").partition(", ")[2]
        expect(klass.strip('"') == wanted_class,
               f"{window} has the class {window.prop('WM_CLASS')}, not {wanted_class!r} as in {entry}")
        sizes = icon_sizes(window)
        expect(tuple(sizes) == ICON_SIZES, f"{window} carries its icon at {sizes}, not {list(ICON_SIZES)}")
        print(f"{window}: class {klass}, icon at {sizes}")
    wait_for(f"the help viewer titled {help_title!r}", 5, lambda: Window(
        game.display, viewer.wid).title == help_title)
    print(f"the viewer shows {help_file}")
    game_to_the_end(game)


GTK_DARK = {"QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": "Adwaita:dark"}
NO_THEME = {"QT_QPA_PLATFORMTHEME": None, "GTK_THEME": None}
# WCAG's least contrast for text.
LEAST_TEXT_CONTRAST = 4.5
# The panel's captions in the system text colour, as (left, top, width, height) in twips: the
# labels "Turn:", "No. of Pieces" and "Connect", and "Begin" inside its bevel.
PANEL_CAPTIONS = {"lblTurn": (960, 240, 975, 375), "lblPieces": (6120, 360, 1095, 255),
                  "lblConnect": (6120, 1080, 1095, 255), "cmdBegin": (6270, 3750, 1275, 435)}
BEGIN_BACK = (255, 224, 192)


class Skipped(Exception):
    pass


def luminance(colour):
    def linear(channel):
        channel /= 255
        return channel / 12.92 if channel <= 0.04045 else ((channel + 0.055) / 1.055) ** 2.4
    red, green, blue = (linear(channel) for channel in colour)
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue


def contrast(one, other):
    lighter, darker = sorted((luminance(one), luminance(other)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


def pixels(picture, left, top, width, height):
    """The pixels of a rectangle given in twips."""
    return [picture((x, y)) for y in range(top // TWIPS_PER_PIXEL, (top + height) // TWIPS_PER_PIXEL)
            for x in range(left // TWIPS_PER_PIXEL, (left + width) // TWIPS_PER_PIXEL)]


def gtk3_theme_installed():
    qtpaths = shutil.which("qtpaths6")
    if qtpaths is None:
        return False
    plugins = subprocess.run([qtpaths, "--query", "QT_INSTALL_PLUGINS"], capture_output=True,
                             text=True).stdout.strip()
    return os.path.exists(os.path.join(plugins, "platformthemes", "libqgtk3.so"))


def painted_main_window(game):
    main = game.window(MAIN_TITLE)
    wait_for("the main window to be painted", 5, lambda: not near(main.grab()((4, 4)), BLACK))
    return main, main.grab()


def end_by_ctrl_q(game, main):
    main.key("ctrl+q")
    status = game.wait(5)
    expect(status == 0, f"Ctrl+Q ended the program with status {status}, not 0")


def dark_theme(game):
    if not gtk3_theme_installed():
        raise Skipped("Qt's GTK 3 platform theme is not installed (Debian: qt6-gtk-platformtheme)")
    needs_screenshots()
    main, plain = painted_main_window(game)
    width, height = MAIN_SIZE
    everywhere = (0, 0, width * TWIPS_PER_PIXEL, height * TWIPS_PER_PIXEL)
    standard = pixels(plain, *everywhere)
    end_by_ctrl_q(game, main)

    # GTK keeps a few bytes for good; the sanitizer's fast unwinding cuts its stacks short of the
    # names that its suppressions know them by.
    env = dict(GTK_DARK)
    if "ASAN_OPTIONS" in os.environ:
        env["ASAN_OPTIONS"] = os.environ["ASAN_OPTIONS"] + ":fast_unwind_on_malloc=0"
    themed = Game(game.display, game.executable, env=env)
    try:
        main, dark = painted_main_window(themed)
        differing = sum(1 for one, other in zip(standard, pixels(dark, *everywhere)) if one != other)
        expect(differing == 0, f"{differing} pixels of the main window differ under the dark theme")
        for name, area in PANEL_CAPTIONS.items():
            back = BEGIN_BACK if name == "cmdBegin" else WINDOW_BACK
            seen = max(contrast(pixel, back) for pixel in pixels(dark, *area))
            expect(seen >= LEAST_TEXT_CONTRAST, f"{name}'s caption stands out at {seen:.2f}:1 only")
        print(f"the main window is as without a theme, its captions at {LEAST_TEXT_CONTRAST}:1 or more")

        main.click(BEGIN)
        main.click(RESTART)
        box = themed.window("Restart Game", timeout=5)
        back = box.grab()((2, 2))
        expect(luminance(back) < luminance(WINDOW_BACK) / 4,
               f"the \"Restart Game\" box's back {back} does not follow the dark theme")
        print(f"{box} follows the dark theme: its back is {back}")
        box.key("Escape")
        wait_for("Escape to close the box", 5, lambda: box.wid not in [w.wid for w in themed.windows()])
        end_by_ctrl_q(themed, main)
    finally:
        themed.close()


def needs_screenshots():
    if shutil.which("import") is None:
        raise Failure("this test reads the screen with ImageMagick's import: "
                      "install imagemagick (scripts/setup does)")


SCENARIOS = {"startup": startup, "game": game_to_the_end, "help": help_viewer,
             "computer": against_the_computer, "keys": keys_only, "installed": installed,
             "dark_theme": dark_theme, "japanese": in_japanese}
# What a scenario's program is started with, and the changes to its environment.
ARGUMENTS = {against_the_computer: ["--computer", "red"]}
ENVIRONMENTS = {dark_theme: NO_THEME, in_japanese: {"LANG": "ja_JP.UTF-8"}}


def once_more_if_the_leak_check_crashed(run):
    """run()'s result; when it fails and the leak check crashed in one of its programs, that of
    a second run, which must then pass on its own."""
    global leak_check_crashed
    leak_check_crashed = False
    try:
        return run()
    except Failure as failure:
        if not leak_check_crashed:
            raise
        print(f"FAILED: {failure}, after LeakSanitizer's leak check crashed: once more")
        leak_check_crashed = False
        return run()


def parse(argv, scenarios, doc):
    """The scenario, the executable and the wrapper of a command line; sets the slowdown."""
    global slowdown
    wrapper = []
    if "--" in argv:
        argv, wrapper = argv[:argv.index("--")], argv[argv.index("--") + 1:]
    parser = argparse.ArgumentParser(description=doc,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--slowdown", type=float, default=slowdown)
    parser.add_argument("scenario", choices=sorted(scenarios))
    parser.add_argument("executable")
    arguments = parser.parse_args(argv[1:])
    slowdown = arguments.slowdown
    return scenarios[arguments.scenario], arguments.executable, wrapper


def ready(executable, tools=()):
    """None when the executable and the tools are there, else the exit status to end with."""
    if not os.access(executable, os.X_OK):
        print(f"skipped: the game's executable {executable} has not been built")
        return SKIPPED
    for tool in ("Xvfb", "xdotool", "xprop", "xwininfo", *tools):
        if shutil.which(tool) is None:
            print(f"{tool} is missing: run scripts/setup to install what the tests need")
            return 1
    return None


def main(argv):
    scenario, executable, wrapper = parse(argv, SCENARIOS, __doc__)
    not_ready = ready(executable, wrapper[:1])
    if not_ready is not None:
        return not_ready

    def run():
        with VirtualDisplay() as display:
            game = Game(display, executable, wrapper, env=ENVIRONMENTS.get(scenario),
                        arguments=ARGUMENTS.get(scenario, []))
            try:
                scenario(game)
            finally:
                game.close()

    try:
        once_more_if_the_leak_check_crashed(run)
    except Skipped as reason:
        print(f"skipped: {reason}")
        return SKIPPED
    except Failure as failure:
        print(f"FAILED: {failure}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

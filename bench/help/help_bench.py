#!/usr/bin/env python3
"""Times the help viewer beside the real game on an Xvfb server of its own.

    help_bench.py [--runs N] EXECUTABLE

For each run it starts the game, presses F1 and times how long the viewer takes to show the
help file beside the executable (its window mapped with the file's title), then how long Ctrl+Q
takes to end the game while the help is open; and in a second game Ctrl+Q pressed at once after
F1, while the viewer is still loading. The goals: the help shown within 0.5 s, the game ended
within 0.1 s in both cases, and the viewer's process gone with it. Prints the median and the
longest of each and exits 1 when a goal is missed.
"""

import argparse
import os
import re
import statistics
import subprocess
import sys
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "e2e"))

import dotrune_x11 as x11  # noqa: E402

SHOW_GOAL = 0.5
END_GOAL = 0.1
POLL = 0.001


def help_title(executable):
    with open(os.path.join(os.path.dirname(os.path.realpath(executable)), "DotruneHelp.hlp"),
              encoding="utf-8") as file:
        return re.search(r"<title>(.*?)</title>", file.read(), re.S)[1].strip()


def press(display, keys):
    """Sends the keys to the focused window; returns the time just before they went."""
    started = time.monotonic()
    display.run("xdotool", "key", *keys)
    return started


def ended_after(game, started):
    """How long after the start the game's process ended, waiting up to 5 s."""
    while game.running():
        if time.monotonic() - started > 5:
            raise x11.Failure("the game did not end within 5 s of Ctrl+Q")
        time.sleep(POLL)
    return time.monotonic() - started


def viewers_gone(pids):
    return x11.wait_for("the viewer's process to end", 2, lambda: not any(
        os.path.exists(f"/proc/{pid}") and open(f"/proc/{pid}/stat").read().rpartition(")")[2].split()[0] != "Z"
        for pid in pids))


def open_then_quit(display, executable, title):
    game = x11.Game(display, executable)
    try:
        main = game.window(x11.MAIN_TITLE)
        display.run("xdotool", "windowfocus", "--sync", main.wid)
        started = press(display, ["F1"])
        x11.wait_for("the help shown", 5, lambda: any(w.title == title for w in game.windows()))
        shown = time.monotonic() - started
        viewers = [pid for pid in game.processes() if pid != game.process.pid]
        display.run("xdotool", "windowfocus", "--sync", main.wid)
        ended = ended_after(game, press(display, ["ctrl+q"]))
        viewers_gone(viewers)
        return shown, ended
    finally:
        game.close()


def quit_while_loading(display, executable):
    game = x11.Game(display, executable)
    try:
        main = game.window(x11.MAIN_TITLE)
        display.run("xdotool", "windowfocus", "--sync", main.wid)
        press(display, ["F1"])
        ended = ended_after(game, press(display, ["ctrl+q"]))
        return ended
    finally:
        game.close()


def report(name, times, goal):
    print(f"{name}: median {statistics.median(times) * 1000:.0f} ms, longest {max(times) * 1000:.0f} ms "
          f"(goal {goal * 1000:.0f} ms)")
    return max(times) <= goal


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--runs", type=int, default=10)
    parser.add_argument("executable")
    arguments = parser.parse_args(argv[1:])
    not_ready = x11.ready(arguments.executable)
    if not_ready is not None:
        return not_ready
    title = help_title(arguments.executable)
    shown, ended, loading = [], [], []
    try:
        with x11.VirtualDisplay() as display:
            for _ in range(arguments.runs):
                show, end = open_then_quit(display, arguments.executable, title)
                shown.append(show)
                ended.append(end)
                loading.append(quit_while_loading(display, arguments.executable))
    except (x11.Failure, subprocess.SubprocessError) as failure:
        print(f"FAILED: {failure}")
        return 1
    met = [report("F1 to the help shown", shown, SHOW_GOAL),
           report("Ctrl+Q to the end, the help open", ended, END_GOAL),
           report("Ctrl+Q to the end, the help loading", loading, END_GOAL)]
    return 0 if all(met) else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))

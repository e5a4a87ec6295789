#!/usr/bin/env python3
"""How long the game takes to end when it is closed while the hardest level thinks, on a starved
machine.

    close_bench.py [--runs N] [--cpu C] [--niceness N] BUILD_DIR

Pins the game (at the given niceness, 0 unless told) to one processor beside two busy processes
at nice 19, starts it with the computer
playing Green at the hardest level on a virtual X server of its own, presses Begin, and as soon as
the computer's thread is seen thinking, presses Ctrl+Q. Measures from the moment the key is
pressed to the end of the process, and prints the median and the longest against the goal: at
most 100 ms. Exits 1 when the goal is missed, 2 when a run fails.

The key goes through xdotool's library over a connection opened beforehand: started as a
program, xdotool would spend some 25 ms (on a loaded machine over 100 ms) loading, connecting
and reading the keyboard map before it pressed anything, which is no part of the game's close.
"""

import argparse
import ctypes
import os
import statistics
import subprocess
import sys
import tempfile
import time

from computer_memory import BEGIN, xdotool
from startup_bench import Xvfb

GOAL_MS = 100
BUSY_NICENESS = 19
POLL = 0.002
BEGIN_TRIES = 20
QUIT_KEYS = b"ctrl+q"
# xdotool's library names the window that has the focus so; its keys then go through XTEST.
FOCUSED_WINDOW = 0


class Keyboard:
    """Presses and releases keys on an X display through xdotool's library, as xdotool does."""

    def __init__(self, display):
        self.library = ctypes.CDLL("libxdo.so.3")
        self.library.xdo_new.restype = ctypes.c_void_p
        self.library.xdo_new.argtypes = [ctypes.c_char_p]
        for name in ("xdo_send_keysequence_window_down", "xdo_send_keysequence_window_up"):
            getattr(self.library, name).argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_char_p, ctypes.c_uint]
        self.library.xdo_free.argtypes = [ctypes.c_void_p]
        self.xdo = self.library.xdo_new(display.encode())
        if not self.xdo:
            sys.exit(f"close_bench: no connection to the display {display}")

    def press(self, window, keys):
        self.library.xdo_send_keysequence_window_down(self.xdo, window, keys, 0)

    def release(self, keys):
        # To whichever window has the focus: the one that took the press may be gone.
        self.library.xdo_send_keysequence_window_up(self.xdo, FOCUSED_WINDOW, keys, 0)

    def close(self):
        self.library.xdo_free(self.xdo)


def thread_times(pid):
    """The processor time of each of the program's threads but its first, in clock ticks."""
    times = {}
    for task in os.listdir(f"/proc/{pid}/task"):
        if task == str(pid):
            continue
        try:
            with open(f"/proc/{pid}/task/{task}/stat") as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        times[task] = int(fields[11]) + int(fields[12])
    return times


def wait_for_thinking(pid, before, deadline):
    """Returns once a thread other than the first has used processor time since the last look,
    or since before for a thread that was not there."""
    while time.monotonic() < deadline:
        time.sleep(POLL)
        now = thread_times(pid)
        if any(now[task] > before.get(task, 0) for task in now):
            return True
        before = now
    return False


def one_run(game, cpu, niceness, env, keyboard):
    busy = [subprocess.Popen(["taskset", "-c", str(cpu), "nice", "-n", str(BUSY_NICENESS),
                              "sh", "-c", "while :; do :; done"]) for _ in range(2)]
    process = subprocess.Popen(["taskset", "-c", str(cpu), "nice", "-n", str(niceness), game, "--computer", "green", "--level", "hard"],
                               env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        deadline = time.monotonic() + 20
        window = []
        while not window:
            if time.monotonic() > deadline:
                sys.exit("close_bench: the main window did not come up")
            time.sleep(0.05)
            window = xdotool(env, "search", "--all", "--onlyvisible", "--pid", str(process.pid), "--name", r"^Dotrune 2\.0")
        # A window just mapped may not take a click yet: Begin is pressed until the computer
        # thinks about its first move.
        for _ in range(BEGIN_TRIES):
            before = thread_times(process.pid)
            xdotool(env, "mousemove", "--window", window[0], *map(str, BEGIN), "click", "1")
            if wait_for_thinking(process.pid, before, time.monotonic() + 0.5):
                break
        else:
            sys.exit("close_bench: the computer never thought")
        sent = time.monotonic()
        keyboard.press(int(window[0]), QUIT_KEYS)
        process.wait(timeout=30)
        ended = time.monotonic()
        keyboard.release(QUIT_KEYS)
        return (ended - sent) * 1000
    finally:
        for worker in busy:
            worker.kill()
            worker.wait()
        if process.poll() is None:
            process.kill()
            process.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build_dir")
    parser.add_argument("--runs", type=int, default=10)
    parser.add_argument("--cpu", type=int, default=0)
    parser.add_argument("--niceness", type=int, default=0, help="the game's own niceness")
    args = parser.parse_args()
    game = os.path.join(args.build_dir, "bin", "dotrune")

    with tempfile.TemporaryDirectory() as runtime, Xvfb() as server:
        os.chmod(runtime, 0o700)
        env = dict(os.environ, DISPLAY=server.display, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=runtime)
        keyboard = Keyboard(server.display)
        try:
            times = [one_run(game, args.cpu, args.niceness, env, keyboard) for _ in range(args.runs)]
        finally:
            keyboard.close()

    longest = max(times)
    print(f"closed by Ctrl+Q while Hard thinks, at nice {args.niceness} on processor {args.cpu} beside two "
          f"busy processes at nice {BUSY_NICENESS}: median {statistics.median(times):.1f} ms, longest {longest:.1f} ms "
          f"over {args.runs} runs   goal <= {GOAL_MS} ms   {'met' if longest <= GOAL_MS else 'MISSED'}")
    return 0 if longest <= GOAL_MS else 1


if __name__ == "__main__":
    sys.exit(main())

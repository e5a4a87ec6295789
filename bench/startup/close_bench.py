#!/usr/bin/env python3
"""How long the game takes to end when it is closed while the hardest level thinks, on a starved
machine.

    close_bench.py [--runs N] [--cpu C] [--niceness N] BUILD_DIR

Pins the game (at the given niceness, 0 unless told) to one processor beside two busy processes
at nice 19, starts it with the computer
playing Green at the hardest level on a virtual X server of its own, presses Begin, and as soon as
the computer's thread is seen thinking, presses Ctrl+Q. Measures from the moment xdotool is
started to send the key to the end of the process, and prints the median and the longest against the goal: at most
100 ms. Exits 1 when the goal is missed, 2 when a run fails.
"""

import argparse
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


def one_run(game, cpu, niceness, env):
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
            window = xdotool(env, "search", "--all", "--onlyvisible", "--pid", str(process.pid), "--name", "^Dotrune 2.0$")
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
        # xdotool may fail to let go of a window that has gone meanwhile.
        subprocess.run(["xdotool", "key", "--window", window[0], "ctrl+q"], env=env, capture_output=True)
        process.wait(timeout=30)
        return (time.monotonic() - sent) * 1000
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
        times = [one_run(game, args.cpu, args.niceness, env) for _ in range(args.runs)]

    longest = max(times)
    print(f"closed by Ctrl+Q while Hard thinks, at nice {args.niceness} on processor {args.cpu} beside two "
          f"busy processes at nice {BUSY_NICENESS}: median {statistics.median(times):.1f} ms, longest {longest:.1f} ms "
          f"over {args.runs} runs   goal <= {GOAL_MS} ms   {'met' if longest <= GOAL_MS else 'MISSED'}")
    return 0 if longest <= GOAL_MS else 1


if __name__ == "__main__":
    sys.exit(main())

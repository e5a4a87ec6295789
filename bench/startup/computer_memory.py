#!/usr/bin/env python3
"""Peak memory of the game against the computer, beside the floor of a bare Qt window.

    computer_memory.py [--runs N] [--moves M] BUILD_DIR

Starts the game with the computer playing Green at the hardest level, presses Begin, and plays
M moves for Red, each answered by the computer, on a virtual X server of its own; then reads the
peak resident set (VmHWM). The bare window's peak comes from the same watcher as the start-up
benchmark's. Prints both medians and their ratio against the goal: at most 1.5 times the bare
window's. Exits 1 when the goal is missed, 2 when a run fails.
"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

from startup_bench import Xvfb, run

GOAL = 1.5
TWIPS_PER_PIXEL = 15


def centre(left, top, width, height):
    return (round((left + width / 2) / TWIPS_PER_PIXEL), round((top + height / 2) / TWIPS_PER_PIXEL))


BEGIN = centre(6240, 3720, 1335, 495)


def drop(column):
    return centre(360 + 480 * column, 720, 495, 255)


def xdotool(env, *args):
    return subprocess.run(["xdotool", *args], env=env, capture_output=True, text=True).stdout.split()


def status_of(pid, field):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith(field + ":"):
                return int(line.split()[1])
    raise RuntimeError(f"no {field}")


def game_run(game, moves, env):
    process = subprocess.Popen([game, "--computer", "green", "--level", "hard"], env=env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        # The main window comes after the splash's 2.5 s; a window of that title exists, hidden,
        # before then.
        time.sleep(3)
        deadline = time.monotonic() + 10
        window = []
        while not window:
            if time.monotonic() > deadline:
                sys.exit("computer_memory: the main window did not come up")
            time.sleep(0.05)
            window = xdotool(env, "search", "--onlyvisible", "--pid", str(process.pid), "--name", "Dotrune 2.0")
        click = lambda point: xdotool(env, "mousemove", "--window", window[0], *map(str, point), "click", "1")
        # A window just mapped may not take a click yet.
        time.sleep(0.5)
        click(BEGIN)
        # Each of the computer's moves takes its pause and its search; Red plays along row 7.
        for move in range(moves):
            time.sleep(1.2)
            click(drop(move % 11))
        time.sleep(1.2)
        # The computer thinks on a thread of its own, which is there once it has been to move.
        if status_of(process.pid, "Threads") < 4:
            sys.exit("computer_memory: the computer never came to move")
        return status_of(process.pid, "VmHWM")
    finally:
        process.kill()
        process.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build_dir")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--moves", type=int, default=6)
    args = parser.parse_args()
    watch = os.path.join(args.build_dir, "bench", "dotrune_mapwatch")
    bare = os.path.join(args.build_dir, "bench", "dotrune_bare_window")
    game = os.path.join(args.build_dir, "bin", "dotrune")

    with tempfile.TemporaryDirectory() as runtime, Xvfb() as server:
        os.chmod(runtime, 0o700)
        env = dict(os.environ, DISPLAY=server.display, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=runtime)
        bare_mib = [run(watch, bare, 1, 200, env)["hwm"] / 1024 for _ in range(args.runs)]
        game_mib = [game_run(game, args.moves, env) / 1024 for _ in range(args.runs)]

    ratio = statistics.median(game_mib) / statistics.median(bare_mib)
    print(f"bare window peak RSS            median {statistics.median(bare_mib):6.1f} MiB")
    print(f"against the computer, peak RSS  median {statistics.median(game_mib):6.1f} MiB "
          f"after {args.moves} of its moves at the hardest level")
    print(f"computer / bare memory          {ratio:.3f}   goal <= {GOAL}   {'met' if ratio <= GOAL else 'MISSED'}")
    return 0 if ratio <= GOAL else 1


if __name__ == "__main__":
    sys.exit(main())

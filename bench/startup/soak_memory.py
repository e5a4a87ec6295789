#!/usr/bin/env python3
"""Resident memory of the soak's long run against the computer: how much it grows after the first
games.

    soak_memory.py [--events N] BUILD_DIR

Runs the soak test (tst_soak, on the offscreen platform) for N events, a million unless told,
some 10,000 games against the computer, and reads its resident set (VmRSS) every tenth of a
second. Prints the resident set once the first games are over (after the first WARM_UP seconds),
its largest afterwards, their difference, and the games played against the computer, against the
goal: less than 1 MiB of growth over 10,000 games. Exits 1 when the goal is missed, 2 when the
run fails.
"""

import argparse
import os
import re
import subprocess
import sys
import time

GOAL_KIB = 1024
GOAL_GAMES = 10000
WARM_UP = 2.0
SAMPLE = 0.1


def resident_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        return int(re.search(r"^VmRSS:\s+(\d+) kB", status.read(), re.M)[1])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build_dir")
    parser.add_argument("--events", type=int, default=1000000)
    args = parser.parse_args()
    soak = os.path.join(args.build_dir, "bin", "tst_soak")
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", DOTRUNE_SOAK_EVENTS=str(args.events),
               QTEST_FUNCTION_TIMEOUT=str(24 * 3600 * 1000))
    process = subprocess.Popen([soak], env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    started = time.monotonic()
    warm = None
    largest = 0
    try:
        while process.poll() is None:
            time.sleep(SAMPLE)
            try:
                rss = resident_kib(process.pid)
            except (OSError, TypeError):
                break
            if time.monotonic() - started >= WARM_UP:
                warm = rss if warm is None else warm
                largest = max(largest, rss)
    finally:
        output = process.communicate()[0]
    games = re.search(r"(\d+) games against the computer", output)
    if process.returncode != 0 or warm is None or not games:
        print(output[-2000:])
        sys.exit("soak_memory: the soak failed or ended too soon")
    games = int(games[1])
    growth = largest - warm
    per_goal = growth * GOAL_GAMES / max(games, 1)
    print(f"soak of {args.events} events, {games} games against the computer: resident "
          f"{warm / 1024:.1f} MiB after {WARM_UP:.0f} s, at most {largest / 1024:.1f} MiB afterwards, "
          f"growth {growth} KiB ({per_goal:.0f} KiB for {GOAL_GAMES} games)   goal < {GOAL_KIB} KiB   "
          f"{'met' if per_goal < GOAL_KIB else 'MISSED'}")
    return 0 if per_goal < GOAL_KIB else 1


if __name__ == "__main__":
    sys.exit(main())

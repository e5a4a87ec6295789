#!/usr/bin/env python3
"""Start-up of the game against the floor of a bare Qt window, on a virtual X server of its own.

    startup_bench.py [--runs N] [--settle MS] [--locale LOCALE] BUILD_DIR

Starts the game (BUILD_DIR/bin/dotrune) and the bare window (BUILD_DIR/bench/dotrune_bare_window)
N times each, interleaved, under dotrune_mapwatch, after one unmeasured warm-up run of each. For
each run it takes the time from the fork to the first top-level MapNotify (the splash, or the bare
window) with the processor time used by then, and the peak resident set (VmHWM) once the last window is up: for the game its main
window, for the bare program its one window, each SETTLE ms after the map. It prints the medians,
their ratios and the goals: the splash mapped within 1.25 times the bare window's time, and peak
memory within 1.15 times the bare window's. Exits 1 when a goal is missed, 2 when a run fails.
With --locale both run in that locale alone (LANG=LOCALE, no LANGUAGE, LC_ALL or LC_MESSAGES), as
a player of that language starts them: the game then loads its catalogue and, for Japanese, its
font.
"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

TIME_GOAL = 1.25
MEMORY_GOAL = 1.15
SCREEN = "1280x1024x24"


class Xvfb:
    """An Xvfb server on the first free display number, with no TCP listener."""

    def __enter__(self):
        read, write = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", SCREEN, "-nolisten", "tcp"],
            pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as reported:
            number = reported.readline().strip()
        if not number:
            self.process.kill()
            sys.exit("startup_bench: Xvfb did not report a display")
        self.display = f":{number}"
        return self

    def __exit__(self, *_):
        self.process.terminate()
        self.process.wait()


def run(watch, program, maps, settle, env):
    result = subprocess.run([watch, "-n", str(maps), "-s", str(settle), "--", program],
                            env=env, capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit(f"startup_bench: {os.path.basename(program)} failed:\n{result.stderr}")
    fields = dict(item.split("=", 1) for item in result.stdout.split())
    return {"maps": [float(t) for t in fields["map_ms"].split(",")],
            "map_cpu": [float(t) for t in fields["map_cpu_ms"].split(",")],
            "hwm": int(fields["hwm_kb"])}


def describe(values, unit):
    return (f"median {statistics.median(values):8.1f} {unit}   "
            f"min {min(values):8.1f}   max {max(values):8.1f}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build_dir")
    parser.add_argument("--runs", type=int, default=20)
    parser.add_argument("--settle", type=int, default=200, help="ms after the last map")
    parser.add_argument("--locale", help="LANG for both programs, e.g. ja_JP.UTF-8; else the caller's")
    args = parser.parse_args()

    watch = os.path.join(args.build_dir, "bench", "dotrune_mapwatch")
    bare = os.path.join(args.build_dir, "bench", "dotrune_bare_window")
    game = os.path.join(args.build_dir, "bin", "dotrune")
    for path in (watch, bare, game):
        if not os.access(path, os.X_OK):
            sys.exit(f"startup_bench: {path} is missing; build with -DDOTRUNE_BENCHMARKS=ON")

    with tempfile.TemporaryDirectory() as runtime, Xvfb() as server:
        os.chmod(runtime, 0o700)
        env = dict(os.environ, DISPLAY=server.display, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=runtime)
        if args.locale:
            for name in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
                env.pop(name, None)
            env["LANG"] = args.locale
        # The splash, then the main window.
        programs = {"bare": (bare, 1), "dotrune": (game, 2)}
        samples = {name: [] for name in programs}
        for name, (program, maps) in programs.items():
            run(watch, program, maps, args.settle, env)
        for i in range(args.runs):
            order = list(programs) if i % 2 == 0 else list(reversed(programs))
            for name in order:
                program, maps = programs[name]
                samples[name].append(run(watch, program, maps, args.settle, env))
            time.sleep(0.05)

    bare_map = [s["maps"][0] for s in samples["bare"]]
    splash_map = [s["maps"][0] for s in samples["dotrune"]]
    main_map = [s["maps"][1] for s in samples["dotrune"]]
    bare_cpu = [s["map_cpu"][0] for s in samples["bare"]]
    splash_cpu = [s["map_cpu"][0] for s in samples["dotrune"]]
    bare_hwm = [s["hwm"] / 1024 for s in samples["bare"]]
    game_hwm = [s["hwm"] / 1024 for s in samples["dotrune"]]

    print(f"{args.runs} runs each, interleaved, in the locale {env.get('LANG', 'C')}; "
          f"peak memory read {args.settle} ms after the last map")
    print(f"bare window mapped      {describe(bare_map, 'ms')}")
    print(f"dotrune splash mapped   {describe(splash_map, 'ms')}")
    print(f"dotrune main mapped     {describe(main_map, 'ms')}")
    print(f"bare window CPU to map  {describe(bare_cpu, 'ms')}")
    print(f"dotrune CPU to splash   {describe(splash_cpu, 'ms')}")
    print(f"bare window peak RSS    {describe(bare_hwm, 'MiB')}")
    print(f"dotrune peak RSS        {describe(game_hwm, 'MiB')}")

    time_ratio = statistics.median(splash_map) / statistics.median(bare_map)
    cpu_ratio = statistics.median(splash_cpu) / statistics.median(bare_cpu)
    memory_ratio = statistics.median(game_hwm) / statistics.median(bare_hwm)
    time_ok = time_ratio <= TIME_GOAL
    memory_ok = memory_ratio <= MEMORY_GOAL
    print(f"splash / bare map time  {time_ratio:.3f}   goal <= {TIME_GOAL}   {'met' if time_ok else 'MISSED'}")
    print(f"splash / bare CPU time  {cpu_ratio:.3f}")
    print(f"dotrune / bare memory   {memory_ratio:.3f}   goal <= {MEMORY_GOAL}   {'met' if memory_ok else 'MISSED'}")
    return 0 if time_ok and memory_ok else 1


if __name__ == "__main__":
    sys.exit(main())

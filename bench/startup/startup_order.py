#!/usr/bin/env python3
"""Writes the linker script that gathers the functions a start runs at the front of the program.

    startup_order.py BUILD_DIR > app/startup_order.ld

Runs BUILD_DIR/bin/dotrune under valgrind's callgrind on a virtual X server of its own until its
main window has been up for a second (through BUILD_DIR/bench/dotrune_mapwatch), once in the C
locale and once in German, and prints a linker script that places every function of the program
that ran in either into one output section before the rest of its code. The kernel maps a program's code in blocks of 64 KiB around each page that
is read, so a start whose functions lie scattered over the whole program brings all of it into
memory; gathered, they take a third of it. A function missing from the script still works, it
only lies elsewhere: run this again when the start-up's code has changed much.
"""

import os
import re
import subprocess
import sys
import tempfile

SCREEN = "1280x1024x24"
# Under callgrind the main window comes some ten times later than without it.
TIMEOUT_MS = 120000
SETTLE_MS = 1000
# Callgrind writes its profile as the program ends, which takes it a while.
END_MS = 60000
# The C locale's start, and a translated one's, which reads its catalogues as well.
LOCALES = ({"LANGUAGE": "C", "LC_ALL": "C"}, {"LANGUAGE": "de", "LC_ALL": "de_DE.UTF-8"})
# A constructor or destructor that callgrind names by its complete-object symbol lies in the
# section of its base-object symbol, which the compiler aliases to it: plain, with template
# arguments, or inheriting.
ALIASES = (("C1E", "C2E"), ("C1I", "C2I"), ("CI1", "CI2"), ("D1E", "D2E"))
# Valgrind knows code outside a program's .text section, as the gathered functions are, by no
# object's name.
UNKNOWN_OBJECT = "???"


def functions_run(profile, program):
    """The mangled names of the program's own functions that have a cost in the profile."""
    objects, names, ran = {}, {}, set()
    current = None
    for line in profile:
        match = re.match(r"(c?ob|c?fn)=\((\d+)\)(?: (.*))?$", line.rstrip("\n"))
        if not match:
            continue
        kind, number, name = match.groups()
        table = objects if kind.endswith("ob") else names
        if name:
            table[number] = name
        if kind == "ob":
            current = objects[number]
        elif kind == "fn" and current in (program, UNKNOWN_OBJECT):
            # A recursive call's cycle is told apart by a mark after the name.
            ran.add(re.sub(r"'\d+$", "", names[number]))
    return ran


def profile_start(watch, program, display, work, locale):
    """The functions of the program that one start under callgrind ran."""
    runtime = tempfile.mkdtemp(dir=work)
    profiles = tempfile.mkdtemp(dir=work)
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=runtime, **locale)
    # One profile a process: a process that the program forks writes its own as it ends.
    subprocess.run([watch, "-n", "2", "-s", str(SETTLE_MS), "-t", str(TIMEOUT_MS), "-e", str(END_MS), "--",
                    "valgrind", "--tool=callgrind", "--demangle=no",
                    f"--callgrind-out-file={profiles}/callgrind.%p", program],
                   env=env, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    ran = set()
    for name in os.listdir(profiles):
        with open(os.path.join(profiles, name)) as lines:
            ran |= functions_run(lines, program)
    return ran


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__.strip().splitlines()[2].strip())
    build = sys.argv[1]
    program = os.path.realpath(os.path.join(build, "bin", "dotrune"))
    watch = os.path.join(build, "bench", "dotrune_mapwatch")
    ran = set()
    with tempfile.TemporaryDirectory() as work:
        read, write = os.pipe()
        server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", SCREEN, "-nolisten", "tcp"],
                                  pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as reported:
            display = ":" + reported.readline().strip()
        try:
            for locale in LOCALES:
                ran |= profile_start(watch, program, display, work, locale)
        finally:
            server.terminate()
            server.wait()
    sections = set()
    for name in ran:
        if not name.startswith("_Z"):
            continue
        sections.add(name)
        for complete, base in ALIASES:
            sections.add(name.replace(complete, base, 1))
    print("/* The program's functions that a start runs, made by bench/startup/startup_order.py. */")
    print("SECTIONS {")
    print("    .text.started : {")
    for name in sorted(sections):
        print(f"        *(.text.{name})")
    print("    }")
    print("} INSERT BEFORE .text;")
    return 0


if __name__ == "__main__":
    sys.exit(main())

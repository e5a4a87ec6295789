#!/usr/bin/env python3
"""Runs the real game in environments that differ from a developer's desktop, on a virtual X
server of its own, and checks that it starts, plays and ends cleanly in each.

    hostile.py [--slowdown FACTOR] SCENARIO EXECUTABLE

The executable's folder must hold the help file. Each scenario but the scaled one ends with a
short game won by Green and No at "Play Again?", which must end the program with status 0.

unicode_folder    a copy of the program in a folder whose path has spaces and letters outside
                  ASCII, in the C locale; "?" shows the help file beside the copy
latin1_folder     a copy of the program in a folder named caf\xE9, a name in Latin-1 that is no
                  UTF-8, in the C locale; "?" shows the help file beside the copy
folder_unknown    the copy in caf\xE9 in the C locale again, with /proc/self/exe unreadable, so the
                  program's folder cannot be found (run as root, in a mount namespace of its own),
                  and a decoy help file in the working folder: "?" says the help file cannot be
                  found rather than show the decoy
symlink           started through a symbolic link in another folder, which is also the working
                  folder, with a decoy help file there: "?" shows the one beside the executable
path              started by its bare name from a PATH folder that holds a link and a decoy
help_missing      no help file: "?" names the file and says it does not exist
help_fifo         the help file a named pipe with no writer: the viewer says so and does not hang
help_directory    the help file a folder
help_unreadable   the help file without any permission, the program run as an unprivileged user
                  when the test runs as root (root reads any file)
help_empty        an empty help file
help_huge         a 200 MB help file: refused without reading it, the memory high-water mark
                  under twice that of a run with the real help file
help_nested       tables nested 4,000 deep, which crashed the game: the viewer refuses them, in a
                  process of its own that ends with the game, as in each help_ scenario below
help_picture_fifo a picture that is a named pipe with no writer, which hung the game for good
help_picture_zeros a picture that is a link to /dev/zero, which swelled the game without limit
help_hashes       a million '#', which kept the game busy for 40 s: no HTML, so not shown
help_once         the real help asked for twice: one viewer, raised again; Escape gives the
                  keyboard back to the game's window; Ctrl+Q with the help open ends the game and
                  its viewer with status 0
help_viewer_killed the viewer's process killed: the game plays on, and the help opens again
readonly_folder   the program's folder read-only to the program, which leaves it as it was
no_home           neither HOME nor XDG_RUNTIME_DIR set
scaled            QT_SCALE_FACTOR=2: the main window twice its size and the game plays at the
                  scaled places
fonts             a private font configuration with neither Times New Roman nor Liberation:
                  the game plays, and its captions fall back to the configuration's serif

These end with status 1 and one line on stderr that says why, never by a signal:

no_display        DISPLAY names a display that no server holds; the line names it
display_refused   the server refuses the program, which has no key to its authorization
few_descriptors   ulimit -n 8: too few file descriptors, said before any window opens
little_memory     address-space limits (prlimit --as) from the least the program starts with
                  to just under what a game needs: too little memory, said before any window
                  opens; then, at the usual and at twice the screen's density, a game against
                  the computer whose limit is lowered, once its window is up, to leave 4 or
                  32 MiB: the computer plays, or the program says it is out of memory
display_lost      the X server ends during the game: status 1 with Qt's message about it
"""

import os
import re
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import threading

# The driver beside this script is imported from the source tree, which a test leaves as it was.
sys.dont_write_bytecode = True

import dotrune_x11 as x11  # noqa: E402
from dotrune_x11 import Failure, Game, VirtualDisplay, expect, wait_for  # noqa: E402

HELP_NAME = "DotruneHelp.hlp"
PROGRAM_FOLDER = "Dotrune Spiel ÄÖü 游戏"
# The bytes b"caf\xE9", as Python names them among the file names it reads.
LATIN1_FOLDER = os.fsdecode(b"caf\xe9")
DECOY_TITLE = "Not the game's help"
HUGE_SIZE = 200 << 20
# The most descriptors a shell hands the program in the few_descriptors scenario.
FEW_DESCRIPTORS = 8
UNPRIVILEGED = ("nobody", "nogroup")


class Setting:
    """What a scenario prepares in a scratch folder of its own: the program's copy, and how the
    game is started from it."""

    def __init__(self, build_executable):
        self.scratch = tempfile.mkdtemp(prefix="dotrune-hostile-")
        os.chmod(self.scratch, 0o755)
        self.build_executable = os.path.abspath(build_executable)
        self.real_help = os.path.join(os.path.dirname(self.build_executable), HELP_NAME)
        expect(os.path.isfile(self.real_help), f"no help file beside {self.build_executable}")
        self.wrapper = []
        self.env = {}
        self.cwd = None

    def install(self, folder_name="program", with_help=True):
        """A copy of the program, and of its help file unless told not to; returns the copy."""
        folder = os.path.join(self.scratch, folder_name)
        os.makedirs(folder, mode=0o755)
        executable = os.path.join(folder, os.path.basename(self.build_executable))
        shutil.copy2(self.build_executable, executable)
        if with_help:
            shutil.copy2(self.real_help, os.path.join(folder, HELP_NAME))
        return executable

    def decoy(self, folder_name):
        """A folder with a help file of another title, for a program that looks in the wrong
        place to find."""
        folder = os.path.join(self.scratch, folder_name)
        os.makedirs(folder, mode=0o755)
        with open(os.path.join(folder, HELP_NAME), "w", encoding="utf-8") as decoy:
            decoy.write(f"<html><head><title>{DECOY_TITLE}</title></head>"
                        "<body><h1>Decoy</h1></body></html>\n")
        return folder

    def unprivileged(self):
        """Run the program as an unprivileged user when the test runs as root, so that file
        permissions hold for it; as the test's own user otherwise."""
        if os.geteuid() != 0:
            return
        user, group = UNPRIVILEGED
        folder = self.scratch
        while folder != os.path.dirname(folder):
            folder = os.path.dirname(folder)
            expect(os.stat(folder).st_mode & stat.S_IXOTH,
                   f"{user} cannot reach the scratch folder {self.scratch} through {folder}: "
                   "point TMPDIR at a folder every user can enter")
        self.wrapper = ["setpriv", f"--reuid={user}", f"--regid={group}", "--clear-groups", "--"]
        runtime = os.path.join(self.scratch, "runtime")
        os.mkdir(runtime, 0o700)
        shutil.chown(runtime, user, group)
        self.env.update(HOME=runtime, XDG_RUNTIME_DIR=runtime)
        # The sanitizers read their suppressions as the program's user.
        options = os.environ.get("LSAN_OPTIONS", "")
        found = re.search(r"suppressions=([^:]+)", options)
        if found and os.path.isfile(found[1]):
            readable = os.path.join(self.scratch, "lsan.supp")
            shutil.copyfile(found[1], readable)
            os.chmod(readable, 0o644)
            self.env["LSAN_OPTIONS"] = options.replace(found[0], "suppressions=" + readable)

    def start(self, display, executable, scale=1):
        return Game(display, executable, self.wrapper, self.env, self.cwd, scale)

    def cleanup(self):
        for folder, folders, _ in os.walk(self.scratch):
            for name in folders:
                os.chmod(os.path.join(folder, name), 0o755)
        shutil.rmtree(self.scratch, ignore_errors=True)


def title_and_heading(help_file):
    with open(help_file, encoding="utf-8") as file:
        text = file.read()
    return (re.search(r"<title>(.*?)</title>", text, re.S)[1].strip(),
            re.search(r"<h1>(?:<a [^>]*></a>)?(.*?)</h1>", text, re.S)[1].strip())


def open_help(game):
    main = game.window(x11.MAIN_TITLE)
    main.click(x11.HELP)
    viewer = wait_for("the help viewer", 5, lambda: next(
        (w for w in game.windows() if w.title not in (x11.MAIN_TITLE, x11.GAME_OVER)), None))
    print(f"help viewer: {viewer}")
    return viewer


def shown_text(game, viewer):
    """The text the viewer shows, selected in it and read back from the X selection."""
    def selected():
        viewer.key("ctrl+a")
        done = game.display.run("xclip", "-o", "-selection", "primary", check=False)
        return done.stdout if done.returncode == 0 and done.stdout.strip() else None
    return wait_for("the help viewer's text", 5, selected)


def expect_real_help(game, setting):
    viewer = open_help(game)
    wanted, heading = title_and_heading(setting.real_help)
    wait_for(f"the help viewer titled {wanted!r}", 5,
             lambda: viewer.display.run("xprop", "-id", viewer.wid, "WM_NAME",
                                        check=False).stdout.strip().endswith(f'"{wanted}"'))
    text = shown_text(game, viewer)
    expect(DECOY_TITLE not in text, "the viewer shows the decoy help file")
    expect(heading in text, f"the help text lacks its heading {heading!r}: {text[:200]!r}")
    print(f"the viewer shows {wanted!r}")


def expect_problem(game, help_file, reason):
    """The viewer names the help file and says what is wrong with it; the game goes on."""
    text = " ".join(shown_text(game, open_help(game)).split())
    print(f"the viewer says: {text!r}")
    expect(help_file in text, f"the viewer does not name {help_file}: {text!r}")
    expect(reason in text, f"the viewer does not say the file {reason}: {text!r}")
    expect(game.running(), "the program ended")


def high_water_mark(game):
    """The most memory the program has had resident so far, in kB."""
    with open(f"/proc/{game.process.pid}/status", encoding="ascii") as status:
        return int(re.search(r"^VmHWM:\s+(\d+) kB", status.read(), re.M)[1])


def play(display, setting, executable, before_game=None, scale=1):
    """A short game to its end; returns the program, ended, with what it printed."""
    game = setting.start(display, executable, scale)
    try:
        if before_game:
            before_game(game)
        x11.game_to_the_end(game)
    finally:
        game.close()
    return game


def unicode_folder(display, setting):
    # Nor does the locale say how the folder's name is encoded.
    setting.env.update(LANG=None, LC_CTYPE=None, LC_ALL="C")
    executable = setting.install(PROGRAM_FOLDER)
    play(display, setting, executable, lambda game: expect_real_help(game, setting))


def latin1_folder(display, setting):
    setting.env.update(LANG=None, LC_CTYPE=None, LC_ALL="C")
    executable = setting.install(LATIN1_FOLDER)
    play(display, setting, executable, lambda game: expect_real_help(game, setting))


# In a mount namespace of the program's own, its /proc/PID is replaced by a folder of links to
# every entry of the real one but exe; the shell keeps its PID through the exec, so the links are
# the program's own entries, and whatever else reads them (the sanitizers do) still can.
HIDE_EXE = """
real=$1
shift
mount --bind /proc/$$ "$real"
mount -t tmpfs -o mode=0555 none /proc/$$
for entry in "$real"/*; do
    [ "${entry##*/}" = exe ] || ln -s "$entry" "/proc/$$/${entry##*/}"
done
exec "$@"
"""


def can_mount(setting):
    probe = os.path.join(setting.scratch, "probe")
    os.mkdir(probe)
    done = subprocess.run(["unshare", "--mount", "--propagation", "private", "--",
                           "mount", "-t", "tmpfs", "none", probe], capture_output=True, timeout=10)
    os.rmdir(probe)
    return done.returncode == 0


def folder_unknown(display, setting):
    if os.geteuid() != 0 or shutil.which("unshare") is None or not can_mount(setting):
        print("skipped: hiding /proc/self/exe needs root, unshare and leave to mount in a mount "
              "namespace (a container may withhold it)")
        sys.exit(x11.SKIPPED)
    setting.env.update(LANG=None, LC_CTYPE=None, LC_ALL="C")
    executable = setting.install(LATIN1_FOLDER)
    setting.cwd = setting.decoy("working folder")
    real = os.path.join(setting.scratch, "real proc")
    os.mkdir(real)
    setting.wrapper = ["unshare", "--mount", "--propagation", "private", "--", "sh", "-c", HIDE_EXE, "sh", real]
    play(display, setting, executable,
         lambda game: expect_problem(game, HELP_NAME, "cannot be found: the program's own folder is not known"))


def symlink(display, setting):
    executable = setting.install()
    folder = setting.decoy("elsewhere")
    link = os.path.join(folder, os.path.basename(executable))
    os.symlink(executable, link)
    setting.cwd = folder
    play(display, setting, link, lambda game: expect_real_help(game, setting))


def path(display, setting):
    executable = setting.install()
    folder = setting.decoy("on the path")
    os.symlink(executable, os.path.join(folder, os.path.basename(executable)))
    setting.env["PATH"] = os.pathsep.join([folder, os.environ.get("PATH", os.defpath)])
    setting.cwd = setting.scratch
    play(display, setting, os.path.basename(executable),
         lambda game: expect_real_help(game, setting))


def help_problem(make, reason, unprivileged=False):
    """A scenario whose help file beside the program is made by make(path, setting)."""
    def scenario(display, setting):
        executable = setting.install(with_help=False)
        help_file = os.path.join(os.path.dirname(executable), HELP_NAME)
        if make:
            make(help_file, setting)
        if unprivileged:
            setting.unprivileged()
        play(display, setting, executable, lambda game: expect_problem(game, help_file, reason))
    return scenario


def empty_file(help_file, _):
    open(help_file, "w").close()


def no_permission(help_file, setting):
    shutil.copyfile(setting.real_help, help_file)
    os.chmod(help_file, 0)


def help_huge(display, setting):
    normal = setting.install("normal")
    executable = setting.install("huge", with_help=False)
    help_file = os.path.join(os.path.dirname(executable), HELP_NAME)
    with open(help_file, "wb") as huge:
        huge.write(b"<html><body><h1>Huge</h1>" + b"<p>Text.</p>\n" * 4096)
        huge.truncate(HUGE_SIZE)

    marks = {}

    def measure(name, check):
        def before_game(game):
            check(game)
            marks[name] = high_water_mark(game)
        return before_game

    play(display, setting, normal, measure("normal", lambda game: expect_real_help(game, setting)))
    play(display, setting, executable, measure("huge", lambda game: expect_problem(
        game, help_file, "too large")))
    print(f"memory high-water mark: {marks['normal']} kB with the real help file, "
          f"{marks['huge']} kB with the huge one")
    expect(marks["huge"] < 2 * marks["normal"],
           f"the huge help file took the program to {marks['huge']} kB, "
           f"against {marks['normal']} kB with the real one")


def readonly_folder(display, setting):
    executable = setting.install()
    folder = os.path.dirname(executable)
    setting.unprivileged()
    for name in os.listdir(folder):
        os.chmod(os.path.join(folder, name), 0o555 if name != HELP_NAME else 0o444)
    os.chmod(folder, 0o555)

    def listing():
        return sorted((entry.name, entry.stat().st_size, entry.stat().st_mtime_ns)
                      for entry in os.scandir(folder))
    before = listing()
    play(display, setting, executable, lambda game: expect_real_help(game, setting))
    expect(listing() == before, f"the program changed its folder: {before} -> {listing()}")
    expect(stat.S_IMODE(os.stat(folder).st_mode) == 0o555, "the folder's permissions changed")


def no_home(display, setting):
    setting.env.update(HOME=None, XDG_RUNTIME_DIR=None)
    play(display, setting, setting.install())


def scaled(display, setting):
    factor = 2
    setting.env["QT_SCALE_FACTOR"] = str(factor)
    wanted = tuple(factor * side for side in x11.MAIN_SIZE)

    def expect_scaled_window(game):
        main = game.window(x11.MAIN_TITLE)
        expect(main.size == wanted, f"the main window is {main.size}, not {wanted}")
        expect(main.is_centred(), f"the main window at {main.place} is not centred")
    play(display, setting, setting.install(), expect_scaled_window, factor)


def fonts(display, setting):
    serif = font_file("DejaVu Serif")
    expect("DejaVu" in os.path.basename(serif),
           f"DejaVu Serif is not installed (found {serif}): run scripts/setup")
    config = os.path.join(setting.scratch, "fonts.conf")
    with open(config, "w", encoding="utf-8") as conf:
        conf.write(private_fonts(os.path.dirname(serif), os.path.join(setting.scratch, "cache")))
    setting.env["FONTCONFIG_FILE"] = config

    chosen = font_file("Times New Roman", config)
    print(f"with the private configuration, Times New Roman falls back to {chosen}")
    expect(not re.search("liberation|times", chosen, re.I),
           f"the private configuration still has the font: {chosen}")
    expect(chosen == font_file("serif", config),
           f"the fallback {chosen} is not the configuration's serif")

    # Qt reports each font it looks for, and what it looks for next when one is missing.
    setting.env["QT_LOGGING_RULES"] = "qt.text.font.match.debug=true"
    printed = play(display, setting, setting.install()).printed
    serif = font_file("serif", config, "%{family[0]}")
    requests = [(found[1], "NO MATCH FOUND" not in found[2]) for found in re.finditer(
        r"QFontDatabasePrivate::match\n\s*request:\n\s*family: (.*?) \[(.*?)(?=QFontDatabasePrivate::match|\Z)",
        printed, re.S)]
    after_missing = [requests[i + 1] if i + 1 < len(requests) else ("nothing", False)
                     for i, (family, found) in enumerate(requests)
                     if family == "Times New Roman" and not found]
    expect(after_missing, f"the program never looked for Times New Roman: {requests[:8]}")
    expect(all(fallback == (serif, True) for fallback in after_missing),
           f"Times New Roman missing, the program took {set(after_missing)}, not {serif}")
    print(f"the program's captions in Times New Roman fall back to {serif}")


def refused_start(display, setting, what, wrapper=()):
    """The program, started, ends by itself with status 1 and prints one line that says what."""
    game = x11.Game(display, setting.install(), [*wrapper, *setting.wrapper], setting.env, setting.cwd)
    status = game.wait(10)
    game.close()
    expect(status is not None, "the program did not end")
    expect(status == 1, f"the program ended with status {status}, not 1")
    lines = game.printed.splitlines()
    expect(len(lines) == 1, f"the program printed {len(lines)} lines, not one: {game.printed!r}")
    expect(what in lines[0], f"the program's line does not say {what!r}: {lines[0]!r}")
    print(f"the program says: {lines[0]!r}")


def unused_display():
    number = 100
    while (os.path.exists(f"/tmp/.X11-unix/X{number}") or os.path.exists(f"/tmp/.X{number}-lock")):
        number += 1
    return f":{number}"


def no_display(display, setting):
    setting.env["DISPLAY"] = unused_display()
    refused_start(display, setting, setting.env["DISPLAY"])


def display_refused(display, setting):
    cookie = os.path.join(setting.scratch, "server.auth")
    display.run("xauth", "-f", cookie, "add", ":0", "MIT-MAGIC-COOKIE-1", os.urandom(16).hex())
    with VirtualDisplay(("-auth", cookie)) as locked:
        setting.env["XAUTHORITY"] = os.devnull
        refused_start(locked, setting, locked.env["DISPLAY"])


def few_descriptors(display, setting):
    refused_start(display, setting, "file descriptors",
                  ["sh", "-c", f'ulimit -n {FEW_DESCRIPTORS} && exec "$0" "$@"'])


# Address-space limits in mebibytes, as the program's line counts them.
MIB = 1 << 20
TOO_LITTLE_MEMORY = re.compile(r"too little memory: (\d+) MiB free, (\d+) MiB needed")
# The program's line, or the platform's when the display's connection is what finds no memory
# ("The X11 connection broke: Out of memory").
OUT_OF_MEMORY = re.compile(r": out of memory$|connection broke: Out of memory", re.MULTILINE)
# The window at the usual density and at twice that, which needs the most memory.
MEMORY_SCALES = (1, 2)
# What is left to the program beyond what it holds when its window is up, in MiB, when the computer
# is to think: the least leaves it no room for its thread, the most all it needs.
ROOM_LEFT = (4, 32)
COMPUTER = ["--computer", "green", "--level", "hard"]


def limited(limit):
    return ["prlimit", f"--as={limit * MIB}", "--"]


def least_limit_to_run(executable):
    """The least address-space limit, in MiB, under which the program reads its command line.
    Under less, the system's loader fails before any of the program runs (with status 127, or
    by a signal when it has almost nothing)."""
    def runs(limit):
        try:
            done = subprocess.run([*limited(limit), executable, "--version"], capture_output=True, timeout=10)
        except subprocess.TimeoutExpired:
            raise Failure(f"--version under a limit of {limit} MiB did not end") from None
        return done.returncode == 0
    low, high = 0, 1
    while not runs(high):
        low, high = high, 2 * high
    while high - low > 1:
        middle = (low + high) // 2
        low, high = (low, middle) if runs(middle) else (middle, high)
    return high


def address_space(pid):
    """The address space the process takes, in MiB."""
    with open(f"/proc/{pid}/status", encoding="ascii") as status:
        return next(int(line.split()[1]) // 1024 for line in status if line.startswith("VmSize:"))


def out_of_room(executable, limit, scale, room, outcomes):
    """A game against the computer started under the limit, which is lowered to leave only the
    given room once the window is up, and ended: its status, whether the computer moved, and
    what the program printed. On a display of its own, which has the keyboard's focus to itself."""
    try:
        with VirtualDisplay() as display:
            game = Game(display, executable, limited(limit), {"QT_SCALE_FACTOR": str(scale)}, scale=scale,
                        arguments=COMPUTER)
            outcomes[scale, room] = finish_out_of_room(game, limit, room)
    except Failure as failure:
        outcomes[scale, room] = (f"failed: {failure}", False, "")


def computer_moved(main):
    """Whether the computer's first piece has landed; not while the window cannot be read, as when
    it goes with the program."""
    try:
        picture = main.grab()
    except Failure:
        return False
    return any(x11.near(picture(x11.cell(x11.ROWS - 1, column)), x11.GREEN) for column in range(11))


def finish_out_of_room(game, limit, room):
    moved = False
    try:
        main = game.window(x11.MAIN_TITLE + " \N{EM DASH} Green: computer, hard")
        lowered = min(limit, address_space(game.process.pid) + room)
        subprocess.run(["prlimit", f"--pid={game.process.pid}", f"--as={lowered * MIB}"], check=True, timeout=10)
        main.key("ctrl+n")
        try:
            wait_for("the computer's move or the program's end", 10,
                     lambda: not game.running() or computer_moved(main))
        except Failure:
            # A picture of a window that goes with the program can take as long as the wait.
            if game.running():
                raise
        moved = game.running()
        if moved:
            main.key("ctrl+q")
        status = game.wait(10)
    except (Failure, subprocess.SubprocessError) as failure:
        status = f"failed: {failure}"
    finally:
        game.close()
    return status, moved, game.printed


def refused_for_memory(display, executable, limit):
    """The program, under the limit, ends with status 1 and one line that says it has too little
    memory: the MiB it says it has free and needs."""
    game = Game(display, executable, limited(limit))
    status = game.wait(10)
    game.close()
    expect(status is not None, f"under a limit of {limit} MiB the program did not end")
    expect(status == 1, f"under a limit of {limit} MiB the program ended with status {status}, not 1")
    lines = game.printed.splitlines()
    expect(len(lines) == 1, f"under {limit} MiB the program printed {len(lines)} lines, not one")
    said = TOO_LITTLE_MEMORY.search(lines[0])
    expect(said, f"under {limit} MiB the program's line does not say it has too little memory: {lines[0]!r}")
    print(f"{limit} MiB: {lines[0]!r}")
    return int(said[1]), int(said[2])


def little_memory(display, setting):
    executable = setting.install()
    least = least_limit_to_run(executable)
    # The program's line says how much it has and needs, which places the limit it starts with.
    free, needed = refused_for_memory(display, executable, least)
    starts = least - free + needed
    for limit in ((least + starts) // 2, starts - 1):
        refused_for_memory(display, executable, limit)

    # At the least limit it starts with a game against the computer plays; under a limit lowered
    # once the window is up, what the computer needs ends the program cleanly when it cannot be had.
    outcomes = {}
    runs = [threading.Thread(target=out_of_room, args=(executable, starts, scale, room, outcomes))
            for scale in MEMORY_SCALES for room in ROOM_LEFT]
    for run in runs:
        run.start()
    for run in runs:
        run.join()
    for scale, room in sorted(outcomes):
        status, moved, printed = outcomes[scale, room]
        case = f"at scale {scale} with {room} MiB left"
        print(f"{case}: status {status}, the computer {'moved' if moved else 'did not move'}")
        expect(isinstance(status, int), f"{case} the program did not end cleanly: {status}: {printed!r}")
        expect(status >= 0, f"{case} the program ended by signal {-status}: {printed!r}")
        if room == max(ROOM_LEFT):
            expect(status == 0 and moved, f"{case} the computer did not play and end with status 0: {printed!r}")
        elif status == 0:
            expect(moved, f"{case} the program ended with status 0 before the computer moved")
        if room == min(ROOM_LEFT) or status != 0:
            expect(status == 1 and OUT_OF_MEMORY.search(printed),
                   f"{case} the program did not end with status 1 saying it is out of memory: {printed!r}")


def display_lost(display, setting):
    # Qt ends the process with exit() from its own thread, with every window still up: what is
    # still allocated then is no leak.
    if "ASAN_OPTIONS" in os.environ:
        setting.env["ASAN_OPTIONS"] = os.environ["ASAN_OPTIONS"] + ":detect_leaks=0"
    game = setting.start(display, setting.install())
    try:
        game.window(x11.MAIN_TITLE)
        display.server.kill()
        status = game.wait(10)
    finally:
        game.close()
    expect(status == 1, f"the program ended with status {status}, not 1, once the X server was gone")
    expect(game.printed.strip(), "the program ended without a word once the X server was gone")


def font_file(family, config=None, shown="%{file}"):
    """What fontconfig gives for a family: the font's file, or what shown asks for."""
    env = dict(os.environ, FONTCONFIG_FILE=config) if config else None
    try:
        done = subprocess.run(["fc-match", "-f", shown, family], env=env,
                              capture_output=True, text=True, timeout=30, check=True)
    except (subprocess.SubprocessError, OSError) as error:
        raise Failure(f"fc-match {family!r}: {error}") from None
    return done.stdout.strip()


def private_fonts(font_folder, cache):
    """A font configuration with one folder of fonts and the system's rules, less the aliases
    that stand other fonts in for Times New Roman and its metric twins."""
    rules = "/etc/fonts/conf.d"
    includes = "".join(f"  <include ignore_missing=\"yes\">{os.path.join(rules, name)}</include>\n"
                       for name in sorted(os.listdir(rules) if os.path.isdir(rules) else [])
                       if name.endswith(".conf") and "metric-aliases" not in name)
    return ("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
            f"<fontconfig>\n  <dir>{font_folder}</dir>\n  <cachedir>{cache}</cachedir>\n"
            f"{includes}</fontconfig>\n")


def viewer_processes(game):
    """The processes the program has started: its help viewer while it is open."""
    return [pid for pid in game.processes() if pid != game.process.pid]


def alive(pid):
    try:
        with open(f"/proc/{pid}/stat", encoding="ascii", errors="replace") as stat:
            return stat.read().rpartition(")")[2].split()[0] != "Z"
    except OSError:
        return False


def apart(check):
    """A scenario step: check(game) with the help open, which must show in a process of the
    program's own, and that process must end with the program."""
    viewers = []

    def step(game):
        check(game)
        viewers.extend(wait_for("the help viewer's own process", 5, lambda: viewer_processes(game)))
        print(f"the help viewer runs in process {viewers}, the game in {game.process.pid}")
    return step, viewers


def play_apart(display, setting, executable, check):
    """A game played to its end with the help open beside it; the viewer ends with the game."""
    step, viewers = apart(check)
    play(display, setting, executable, step)
    wait_for("the help viewer to end with the game", 2, lambda: not any(alive(pid) for pid in viewers))
    print("the help viewer ended with the game")


def hostile_help(make, reason):
    """A help file that froze, crashed or swelled the game when the game showed it itself, made
    by make(folder) beside a copy of the program: the viewer says why it does not show it, in a
    process of its own, and the game plays on to its end."""
    def scenario(display, setting):
        executable = setting.install(with_help=False)
        folder = os.path.dirname(executable)
        help_file = os.path.join(folder, HELP_NAME)
        make(folder)
        play_apart(display, setting, executable, lambda game: expect_problem(game, help_file, reason))
    return scenario


def write_help(folder, page):
    with open(os.path.join(folder, HELP_NAME), "wb") as help_file:
        help_file.write(page)


def nested_tables(folder):
    depth = 4000
    write_help(folder, b"<html><body>" + b"<table><tr><td>" * depth + b"x" + b"</td></tr></table>" * depth
               + b"</body></html>")


def picture(make):
    def made(folder):
        write_help(folder, b"<html><body><h1>Look</h1><img src=\"board.png\"></body></html>")
        make(os.path.join(folder, "board.png"))
    return made


def hashes(folder):
    write_help(folder, b"#" * 1000000)


def help_once(display, setting):
    """The real help, twice asked for: one viewer, raised again; Escape gives the keyboard back
    to the game's window; the help opened again, Ctrl+Q ends the game with the viewer."""
    executable = setting.install()

    def twice(game):
        expect_real_help(game, setting)
        main = game.window(x11.MAIN_TITLE)
        viewers = viewer_processes(game)
        main.key("F1")
        wait_for("the help viewer raised again", 5, lambda: len(game.windows()) == 2)
        expect(viewer_processes(game) == viewers, f"F1 again started another viewer: {viewers} -> "
               f"{viewer_processes(game)}")
        expect(len(game.windows()) == 2, f"F1 again opened more: {game.windows()}")
        viewer = next(w for w in game.windows() if w.title != x11.MAIN_TITLE)
        viewer.key("Escape")
        wait_for("Escape to close the help viewer", 5, lambda: len(game.windows()) == 1)
        wait_for("the keyboard back in the game's window", 5, lambda: game.display.run(
            "xdotool", "getwindowfocus", check=False).stdout.strip() == main.wid)
        print("Escape gave the keyboard back to the game's window")
        wait_for("the help viewer to end with its window", 5, lambda: not any(alive(pid) for pid in viewers))
    play(display, setting, executable, twice)

    game = setting.start(display, executable)
    try:
        step, viewers = apart(lambda game: expect_real_help(game, setting))
        step(game)
        game.window(x11.MAIN_TITLE).key("ctrl+q")
        status = game.wait(5)
        expect(status == 0, f"Ctrl+Q with the help open ended the program with status {status}")
        wait_for("the help viewer to end with the game", 2, lambda: not any(alive(pid) for pid in viewers))
        print("Ctrl+Q with the help open ended the game and its viewer")
    finally:
        game.close()


def help_viewer_killed(display, setting):
    """The viewer's process killed: the game plays on, and the help opens again."""
    executable = setting.install()

    def killed(game):
        expect_real_help(game, setting)
        for pid in viewer_processes(game):
            os.kill(pid, signal.SIGKILL)
        wait_for("the help viewer to go", 5, lambda: len(game.windows()) == 1)
        expect(game.running(), "the program ended with its help viewer")
        expect_real_help(game, setting)
    play_apart(display, setting, executable, killed)


SCENARIOS = {
    "unicode_folder": unicode_folder,
    "latin1_folder": latin1_folder,
    "folder_unknown": folder_unknown,
    "symlink": symlink,
    "path": path,
    "help_missing": help_problem(None, "does not exist"),
    "help_fifo": help_problem(lambda help_file, _: os.mkfifo(help_file), "is not a file"),
    "help_directory": help_problem(lambda help_file, _: os.mkdir(help_file), "is not a file"),
    "help_unreadable": help_problem(no_permission, "cannot be read", unprivileged=True),
    "help_empty": help_problem(empty_file, "is empty"),
    "help_huge": help_huge,
    "help_nested": hostile_help(nested_tables, "is nested too deeply to show"),
    "help_picture_fifo": hostile_help(picture(os.mkfifo),
                                      "refers to board.png, which is not a file in its own folder"),
    "help_picture_zeros": hostile_help(picture(lambda name: os.symlink("/dev/zero", name)),
                                       "refers to board.png, which is not a file in its own folder"),
    "help_hashes": hostile_help(hashes, "is not an HTML file"),
    "help_once": help_once,
    "help_viewer_killed": help_viewer_killed,
    "readonly_folder": readonly_folder,
    "no_home": no_home,
    "scaled": scaled,
    "fonts": fonts,
    "no_display": no_display,
    "display_refused": display_refused,
    "few_descriptors": few_descriptors,
    "little_memory": little_memory,
    "display_lost": display_lost,
}


def main(argv):
    scenario, executable, _ = x11.parse(argv, SCENARIOS, __doc__)
    not_ready = x11.ready(executable, ("xclip", "fc-match", "setpriv", "prlimit"))
    if not_ready is not None:
        return not_ready

    def run():
        setting = Setting(executable)
        try:
            with VirtualDisplay() as display:
                scenario(display, setting)
        finally:
            setting.cleanup()

    try:
        x11.once_more_if_the_leak_check_crashed(run)
    except Failure as failure:
        print(f"FAILED: {failure}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

#!/usr/bin/python3
"""The program's start and a key's cost on screen, measured as whole processes.

Run by scripts/bench. It starts vorda40 on the demo folder (the demo's game
tables, ini file and sheet, and the invented demo map) and the bare Qt window
built by the project, one after the other and in turn, under Xvfb when it is
installed (otherwise on Qt's offscreen platform, and it says so), and reads what
the programs mark when VORDA_TIMING_MARKS names a file (platform/timing_marks.h):

- exec to the first drawn sheet: from just before the process is started to the
  end of the main window's first paint after its first activation drew the
  sheet (for the bare window: its first paint); medians over the runs and the
  ratio of the two;
- the CPU time (user + system, every thread, by getrusage) and the page faults
  of the program up to that point;
- RssAnon and VmRSS one second after the first drawn sheet, and VmHWM (the peak);
- the shared libraries mapped then;
- the time of each step of vorda40's start.

Beside the bare window it may start two others (--bare-curl, --bare-menu): the
same window linked with libcurl, and the same window with what any window of
the program's kind shows at once (a menu bar with the main window's menus, a
line of text in the sheet's font, and a second window of the map window's
size); the ratios to the bare window tell what those alone cost.

Then, under an X server only, the key run: vorda40 on the demo with the demo
ini's windows (the map window shown) gets a fixed, seeded sequence of editing
keys through the X server (xdotool), paced so that each key is handled and
painted before the next one comes; the program's own CPU time over the run, the
key events it handled and its paints give the CPU per key (median of a few
runs: the figure moves with what else the machine is doing).

With --capacity-data (bench/make_capacity_data.py), the same program also
starts, in the same interleaved rounds, on a copy of the demo folder filled to
the size of a real game, and the look-up run compares the encyclopedia
look-up (F11) on the demo with the same on that folder: in each round both
programs look an entry up three times; the time of each look-up, from the
program's own marks around it, from the second on, and RssAnon before the
first and after the third.

Every ratio is the median of the ratios of each round (the programs of a
round run one right after the other, so they share the machine's load), and
the load average during the runs is reported beside them.

The programs measured are the ones named on the command line, so that any
build can be compared.
"""

import argparse
import os
import random
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

MARK_FIELDS = ("ns", "user_us", "sys_us", "minflt", "majflt", "keys", "sheet_paints", "paints")

# The steps of vorda40's start, each ending at its mark, as the program makes
# them (main.cpp, the main window's creation, start_up.cpp, the first paint).
# The reference window with a menu bar, a line of text and a second window:
# the program's start is also given as a ratio to it.
MENU_WINDOW = "bare Qt window + menu, text, 2nd window"
CAPACITY = "vorda40 at capacity"

STEPS = (
    ("main", "exec to main (loading the program and its libraries)"),
    ("app", "QApplication"),
    ("folder", "the folder's lock and the sweep of broken-off saves"),
    ("ini", "main window up to the ini file read"),
    ("map", "map files found (read after the first paint)"),
    ("windows", "recent menu and the other eight windows"),
    ("accounts", "shown, first activation: accounts and settings"),
    ("sheet-file", "sheet file"),
    ("tables", "game tables"),
    ("sheet", "sheet drawn"),
    ("activated", "map window and notebook"),
    ("first-drawn-sheet", "first paint"),
    ("map-files", "after it: MAP.DAT and MAP.LST read"),
)

# The key mix of the run, as xdotool names the keys, with the share of each
# group: digits and letters type parameters and codes, the arrows, Enter and
# Space move the cursor, the rest edit lines (F4 moves a line and F4 ends it,
# F8 jumps to the next move field, keypad + and - step a parameter).
KEY_MIX = (
    (30, [str(d) for d in range(10)]),
    (20, [chr(c) for c in range(ord("a"), ord("z") + 1)]),
    (24, ["Left", "Right", "Up", "Down"]),
    (5, ["Return"]),
    (4, ["space"]),
    (5, ["BackSpace"]),
    (2, ["Insert"]),
    (3, ["Delete"]),
    (2, ["F4"]),
    (2, ["F8"]),
    (1.5, ["KP_Add"]),
    (1.5, ["KP_Subtract"]),
)


def key_sequence(count, seed):
    rng = random.Random(seed)
    weights = [w for w, _ in KEY_MIX]
    groups = [g for _, g in KEY_MIX]
    return [rng.choice(rng.choices(groups, weights)[0]) for _ in range(count)]


def read_marks(path):
    marks = {}
    try:
        with open(path) as f:
            for line in f:
                parts = line.split()
                if len(parts) != 1 + len(MARK_FIELDS):
                    continue  # a line still being written
                values = dict(zip(MARK_FIELDS, map(int, parts[1:])))
                marks.setdefault(parts[0], []).append(values)
    except FileNotFoundError:
        pass
    return marks


def wait_for_mark(path, name, count=1, timeout=30.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        marks = read_marks(path)
        if len(marks.get(name, [])) >= count:
            return marks
        time.sleep(0.001)
    raise RuntimeError(f"no mark '{name}' in {path} after {timeout} s")


def proc_status(pid):
    out = {}
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            key, _, value = line.partition(":")
            if key in ("RssAnon", "VmRSS", "VmHWM"):
                out[key] = int(value.split()[0])  # kB
    return out


def shared_libraries(pid):
    libs = set()
    with open(f"/proc/{pid}/maps") as f:
        for line in f:
            parts = line.split()
            if len(parts) >= 6 and ".so" in os.path.basename(parts[5]):
                libs.add(parts[5])
    return len(libs)


class Display:
    """Xvfb on a display of its own (with a window manager when one is named),
    or Qt's offscreen platform."""

    def __init__(self, platform, window_manager=None):
        self.platform = platform
        self.server = None
        self.manager = None
        self.env = {}
        if platform == "xvfb":
            read_fd, write_fd = os.pipe()
            self.server = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1280x1024x24", "-dpi", "96",
                 "-nolisten", "tcp", "-noreset"],
                pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            os.close(write_fd)
            with os.fdopen(read_fd) as f:
                number = f.readline().strip()
            if not number:
                raise RuntimeError("Xvfb did not start")
            self.env = {"DISPLAY": ":" + number, "QT_QPA_PLATFORM": "xcb"}
            if window_manager:
                env = dict(os.environ)
                env.update(self.env)
                self.manager = subprocess.Popen([window_manager], env=env, stdout=subprocess.DEVNULL,
                                                stderr=subprocess.DEVNULL)
                time.sleep(1.0)  # until it manages the screen
                self.platform = f"xvfb with {os.path.basename(window_manager)}"
        else:
            self.env = {"QT_QPA_PLATFORM": "offscreen"}

    def close(self):
        if self.manager:
            self.manager.terminate()
            self.manager.wait()
        if self.server:
            self.server.terminate()
            self.server.wait()


class Run:
    """One start of a program, held until it is measured and stopped."""

    def __init__(self, command, cwd, display, scratch):
        self.marks_path = os.path.join(scratch, "marks.txt")
        if os.path.exists(self.marks_path):
            os.remove(self.marks_path)
        env = dict(os.environ)
        env.update(display.env)
        env["VORDA_TIMING_MARKS"] = self.marks_path
        env.setdefault("XDG_RUNTIME_DIR", scratch)
        self.start_ns = time.monotonic_ns()
        self.process = subprocess.Popen(command, cwd=cwd, env=env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)

    def settle(self):
        """Waits for the first drawn sheet and one second more; the start's figures."""
        marks = wait_for_mark(self.marks_path, "first-drawn-sheet")
        shown = marks["first-drawn-sheet"][0]
        delay = shown["ns"] / 1e9 + 1.0 - time.monotonic()
        if delay > 0:
            time.sleep(delay)
        status = proc_status(self.process.pid)
        marks = read_marks(self.marks_path)  # with those that come after the first drawn sheet
        steps = {}
        previous = self.start_ns
        for name, _ in STEPS:
            if name in marks:
                steps[name] = (marks[name][0]["ns"] - previous) / 1e6
                previous = marks[name][0]["ns"]
        return {
            "shown_ms": (shown["ns"] - self.start_ns) / 1e6,
            "cpu_ms": (shown["user_us"] + shown["sys_us"]) / 1e3,
            "faults": shown["minflt"] + shown["majflt"],
            "rss_anon_mb": status["RssAnon"] / 1024,
            "rss_mb": status["VmRSS"] / 1024,
            "hwm_mb": status["VmHWM"] / 1024,
            "libraries": shared_libraries(self.process.pid),
            "steps": steps,
        }

    def signal_mark(self, count):
        self.process.send_signal(signal.SIGUSR1)
        return wait_for_mark(self.marks_path, "signal", count)["signal"][count - 1]

    def stop(self):
        self.process.kill()
        self.process.wait()


def prepare_demo(args, scratch):
    """The demo folder with the program to measure beside its files."""
    folder = os.path.join(scratch, "demo-run")
    os.makedirs(folder)
    for name in os.listdir(args.demo):
        shutil.copy(os.path.join(args.demo, name), folder)
    subprocess.run([args.make_demo_map, folder], check=True, stdout=subprocess.DEVNULL)
    program = os.path.join(folder, "vorda40")
    shutil.copy(args.program, program)
    # Modules the program may load from its own folder come along.
    source = os.path.dirname(os.path.abspath(args.program))
    for name in os.listdir(source):
        if name.endswith(".so") or ".so." in name:
            shutil.copy(os.path.join(source, name), folder)
    return folder, program


def prepare_capacity(args, scratch, demo_folder):
    """A copy of the demo folder with the data of a game at full size."""
    folder = os.path.join(scratch, "capacity-run")
    shutil.copytree(demo_folder, folder)
    subprocess.run(["/usr/bin/python3", args.capacity_data, folder], check=True, stdout=subprocess.DEVNULL)
    return folder, os.path.join(folder, "vorda40")


def load_average():
    return os.getloadavg()[0]


def median(values):
    return statistics.median(values) if values else float("nan")


def spread(values, fmt):
    return f"{fmt.format(median(values))} ({fmt.format(min(values))}-{fmt.format(max(values))})"


def start_up_figures(args, display, programs, scratch, loads):
    results = {name: [] for name, _, _ in programs}
    # One start of each beforehand, so that every run finds its files in the page cache.
    for name, command, cwd in programs:
        run = Run(command, cwd, display, scratch)
        run.settle()
        run.stop()
    for i in range(args.runs):
        # In turn, each program first as often as the others.
        shift = i % len(programs)
        loads.append(load_average())
        for name, command, cwd in programs[shift:] + programs[:shift]:
            run = Run(command, cwd, display, scratch)
            try:
                results[name].append(run.settle())
            finally:
                run.stop()
    return results


def round_ratios(results, upper, lower, key):
    """The ratio of each round: the two programs ran one right after the other."""
    return [a[key] / b[key] for a, b in zip(results[upper], results[lower])]


def report_load(loads):
    print(f"load average (1 min) at the rounds' starts: {spread(loads, '{:.2f}')}, on {os.cpu_count()} cores")


def report_start_up(display, results, runs, loads):
    print(f"\n== start, {display.platform}: {runs} rounds, each program once a round, in turn; "
          "median (min-max); ratios: median (min-max) of the rounds' ratios")
    report_load(loads)
    names = list(results)
    rows = (
        ("exec to first drawn sheet, ms", "shown_ms", "{:.1f}"),
        ("CPU to first drawn sheet, ms", "cpu_ms", "{:.1f}"),
        ("page faults to first drawn sheet", "faults", "{:.0f}"),
        ("RssAnon 1 s after, MB", "rss_anon_mb", "{:.1f}"),
        ("VmRSS 1 s after, MB", "rss_mb", "{:.1f}"),
        ("VmHWM (peak RSS), MB", "hwm_mb", "{:.1f}"),
        ("shared libraries mapped", "libraries", "{:.0f}"),
    )
    width = max(len(r[0]) for r in rows)
    column = max([26] + [len(n) for n in names])
    print(" " * width + "".join(f" | {n:>{column}}" for n in names))
    for label, key, fmt in rows:
        print(label.ljust(width) + "".join(f" | {spread([r[key] for r in results[n]], fmt):>{column}}" for n in names))
    pairs = [(other, names[1]) for other in names[:1] + names[2:] if other != CAPACITY]
    if MENU_WINDOW in results:
        pairs.append((names[0], MENU_WINDOW))
    if CAPACITY in results:
        pairs.append((CAPACITY, names[0]))
    for upper, lower in pairs:
        print(f"exec to first drawn sheet, {upper} / {lower}: {spread(round_ratios(results, upper, lower, 'shown_ms'), '{:.2f}')}")
    for name in [n for n in (names[0], CAPACITY) if n in results]:
        main = results[name]
        peak = median([r["hwm_mb"] - r["rss_mb"] for r in main])
        print(f"{name}: peak RSS over settled RSS: {peak:.1f} MB (median)")
        print(f"{name}: the steps of the start, ms (median of the runs):")
        for step, label in STEPS:
            values = [r["steps"][step] for r in main if step in r["steps"]]
            if values:
                print(f"  {label:<52} {median(values):8.2f}")


def key_run_once(args, display, folder, program, scratch, keys):
    run = Run([program], folder, display, scratch)
    try:
        run.settle()
        env = dict(os.environ)
        env.update(display.env)
        before = run.signal_mark(1)
        started = time.monotonic()
        for at in range(0, len(keys), 500):
            subprocess.run(["xdotool", "key", "--delay", str(args.key_delay_ms)] + keys[at:at + 500],
                           env=env, check=True)
        elapsed = time.monotonic() - started
        time.sleep(0.5)  # the last key's work and paint
        after = run.signal_mark(2)
    finally:
        run.stop()
    return {
        "cpu_ms": (after["user_us"] + after["sys_us"] - before["user_us"] - before["sys_us"]) / 1e3,
        "handled": after["keys"] - before["keys"],
        "sheet_paints": after["sheet_paints"] - before["sheet_paints"],
        "paints": after["paints"] - before["paints"],
        "elapsed": elapsed,
    }


def key_run(args, display, folder, program, scratch):
    keys = key_sequence(args.keys, args.seed)
    runs = [key_run_once(args, display, folder, program, scratch, keys) for _ in range(args.key_runs)]
    per_key = [r["cpu_ms"] / max(1, len(keys)) for r in runs]
    print(f"\n== key run, {display.platform}: {len(keys)} keys (seed {args.seed}), "
          f"the demo ini's windows (map shown), {args.key_delay_ms} ms apart; {len(runs)} runs")
    for r in runs:
        print(f"  {r['elapsed']:.1f} s: key events handled by the main window {r['handled']}, its paints "
              f"{r['sheet_paints']}, paints of all widgets {r['paints']}, CPU {r['cpu_ms']:.0f} ms, "
              f"per key {r['cpu_ms'] / max(1, len(keys)):.3f} ms")
    print(f"CPU per key, median (min-max): {spread(per_key, '{:.3f}')} ms")


def lookup_folder(scratch, source, name, cursor_cell):
    """A copy of `source` whose ini puts the cursor on `cursor_cell` at start."""
    folder = os.path.join(scratch, name)
    shutil.copytree(source, folder)
    ini = os.path.join(folder, "vorda40.ini")
    with open(ini, "rb") as f:
        text = f.read()
    end = b"\r\n" if b"\r\n" in text else b"\n"
    lines = [b"Active=%d" % cursor_cell if line.startswith(b"Active=") else line for line in text.split(end)]
    with open(ini, "wb") as f:
        f.write(end.join(lines))
    return folder, os.path.join(folder, "vorda40")


def main_window_id(run, env):
    # The main window's title; the program's other windows have their own.
    out = subprocess.run(["xdotool", "search", "--sync", "--all", "--onlyvisible", "--pid", str(run.process.pid), "--name",
                          "soros UL"], env=env, check=True, capture_output=True, text=True)
    return out.stdout.split()[0]


def lookup_once(args, display, folder, program, scratch):
    run = Run([program], folder, display, scratch)
    env = dict(os.environ)
    env.update(display.env)
    try:
        run.settle()
        before = proc_status(run.process.pid)
        window = main_window_id(run, env)
        times = []
        for k in range(1, args.lookups + 1):
            subprocess.run(["xdotool", "windowfocus", "--sync", window], env=env, check=True)
            subprocess.run(["xdotool", "key", "F11"], env=env, check=True)
            marks = wait_for_mark(run.marks_path, "lookup-done", k)
            times.append((marks["lookup-done"][k - 1]["ns"] - marks["lookup-asked"][k - 1]["ns"]) / 1e6)
            time.sleep(0.3)  # the window shown and painted
            subprocess.run(["xdotool", "key", "Escape"], env=env, check=True)
            time.sleep(0.3)
        time.sleep(0.5)
        after = proc_status(run.process.pid)
    finally:
        run.stop()
    return {
        "later_ms": median(times[1:]) if len(times) > 1 else times[0],
        "first_ms": times[0],
        "rss_anon_before_mb": before["RssAnon"] / 1024,
        "rss_anon_after_mb": after["RssAnon"] / 1024,
        "growth_mb": (after["RssAnon"] - before["RssAnon"]) / 1024,
        "hwm_mb": after["VmHWM"] / 1024,
    }


def lookup_run(args, display, folders, scratch):
    """F11 on the entry under the cursor, three times a program, in rounds."""
    results = {name: [] for name, _, _ in folders}
    loads = []
    for i in range(args.runs):
        loads.append(load_average())
        shift = i % len(folders)
        for name, folder, program in folders[shift:] + folders[:shift]:
            results[name].append(lookup_once(args, display, folder, program, scratch))
    print(f"\n== encyclopedia look-up (F11 on \"A 2\", the key T2), {display.platform}: {args.runs} rounds, "
          f"{args.lookups} look-ups each; median (min-max)")
    report_load(loads)
    rows = (
        ("first look-up, ms", "first_ms", "{:.2f}"),
        ("a look-up from the second on, ms", "later_ms", "{:.2f}"),
        ("RssAnon before the first, MB", "rss_anon_before_mb", "{:.1f}"),
        (f"RssAnon after look-up {args.lookups}, MB", "rss_anon_after_mb", "{:.1f}"),
        ("RssAnon growth, MB", "growth_mb", "{:.2f}"),
        ("VmHWM (peak RSS) after, MB", "hwm_mb", "{:.1f}"),
    )
    names = list(results)
    width = max(len(r[0]) for r in rows)
    print(" " * width + "".join(f" | {n:>26}" for n in names))
    for label, key, fmt in rows:
        print(label.ljust(width) + "".join(f" | {spread([r[key] for r in results[n]], fmt):>26}" for n in names))
    if len(names) > 1:
        print(f"a look-up from the second on, {names[1]} / {names[0]}: "
              f"{spread(round_ratios(results, names[1], names[0], 'later_ms'), '{:.2f}')}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--program", required=True, help="the vorda40 to measure")
    parser.add_argument("--bare", required=True, help="the bare Qt window")
    parser.add_argument("--bare-curl", help="the bare Qt window linked with libcurl")
    parser.add_argument("--bare-menu", help="the bare Qt window with a menu bar, a line of text and a second window")
    parser.add_argument("--make-demo-map", required=True)
    parser.add_argument("--demo", required=True, help="the demo folder")
    parser.add_argument("--runs", type=int, default=21,
                        help="rounds of the start and of the look-up run (the figures move with the machine's bursts: "
                             "a median of many rounds moves least)")
    parser.add_argument("--keys", type=int, default=15000)
    parser.add_argument("--seed", type=int, default=24)
    parser.add_argument("--key-delay-ms", type=int, default=1)
    parser.add_argument("--key-runs", type=int, default=3)
    parser.add_argument("--platform", choices=("auto", "xvfb", "offscreen"), default="auto",
                        help="auto: Xvfb when installed, then offscreen too")
    parser.add_argument("--window-manager", help="a window manager to run on Xvfb (e.g. openbox); none by default")
    parser.add_argument("--capacity-data", help="the script that fills a folder to the size of a real game")
    parser.add_argument("--lookups", type=int, default=3, help="F11 look-ups a program in the look-up run")
    args = parser.parse_args()
    for name in ("program", "bare", "bare_curl", "bare_menu", "make_demo_map", "demo", "capacity_data"):
        if getattr(args, name):
            setattr(args, name, os.path.abspath(getattr(args, name)))

    platforms = [args.platform]
    if args.platform == "auto":
        platforms = ["xvfb", "offscreen"] if shutil.which("Xvfb") else ["offscreen"]
        if platforms == ["offscreen"]:
            print("Xvfb is not installed: offscreen only, and no key run", file=sys.stderr)
    scratch = tempfile.mkdtemp(prefix="vorda-bench-")
    try:
        folder, program = prepare_demo(args, scratch)
        programs = [("vorda40 on the demo", [program], folder), ("bare Qt window", [args.bare], scratch)]
        if args.bare_curl:
            programs.append(("bare Qt window + libcurl", [args.bare_curl], scratch))
        if args.bare_menu:
            programs.append((MENU_WINDOW, [args.bare_menu], scratch))
        capacity = None
        if args.capacity_data:
            capacity = prepare_capacity(args, scratch, folder)
            programs.append((CAPACITY, [capacity[1]], capacity[0]))
        for platform in platforms:
            display = Display(platform, args.window_manager if platform == "xvfb" else None)
            try:
                loads = []
                results = start_up_figures(args, display, programs, scratch, loads)
                report_start_up(display, results, args.runs, loads)
                if platform.startswith("xvfb") and not shutil.which("xdotool"):
                    print("xdotool is not installed: no key run and no look-up run", file=sys.stderr)
                elif platform.startswith("xvfb"):
                    if args.keys > 0:
                        key_run(args, display, folder, program, scratch)
                    if capacity and args.lookups > 0:
                        # The cursor on line 5 ("A 2"), column 1: the key T2, in both encyclopedias.
                        folders = [("vorda40 on the demo", *lookup_folder(scratch, folder, f"lookup-demo-{platform}", 51)),
                                   (CAPACITY, *lookup_folder(scratch, capacity[0], f"lookup-capacity-{platform}", 51))]
                        lookup_run(args, display, folders, scratch)
            finally:
                display.close()
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""What the user feels, side by side with bare Qt widgets in one run, so that both see
the same machine: start-up (the whole process, and main() to the end of the first
full paint) against a bare window with a menu bar, with peak memory and, with
--instructions, instructions counted by callgrind; then each interaction, from the
action to the paint it causes, against the same action on bare widgets. Prints one
table of ratios and whether the goals are met.

    python3 bench/run.py [--runs N] [--build DIR] [--instructions]
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

import startup_probe


def run(exe, *args):
    start = time.perf_counter()
    out = subprocess.run([exe, *args], check=True, capture_output=True, text=True).stdout
    elapsed = time.perf_counter() - start
    values = dict(line.split("=", 1) for line in out.split() if "=" in line)
    return elapsed, values


def instructions(exe, mode):
    """Instructions executed by one run, counted by callgrind: the same on every run,
    however busy the machine is."""
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "cg.out")
        subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}", exe, mode],
                       check=True, capture_output=True)
        with open(out) as f:
            for line in f:
                if line.startswith("summary:") or line.startswith("totals:"):
                    return int(line.split()[1])
    return 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=40)
    parser.add_argument("--build", default=os.path.join(os.path.dirname(__file__), "..", "build"))
    parser.add_argument("--instructions", action="store_true",
                        help="also count instructions with valgrind (slow, but repeatable)")
    args = parser.parse_args()
    exe = os.path.join(args.build, "bench", "startup")
    if "DISPLAY" not in os.environ and "WAYLAND_DISPLAY" not in os.environ:
        os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")

    modes = ("vintoral", "others", "design", "baseline")
    times = {mode: [] for mode in modes}
    paint = {mode: [] for mode in modes}
    rss = {mode: [] for mode in modes}
    for mode in modes:  # warm the caches once each
        run(exe, mode)
    for _ in range(args.runs):
        for mode in modes:
            elapsed, values = run(exe, mode)
            times[mode].append(elapsed)
            paint[mode].append(float(values["first_paint_ms"]))
            rss[mode].append(int(values["maxrss_kb"]))

    t_v, t_o, t_d, t_b = (statistics.median(times[m]) for m in modes)
    p_v, p_o, p_d, p_b = (statistics.median(paint[m]) for m in modes)
    m_v, m_o, m_d, m_b = (max(rss[m]) for m in modes)
    rows = [("start-up, whole process (ms)", t_v * 1000, t_b * 1000),
            ("start-up, main() to first full paint (ms)", p_v, p_b),
            ("peak memory (MiB)", m_v / 1024, m_b / 1024)]
    i_v = i_b = i_o = i_d = 0
    probe = {}
    if args.instructions and shutil.which("valgrind"):
        i_v, i_o, i_d, i_b = (instructions(exe, m) for m in modes)
        rows.append(("start-up instructions (M)", i_v / 1e6, i_b / 1e6))
        # the same as a user starts it (the launcher, then the window's program), each of
        # the three ended by the same preloaded probe: bench/startup_probe.py
        probe = startup_probe.counts(args.build, os.environ.get("QT_QPA_PLATFORM", "offscreen"))
        rows.append(("  as a user starts it, to the probe (M)", probe["vintoral"] / 1e6,
                     probe["bare window with a menu bar"] / 1e6))
    # after the first paint, while the user already sees the window, the other four
    # windows are made: not start-up, but shown beside it
    later = [("  main() to the other windows made (ms)", p_o, p_b),
             ("  peak memory then (MiB)", m_o / 1024, m_b / 1024)]
    if i_o:
        later.append(("  instructions then (M)", i_o / 1e6, i_b / 1e6))
    # the main window's design alone, built by uic with none of the program's code: what
    # any program that shows this window pays
    design = [("  whole process (ms)", t_d * 1000, t_b * 1000),
              ("  main() to first full paint (ms)", p_d, p_b),
              ("  peak memory (MiB)", m_d / 1024, m_b / 1024)]
    if i_d:
        design.append(("  instructions (M)", i_d / 1e6, i_b / 1e6))
        design.append(("  instructions, to the probe (M)",
                       probe["the main window's design alone"] / 1e6,
                       probe["bare window with a menu bar"] / 1e6))

    _, ops = run(exe, "interactions", str(args.runs))
    actions = [("open the picker", "open_picker"), ("a pick, to the result", "pick"),
               ("a keystroke in the entry", "keystroke"), ("compute a typed value", "compute"),
               ("language pick with its save", "language_switch"),
               ("readme window, shipped readme", "readme"),
               ("readme window, 2 MB RTF, first showing", "readme_2mb")]

    print(f"platform: {os.environ.get('QT_QPA_PLATFORM', 'default')}, {args.runs} runs each")
    print(f"{'':44} {'Vintoral':>10} {'bare Qt':>10} {'ratio':>7}")
    for name, v, b in rows:
        print(f"{name:44} {v:10.1f} {b:10.1f} {v / b:7.2f}")
    print("after the first paint, the other four windows made")
    for name, v, b in later:
        print(f"{name:44} {v:10.1f} {b:10.1f} {v / b:7.2f}")
    print("the main window's design alone (uic, no program code)")
    for name, v, b in design:
        print(f"{name:44} {v:10.1f} {b:10.1f} {v / b:7.2f}")
    print(f"{'interaction, ms at the 90th percentile':44}")
    slow = []
    for name, key in actions:
        v, b = float(ops[key + "_p90"]), float(ops["bare_" + key + "_p90"])
        print(f"  {name:42} {v:10.2f} {b:10.2f} {v / b:7.2f}")
        limit = 250 if key == "readme_2mb" else 16
        if v > limit:
            slow.append(name)

    goals = [("start-up, whole process within 1.10x", t_v / t_b <= 1.10),
             ("peak memory within 1.05x", m_v / m_b <= 1.05),
             ("every interaction within a 16 ms frame (2 MB readme: 250 ms)", not slow)]
    for name, met in goals:
        print(f"goal: {name}: {'met' if met else 'MISSED'}")
    # the start-up's instructions are held to their goal as a user starts the program
    if probe:
        ratio = probe["vintoral"] / probe["bare window with a menu bar"]
        print(f"goal: start-up instructions as a user starts it within "
              f"{startup_probe.GOAL}x: {'met' if ratio <= startup_probe.GOAL else 'MISSED'}")
    return 0


if __name__ == "__main__":
    sys.exit(main())

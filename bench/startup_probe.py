#!/usr/bin/env python3
"""Start-up as a user sees it, side by side in one run: the program (build/vintoral, as a
user starts it), a bare Qt window of its size with a menu bar (bench/bare_window) and the
main window's design alone (bench/designed_window, its .ui with none of the program's
code), each ended by the same preloaded probe (bench/window_probe.cpp) once its first
window has painted, and counted by callgrind (instructions: the same on every run).
Prints one table of ratios against the bare window, with the goal.

    python3 bench/startup_probe.py [--build DIR] [--platform NAME]
"""
import argparse
import os
import shutil
import sys
import tempfile

import callgrind

GOAL = 1.24


def instructions(command, env):
    """Instructions of one run under callgrind, which passes LD_PRELOAD on to the program
    and follows the launcher's exec of the window's program."""
    return callgrind.instructions(command, stdin_text="", env=env, check=True)[0]


def counts(build, platform="offscreen"):
    """The three counts, by name, in one run."""
    build = os.path.abspath(build)
    env = dict(os.environ, QT_QPA_PLATFORM=platform,
               LD_PRELOAD=os.path.join(build, "bench", "libwindow_probe.so"))
    with tempfile.TemporaryDirectory() as home:
        # the program's settings and languages stay those of a first start
        program = os.path.join(home, "program")
        shutil.copytree(build, program, ignore=shutil.ignore_patterns(
            "CMakeFiles", "tests", "bench", "fuzz", "tools", "*.ini", "Testing"))
        env["HOME"] = home
        return {
            "bare window with a menu bar": instructions(
                [os.path.join(build, "bench", "bare_window")], env),
            "the main window's design alone": instructions(
                [os.path.join(build, "bench", "designed_window")], env),
            "vintoral": instructions([os.path.join(program, "vintoral")], env),
        }


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default=os.path.join(os.path.dirname(__file__), "..", "build"))
    parser.add_argument("--platform", default="offscreen",
                        help="Qt's platform for all three (offscreen needs no display)")
    args = parser.parse_args()
    if not shutil.which("valgrind"):
        print("needs valgrind", file=sys.stderr)
        return 2
    found = counts(args.build, args.platform)
    bare = found["bare window with a menu bar"]
    print(f"{'start-up to the first paint (' + args.platform + ')':<40} {'instructions':>14} "
          f"{'ratio':>7} {'goal':>7}  met")
    for name, count in found.items():
        ratio = count / bare
        goal = f"<= {GOAL}" if name == "vintoral" else ""
        met = ("yes" if ratio <= GOAL else "NO") if goal else ""
        print(f"{name:<40} {count / 1e6:>12.2f} M {ratio:>7.3f} {goal:>7}  {met}")
    return 0 if found["vintoral"] / bare <= GOAL else 1


if __name__ == "__main__":
    sys.exit(main())

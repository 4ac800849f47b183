#!/usr/bin/env python3
"""The combination solver side by side with its yardstick, in one run: four-part E192
queries (10 ohms to 1 megohm, 961 values) answered by the method of the desktop
calculator engineers use today (bench/combinations_yardstick.cpp: a sorted list of every
pair rebuilt for each query, then binary searches) and by vintoral, counted in
instructions by callgrind (the same on every run). Checks that both find the same best
error for each count of parts, and prints one table with the goals.

    python3 bench/combinations.py [--build DIR]
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile

import callgrind

# targets with and without exact answers, low, middle and high in the range
TARGETS = ["4321.7", "27400", "100.3", "999000"]


def instructions(command, stdin_text=None):
    """Instructions executed by one run, counted by callgrind, and what it printed."""
    return callgrind.instructions(command, stdin_text, check=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default=os.path.join(os.path.dirname(__file__), "..", "build"))
    args = parser.parse_args()
    program = os.path.join(args.build, "vintoral")
    yardstick = os.path.join(args.build, "bench", "combinations_yardstick")

    # the yardstick: each further query, rebuilding its list as it does on every click
    one, _ = instructions([yardstick, "E192", "4", TARGETS[0]])
    every, printed = instructions([yardstick, "E192", "4", *TARGETS])
    per_yardstick_query = (every - one) / (len(TARGETS) - 1)
    best_yardstick = [[float(e) for e in line.split()] for line in printed.splitlines()]

    # one whole call each: start, tables, answer
    calls = []
    best_vintoral = []
    for target in TARGETS:
        count, out = instructions([program, "--combine", target, "--series", "E192",
                                   "--parts", "4", "--json"])
        calls.append(count)
        answers = json.loads(out)["answers"]
        best_vintoral.append([abs(a["error_percent"]) / 100 for a in answers])
    per_call = sum(calls) / len(calls)

    # a repeated query: each further line of a batch, the tables built once
    lines = [f"combine {t} series E192 parts 4" for t in TARGETS]
    first, _ = instructions([program, "--batch"], lines[0] + "\n")
    all_lines, _ = instructions([program, "--batch"], "\n".join(lines) + "\n")
    per_repeated = (all_lines - first) / (len(TARGETS) - 1)

    differ = 0
    for target, mine, theirs in zip(TARGETS, best_vintoral, best_yardstick):
        for count, (a, b) in enumerate(zip(mine, theirs), start=1):
            if abs(a - b) > 1e-9:
                differ += 1
                print(f"differs: {target}, {count} parts: {a} against {b}", file=sys.stderr)

    # 2,000 stock values crowded within one ohm against 2,000 spread over five decades,
    # side by side: the pair table's cost must not depend on how the values lie
    crowded_rows = []
    with tempfile.TemporaryDirectory() as folder:
        lists = {}
        for name, value_of in (("crowded", lambda i: 1000 + i * 0.0005),
                               ("spread", lambda i: 10 * 10 ** (5 * i / 2000))):
            lists[name] = os.path.join(folder, name + ".txt")
            with open(lists[name], "w") as f:
                f.write("".join(f"{value_of(i):.4f}\n" for i in range(2000)))
        for parts in ("1", "4"):
            cost = {name: instructions([program, "--combine", "1000", "--stock", path,
                                        "--parts", parts])[0] for name, path in lists.items()}
            ratio = cost["crowded"] / cost["spread"]
            crowded_rows.append((f"2,000 crowded against spread, {parts} part(s)",
                                 cost["crowded"] / 1e6, ratio, "<= 2", ratio <= 2))

    rows = [
        ("yardstick, one query (M instructions)", per_yardstick_query / 1e6, "", "", True),
        ("vintoral, one whole call", per_call / 1e6, per_call / per_yardstick_query, "<= 0.20",
         per_call / per_yardstick_query <= 0.20),
        ("vintoral, a repeated query in a batch", per_repeated / 1e6,
         per_repeated / per_yardstick_query, "<= 0.05", per_repeated / per_yardstick_query <= 0.05),
    ] + crowded_rows
    print(f"four parts of E192 (961 values), {len(TARGETS)} targets: {', '.join(TARGETS)}")
    print(f"{'measure':<40} {'M instr':>9} {'ratio':>7} {'goal':>8}  met")
    for name, value, ratio, goal, met in rows:
        ratio_text = f"{ratio:7.3f}" if ratio != "" else f"{'':7}"
        verdict = ("yes" if met else "NO") if goal else ""
        print(f"{name:<40} {value:9.1f} {ratio_text} {goal:>8}  {verdict}")
    print(f"same best error for each count as the yardstick: {'yes' if differ == 0 else 'NO'}")
    return 0 if differ == 0 and all(r[-1] for r in rows) else 1


if __name__ == "__main__":
    sys.exit(main())

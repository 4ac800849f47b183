#!/usr/bin/env python3
"""The command line side by side with its yardstick, in one run: one call of vintoral
against a minimal Qt Core program that prints one line, and the instructions a query
takes in a batch (a batch of 10,000 mixed queries of the five kinds against a batch of
one), both counted by callgrind (the same on every run); then a batch of 100,000 (processor
time, the median of three runs), with a sample of its answers checked against separate
calls. Prints one table with the goals.

    python3 bench/commandline.py [--build DIR] [--runs N] [--sample N]
"""
import argparse
import json
import os
import random
import resource
import statistics
import subprocess
import sys
import tempfile

import callgrind

COLOURS = ["black", "brown", "red", "orange", "yellow", "green", "blue", "violet", "grey", "white"]


def queries(count):
    """Every kind of query in turn, the same ones on every run."""
    rng = random.Random(60062)
    out = []
    for i in range(count):
        kind = i % 6
        if kind == 0:
            out.append("bands %s %s %s %s" % (rng.choice(COLOURS[1:]), rng.choice(COLOURS),
                                              rng.choice(COLOURS[:7]), rng.choice(["gold", "silver", "brown"])))
        elif kind == 1:
            out.append("value %d%s%d tolerance %s" % (rng.randint(1, 9), rng.choice("RkM"), rng.randint(0, 9),
                                                     rng.choice(["1", "2", "5", "10"])))
        elif kind == 2:
            out.append("smd %02d%s" % (rng.randint(1, 96), rng.choice("ZYXABCDEF")))
        elif kind == 3:
            out.append("nearest %dk%d %s" % (rng.randint(1, 99), rng.randint(0, 9), rng.choice(["E12", "E24", "E96"])))
        elif kind == 4:
            out.append("code %dK%d%s" % (rng.randint(1, 9), rng.randint(0, 9), rng.choice("FGJKM")))
        else:
            out.append("value %d bands-count 5" % rng.randint(100, 999))
    return out


def instructions(command, stdin_text=None):
    """Instructions executed by one run, counted by callgrind."""
    return callgrind.instructions(command, stdin_text)[0]


def processor_time(command, stdin_text):
    """User and system time of a child, from its resource usage."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    result = subprocess.run(command, input=stdin_text, capture_output=True, text=True)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    seconds = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    return seconds, result


def separate_call(program, line):
    """The options a batch line stands for, as one call."""
    words = line.split()
    args = ["--" + words[0]]
    for w in words[1:]:
        args.append("--" + w if w in ("tolerance", "bands-count", "ppm", "series") else w)
    if words[0] == "nearest" and len(words) == 3:
        args = ["--nearest", words[1], "--series", words[2]]
    return subprocess.run([program, *args, "--json"], capture_output=True, text=True).stdout


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default=os.path.join(os.path.dirname(__file__), "..", "build"))
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--sample", type=int, default=200)
    args = parser.parse_args()
    program = os.path.join(args.build, "vintoral")
    minimal = os.path.join(args.build, "bench", "minimal_core")

    call = instructions([program, "--value", "4k7"])
    yardstick = instructions([minimal])

    batch = "\n".join(queries(100_000)) + "\n"
    times = []
    for _ in range(args.runs):
        seconds, result = processor_time([program, "--batch", "--json"], batch)
        times.append(seconds)
    answers = result.stdout.split("\n")
    text_seconds, _ = processor_time([program, "--batch"], batch)

    # instructions a query, the same on every machine: a batch of 10,000 queries against a
    # batch of one, under callgrind, the difference shared among the 9,999 further queries
    sample = "\n".join(queries(10_000)) + "\n"
    first = queries(1)[0] + "\n"
    per_query_json = (instructions([program, "--batch", "--json"], sample) -
                      instructions([program, "--batch", "--json"], first)) / 9_999
    per_query_text = (instructions([program, "--batch"], sample) -
                      instructions([program, "--batch"], first)) / 9_999

    lines = batch.split("\n")
    step = max(1, 100_000 // args.sample)
    differ = 0
    for i in range(0, 100_000, step):
        if json.loads(answers[i]) != json.loads(separate_call(program, lines[i])):
            differ += 1
            print("differs:", lines[i], file=sys.stderr)

    rows = [
        ("one call, instructions", f"{call / 1e6:.2f} M", f"{yardstick / 1e6:.2f} M (minimal Qt Core)",
         f"{call / yardstick:.2f}x", "<= 1.10x", call / yardstick <= 1.10),
        ("a query in the batch, text, instructions", f"{per_query_text / 1e3:.1f} k", "", "",
         "<= 20 k", per_query_text <= 20_000),
        ("a query in the batch, JSON, instructions", f"{per_query_json / 1e3:.1f} k", "", "",
         "<= 30 k", per_query_json <= 30_000),
        ("100,000 queries, JSON, processor s", f"{statistics.median(times):.2f}", "", "", "", True),
        ("100,000 queries, text, processor s", f"{text_seconds:.2f}", "", "", "", True),
        (f"same answers as separate calls ({len(range(0, 100_000, step))} sampled)",
         f"{differ} differ", "", "", "0 differ", differ == 0),
    ]
    print(f"{'measure':<48} {'vintoral':>12} {'yardstick':>28} {'ratio':>7} {'goal':>9}  met")
    for name, value, other, ratio, goal, met in rows:
        verdict = ("yes" if met else "NO") if goal else ""
        print(f"{name:<48} {value:>12} {other:>28} {ratio:>7} {goal:>9}  {verdict}")
    return 0 if all(r[-1] for r in rows) else 1


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""The photo reader on photos of resistors it never learned from, in one run.

Reads every photo of the held-out resistors (photo/training/held-out.txt) in one process
of vintoral (a batch of "photo FILE" lines), and the same photos in one process of Qt
decoding them (bench/photo_yardstick), the median of three runs each. Counts a reading
right when it has the label's value and tolerance: top-1 and top-3 with their 95 %
intervals (Wilson, by photo; and by resistor, a bootstrap over resistors, as the photos
of one resistor are alike), and how often the best reading is given 0.9 or more and how
often it is then right. Then the peak memory of reading a 12-megapixel photo it makes
(a photo enlarged). Prints one table with the goals.

    python3 bench/photos.py [--build DIR] [--photos DIR] [--all] [--runs N]

--photos: a folder laid out as the project's photo set (dev/*.jpg, labels.csv); by
default ../shared/photos beside the project. --all: every resistor in it, not only the
held-out ones. A resistor the model learned from or was calibrated on is never counted.
"""
import argparse
import csv
import json
import math
import os
import random
import resource
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
TRAINING = os.path.join(ROOT, "photo", "training")


def listed(path):
    with open(path) as f:
        return {l.strip() for l in f if l.strip() and not l.startswith("#")}


def resistor_of(photo):
    return photo.rsplit("-", 1)[0]


def wilson(k, n, z=1.96):
    if n == 0:
        return (0.0, 0.0)
    p = k / n
    centre = (p + z * z / (2 * n)) / (1 + z * z / n)
    half = z * math.sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n)
    return (centre - half, centre + half)


def by_resistor(hits, resistors, rounds=2000):
    """A 95 % interval of the share right, resampling whole resistors."""
    groups = {}
    for hit, r in zip(hits, resistors):
        groups.setdefault(r, []).append(hit)
    keys = sorted(groups)
    rng = random.Random(47)
    shares = []
    for _ in range(rounds):
        picked = [groups[rng.choice(keys)] for _ in keys]
        total = sum(len(g) for g in picked)
        shares.append(sum(sum(g) for g in picked) / total)
    shares.sort()
    return (shares[int(0.025 * rounds)], shares[int(0.975 * rounds) - 1])


def timed(command, stdin_text, runs):
    times = []
    out = ""
    for _ in range(runs):
        start = time.perf_counter()
        done = subprocess.run(command, input=stdin_text, capture_output=True, text=True)
        times.append(time.perf_counter() - start)
        out = done.stdout
    return statistics.median(times), out


def peak_memory_mb(command):
    """The largest resident size of one run of command, in MB."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
    subprocess.run(command, capture_output=True, check=False)
    after = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
    # ru_maxrss of the children is the largest of any child so far: run this first
    return max(after, before) / 1024


def right(reading, label):
    want = float(label["ohms"])
    return (abs(reading["ohms"] - want) <= 1e-6 * want
            and abs(reading["tolerance_percent"] - float(label["tolerance"])) < 1e-9)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--photos", default=os.path.join(os.path.dirname(ROOT), "shared", "photos"))
    parser.add_argument("--all", action="store_true")
    parser.add_argument("--runs", type=int, default=3)
    args = parser.parse_args()
    labels_file = os.path.join(args.photos, "labels.csv")
    if not os.path.isfile(labels_file):
        sys.exit(f"bench/photos.py: no photo set at {args.photos} (dev/ and labels.csv); "
                 "give one with --photos")
    with open(labels_file) as f:
        labels = {r["file"]: r for r in csv.DictReader(f)}
    learned = listed(os.path.join(ROOT, "photo", "model", "trained-on.txt"))
    wanted = {resistor_of(f) for f in labels} if args.all else listed(os.path.join(TRAINING, "held-out.txt"))
    refused = sorted(wanted & learned) if not args.all else []
    if refused:
        sys.exit("bench/photos.py: the model learned from held-out resistors: " + ", ".join(refused))
    files = sorted(f for f in labels if resistor_of(f) in wanted and resistor_of(f) not in learned)
    paths = [os.path.join(args.photos, "dev", f) for f in files]
    program = os.path.join(args.build, "vintoral")
    yardstick = os.path.join(args.build, "bench", "photo_yardstick")

    # memory first: the children's peak is the largest of any child so far
    with tempfile.TemporaryDirectory() as folder:
        big = os.path.join(folder, "twelve-megapixels.jpg")
        subprocess.run([yardstick, "--enlarge", paths[0], big, "4000", "3000"], check=True,
                       env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
        peak = peak_memory_mb([program, "--photo", big])

    batch = "".join(f"photo {p}\n" for p in paths)
    reading_time, answers = timed([program, "--batch", "--json"], batch, args.runs)
    decoding_time, _ = timed([yardstick], "\n".join(paths) + "\n", args.runs)
    answers = [json.loads(l) for l in answers.splitlines()]
    assert len(answers) == len(paths), "one answer a photo"

    top1, top3, sure, sure_right, resistors = [], [], 0, 0, []
    for name, answer in zip(files, answers):
        label = labels[name]
        readings = answer.get("readings", [])
        top1.append(bool(readings) and right(readings[0], label))
        top3.append(any(right(r, label) for r in readings[:3]))
        resistors.append(resistor_of(name))
        if readings and readings[0]["probability"] >= 0.9:
            sure += 1
            sure_right += right(readings[0], label)
    n = len(files)
    rows = [
        ("photos (resistors)", f"{n} ({len(set(resistors))})", ""),
        ("top-1", "%.1f %% (%.1f-%.1f; by resistor %.1f-%.1f)" % (
            100 * sum(top1) / n, *(100 * x for x in wilson(sum(top1), n)),
            *(100 * x for x in by_resistor(top1, resistors))), ">= 86 % (aim 90 %)"),
        ("top-3", "%.1f %% (%.1f-%.1f; by resistor %.1f-%.1f)" % (
            100 * sum(top3) / n, *(100 * x for x in wilson(sum(top3), n)),
            *(100 * x for x in by_resistor(top3, resistors))), ">= 95 % (aim 97 %)"),
        ("best given >= 0.9", "%.1f %% of photos, %.1f %% of them right (%.1f-%.1f)" % (
            100 * sure / n, 100 * sure_right / max(sure, 1), *(100 * x for x in wilson(sure_right, sure))),
         ">= 95 % right"),
        ("time, reader / Qt decoding", "%.1f x (%.2f s / %.2f s)" % (
            reading_time / decoding_time, reading_time, decoding_time), "<= 25 x"),
        ("peak memory, 12-megapixel photo", "%.0f MB" % peak, "<= 500 MB"),
    ]
    width = max(len(r[0]) for r in rows)
    print(f"{'':{width}}  {'measured':54}  goal")
    for name, value, goal in rows:
        print(f"{name:{width}}  {value:54}  {goal}")


if __name__ == "__main__":
    main()

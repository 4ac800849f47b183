#!/usr/bin/env python3
"""Start-up of Vintoral against a bare window of the same toolkit, run alternately in
one go so that both see the same machine, then the cost of a language switch and of a
compute. Prints the ratios of the median start-up times and of the peak memory.

    python3 bench/run.py [--runs N] [--build DIR]
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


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

    times = {"vintoral": [], "baseline": []}
    paint = {"vintoral": [], "baseline": []}
    rss = {"vintoral": [], "baseline": []}
    for mode in ("vintoral", "baseline"):  # warm the caches once each
        run(exe, mode)
    for _ in range(args.runs):
        for mode in ("vintoral", "baseline"):
            elapsed, values = run(exe, mode)
            times[mode].append(elapsed)
            paint[mode].append(float(values["first_paint_ms"]))
            rss[mode].append(int(values["maxrss_kb"]))

    t_v, t_b = statistics.median(times["vintoral"]), statistics.median(times["baseline"])
    p_v, p_b = statistics.median(paint["vintoral"]), statistics.median(paint["baseline"])
    m_v, m_b = max(rss["vintoral"]), max(rss["baseline"])
    print(f"platform: {os.environ.get('QT_QPA_PLATFORM', 'default')}, {args.runs} runs each")
    print(f"start-up  vintoral {t_v * 1000:7.1f} ms   baseline {t_b * 1000:7.1f} ms   ratio {t_v / t_b:.2f}"
          "   (whole process, start to exit)")
    print(f"          vintoral {p_v:7.1f} ms   baseline {p_b:7.1f} ms   ratio {p_v / p_b:.2f}"
          "   (main() to the first paint)")
    print(f"peak RSS  vintoral {m_v / 1024:7.1f} MiB  baseline {m_b / 1024:7.1f} MiB  ratio {m_v / m_b:.2f}")
    if args.instructions and shutil.which("valgrind"):
        i_v, i_b = instructions(exe, "vintoral"), instructions(exe, "baseline")
        print(f"instructions vintoral {i_v / 1e6:.1f} M  baseline {i_b / 1e6:.1f} M  ratio {i_v / i_b:.2f}")
    _, ops = run(exe, "ops", "500")
    print(f"language switch (41 captions) {float(ops['language_switch_us']):.0f} us, "
          f"compute of a typed value {float(ops['compute_us']):.0f} us")
    print(f"readme window: shipped readme {float(ops['readme_shipped_ms']):.1f} ms; "
          f"a 2 MB RTF {float(ops['readme_2mb_first_ms']):.0f} ms at the first showing, "
          f"{float(ops['readme_2mb_again_ms']):.1f} ms at the next")
    # the goal is on what the user waits for, launch to a painted window, and on memory;
    # the in-process figure shows how much of that is our own work
    goal = t_v / t_b <= 1.3 and m_v / m_b <= 1.3
    print("goal (within 1.3x of the bare window in time and memory):", "met" if goal else "MISSED")
    return 0 if goal else 1


if __name__ == "__main__":
    sys.exit(main())

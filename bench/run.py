#!/usr/bin/env python3
"""Start-up of Vintoral against a bare window of the same toolkit, run alternately in
one go so that both see the same machine, then the cost of a language switch and of a
compute. Prints the ratios of the median start-up times and of the peak memory.

    python3 bench/run.py [--runs N] [--build DIR]
"""
import argparse
import os
import statistics
import subprocess
import sys
import time


def run(exe, *args):
    start = time.perf_counter()
    out = subprocess.run([exe, *args], check=True, capture_output=True, text=True).stdout
    elapsed = time.perf_counter() - start
    values = dict(line.split("=", 1) for line in out.split() if "=" in line)
    return elapsed, values


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=40)
    parser.add_argument("--build", default=os.path.join(os.path.dirname(__file__), "..", "build"))
    args = parser.parse_args()
    exe = os.path.join(args.build, "bench", "startup")
    if "DISPLAY" not in os.environ and "WAYLAND_DISPLAY" not in os.environ:
        os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")

    times = {"vintoral": [], "baseline": []}
    rss = {"vintoral": [], "baseline": []}
    for mode in ("vintoral", "baseline"):  # warm the caches once each
        run(exe, mode)
    for _ in range(args.runs):
        for mode in ("vintoral", "baseline"):
            elapsed, values = run(exe, mode)
            times[mode].append(elapsed)
            rss[mode].append(int(values["maxrss_kb"]))

    t_v, t_b = statistics.median(times["vintoral"]), statistics.median(times["baseline"])
    m_v, m_b = max(rss["vintoral"]), max(rss["baseline"])
    print(f"platform: {os.environ.get('QT_QPA_PLATFORM', 'default')}, {args.runs} runs each")
    print(f"start-up  vintoral {t_v * 1000:7.1f} ms   baseline {t_b * 1000:7.1f} ms   ratio {t_v / t_b:.2f}")
    print(f"peak RSS  vintoral {m_v / 1024:7.1f} MiB  baseline {m_b / 1024:7.1f} MiB  ratio {m_v / m_b:.2f}")
    _, ops = run(exe, "ops", "500")
    print(f"language switch (41 captions) {float(ops['language_switch_us']):.0f} us, "
          f"compute of a typed value {float(ops['compute_us']):.0f} us")
    goal = t_v / t_b <= 1.3 and m_v / m_b <= 1.3
    print("goal (within 1.3x of the bare window in time and memory):", "met" if goal else "MISSED")
    return 0 if goal else 1


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Time to depth and nodes per second of the search with several threads.

  threads.py BUILD [--depth 11] [--threads 1,2,4,8] [--runs 3]

Runs `morvik-tool bench DEPTH --threads N` of BUILD for every thread count in
turn (1, 2, 4, 8, 1, 2, ...), RUNS rounds, and prints for each count:
  - the median over the bench positions of the ratio time(N) / time(1), each
    position's time being its median over the rounds (time to depth);
  - the same median for the main thread's nodes to the depth: what the
    helpers save the main thread, whatever share of the processors the
    threads get on a loaded machine;
  - the nodes per second over all positions (median over the rounds), and its
    ratio to one thread.
Positions that one thread searches in under 5 ms are left out of the ratios:
their times are mostly the start and stop of the threads.

A BUILD is a CMake build directory holding `morvik-tool`. Only the standard
library is used.
"""
import argparse
import os
import re
import statistics
import subprocess
import sys

LINE = re.compile(r"^(\d+) (\S+) ([0-9.]+) (\d+)$")
TOTAL = re.compile(r"^total (\d+) nodes (\d+) ms", re.M)


def bench(tool, depth, threads):
    out = subprocess.run([tool, "bench", str(depth), "--threads", str(threads)], check=True,
                         capture_output=True, text=True).stdout
    positions = [(float(m.group(3)), int(m.group(4))) for m in map(LINE.match, out.splitlines()) if m]
    total = TOTAL.search(out)
    if not positions or total is None:
        sys.exit(f"unexpected bench output:\n{out}")
    return positions, int(total.group(1)), int(total.group(2))


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("build")
    ap.add_argument("--depth", type=int, default=11)
    ap.add_argument("--threads", default="1,2,4,8")
    ap.add_argument("--runs", type=int, default=3)
    args = ap.parse_args()
    tool = os.path.join(args.build, "morvik-tool")
    counts = [int(t) for t in args.threads.split(",")]
    if counts[0] != 1:
        counts.insert(0, 1)
    times = {n: [] for n in counts}  # per round: the list of position times
    nps = {n: [] for n in counts}
    main_nodes = {n: [] for n in counts}
    for _ in range(args.runs):
        for n in counts:
            positions, nodes, ms = bench(tool, args.depth, n)
            times[n].append([t for t, _ in positions])
            main_nodes[n].append([m for _, m in positions])
            nps[n].append(nodes * 1000 / ms if ms else 0)
    per_position = {n: [statistics.median(r[i] for r in times[n]) for i in range(len(times[n][0]))] for n in counts}
    base = per_position[1]
    kept = [i for i, t in enumerate(base) if t >= 5.0]
    mains = {n: [statistics.median(r[i] for r in main_nodes[n]) for i in range(len(main_nodes[n][0]))] for n in counts}
    base_nps = statistics.median(nps[1])
    print(f"bench depth {args.depth}, {args.runs} rounds, {len(kept)} of {len(base)} positions in the ratios")
    print("threads  time to depth  main-thread nodes  nps (median)  nps ratio")
    for n in counts:
        ratio = statistics.median(per_position[n][i] / base[i] for i in kept)
        nodes = statistics.median(mains[n][i] / mains[1][i] for i in kept)
        rate = statistics.median(nps[n])
        print(f"{n:7d}  {ratio:13.3f}  {nodes:17.3f}  {rate / 1e6:9.2f} M  {rate / base_nps:9.2f}")


if __name__ == "__main__":
    main()

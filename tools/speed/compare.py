#!/usr/bin/env python3
"""Side-by-side speed figures of two builds of Morvik, in one run.

  compare.py bench OLD_BUILD NEW_BUILD [--depth 8] [--runs 5]
      Runs `morvik-tool bench DEPTH` of the two builds in turn (old, new, old,
      new, ...) after one warm-up each, checks that every position's node count
      is the same in both, and prints the median wall time of each build and
      the median of the pairwise ratios new/old.

  compare.py startup BUILD [BUILD ...] [--runs 5]
      Starts each build's `morvik` in XBoard mode with the default settings,
      sends "quit", and prints the median wall time and peak resident memory.

  compare.py memory BUILD [BUILD ...] [--seconds 5]
      Starts each build's `morvik` with the default settings, lets it search
      the start position for the given time (XBoard mode, no book), and
      prints its peak resident memory.

  compare.py nps BUILD [BUILD ...] [--seconds 10] [--runs 3] [--hoichess PATH]
      Searches the start position for the given time in XBoard mode (no book)
      with each build, in turn, and prints nodes per second; with --hoichess,
      HoiChess's analysis mode is timed the same way in the same rounds.

A BUILD is a CMake build directory holding `morvik` and `morvik-tool`.
Only the standard library is used.
"""
import argparse
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time


def run_with_rusage(argv, stdin_text=None, cwd=None):
    """Runs argv; returns (wall seconds, peak RSS KiB, stdout, CPU seconds) from wait4."""
    r, w = os.pipe()
    out_fd, out_path = tempfile.mkstemp()
    start = time.perf_counter()
    pid = os.fork()
    if pid == 0:
        os.dup2(r, 0)
        os.dup2(out_fd, 1)
        devnull = os.open(os.devnull, os.O_WRONLY)
        os.dup2(devnull, 2)
        os.close(w)
        if cwd:
            os.chdir(cwd)
        os.execv(argv[0], argv)
    os.close(r)
    if stdin_text:
        os.write(w, stdin_text.encode())
    os.close(w)
    _, _, usage = os.wait4(pid, 0)
    wall = time.perf_counter() - start
    os.close(out_fd)
    with open(out_path) as f:
        out = f.read()
    os.unlink(out_path)
    return wall, usage.ru_maxrss, out, usage.ru_utime + usage.ru_stime


def bench_counts(out):
    counts = [line for line in out.splitlines() if re.match(r"^\d+ \S+$", line)]
    total = re.search(r"^total (\d+) nodes", out, re.M)
    return counts, int(total.group(1)) if total else None


def cmd_bench(args):
    old = [os.path.join(args.old, "morvik-tool"), "bench", str(args.depth)]
    new = [os.path.join(args.new, "morvik-tool"), "bench", str(args.depth)]
    run_with_rusage(old)
    run_with_rusage(new)
    times = {("old", "wall"): [], ("new", "wall"): [], ("old", "cpu"): [], ("new", "cpu"): []}
    ref = None
    for _ in range(args.runs):
        for name, argv in (("old", old), ("new", new)):
            wall, _, out, cpu = run_with_rusage(argv)
            counts = bench_counts(out)
            if ref is None:
                ref = counts
            elif counts != ref:
                sys.exit(f"node counts differ between the builds ({name}): {counts[1]} vs {ref[1]}")
            times[(name, "wall")].append(wall)
            times[(name, "cpu")].append(cpu)
    print(f"bench {args.depth}: {len(ref[0])} positions, {ref[1]} nodes in both builds, "
          f"{args.runs} runs each, alternating")
    for kind in ("wall", "cpu"):
        for name in ("old", "new"):
            t = times[(name, kind)]
            print(f"{name} {kind}: median {statistics.median(t):.3f} s (min {min(t):.3f}, max {max(t):.3f}), "
                  f"{ref[1] / statistics.median(t) / 1e6:.2f} M nodes/s")
        ratios = [n / o for o, n in zip(times[("old", kind)], times[("new", kind)])]
        print(f"new/old {kind}: median ratio {statistics.median(ratios):.3f} "
              f"(min {min(ratios):.3f}, max {max(ratios):.3f})")


def cmd_startup(args):
    for build in args.builds:
        argv = [os.path.join(os.path.abspath(build), "morvik")]
        walls, rss = [], []
        with tempfile.TemporaryDirectory() as scratch:
            run_with_rusage(argv, "quit\n", cwd=scratch)
            for _ in range(args.runs):
                wall, peak, _, _ = run_with_rusage(argv, "quit\n", cwd=scratch)
                walls.append(wall)
                rss.append(peak)
        print(f"{build}: start and quit median {statistics.median(walls) * 1000:.1f} ms, "
              f"peak resident {statistics.median(rss) / 1024:.1f} MiB (median of {args.runs})")


def search_start_position(build, seconds):
    """One search of the start position in XBoard mode, which every build
    speaks (`level 1 N` gives the move N tenths; no book in the scratch
    directory, pondering off). Returns the last thinking line's fields
    (depth score time nodes pv) and the peak resident memory in KiB."""
    argv = [os.path.join(os.path.abspath(build), "morvik")]
    tenths = int(seconds * 10)
    with tempfile.TemporaryDirectory() as scratch:
        proc = subprocess.Popen(argv, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                stderr=subprocess.DEVNULL, cwd=scratch, text=True, bufsize=1,
                                errors="replace")
        proc.stdin.write(f"xboard\nprotover 2\nnew\neasy\nlevel 1 {tenths} 0\npost\ngo\n")
        proc.stdin.flush()
        last = None
        for line in proc.stdout:
            fields = line.split()
            if len(fields) >= 4 and all(f.lstrip("-").isdigit() for f in fields[:4]):
                last = fields
            if line.startswith("1. "):  # the program's move
                break
        proc.stdin.write("quit\n")
        proc.stdin.close()
        proc.stdout.read()
        _, _, usage = os.wait4(proc.pid, 0)
        proc.returncode = 0
    return last, usage.ru_maxrss


def cmd_memory(args):
    for build in args.builds:
        _, peak = search_start_position(build, args.seconds)
        print(f"{build}: peak resident {peak / 1024:.1f} MiB "
              f"after a {args.seconds:g} s search of the start position")


def morvik_nps(build, seconds):
    """Nodes per second of one search of the start position, from its last
    thinking line."""
    last, _ = search_start_position(build, seconds)
    centis, nodes = int(last[2]), int(last[3])
    return nodes / (centis / 100.0)


def hoichess_nps(path, seconds):
    proc = subprocess.Popen([path], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, text=True, bufsize=1)
    proc.stdin.write("xboard\npost\nanalyze\n")
    proc.stdin.flush()
    time.sleep(seconds)
    proc.stdin.write("exit\nquit\n")
    proc.stdin.flush()
    out, _ = proc.communicate()
    stats = re.findall(r"^stat01: (\d+) (\d+)", out, re.M)
    centis, nodes = map(int, stats[-1])
    return nodes / (centis / 100.0)


def cmd_nps(args):
    engines = [(f"Morvik {build}", lambda build=build: morvik_nps(build, args.seconds))
               for build in args.builds]
    if args.hoichess:
        engines.append(("HoiChess", lambda: hoichess_nps(args.hoichess, args.seconds)))
    figures = {name: [] for name, _ in engines}
    for _ in range(args.runs):
        for name, measure in engines:
            figures[name].append(measure())
    for name, values in figures.items():
        print(f"{name}: median {statistics.median(values) / 1e6:.2f} M nodes/s "
              f"({', '.join(f'{v / 1e6:.2f}' for v in values)}), start position, "
              f"{args.seconds:g} s per search")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = parser.add_subparsers(dest="command", required=True)
    b = sub.add_parser("bench")
    b.add_argument("old")
    b.add_argument("new")
    b.add_argument("--depth", type=int, default=8)
    b.add_argument("--runs", type=int, default=5)
    s = sub.add_parser("startup")
    s.add_argument("builds", nargs="+")
    s.add_argument("--runs", type=int, default=5)
    m = sub.add_parser("memory")
    m.add_argument("builds", nargs="+")
    m.add_argument("--seconds", type=float, default=5)
    n = sub.add_parser("nps")
    n.add_argument("builds", nargs="+")
    n.add_argument("--seconds", type=float, default=10)
    n.add_argument("--runs", type=int, default=3)
    n.add_argument("--hoichess")
    args = parser.parse_args()
    {"bench": cmd_bench, "startup": cmd_startup, "memory": cmd_memory, "nps": cmd_nps}[args.command](args)


if __name__ == "__main__":
    main()

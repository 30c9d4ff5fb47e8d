#!/usr/bin/env python3
"""Measures Morvik's use of its clock against the clock a GUI keeps.

The script plays the engine (Black) against a second copy of it (White)
through their XBoard input and output, as a GUI does: before each of the
opponent's moves it sends "time" and "otim" with the engine's and the
opponent's remaining time, and it runs the engine's clock from the wall clock
between writing the opponent's move and reading the engine's announcement.
The opponent thinks a varying time (0.2 to 3 seconds) so that the engine's
ponder search is cut at different points.

For every time control and pondering setting it prints, per move of the
engine: the time the GUI charged, the time the engine's own last thinking line
shows, the normal time its rules give for that move, and the clock left; then
a summary: moves, largest charge, worst overrun of the normal time, least
clock left, flags (clock below zero).

    python3 tools/clockcheck.py build/morvik                   # all controls, ponder on and off
    python3 tools/clockcheck.py build/morvik --control 40/1 --ponder on --games 1

Standard library only. Runs take minutes; they are not part of the tests.
"""

import argparse
import os
import queue
import random
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time

ANNOUNCEMENT = re.compile(r"^(\d+)\. \.\.\. ([a-h][1-8][a-h][1-8])$")
THINKING = re.compile(r"^ *(\d+) +(-?\d+) +(\d+) +(\d+) ")

# name: (level command, base seconds, increment seconds, moves per period)
CONTROLS = {
    "1+0": ("level 0 1 0", 60, 0, 0),
    "2+1": ("level 0 2 1", 120, 1, 0),
    "40/1": ("level 40 1 0", 60, 0, 40),
}


class Engine:
    """A program on pipes; lines read by a thread, each with its arrival time."""

    def __init__(self, path, workdir):
        self.proc = subprocess.Popen([path], cwd=workdir, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.STDOUT, bufsize=0)
        self.lines = queue.Queue()
        threading.Thread(target=self._reader, daemon=True).start()

    def _reader(self):
        for raw in self.proc.stdout:
            self.lines.put((time.monotonic(), raw.decode("latin-1").rstrip("\r\n")))
        self.lines.put((time.monotonic(), None))

    def send(self, text):
        self.proc.stdin.write(text.encode("latin-1"))
        self.proc.stdin.flush()
        return time.monotonic()

    def announcement(self, timeout):
        """(arrival time, move, last thinking time in seconds, lines) or None at
        the end of output or the timeout. Result lines do not end the game: it
        goes on until a side has no move, so that it passes several periods."""
        last_thinking = None
        seen = []
        end = time.monotonic() + timeout
        while True:
            try:
                at, line = self.lines.get(timeout=max(0.01, end - time.monotonic()))
            except queue.Empty:
                return None
            if line is None:
                return None
            seen.append(line)
            m = THINKING.match(line)
            if m and "(" not in line:
                last_thinking = int(m.group(3)) / 100.0
            m = ANNOUNCEMENT.match(line)
            if m:
                return at, m.group(2), last_thinking, seen

    def drain(self):
        while True:
            try:
                self.lines.get_nowait()
            except queue.Empty:
                return

    def close(self):
        try:
            self.send("quit\n")
            self.proc.wait(timeout=5)
        except (OSError, subprocess.TimeoutExpired):
            self.proc.kill()
            self.proc.wait()


def normal_time(control, clock):
    """The normal time the engine's rules give its next move: from the GUI's
    clock in a whole-game control, the first normal time of a period of N
    moves otherwise (the period's buffer, a sixth, comes on top)."""
    _, base, inc, per_period = CONTROLS[control]
    if per_period == 0:
        return clock / 30 + inc if inc else clock / 40
    return (base - base / 6) / per_period


def play_game(path, workdir, control, ponder, max_moves, verbose, rows, opponent_tenths):
    level, base, inc, per_period = CONTROLS[control]
    engine = Engine(path, workdir)
    opponent = Engine(path, workdir)
    setup = "xboard\nprotover 2\nnew\n%s\npost\n" % level
    engine.send(setup + ("hard\n" if ponder else "easy\n"))
    opponent.send(setup + "easy\nforce\n")
    clock = float(base)
    opp_clock = 600.0
    flags = 0
    reply = None
    first = True
    moves = 0
    try:
        while moves < max_moves:
            think = opponent_tenths or random.choice([2, 5, 10, 20, 30])
            sent = opponent.send("level 1 %d 0\n%s" % (think, "go\n" if first else reply + "\n"))
            first = False
            got = opponent.announcement(15)
            if got is None:
                break
            opp_clock -= got[0] - sent
            normal = normal_time(control, clock)
            sent = engine.send("time %d\notim %d\n%s\n" % (max(0, int(clock * 100)), int(opp_clock * 100), got[1]))
            answer = engine.announcement(max(clock, 0) + 10)
            if answer is None:
                break
            used = answer[0] - sent
            clock -= used
            moves += 1
            if clock < 0:
                flags += 1
            rows.append((used, answer[2], normal, clock))
            if verbose:
                print("  move %3d: GUI %6.2f s, engine %s s, normal %6.2f s, clock left %7.2f s" %
                      (moves, used, "%6.2f" % answer[2] if answer[2] is not None else "  book", normal, clock))
            clock += inc
            if per_period and moves % per_period == 0:
                clock += base
            reply = answer[1]
    finally:
        engine.close()
        opponent.close()
    return moves, flags


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("program")
    parser.add_argument("--control", choices=sorted(CONTROLS), action="append")
    parser.add_argument("--ponder", choices=["on", "off"], action="append")
    parser.add_argument("--games", type=int, default=2)
    parser.add_argument("--moves", type=int, default=130, help="engine moves per game at most")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--opponent", type=int, default=0, metavar="TENTHS",
                        help="the opponent's fixed time per move (default: 0.2 to 3 s at random); an even "
                             "opponent makes longer games")
    parser.add_argument("--verbose", action="store_true")
    args = parser.parse_args()
    random.seed(args.seed)
    program = os.path.abspath(args.program)
    book = os.path.join(os.path.dirname(program), "schach.bin")
    workdir = tempfile.mkdtemp(prefix="clockcheck-")
    if os.path.exists(book):
        shutil.copy(book, workdir)
    # Neither side resigns: the games run long.
    with open(os.path.join(workdir, "chess.ini"), "w") as ini:
        ini.write("RESIGN 0\n")
    failed = False
    for control in args.control or ["1+0", "2+1", "40/1"]:
        for ponder in args.ponder or ["on", "off"]:
            rows = []
            flags = 0
            for game in range(args.games):
                if args.verbose:
                    print("%s, ponder %s, game %d" % (control, ponder, game + 1))
                flags += play_game(program, workdir, control, ponder == "on", args.moves, args.verbose, rows,
                                   args.opponent)[1]
            if not rows:
                print("%-5s ponder %-3s: no moves" % (control, ponder))
                continue
            searched = [r for r in rows if r[1] is not None]
            overrun = max(r[0] - r[2] for r in searched) if searched else 0.0
            lag = max(r[0] - r[1] for r in searched) if searched else 0.0
            print("%-5s ponder %-3s: %4d moves, GUI charge mean %5.2f s max %5.2f s, worst overrun of normal "
                  "%+6.2f s, worst GUI minus engine %5.2f s, least clock left %6.2f s, flags %d" %
                  (control, ponder, len(rows), sum(r[0] for r in rows) / len(rows), max(r[0] for r in rows),
                   overrun, lag, min(r[3] for r in rows), flags))
            failed = failed or flags > 0
    shutil.rmtree(workdir, ignore_errors=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

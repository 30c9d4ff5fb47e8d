#!/usr/bin/env python3
"""Every principal variation the program prints is legal, move after move.

The program searches a handful of positions through its standard input and
output, once in the UCI dialect (info ... pv, bestmove ... ponder) and once in
the XBoard dialect (thinking lines, the move). Each printed line is played
through the move generator of tools/book/san_to_book.py, which shares no code
with the program. The positions are those where a line joined from moves of
other positions goes wrong: a placement reached once by a double step and
once by two single steps (the table then offers an en passant capture that
has no right to it), en passant at the root with and without the right and
as the best move, promotions, and a fifty-move counter near its end. The
last line printed before each move must begin with that move, so that a
line cut too short fails as well as an illegal one.

Usage: pv_legality_test.py --program PATH/TO/morvik
"""

import argparse
import os
import queue
import re
import subprocess
import sys
import threading

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "book"))
import san_to_book as rules  # noqa: E402

PAWNS = "8/8/4k3/2p3p1/2P1p2p/4K2P/5PP1/8 b - - 3 71"

# (FEN, moves played from it, depth). In one session the table keeps what
# the searches before found: the first search stores the placement after the
# double step g2g4, the second reaches it by g2g3 and g3g4.
SEARCHES = [
    (PAWNS, ["e6e5", "g2g4"], 10),
    (PAWNS, ["e6f5", "g2g3", "f5e5"], 6),
    (PAWNS, [], 12),
    ("4Q3/6pk/3n1p2/5P2/4P2p/3K3P/6P1/8 w - - 9 71", [], 12),
    ("5bk1/5ppp/4p3/P3P3/3r4/3KP3/8/1Q6 w - - 0 47", [], 10),
    ("rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3", [], 8),
    ("rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq - 0 3", [], 8),
    # En passant is the best move, by the position's right and by the move.
    ("7k/8/8/3pP3/8/8/8/K7 w - d6 0 1", [], 8),
    ("7k/3p4/8/4P3/8/8/8/K7 b - - 0 1", ["d7d5"], 8),
    ("8/5P2/6r1/8/8/8/5K1k/8 w - - 0 1", [], 9),
    ("8/2P5/2K5/4k3/8/8/8/8 b - - 2 85", [], 10),
    ("1kr5/4R3/8/3b4/3K4/8/8/8 b - - 95 147", [], 9),
    ("8/8/3K1Pk1/3b4/8/6Bp/8/8 b - - 94 122", [], 10),
    ("6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 99 80", [], 8),
]

TIMEOUT = 60
# The XBoard dialect announces its move as "N. ... MOVE".
ANNOUNCEMENT = re.compile(r"^\d+\. \.\.\. \S+$")


def play(fen, moves):
    """The position after `moves` from `fen`; fails on an illegal move."""
    pos = rules.Position.from_fen(fen)
    for text in moves:
        found = illegal_at(pos, [text])
        if found is not None:
            raise SystemExit("setup move %s is illegal after %s" % (text, fen))
        pos = pos.make(matching(pos, text))
    return pos


def matching(pos, text):
    """The legal move of `pos` that `text` names, or None. A pawn reaching the
    last rank without a letter is the queen's promotion (the XBoard output
    writes none); a letter anywhere else makes the move unknown."""
    for m in pos.legal_moves():
        name = m.coordinate()
        if name == text or (m.promo == "Q" and name[:4] == text):
            return m
    return None


def illegal_at(pos, moves):
    """Index of the first move of `moves` that is not legal where it is
    played from `pos`, or None when the whole line is legal."""
    for i, text in enumerate(moves):
        m = matching(pos, text)
        if m is None:
            return i
        pos = pos.make(m)
    return None


class Failures:
    def __init__(self):
        self.items = []
        self.lines = 0

    def check_start(self, where, line_moves, move):
        """The last line printed before a move begins with that move: a line
        cut too short would lose it."""
        if not line_moves or line_moves[0][:4] != move[:4]:
            self.items.append("%s: the move %s is not the head of the last line %s" % (where, move, line_moves))

    def check(self, where, pos, moves, line):
        self.lines += 1
        i = illegal_at(pos, moves)
        if i is not None:
            self.items.append("%s: move %d (%s) is illegal in %r" % (where, i + 1, moves[i], line))


class Program:
    """The program under test, spoken to one line at a time."""

    def __init__(self, path):
        path = os.path.abspath(path)
        self.proc = subprocess.Popen([path], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True,
                                     cwd=os.path.dirname(path))
        self.output = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.proc.stdout:
            self.output.put(line.rstrip("\n"))
        self.output.put(None)

    def send(self, *lines):
        for line in lines:
            self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()

    def read_until(self, is_last):
        """The lines up to and including the first for which `is_last` holds."""
        got = []
        while True:
            try:
                line = self.output.get(timeout=TIMEOUT)
            except queue.Empty:
                line = None
            if line is None:
                self.proc.kill()
                raise SystemExit("the program stopped answering; its last lines were:\n%s" % "\n".join(got[-5:]))
            got.append(line)
            if is_last(line):
                return got

    def quit(self):
        self.send("quit")
        self.proc.wait(timeout=TIMEOUT)


def uci_session(program, failures):
    engine = Program(program)
    engine.send("uci", "ucinewgame")
    engine.read_until(lambda line: line == "uciok")
    for fen, moves, depth in SEARCHES:
        pos = play(fen, moves)
        engine.send("position fen %s moves %s" % (fen, " ".join(moves)) if moves else "position fen " + fen,
                    "go depth %d" % depth)
        last = []
        for line in engine.read_until(lambda line: line.startswith("bestmove")):
            words = line.split()
            if words[:1] == ["info"] and "pv" in words:
                last = words[words.index("pv") + 1:]
                failures.check("UCI " + fen, pos, last, line)
            elif words[:1] == ["bestmove"] and words[1] != "0000":
                failures.check("UCI " + fen, pos, [words[1]] + words[3:4], line)
                failures.check_start("UCI " + fen, last, words[1])
    engine.quit()


def xboard_session(program, failures):
    engine = Program(program)
    engine.send("xboard", "protover 2", "post", "easy")
    for fen, moves, depth in SEARCHES:
        pos = play(fen, moves)
        engine.send("force", "setboard " + fen, *moves)
        engine.send("sd %d" % depth, "go")
        last = []
        for line in engine.read_until(ANNOUNCEMENT.match):
            words = line.split()
            # depth score time nodes [(expected move)] moves
            if len(words) >= 5 and all(w.lstrip("-").isdigit() for w in words[:4]):
                last = words[4:]
                if last[0].startswith("("):
                    last = last[1:]
                failures.check("XBoard " + fen, pos, last, line)
            elif ANNOUNCEMENT.match(line):
                failures.check("XBoard " + fen, pos, words[-1:], line)
                failures.check_start("XBoard " + fen, last, words[-1])
    engine.quit()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    args = parser.parse_args()
    failures = Failures()
    uci_session(args.program, failures)
    xboard_session(args.program, failures)
    for item in failures.items:
        print(item)
    print("%d lines checked, %d faults" % (failures.lines, len(failures.items)))
    # A session that printed no lines checked nothing.
    return 1 if failures.items or failures.lines < 2 * len(SEARCHES) else 0


if __name__ == "__main__":
    sys.exit(main())

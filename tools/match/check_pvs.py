#!/usr/bin/env python3
"""Check every principal variation and every move Morvik sent in xboard matches.

Reads the runs that tools/match/run_match.py left under an output directory
(or the run directories given) and replays, with the independent move
generator of tools/book/san_to_book.py, what the GUI and Morvik said:

- xboard.debug: the position of the first engine (Morvik, or polyglot in front
  of it) follows every "new", "setboard", move, "usermove", "undo" and
  "remove" xboard sent it and every "move" it answered; each of its thinking
  lines ("depth score time nodes pv...") is played through from the position
  it arrived in, and each of its moves must be legal there.
- morvik/polyglot.log (runs through polyglot): the same for the UCI side, from
  each "position" command polyglot sent: every "info ... pv" line and every
  "bestmove".  This is the check of the program's own output in those runs:
  polyglot turns PVs into SAN for xboard and drops moves it cannot read.

Analysis mode is counted too: how often "analyze" was sent and left with
"exit", and how many status lines ("stat01: ...") came back.  In analysis mode
a move or take-back from the GUI restarts the search; a thinking line of the
search before it may still arrive after xboard's line in the log.  Such a line
is checked against the position before the change as well and counted as
"late", not as illegal, when it fits that one.

Prints the totals per pairing (opponent, control, dialect) and every illegal
line with its position; the exit status is 1 when any was found.
"""

import argparse
import os
import re
import sys
from collections import defaultdict

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import engine_match as em  # noqa: E402  (game state, move parsing, PV checker)

DEBUG_LINE_RE = re.compile(r"^(\d+) ([<>])(first|second) ?: ?(.*)$")
THINKING_RE = re.compile(r"^\s*(\d+)[.&]?\s+(-?\d+)\s+(\d+)\s+(\d+)\s+(.*)$")
# Lines xboard writes to an engine in one go (its start-of-game string) appear
# in the log as continuation lines without a prefix; xboard's own notes do too.
# A continuation is taken as sent when it is one of these words or a move.
SENT_WORDS = {"new", "random", "analyze", "exit", ".", "undo", "remove", "force",
              "go", "post", "nopost", "hard", "easy", "computer", "white", "black"}
POLYGLOT_LINE_RE = re.compile(r"^\s*[\d.]+\s+(Adapter->Engine|Engine->Adapter|"
                              r"GUI->Adapter|Adapter->GUI): ?(.*)$")


class Tally:
    def __init__(self):
        self.c = defaultdict(int)
        self.faults = []

    def fault(self, kind, where, text, fen):
        self.c[kind] += 1
        self.faults.append("%s: %s: %r at %s" % (kind, where, text, fen))


class Replayer:
    """A position with its history, undoable, and the check of lines in it."""

    def __init__(self, tally, where, bare_promotion):
        self.tally, self.where = tally, where
        self.bare_promotion = bare_promotion
        self.pv = em.PvChecker()
        self.reset(em.START_FEN)

    def reset(self, fen):
        try:
            self.stack = [em.GameState(fen)]
        except Exception:  # a FEN the generator cannot read: stop checking
            self.stack = []
        self.before = None

    @property
    def state(self):
        return self.stack[-1] if self.stack else None

    def push(self, text, own):
        """A move on the board; own moves must be legal (counted if not)."""
        if self.state is None:
            return
        move = self.state.find(text, self.bare_promotion)
        if move is None:
            if own:
                self.tally.fault("illegal move", self.where, text, self.state.fen())
            else:
                self.tally.c["unreadable GUI move"] += 1
            self.stack = []
            return
        if own:
            self.tally.c["moves"] += 1
        self.before = self.state
        nxt = em.GameState.__new__(em.GameState)
        nxt.__dict__.update(self.state.__dict__)
        nxt.keys = list(self.state.keys)
        nxt._legal = None
        nxt.push(move)
        self.stack.append(nxt)

    def undo(self, n=1):
        if len(self.stack) > n:
            self.before = self.state
            del self.stack[-n:]
        else:
            self.stack = []

    def check(self, tokens, line):
        # A ponder search's line begins with the expected reply in
        # parentheses, played from the position on the board.
        if tokens and len(tokens[0]) > 2 and tokens[0][0] == "(" and tokens[0][-1] == ")":
            tokens = [tokens[0][1:-1]] + tokens[1:]
            self.tally.c["pv lines while pondering"] += 1
        if self.state is None:
            self.tally.c["pv lines unchecked (position unknown)"] += 1
            return
        self.tally.c["pv lines"] += 1
        verdict = self.pv.check(self.state.pos, tokens, self.bare_promotion)
        if verdict[0] == "ok":
            self.tally.c["pv moves"] += verdict[1]
        elif verdict[0] == "unreadable":
            self.tally.c["pv unreadable"] += 1
        elif self.before is not None and \
                self.pv.check(self.before.pos, tokens, self.bare_promotion)[0] == "ok":
            self.tally.c["pv late (fits the position before)"] += 1
        else:
            self.tally.fault("illegal pv", self.where, line, self.state.fen())


def continuation_is_sent(text):
    return text in SENT_WORDS or em.COORD_RE.match(text) is not None


def check_xboard_debug(path, tally, where):
    """The first engine's side of xboard.debug."""
    r = Replayer(tally, where + " xboard.debug", bare_promotion=True)
    last_target = None
    analysing = False
    asked = None  # xboard's time stamp (ms) of the move or go Morvik answers
    clock = None  # Morvik's clock (ms) by xboard's last "time" command
    with open(path, errors="replace") as f:
        lines = f.read().splitlines()
    for raw in lines:
        m = DEBUG_LINE_RE.match(raw)
        if m:
            stamp, direction, target, text = m.groups()
            stamp = int(stamp)
            last_target = (direction, target)
        elif last_target == (">", "first") and continuation_is_sent(raw.strip()):
            direction, target, text = ">", "first", raw.strip()
        else:
            last_target = None
            continue
        if target != "first":
            continue
        words = text.split()
        if not words:
            continue
        if direction == ">":
            cmd = words[0]
            if cmd == "time" and len(words) > 1 and words[1].lstrip("-").isdigit():
                clock = int(words[1]) * 10
            if cmd == "new":
                r.reset(em.START_FEN)
            elif cmd == "setboard":
                r.reset(" ".join(words[1:]))
            if cmd == "go" or cmd == "usermove" or \
                    (len(words) == 1 and em.COORD_RE.match(cmd)):
                asked = stamp
            if cmd == "usermove" and len(words) > 1:
                # xboard logs "usermove " and the move in two writes, so a
                # time stamp may stand between them: the move is the last word.
                r.push(words[-1], own=False)
            elif cmd == "undo":
                r.undo(1)
            elif cmd == "remove":
                r.undo(2)
            elif cmd == "analyze":
                tally.c["analysis entered"] += 1
                analysing = True
            elif cmd == "exit" and analysing:
                tally.c["analysis left"] += 1
                analysing = False
            elif len(words) == 1 and em.COORD_RE.match(cmd):
                r.push(cmd, own=False)
            continue
        own = words[1] if words[0] == "move" and len(words) > 1 else None
        old = em.OLD_MOVE_RE.match(text)
        if old:
            # The first protocol's "12. ... e2e4", which xboard still reads.
            own = old.group(1)
        if own is not None:
            if analysing:
                tally.fault("move in analysis", r.where, text,
                            r.state.fen() if r.state else "?")
            r.push(own, own=True)
            if asked is not None and not analysing:
                # The time from xboard's move (or go) to the answer, by
                # xboard's own stamps: what its clock charges.
                tally.c["longest reply (ms)"] = max(tally.c["longest reply (ms)"],
                                                    stamp - asked)
                if clock is not None:
                    # What the clock showed less what the move took, before
                    # the increment.
                    left = clock - (stamp - asked)
                    least = tally.c.get("least clock left (ms)")
                    tally.c["least clock left (ms)"] = left if least is None else min(least, left)
            asked = None
            clock = None
        elif words[0] == "stat01:":
            tally.c["status lines"] += 1
        else:
            t = THINKING_RE.match(text)
            if t:
                r.check(t.group(5).split(), text)


def parse_position(words):
    """FEN and moves of a UCI position command, or None."""
    if len(words) < 2:
        return None
    if words[1] == "startpos":
        fen, rest = em.START_FEN, words[2:]
    elif words[1] == "fen":
        fen, rest = " ".join(words[2:8]), words[8:]
    else:
        return None
    moves = rest[1:] if rest and rest[0] == "moves" else []
    return fen, moves


def check_polyglot_log(path, tally, where):
    """The UCI conversation between polyglot and Morvik.  Polyglot may send
    the next position and go before the answer to a stop has come, so each
    go keeps the position it was given, and the info lines and the bestmove
    that follow belong to the oldest go not yet answered."""
    r = Replayer(tally, where + " polyglot.log", bare_promotion=False)
    given = None
    searches = []
    with open(path, errors="replace") as f:
        lines = f.read().splitlines()
    for raw in lines:
        m = POLYGLOT_LINE_RE.match(raw)
        if not m:
            continue
        channel, text = m.groups()
        words = text.split()
        if not words:
            continue
        if channel == "Adapter->Engine":
            if words[0] == "position":
                parsed = parse_position(words)
                given = None
                if parsed is not None:
                    r.reset(parsed[0])
                    for mv in parsed[1]:
                        r.push(mv, own=False)
                    given = r.stack
            elif words[0] == "go":
                searches.append(given)
                if words[1:2] == ["infinite"]:
                    tally.c["uci go infinite"] += 1
        elif channel == "Engine->Adapter":
            if words[0] == "bestmove" and len(words) > 1:
                # A search polyglot stops in analysis mode answers with a
                # move too; that is no fault, but it must be legal.
                r.stack = searches.pop(0) if searches else []
                r.before = None
                if not r.stack:
                    continue
                if words[1] == "0000":
                    tally.fault("illegal move", r.where, text, r.state.fen())
                else:
                    r.stack = list(r.stack)
                    r.push(words[1], own=True)
            elif words[0] == "info" and "pv" in words and words[1] != "string":
                r.stack = searches[0] if searches else []
                r.before = None
                r.check(words[words.index("pv") + 1:], text)
        elif channel == "Adapter->GUI" and words[0] == "stat01:":
            tally.c["status lines"] += 1


def runs_under(paths):
    for p in paths:
        for root, dirs, files in os.walk(p):
            dirs.sort()
            if "xboard.debug" in files:
                yield root


def pairing_of(run_dir):
    return os.path.basename(os.path.dirname(run_dir))


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("paths", nargs="+", help="output directories of run_match.py or runs")
    ap.add_argument("--max-faults", type=int, default=30, help="faults listed per pairing")
    args = ap.parse_args()
    tallies = defaultdict(Tally)
    for run in runs_under(args.paths):
        t = tallies[pairing_of(run)]
        t.c["runs"] += 1
        where = os.path.relpath(run)
        cmdfile = os.path.join(run, "command")
        if os.path.exists(cmdfile):
            with open(cmdfile) as f:
                if "analyze" in f.read():
                    t.c["runs with analysis"] += 1
        check_xboard_debug(os.path.join(run, "xboard.debug"), t, where)
        plog = os.path.join(run, "morvik", "polyglot.log")
        if os.path.exists(plog):
            uci = Tally()
            check_polyglot_log(plog, uci, where)
            for k, v in uci.c.items():
                if k.startswith(("longest", "least")):
                    continue
                t.c["uci " + k if not k.startswith("uci ") else k] += v
            t.faults += uci.faults
    faults = 0
    total = defaultdict(int)
    for name in sorted(tallies):
        t = tallies[name]
        print("== %s" % name)
        for k in sorted(t.c):
            print("  %-44s %d" % (k, t.c[k]))
            if k.startswith("longest"):
                total[k] = max(total[k], t.c[k])
            elif k.startswith("least"):
                total[k] = min(total.get(k, t.c[k]), t.c[k])
            else:
                total[k] += t.c[k]
        for f in t.faults[:args.max_faults]:
            print("  ! " + f)
        faults += len(t.faults)
    print("== all")
    for k in sorted(total):
        print("  %-44s %d" % (k, total[k]))
    print("  %-44s %d" % ("faults", faults))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

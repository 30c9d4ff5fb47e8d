#!/usr/bin/env python3
"""A scripted engine for the referee's tests: it speaks UCI or XBoard, plays
the first legal move of the position, and misbehaves on request.

  --proto uci|xboard
  --illegal-at N     its Nth move is e2e5-like nonsense (a move of no piece)
  --slow-at N MS     waits MS milliseconds before its Nth move
  --crash-at N       exits without a word instead of its Nth move
  --bad-pv-at N      before its Nth move writes a PV whose second move is illegal
  --promo-pv         with every move writes a PV that puts a promotion letter
                     on a non-promotion move
  --claim-at N TEXT  after its Nth move writes the XBoard result line TEXT
  --double-move-at N announces its Nth move twice
  --talk-after-quit  answers "quit" with a line before it exits
"""

import argparse
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "book"))
import san_to_book as rules  # noqa: E402


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--proto", default="uci")
    p.add_argument("--illegal-at", type=int)
    p.add_argument("--slow-at", nargs=2, type=int)
    p.add_argument("--crash-at", type=int)
    p.add_argument("--bad-pv-at", type=int)
    p.add_argument("--promo-pv", action="store_true")
    p.add_argument("--claim-at", nargs=2)
    p.add_argument("--double-move-at", type=int)
    p.add_argument("--talk-after-quit", action="store_true")
    a = p.parse_args()
    pos = rules.Position.from_fen(rules.START_FEN)
    count = 0

    def out(text):
        sys.stdout.write(text + "\n")
        sys.stdout.flush()

    def find(text):
        for m in pos.legal_moves():
            if m.coordinate() == text or (m.promo and m.coordinate()[:4] == text):
                return m
        raise SystemExit("fake engine: illegal move %s" % text)

    def think_and_move():
        nonlocal pos, count
        count += 1
        if a.crash_at == count:
            os._exit(0)
        if a.slow_at and a.slow_at[0] == count:
            time.sleep(a.slow_at[1] / 1000.0)
        move = pos.legal_moves()[0]
        text = move.coordinate()
        pv = [text]
        if a.bad_pv_at == count:
            pv.append(text)  # the same piece cannot move from the same square again
        if a.promo_pv:
            pv.append(pos.make(move).legal_moves()[0].coordinate() + "q")
        if a.proto == "uci":
            out("info depth 1 score cp 0 nodes 1 time 0 pv " + " ".join(pv))
        else:
            out("1 0 0 1 " + " ".join(pv))
        if a.illegal_at == count:
            text = "a3a4" if pos.white else "a6a5"
            if pos.board[rules.parse_square(text[:2])] != ".":
                text = "h4h5" if pos.white else "h5h4"
        else:
            pos = pos.make(move)
        out(("bestmove " if a.proto == "uci" else "move ") + text)
        if a.double_move_at == count:
            out(("bestmove " if a.proto == "uci" else "move ") + text)
        if a.claim_at and int(a.claim_at[0]) == count:
            out(a.claim_at[1])

    playing = False
    for line in sys.stdin:
        words = line.split()
        if not words:
            continue
        cmd = words[0]
        if cmd == "quit":
            if a.talk_after_quit:
                out("bye")
            return
        if a.proto == "uci":
            if cmd == "uci":
                out("id name fake")
                out("uciok")
            elif cmd == "isready":
                out("readyok")
            elif cmd == "position":
                pos = rules.Position.from_fen(rules.START_FEN)
                if "moves" in words:
                    for text in words[words.index("moves") + 1:]:
                        pos = pos.make(find(text))
            elif cmd == "go":
                think_and_move()
        else:
            if cmd == "protover":
                out("feature ping=1 usermove=1 myname=\"fake\" done=1")
            elif cmd == "ping":
                out("pong " + words[1])
            elif cmd == "new":
                pos = rules.Position.from_fen(rules.START_FEN)
                playing = False
            elif cmd == "force":
                playing = False
            elif cmd == "go":
                playing = True
                think_and_move()
            elif cmd == "usermove":
                pos = pos.make(find(words[1]))
                if playing:
                    think_and_move()


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Scores every move that the engine plays from its opening book with a UCI
engine and reports the moves that give material or the game away.

The engine plays a book move when the position after it is in the book and
was not reached by a move marked "?". The book knows a position by its piece
placement and side to move only, so a move that leads into the position of
another line by a different path is played as well. The check walks the book
the way a game can go through it: from the starting position it follows every
legal move that reaches a book position, marked or not (a marked move is the
opponent's mistake the book answers). A move is scored when it leads to an
unmarked position and the side that plays it has played no marked move
before on that path: the engine never plays a marked move, so it does not
get there by the book. Each position and move is scored once, however many
lines reach it.

Score of a move for the side that plays it: the engine's evaluation of the
position before (its best move) minus the evaluation of the position after
the move, both from that side's point of view. Moves that lose the limit
(1.5 pawns) or more are listed with the line that reaches them, the position
before the move and the move the engine prefers; the exit code is then 1.
A book token that is not a legal move is reported too (exit code 2).

Each search starts from an empty hash table on one thread, so a run gives
the same figures every time on the same engine; --threads runs several
engine processes side by side.

Usage:
    python3 tools/book/check_book.py ENGINE [--book data/schach.boo]
    python3 tools/book/check_book.py ENGINE --source tools/book/openings.txt
options: --depth N (13), --threads N (1), --hash MB (16), --limit PAWNS (1.5)
"""

import argparse
import collections
import concurrent.futures
import os
import queue
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import san_to_book  # noqa: E402  (the book's move generator and SAN reader)
from san_to_book import FILES, START_FEN, Position, square_name  # noqa: E402

MATE = 100000  # centipawns given to a mate; a mate in n counts MATE - n


class BookError(Exception):
    pass


# ---------------------------------------------------------------- reading

BookLine = collections.namedtuple("BookLine", "origin opening moves")  # moves: [(coordinate, marked)]


def castling_token(token, white):
    """The king's move that a castling token ("o-o", "o-o-o") stands for."""
    rank = "1" if white else "8"
    return "e" + rank + ("c" if token[4:5] == "o" else "g") + rank


def read_text_book(path):
    """Reads a text book the way the book compiler does: the first token is
    dropped; "!" and ";" tokens and one-character tokens skip the rest of the
    text line and end the book line; a move token ends at a blank, tab, line
    end or "?", and a "?" marks it and swallows the character after it."""
    with open(path, encoding="latin-1") as f:
        text = f.read()
    lines, current, opening = [], None, ""
    pos, line_no, first = 0, 1, True

    def end_line():
        nonlocal current
        if current is not None and current.moves:
            lines.append(current)
        current = None

    while True:
        while pos < len(text) and text[pos] in " \n":
            line_no += text[pos] == "\n"
            pos += 1
        start, start_line = pos, line_no
        while pos < len(text) and text[pos] not in " \t\n?":
            pos += 1
        if pos >= len(text):
            break  # a token cut off by the end of the file is dropped
        token, marked = text[start:pos], text[pos] == "?"
        if not token:
            pos += 1  # a tab or a "?" in front of a token
            continue
        if marked:
            line_no += text[pos + 1:pos + 2] == "\n"
            pos += 2
        if first:
            first = False
            continue
        if token[:1] in "!;" or len(token) == 1:
            end_line()
            rest_end = text.find("\n", pos)
            rest_end = len(text) if rest_end < 0 else rest_end
            if token[:1] == "!":
                opening = (token[1:] + text[pos:rest_end]).strip() or opening
            pos = rest_end
            continue
        if current is None:
            current = BookLine("%s:%d" % (path, start_line), opening, [])
        current.moves.append((token, marked))
    end_line()
    return lines


def read_source(path):
    """Reads the SAN source through the book generator (which refuses illegal
    and ambiguous moves)."""
    items, errors = san_to_book.read_source(path)
    if errors:
        raise BookError("\n".join(errors))
    lines, opening = [], ""
    for item in items:
        if item[0] == "comment":
            opening = item[1] or opening
        else:
            lines.append(BookLine("%s:%d" % (path, item[1]), opening,
                                  [(coord, bad) for coord, bad, _, _ in item[2]]))
    return lines


# ---------------------------------------------------------------- positions

def book_key(pos):
    """The identity of a position in the binary book: placement and side to
    move (castling and en-passant rights are not part of the book's keys)."""
    return "".join(pos.board), pos.white


def fen(pos, ply):
    rows = []
    for rank in range(7, -1, -1):
        row, empty = "", 0
        for file in range(8):
            p = pos.board[rank * 8 + file]
            if p == ".":
                empty += 1
            else:
                row += (str(empty) if empty else "") + p
                empty = 0
        rows.append(row + (str(empty) if empty else ""))
    ep = pos.key()[3]
    return "%s %s %s %s 0 %d" % ("/".join(rows), "w" if pos.white else "b", pos.castling or "-",
                                 square_name(ep) if ep is not None else "-", ply // 2 + 1)


def find_move(pos, token):
    """The legal move a book token names, or None. Castling is the king's
    move; a pawn reaching the last rank becomes a queen."""
    if token[4:5] == "o" or token[:1] == "o":
        token = castling_token(token, pos.white)
    coord = token[:4]
    if len(coord) < 4 or coord[0] not in FILES or coord[2] not in FILES \
            or coord[1] not in "12345678" or coord[3] not in "12345678":
        return None
    for m in pos.legal_moves():
        if m.coordinate()[:4] == coord and m.promo in (None, "Q"):
            return m
    return None


def san(pos, move):
    """The move in standard algebraic notation."""
    piece = pos.board[move.frm].upper()
    after = pos.make(move)
    suffix = ("#" if not after.legal_moves() else "+") if after.in_check() else ""
    if move.castle:
        return ("O-O" if move.to % 8 == 6 else "O-O-O") + suffix
    capture = pos.board[move.to] != "." or move.en_passant
    to = square_name(move.to)
    if piece == "P":
        text = (FILES[move.frm % 8] + "x" if capture else "") + to
        return text + ("=" + move.promo if move.promo else "") + suffix
    rivals = [m for m in pos.legal_moves() if m.to == move.to and m.frm != move.frm
              and pos.board[m.frm].upper() == piece]
    which = ""
    if rivals:
        if all(m.frm % 8 != move.frm % 8 for m in rivals):
            which = FILES[move.frm % 8]
        elif all(m.frm // 8 != move.frm // 8 for m in rivals):
            which = str(move.frm // 8 + 1)
        else:
            which = square_name(move.frm)
    return piece + which + ("x" if capture else "") + to + suffix


def numbered(sans):
    return " ".join(("%d.%s" % (i // 2 + 1, s)) if i % 2 == 0 else s for i, s in enumerate(sans))


# ---------------------------------------------------------------- the walk

# A move to score: where it is written (None for a move into another line's
# position), the position before it, the moves that lead there from the start.
Candidate = collections.namedtuple("Candidate", "origin opening path before move fen_before fen_after")


def book_positions(lines):
    """Plays every line; returns {book key: marked} and the written moves
    {(position key, coordinate): (origin, opening)}. A position reached by a
    marked move anywhere is marked. Raises BookError for illegal tokens."""
    marked, written, errors = {}, {}, []
    for line in lines:
        pos = Position.from_fen(START_FEN)
        for ply, (token, bad) in enumerate(line.moves):
            move = find_move(pos, token)
            if move is None:
                errors.append("%s: half-move %d: %r is not a legal move here (%s)"
                              % (line.origin, ply + 1, token, fen(pos, ply)))
                break
            written.setdefault((pos.key(), move.coordinate()), (line.origin, line.opening))
            pos = pos.make(move)
            key = book_key(pos)
            marked[key] = marked.get(key, False) or bad
    if errors:
        raise BookError("\n".join(errors))
    return marked, written


def moves_to_score(lines):
    """Walks the book from the starting position along every legal move that
    reaches a book position. A state is a position with, for each side,
    whether it has played a marked move on the way there."""
    marked, written = book_positions(lines)
    start = Position.from_fen(START_FEN)
    todo = collections.deque([(start, (), True, True)])
    seen = {(start.key(), True, True)}
    candidates, scored = [], set()
    while todo:
        pos, path, clean_w, clean_b = todo.popleft()
        clean = clean_w if pos.white else clean_b
        for move in pos.legal_moves():
            after = pos.make(move)
            key = book_key(after)
            if key not in marked:
                continue
            pair = (pos.key(), move.coordinate())
            if clean and not marked[key] and pair not in scored:
                scored.add(pair)
                origin, opening = written.get(pair, (None, None))
                candidates.append(Candidate(origin, opening, path, pos, move,
                                            fen(pos, len(path)), fen(after, len(path) + 1)))
            # A marked move leaves its side off the paths the engine takes.
            next_w = clean_w and not (marked[key] and pos.white)
            next_b = clean_b and not (marked[key] and not pos.white)
            state = (after.key(), next_w, next_b)
            if state not in seen:
                seen.add(state)
                todo.append((after, path + (move,), next_w, next_b))
    return candidates


def line_text(moves):
    """The moves from the starting position in numbered SAN."""
    pos, sans = Position.from_fen(START_FEN), []
    for move in moves:
        sans.append(san(pos, move))
        pos = pos.make(move)
    return numbered(sans)


# ---------------------------------------------------------------- the engine

class Engine:
    """One UCI engine process."""

    def __init__(self, command, hash_mb):
        self.proc = subprocess.Popen(command, shell=True, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     universal_newlines=True, bufsize=1)
        self.send("uci")
        self.wait_for("uciok")
        self.send("setoption name Threads value 1")
        self.send("setoption name Hash value %d" % hash_mb)
        self.send("isready")
        self.wait_for("readyok")

    def send(self, text):
        self.proc.stdin.write(text + "\n")
        self.proc.stdin.flush()

    def wait_for(self, word):
        lines = []
        while True:
            line = self.proc.stdout.readline()
            if not line:
                raise BookError("the engine ended while waiting for %r" % word)
            lines.append(line)
            if line.split()[:1] == [word]:
                return lines

    def evaluate(self, position_fen, depth):
        """(score in centipawns for the side to move, best move) at depth."""
        self.send("ucinewgame")
        self.send("position fen " + position_fen)
        self.send("isready")
        self.wait_for("readyok")
        self.send("go depth %d" % depth)
        score, best = None, "(none)"
        for line in self.wait_for("bestmove"):
            words = line.split()
            if words[:1] == ["bestmove"]:
                best = words[1] if len(words) > 1 else best
            if words[:1] != ["info"] or "score" not in words or "lowerbound" in words or "upperbound" in words:
                continue
            if "multipv" in words and words[words.index("multipv") + 1] != "1":
                continue
            kind, value = words[words.index("score") + 1], int(words[words.index("score") + 2])
            score = value if kind == "cp" else (MATE - value if value > 0 else -MATE - value)
        if score is None:
            raise BookError("the engine gave no score for " + position_fen)
        return score, best

    def close(self):
        try:
            self.send("quit")
            self.proc.wait(timeout=10)
        except (OSError, subprocess.TimeoutExpired):
            self.proc.kill()


def evaluate_all(fens, command, depth, threads, hash_mb):
    """Scores every position with `threads` engines side by side."""
    engines = queue.Queue()
    for _ in range(threads):
        engines.put(Engine(command, hash_mb))
    results, done, lock = {}, [0], threading.Lock()

    def one(position_fen):
        engine = engines.get()
        try:
            result = engine.evaluate(position_fen, depth)
        finally:
            engines.put(engine)
        with lock:
            done[0] += 1
            if done[0] % 200 == 0 or done[0] == len(fens):
                print("  %d/%d positions searched" % (done[0], len(fens)), file=sys.stderr, flush=True)
        return position_fen, result

    try:
        with concurrent.futures.ThreadPoolExecutor(threads) as pool:
            for position_fen, result in pool.map(one, fens):
                results[position_fen] = result
    finally:
        while not engines.empty():
            engines.get().close()
    return results


def is_mate(cp):
    return abs(cp) >= MATE - 1000


def pawns(cp):
    """A score as the report writes it: pawns, or the mate it announces."""
    if is_mate(cp):
        return ("mates in %d" if cp > 0 else "is mated in %d") % (MATE - abs(cp))
    return "%+.2f" % (cp / 100.0)


def loss_text(before, after):
    if is_mate(after) and after < 0:
        return "the game"
    if is_mate(before) and before > 0:
        return "a forced mate"
    return "%.2f pawns" % ((before - after) / 100.0)


def uci_to_san(pos, uci):
    for m in pos.legal_moves():
        if m.coordinate() == uci or (m.coordinate()[:4] == uci[:4] and len(uci) == 4 and not m.promo):
            return san(pos, m)
    return uci


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    parser = argparse.ArgumentParser(description="Scores the moves the engine plays from its book with a UCI engine.")
    parser.add_argument("engine", help="command that starts a UCI engine, e.g. /usr/games/stockfish")
    group = parser.add_mutually_exclusive_group()
    group.add_argument("--book", default=os.path.join(root, "data", "schach.boo"),
                       help="text book in coordinate notation (default data/schach.boo)")
    group.add_argument("--source", help="the SAN source of the book instead (tools/book/openings.txt)")
    parser.add_argument("--depth", type=int, default=13, help="search depth per position (13)")
    parser.add_argument("--threads", type=int, default=1, help="engine processes run side by side (1)")
    parser.add_argument("--hash", type=int, default=16, help="hash table of each engine in MB (16)")
    parser.add_argument("--limit", type=float, default=1.5, help="report moves that lose this many pawns (1.5)")
    args = parser.parse_args()

    started = time.time()
    try:
        lines = read_source(args.source) if args.source else read_text_book(args.book)
        candidates = moves_to_score(lines)
    except (OSError, BookError) as e:
        print(e, file=sys.stderr)
        return 2
    fens = sorted({c.fen_before for c in candidates} | {c.fen_after for c in candidates})
    print("%d book lines, %d moves the engine plays, %d positions to search at depth %d"
          % (len(lines), len(candidates), len(fens), args.depth), file=sys.stderr, flush=True)
    try:
        scores = evaluate_all(fens, args.engine, args.depth, max(1, args.threads), args.hash)
    except (OSError, BookError) as e:
        print(e, file=sys.stderr)
        return 2

    limit = round(args.limit * 100)
    found = []
    for c in candidates:
        before, best = scores[c.fen_before]
        after = -scores[c.fen_after][0]
        if before - after >= limit:
            found.append((c, before, best, after))
    found.sort(key=lambda f: (f[0].origin is None, f[0].origin or "", len(f[0].path)))
    for c, before, best, after in found:
        side = "White" if c.before.white else "Black"
        played = san(c.before, c.move)
        print("%s  %s" % (c.origin or "not written in any line; it leads into another line's position",
                          c.opening or ""))
        print("  %s" % line_text(c.path + (c.move,)))
        print("  %s plays %s in %s" % (side, played, c.fen_before))
        print("  best %s %s, after %s %s: loses %s"
              % (uci_to_san(c.before, best), pawns(before), played, pawns(after), loss_text(before, after)))
    print("%d of %d moves lose %.2f pawns or more at depth %d (%.0f s)"
          % (len(found), len(candidates), args.limit, args.depth, time.time() - started))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())

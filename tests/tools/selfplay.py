#!/usr/bin/env python3
"""Self-play relay: one whole game between two running copies of morvik.

Each copy runs in its own fresh temporary working directory and talks XBoard
through its real standard input and output. Copy A plays White, copy B plays
Black: both get "new", "easy" and a fast level; B keeps the side "new" gives
it (Black), A is started with "go" on the initial position, which makes it
play the side to move (White). From then on every move one copy announces is
relayed to the other, which answers it with its own move.

Every move is checked by the rules implementation in this file (full legal
move generation with castling, en passant, promotion to a queen, check, mate,
stalemate, repetition, the 50-move rule and bare kings; its move generator
checks itself by perft before the game). Every line the copies write during
the game must be a thinking line, a move announcement, a whisper line or a
result line in its exact format. The game stops at the first result line,
which must agree with the position it is written for, or after a half-move
limit. Any illegal move, malformed line, crash, timeout or wrong (or missing)
result fails the run with exit code 1.

Usage: selfplay.py PATH/TO/morvik [--verbose | --trace] [--max-plies N] [--timeout S]
"""

import argparse
import os
import queue
import re
import subprocess
import sys
import tempfile
import threading
import time

# ---------------------------------------------------------------------------
# Rules: squares 0..63, a1 = 0, h1 = 7, a8 = 56. White pieces upper case.
# ---------------------------------------------------------------------------

KNIGHT_STEPS = [(1, 2), (2, 1), (-1, 2), (-2, 1), (1, -2), (2, -1), (-1, -2), (-2, -1)]
KING_STEPS = [(1, 0), (-1, 0), (0, 1), (0, -1), (1, 1), (1, -1), (-1, 1), (-1, -1)]
DIAGONALS = [(1, 1), (1, -1), (-1, 1), (-1, -1)]
LINES = [(1, 0), (-1, 0), (0, 1), (0, -1)]
START_FEN = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"

# Castling right lost when a move starts or ends on the square.
RIGHTS_TOUCHED = {0: "Q", 4: "KQ", 7: "K", 56: "q", 60: "kq", 63: "k"}


def square_name(sq):
    return "abcdefgh"[sq % 8] + str(sq // 8 + 1)


def parse_square(text):
    return "abcdefgh".index(text[0]) + 8 * (int(text[1]) - 1)


def move_text(move):
    """Coordinate notation as the program writes it: no promotion letter."""
    return square_name(move[0]) + square_name(move[1])


def is_white(piece):
    return piece.isupper()


class Position:
    def __init__(self, fen=START_FEN):
        fields = fen.split()
        self.board = ["."] * 64
        for row, text in enumerate(fields[0].split("/")):
            f = 0
            for c in text:
                if c.isdigit():
                    f += int(c)
                else:
                    self.board[(7 - row) * 8 + f] = c
                    f += 1
        self.white = fields[1] == "w"
        self.castling = "" if fields[2] == "-" else fields[2]
        self.ep = None if fields[3] == "-" else parse_square(fields[3])
        self.halfmove = int(fields[4]) if len(fields) > 4 else 0

    def copy(self):
        p = Position.__new__(Position)
        p.board = self.board[:]
        p.white = self.white
        p.castling = self.castling
        p.ep = self.ep
        p.halfmove = self.halfmove
        return p

    def attacked(self, sq, by_white):
        """Is square sq attacked by a piece of the given colour?"""
        b = self.board
        f0, r0 = sq % 8, sq // 8
        pawn, knight, king = ("P", "N", "K") if by_white else ("p", "n", "k")
        bishop_queen = "BQ" if by_white else "bq"
        rook_queen = "RQ" if by_white else "rq"
        pawn_rank = r0 - 1 if by_white else r0 + 1
        if 0 <= pawn_rank < 8:
            for df in (-1, 1):
                if 0 <= f0 + df < 8 and b[pawn_rank * 8 + f0 + df] == pawn:
                    return True
        for df, dr in KNIGHT_STEPS:
            f, r = f0 + df, r0 + dr
            if 0 <= f < 8 and 0 <= r < 8 and b[r * 8 + f] == knight:
                return True
        for df, dr in KING_STEPS:
            f, r = f0 + df, r0 + dr
            if 0 <= f < 8 and 0 <= r < 8 and b[r * 8 + f] == king:
                return True
        for dirs, sliders in ((DIAGONALS, bishop_queen), (LINES, rook_queen)):
            for df, dr in dirs:
                f, r = f0 + df, r0 + dr
                while 0 <= f < 8 and 0 <= r < 8:
                    piece = b[r * 8 + f]
                    if piece != ".":
                        if piece in sliders:
                            return True
                        break
                    f += df
                    r += dr
        return False

    def king_square(self, white):
        return self.board.index("K" if white else "k")

    def in_check(self):
        return self.attacked(self.king_square(self.white), not self.white)

    def pseudo_moves(self, all_promotions):
        b, white = self.board, self.white
        own = str.isupper if white else str.islower
        promotions = "qrbn" if all_promotions else "q"
        moves = []
        for sq in range(64):
            piece = b[sq]
            if piece == "." or not own(piece):
                continue
            f0, r0 = sq % 8, sq // 8
            kind = piece.upper()
            if kind == "P":
                step = 8 if white else -8
                last_rank = 7 if white else 0
                start_rank = 1 if white else 6
                targets = []
                if b[sq + step] == ".":
                    targets.append(sq + step)
                    if r0 == start_rank and b[sq + 2 * step] == ".":
                        moves.append((sq, sq + 2 * step, None))
                for df in (-1, 1):
                    if 0 <= f0 + df < 8:
                        to = sq + step + df
                        if (b[to] != "." and is_white(b[to]) != white) or to == self.ep:
                            targets.append(to)
                for to in targets:
                    if to // 8 == last_rank:
                        moves.extend((sq, to, p) for p in promotions)
                    else:
                        moves.append((sq, to, None))
                continue
            if kind in "NK":
                for df, dr in KNIGHT_STEPS if kind == "N" else KING_STEPS:
                    f, r = f0 + df, r0 + dr
                    if 0 <= f < 8 and 0 <= r < 8:
                        to = r * 8 + f
                        if b[to] == "." or is_white(b[to]) != white:
                            moves.append((sq, to, None))
                if kind == "K":
                    moves.extend(self.castling_moves())
                continue
            dirs = {"B": DIAGONALS, "R": LINES, "Q": DIAGONALS + LINES}[kind]
            for df, dr in dirs:
                f, r = f0 + df, r0 + dr
                while 0 <= f < 8 and 0 <= r < 8:
                    to = r * 8 + f
                    if b[to] != ".":
                        if is_white(b[to]) != white:
                            moves.append((sq, to, None))
                        break
                    moves.append((sq, to, None))
                    f += df
                    r += dr
        return moves

    def castling_moves(self):
        b, white = self.board, self.white
        base = 0 if white else 56
        king_side, queen_side = ("K", "Q") if white else ("k", "q")
        rook = "R" if white else "r"
        moves = []
        if b[base + 4] != ("K" if white else "k"):
            return moves
        enemy = not white
        if (king_side in self.castling and b[base + 7] == rook
                and b[base + 5] == "." and b[base + 6] == "."
                and not any(self.attacked(base + i, enemy) for i in (4, 5, 6))):
            moves.append((base + 4, base + 6, None))
        if (queen_side in self.castling and b[base] == rook
                and b[base + 1] == "." and b[base + 2] == "." and b[base + 3] == "."
                and not any(self.attacked(base + i, enemy) for i in (4, 3, 2))):
            moves.append((base + 4, base + 2, None))
        return moves

    def play(self, move):
        """The position after a pseudo-legal move (self is left unchanged)."""
        frm, to, promo = move
        p = self.copy()
        b = p.board
        piece = b[frm]
        captured = b[to]
        if piece in "Pp" and to == self.ep:
            b[to + (-8 if self.white else 8)] = "."
            captured = "p"
        b[to] = piece
        b[frm] = "."
        if promo:
            b[to] = promo.upper() if self.white else promo
        if piece in "Kk" and abs(to - frm) == 2:
            rook_from, rook_to = (frm + 3, frm + 1) if to > frm else (frm - 4, frm - 1)
            b[rook_to] = b[rook_from]
            b[rook_from] = "."
        for sq in (frm, to):
            for right in RIGHTS_TOUCHED.get(sq, ""):
                p.castling = p.castling.replace(right, "")
        p.ep = (frm + to) // 2 if piece in "Pp" and abs(to - frm) == 16 else None
        p.halfmove = 0 if piece in "Pp" or captured != "." else self.halfmove + 1
        p.white = not self.white
        return p

    def legal_moves(self, all_promotions=False):
        legal = []
        for move in self.pseudo_moves(all_promotions):
            after = self.play(move)
            if not after.attacked(after.king_square(self.white), after.white):
                legal.append(move)
        return legal

    def fen(self):
        rows = []
        for rank in range(7, -1, -1):
            row = ""
            for piece in self.board[rank * 8:rank * 8 + 8]:
                if piece == "." and row[-1:].isdigit():
                    row = row[:-1] + str(int(row[-1]) + 1)
                else:
                    row += "1" if piece == "." else piece
            rows.append(row)
        return "%s %s %s %s %d" % ("/".join(rows), "w" if self.white else "b",
                                   self.castling or "-",
                                   "-" if self.ep is None else square_name(self.ep),
                                   self.halfmove)

    def placement_key(self):
        """Placement and side to move: what the program compares to find a repetition
        (its position key leaves out castling and en passant rights)."""
        return ("".join(self.board), self.white)

    def bare_kings(self):
        return all(p in ".Kk" for p in self.board)


def perft(position, depth):
    if depth == 0:
        return 1
    moves = position.legal_moves(all_promotions=True)
    if depth == 1:
        return len(moves)
    return sum(perft(position.play(m), depth - 1) for m in moves)


PERFT_CASES = [
    (START_FEN, 3, 8902),
    ("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -", 2, 2039),
    ("8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -", 3, 2812),
    ("r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 3, 9467),
]


def check_rules():
    for fen, depth, expected in PERFT_CASES:
        counted = perft(Position(fen), depth)
        if counted != expected:
            raise RelayFailure("rules self-check: perft %d of %s gives %d, not %d"
                               % (depth, fen, counted, expected))


# ---------------------------------------------------------------------------
# The program's output lines.
# ---------------------------------------------------------------------------

MOVE = r"[a-h][1-8][a-h][1-8]"
THINKING_RE = re.compile(r"^ *(\d+) +(-?\d+) +(\d+) +(\d+)   (.*)$")
THINKING_TAIL_RE = re.compile(r"^(?:\((%s)\) )?((?:%s|    ) (?:%s )*)$" % (MOVE, MOVE, MOVE))
ANNOUNCE_RE = re.compile(r"^(\d+)\. \.\.\. (%s)$" % MOVE)
WHISPER_RE = re.compile(r"^tellics whisper depth: (\d+), score: ([+-])(\d{2,})\.(\d{2})$")
BOOK_WHISPER = "tellics whisper bookmove"
MATE_LINES = {"1-0 {White mates}": "white", "0-1 {Black mates}": "black"}
# Result lines of the game-end test, each preceded by its announcement line.
RESULT_LINES = {
    "1/2-1/2 {Draw by repetition}": ("Game is drawn by 3-fold repetition.", "repetition"),
    "1/2-1/2 {Drawn by 50-move rule}": ("Game is drawn by 50-move rule.", "fifty"),
    "1/2-1/2 {Insufficient material}": ("Game is drawn, insufficient material.", "material"),
    "0-1 {White resigns}": ("White resigns.", "white resigns"),
    "1-0 {Black resigns}": ("Black resigns.", "black resigns"),
}
RESULT_PREAMBLES = {pre: res for res, (pre, _) in RESULT_LINES.items()}
FEATURE_LINES = [
    "feature analyze=1 ping=1 setboard=1",
    "feature nps=0",
    'feature myname="Morvik 0.5.14a"',
    'feature option="ELO-Setting -check 0"',
    'feature option="ELO-Value -slider 2200 1100 2200"',
    "feature smp=1 memory=1",
    "feature done=1",
]
HELLO = "kibitz Hello from Morvik V0.5.14a experimental!"
LEVEL_RE = re.compile(r"^\d+ Z(?:\x81|\xfc|\xc3\xbc)ge in \d+ Minuten : \d+ Sekunden, \d+ Increment$")
RESIGN_SETTING_RE = re.compile(r"Resign: (enabled|disabled), resign value: (\d+)")


class RelayFailure(Exception):
    pass


class Thinking:
    def __init__(self, depth, score, time, nodes, ponder, pv):
        self.depth, self.score, self.time, self.nodes = depth, score, time, nodes
        self.ponder, self.pv = ponder, pv


def parse_thinking(line):
    """A thinking line, or None when the line is not one. Raises on a line that
    looks like one but is not in the exact format."""
    m = THINKING_RE.match(line)
    if not m:
        return None
    depth, score, hundredths, nodes = (int(g) for g in m.groups()[:4])
    head = " %2d %6d %4d %8d   " % (depth, score, hundredths, nodes)
    tail = THINKING_TAIL_RE.match(m.group(5))
    if not line.startswith(head) or not tail:
        raise RelayFailure("malformed thinking line: %r" % line)
    if hundredths % 10 != 0:
        raise RelayFailure("thinking time %d is not in whole tenths of a second: %r"
                           % (hundredths, line))
    pv = tail.group(2).split(" ")[:-1]
    if len(pv) > 50:
        raise RelayFailure("principal variation longer than 50 moves: %r" % line)
    return Thinking(depth, score, hundredths, nodes, tail.group(1), pv)


# ---------------------------------------------------------------------------
# Engines.
# ---------------------------------------------------------------------------

class Engine:
    def __init__(self, name, path, timeout, log):
        self.name = name
        self.timeout = timeout
        self.log = log
        self.dir = tempfile.TemporaryDirectory(prefix="morvik-selfplay-")
        self.stderr = open(os.path.join(self.dir.name, "stderr.txt"), "w+b")
        try:
            self.proc = subprocess.Popen([os.path.abspath(path)], cwd=self.dir.name,
                                         stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                         stderr=self.stderr)
        except OSError as error:
            self.stderr.close()
            self.dir.cleanup()
            raise RelayFailure("cannot start %s: %s" % (path, error))
        self.lines = queue.Queue()
        self.recent = []
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for raw in iter(self.proc.stdout.readline, b""):
            self.lines.put(raw.decode("latin-1").rstrip("\r\n"))
        self.lines.put(None)

    def stderr_text(self):
        self.stderr.flush()
        self.stderr.seek(0)
        return self.stderr.read().decode("latin-1", "replace")

    def describe_exit(self):
        code = self.proc.wait(timeout=10)
        text = self.stderr_text().strip()
        return "%s exited with code %d%s" % (self.name, code,
                                               ("; stderr:\n" + text[-3000:]) if text else "")

    def send(self, line):
        self.log("%s <- %s" % (self.name, line))
        try:
            self.proc.stdin.write((line + "\n").encode("latin-1"))
            self.proc.stdin.flush()
        except (BrokenPipeError, OSError):
            raise RelayFailure(self.describe_exit())

    def read(self, waiting_for):
        try:
            line = self.lines.get(timeout=self.timeout)
        except queue.Empty:
            raise RelayFailure("%s wrote nothing for %g s while %s"
                               % (self.name, self.timeout, waiting_for))
        if line is None:
            raise RelayFailure("%s ended while %s: %s" % (self.name, waiting_for,
                                                          self.describe_exit()))
        self.recent = (self.recent + [line])[-12:]
        self.log("%s -> %s" % (self.name, line))
        return line

    def sync(self):
        """Ask for the feature lines and return every line written before them. The program
        has no ping command; its answer to protover changes nothing and, coming after
        everything it wrote before, marks the end of that output."""
        self.send("protover 2")
        before = []
        while True:
            line = self.read("answering protover")
            if line == FEATURE_LINES[0]:
                break
            before.append(line)
        for expected in FEATURE_LINES[1:]:
            line = self.read("answering protover")
            if line != expected:
                raise RelayFailure("%s: feature line %r expected, got %r"
                                   % (self.name, expected, line))
        return before

    def quit(self):
        self.send("quit")
        while True:
            line = self.read("quitting")
            if line == "quit":
                break
            if line.strip():
                raise RelayFailure("%s: unexpected line before quit: %r" % (self.name, line))
        try:
            code = self.proc.wait(timeout=self.timeout)
        except subprocess.TimeoutExpired:
            raise RelayFailure("%s did not end after quit" % self.name)
        if code != 0:
            raise RelayFailure(self.describe_exit())

    def check_stderr(self):
        text = self.stderr_text()
        if "runtime error" in text or "Sanitizer" in text:
            raise RelayFailure("%s: sanitizer report on stderr:\n%s" % (self.name, text[-3000:]))

    def close(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()
        self.stderr.close()
        self.dir.cleanup()


# ---------------------------------------------------------------------------
# The game.
# ---------------------------------------------------------------------------

class Game:
    def __init__(self, white, black, max_plies, verbose):
        self.engines = {True: white, False: black}
        self.max_plies = max_plies
        self.verbose = verbose
        self.position = Position()
        self.history = [self.position.placement_key()]
        self.moves = []
        self.scores = {True: [], False: []}   # each side's whispered scores, 0 for book moves
        self.resign_values = {}               # per side, from the settings report; None: off

    def say(self, text):
        if self.verbose:
            print(text, flush=True)

    def side_name(self, white):
        return "White" if white else "Black"

    def setup(self, white, commands):
        engine = self.engines[white]
        banner = engine.sync()
        if "Morvik V0.5.14a" not in banner:
            raise RelayFailure("%s: no start banner before the feature lines" % engine.name)
        self.resign_values[white] = None
        for line in banner:
            m = RESIGN_SETTING_RE.search(line)
            if m and m.group(1) == "enabled":
                self.resign_values[white] = int(m.group(2))
        for command in commands:
            engine.send(command)
        seen = engine.sync()
        expected_hello = 1 if "new" in commands else 0
        if seen.count(HELLO) != expected_hello:
            raise RelayFailure("%s: %r expected %d time(s) after %s, got %r"
                               % (engine.name, HELLO, expected_hello, commands, seen))
        for line in seen:
            if line and line != HELLO and not LEVEL_RE.match(line):
                raise RelayFailure("%s: unexpected line during set-up: %r" % (engine.name, line))

    def read_move(self, engine):
        """Read one computer move: thinking lines, the announcement, perhaps a mate line,
        the whisper line. Returns (move, score, depth, mate claim, result lines written
        before the search began)."""
        pos = self.position
        ply = len(self.moves) + 1
        legal = {move_text(m): m for m in pos.legal_moves()}
        early_results = []
        thinking = []
        while True:
            line = engine.read("thinking on half-move %d" % ply)
            t = parse_thinking(line)
            if t is not None:
                self.check_thinking(engine, t, thinking, line)
                thinking.append(t)
                continue
            if not thinking and (line in RESULT_PREAMBLES or line in RESULT_LINES):
                early_results.append(line)
                continue
            break
        m = ANNOUNCE_RE.match(line)
        if not m:
            raise RelayFailure("%s: move announcement expected on half-move %d, got %r"
                               % (engine.name, ply, line))
        number, text = int(m.group(1)), m.group(2)
        if number != (ply + 1) // 2:
            raise RelayFailure("%s: announced move number %d on half-move %d (expected %d): %r"
                               % (engine.name, number, ply, (ply + 1) // 2, line))
        if text not in legal:
            raise RelayFailure("%s: illegal move %s announced for %s on half-move %d; legal: %s"
                               % (engine.name, text, self.side_name(pos.white), ply,
                                  " ".join(sorted(legal))))
        line = engine.read("whispering after its move")
        mate_claim = None
        if line in MATE_LINES:
            mate_claim = MATE_LINES[line]
            line = engine.read("whispering after its move")
        if line == BOOK_WHISPER:
            if thinking or mate_claim:
                raise RelayFailure("%s: book move after a search or a mate line" % engine.name)
            return legal[text], 0, None, None, early_results
        w = WHISPER_RE.match(line)
        if not w:
            raise RelayFailure("%s: whisper line expected after %s, got %r"
                               % (engine.name, text, line))
        depth = int(w.group(1))
        magnitude = int(w.group(3)) * 100 + int(w.group(4))
        score = -magnitude if w.group(2) == "-" else magnitude
        if w.group(2) == "-" and magnitude == 0:
            raise RelayFailure("%s: score 0 whispered with a minus sign: %r" % (engine.name, line))
        if not thinking:
            raise RelayFailure("%s: searched move %s without a thinking line" % (engine.name, text))
        last = thinking[-1]
        if last.pv[0] != text or last.score != score or last.depth != depth:
            raise RelayFailure("%s: last thinking line (depth %d, score %d, move %s) does not "
                               "match the move %s and whisper %r"
                               % (engine.name, last.depth, last.score, last.pv[0], text, line))
        if (mate_claim is not None) != (magnitude == 9998):
            raise RelayFailure("%s: score %d with%s a mate line" %
                               (engine.name, score, "" if mate_claim else "out"))
        return legal[text], score, depth, mate_claim, early_results

    def check_thinking(self, engine, t, earlier, line):
        if t.ponder is not None:
            raise RelayFailure("%s: pondering after 'easy': %r" % (engine.name, line))
        if earlier and (t.depth < earlier[-1].depth or t.nodes < earlier[-1].nodes):
            raise RelayFailure("%s: depth or node count went down: %r" % (engine.name, line))
        if t.depth < 1 or abs(t.score) > 32000:
            raise RelayFailure("%s: depth or score out of range: %r" % (engine.name, line))
        pos = self.position
        for i, text in enumerate(t.pv):
            legal = {move_text(m): m for m in pos.legal_moves()}
            if text not in legal:
                raise RelayFailure("%s: move %d of the principal variation, %r, is illegal "
                                   "on half-move %d: %r"
                                   % (engine.name, i + 1, text, len(self.moves) + 1, line))
            pos = pos.play(legal[text])

    def check_claims(self, engine, lines, after_own_move):
        """Check result lines an engine wrote for the current position; returns the result
        text of the first one, or None."""
        pos = self.position
        result = None
        i = 0
        while i < len(lines):
            pre = lines[i]
            if pre not in RESULT_PREAMBLES or i + 1 >= len(lines) \
                    or lines[i + 1] != RESULT_PREAMBLES[pre]:
                raise RelayFailure("%s: unexpected line %r (a result line needs its "
                                   "announcement line first)" % (engine.name, pre))
            res = lines[i + 1]
            kind = RESULT_LINES[res][1]
            i += 2
            if kind == "repetition":
                count = self.history.count(pos.placement_key())
                if count < 3:
                    raise RelayFailure("%s claims a repetition, but the position stands for "
                                       "time %d" % (engine.name, count))
            elif kind == "fifty":
                if pos.halfmove < 100:
                    raise RelayFailure("%s claims the 50-move rule after %d half-moves without "
                                       "pawn move or capture" % (engine.name, pos.halfmove))
            elif kind == "material":
                if not pos.bare_kings():
                    raise RelayFailure("%s claims insufficient material with pieces on the "
                                       "board" % engine.name)
            else:
                resigner_white = kind == "white resigns"
                if not after_own_move or self.engines[resigner_white] is not engine:
                    raise RelayFailure("%s wrote %r, but %s is not the side that just moved"
                                       % (engine.name, res, self.side_name(resigner_white)))
                if not self.resignation_due(resigner_white):
                    raise RelayFailure("%s resigns with the scores %s"
                                       % (engine.name, self.scores[resigner_white][-4:]))
            result = result or res
        return result

    def resignation_due(self, white):
        scores, threshold = self.scores[white], self.resign_values[white]
        return (threshold is not None and len(scores) >= 4 and scores[-1] >= -8999
                and all(s < -threshold for s in scores[-4:]))

    def check_missing_claims(self, mover_white):
        """Game ends the program must have announced for the position just reached."""
        pos = self.position
        mover = self.engines[mover_white]
        if pos.halfmove >= 100 + (1 if pos.halfmove == len(self.moves) else 0):
            # The program counts the game's first half-move as a reset of the counter.
            raise RelayFailure("%s: no 50-move draw after %d half-moves without pawn move or "
                               "capture" % (mover.name, pos.halfmove))
        if self.history[1:].count(pos.placement_key()) >= 3:
            raise RelayFailure("%s: no repetition draw: the position stands for the third time "
                               "since the first move" % mover.name)
        if pos.bare_kings():
            raise RelayFailure("%s: no draw with bare kings" % mover.name)
        if self.resignation_due(mover_white):
            raise RelayFailure("%s did not resign with the scores %s"
                               % (mover.name, self.scores[mover_white][-4:]))

    def no_move_left(self, engine):
        """The side with no legal move gets the last move: it must announce nothing and
        go on answering."""
        engine.send(move_text(self.moves[-1]))
        lines = [line for line in engine.sync() if parse_thinking(line) is None]
        for line in lines:
            if line not in RESULT_PREAMBLES and line not in RESULT_LINES:
                raise RelayFailure("%s, with no legal move, wrote %r" % (engine.name, line))
        self.check_claims(engine, lines, after_own_move=False)

    def play(self):
        self.engines[True].send("go")
        while True:
            white = self.position.white
            mover = self.engines[white]
            move, score, depth, mate_claim, early = self.read_move(mover)
            if early:
                # Written by the mover's game-end test for the move relayed to it.
                result = self.check_claims(mover, early, after_own_move=False)
                return self.finish(result, mover)
            self.position = self.position.play(move)
            self.moves.append(move)
            self.history.append(self.position.placement_key())
            self.scores[white].append(score)
            ply = len(self.moves)
            self.say("%3d. %s%s  %s" % ((ply + 1) // 2, "" if white else "... ",
                                          move_text(move),
                                          "book" if depth is None
                                          else "depth %d, score %d" % (depth, score)))
            pos = self.position
            mated = not pos.legal_moves() and pos.in_check()
            stalemate = not pos.legal_moves() and not pos.in_check()
            if mate_claim is not None:
                if not mated or mate_claim != ("white" if white else "black"):
                    raise RelayFailure("%s claims %s mates after %s, but %s"
                                       % (mover.name, mate_claim.capitalize(), move_text(move),
                                          "the mate is %s's" % self.side_name(white) if mated
                                          else "the side to move is not mated"))
            elif mated:
                raise RelayFailure("%s mates with %s without a result line"
                                   % (mover.name, move_text(move)))
            claims = self.check_claims(mover, mover.sync(), after_own_move=True)
            if mated or stalemate:
                self.no_move_left(self.engines[pos.white])
                mate_line = {v: k for k, v in MATE_LINES.items()}.get(mate_claim)
                return self.finish(mate_line or claims or "stalemate (no result line)", mover)
            if claims:
                return self.finish(claims, mover)
            self.check_missing_claims(white)
            if ply >= self.max_plies:
                return self.finish(None, None)
            self.engines[pos.white].send(move_text(move))

    def finish(self, result, engine):
        if result is None:
            self.say("no result after %d half-moves" % len(self.moves))
        else:
            self.say("%s (from %s) after %d half-moves" % (result, engine.name, len(self.moves)))
        return result


def main():
    parser = argparse.ArgumentParser(description="Play one game between two copies of morvik "
                                                 "through their XBoard input and output.")
    parser.add_argument("program", help="path of the morvik executable")
    parser.add_argument("--verbose", action="store_true", help="print the game")
    parser.add_argument("--trace", action="store_true",
                        help="print the game and every line sent to and read from the copies")
    parser.add_argument("--max-plies", type=int, default=200,
                        help="stop without a result after this many half-moves (200)")
    parser.add_argument("--timeout", type=float, default=60.0,
                        help="seconds an engine may stay silent while it owes output (60)")
    parser.add_argument("--level", default="1 1 0",
                        help="XBoard level for both copies (default '1 1 0': 0.1 s per move)")
    args = parser.parse_args()

    args.verbose = args.verbose or args.trace

    def log(text):
        if args.trace:
            print("   " + text, flush=True)

    engines = []
    game = None
    try:
        check_rules()
        white = Engine("engine A (White)", args.program, args.timeout, log)
        engines.append(white)
        black = Engine("engine B (Black)", args.program, args.timeout, log)
        engines.append(black)
        game = Game(white, black, args.max_plies, args.verbose)
        settings = ["new", "easy", "level " + args.level]
        game.setup(True, settings)
        game.setup(False, settings + ["black"])
        started = time.monotonic()
        result = game.play()
        for engine in engines:
            engine.quit()
            engine.check_stderr()
        if args.verbose:
            print("game of %d half-moves in %.1f s: %s"
                  % (len(game.moves), time.monotonic() - started, result or "no result"))
        return 0
    except RelayFailure as failure:
        print("selfplay: FAIL: %s" % failure, file=sys.stderr)
        if game is not None and game.moves:
            print("moves: %s" % " ".join(move_text(m) for m in game.moves), file=sys.stderr)
            print("position: %s" % game.position.fen(), file=sys.stderr)
        for engine in engines:
            if engine.recent:
                print("last lines of %s:\n  %s" % (engine.name, "\n  ".join(engine.recent)),
                      file=sys.stderr)
        return 1
    finally:
        for engine in engines:
            engine.close()


if __name__ == "__main__":
    sys.exit(main())

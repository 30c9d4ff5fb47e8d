#!/usr/bin/env python3
"""Builds the engine's text opening book from lines in standard notation.

The source (tools/book/openings.txt by default) holds one book line per text
line, written in standard algebraic notation with or without move numbers:

    ! Ruy Lopez, Closed
    1.e4 e5 2.Nf3 Nc6 3.Bb5 a6 4.Ba4 Nf6 5.O-O Be7 6.Re1 b5 7.Bb3 d6

A line beginning with "!" names the openings that follow; it is copied into
the book as a comment line. A line beginning with "#" is a note for the
source only. A move directly followed by "?" (or "??") is a bad move: the
book records the position it reaches but the engine never plays it.

Every move is played from the starting position and checked against a
legal-move generator of this script (castling, en passant and promotion
included). An illegal or ambiguous move, a "x", "+" or "#" that does not fit
the move, a line of fewer than 8 or more than 16 half-moves, or a position
marked bad by one line and reached by an unmarked move in another stops the
script with the source line number; nothing is written then. Statistics
(lines, first moves, positions, marked moves) are printed after writing.

The book (data/schach.boo by default) is written in lower-case coordinate
notation: one book line per text line, ended by a lone "*", which ends a
book line for the compiler (line ends alone do not). Castling is written as
the king's move (e1g1, e8c8): the compiler computes the move code from the
first four characters, and the king's move has the same code as castling.
Promotions are written as the pawn's move (e7e8); the engine always promotes
to a queen, so an underpromotion cannot be written and is refused.

Usage:
    python3 tools/book/san_to_book.py [--source FILE] [--output FILE]
    python3 tools/book/san_to_book.py --selftest
"""

import argparse
import collections
import os
import re
import sys

MIN_PLIES = 8
MAX_PLIES = 16

FILES = "abcdefgh"
START_FEN = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"

KNIGHT_STEPS = [(1, 2), (2, 1), (-1, 2), (-2, 1), (1, -2), (2, -1), (-1, -2), (-2, -1)]
KING_STEPS = [(1, 0), (-1, 0), (0, 1), (0, -1), (1, 1), (1, -1), (-1, 1), (-1, -1)]
DIAGONALS = [(1, 1), (1, -1), (-1, 1), (-1, -1)]
ORTHOGONALS = [(1, 0), (-1, 0), (0, 1), (0, -1)]


def square(file, rank):
    return rank * 8 + file


def square_name(sq):
    return FILES[sq % 8] + str(sq // 8 + 1)


def parse_square(text):
    return square(FILES.index(text[0]), int(text[1]) - 1)


def on_board(file, rank):
    return 0 <= file < 8 and 0 <= rank < 8


# Squares whose king or rook leaving (or being captured) loses a castling right.
CASTLING_SQUARES = {
    parse_square("e1"): "KQ", parse_square("h1"): "K", parse_square("a1"): "Q",
    parse_square("e8"): "kq", parse_square("h8"): "k", parse_square("a8"): "q",
}


class Move:
    """A move: from and to square, promotion piece (upper case) or None."""

    __slots__ = ("frm", "to", "promo", "castle", "en_passant")

    def __init__(self, frm, to, promo=None, castle=False, en_passant=False):
        self.frm, self.to, self.promo = frm, to, promo
        self.castle, self.en_passant = castle, en_passant

    def coordinate(self):
        return square_name(self.frm) + square_name(self.to) + (self.promo.lower() if self.promo else "")


class Position:
    """Board (64 squares, a1 = 0, h8 = 63; "." empty, upper case White),
    side to move, castling rights and en-passant target square."""

    def __init__(self, board, white, castling, ep):
        self.board, self.white, self.castling, self.ep = board, white, castling, ep

    @classmethod
    def from_fen(cls, fen):
        fields = fen.split()
        board = ["."] * 64
        for row, text in enumerate(fields[0].split("/")):
            file = 0
            for ch in text:
                if ch.isdigit():
                    file += int(ch)
                else:
                    board[square(file, 7 - row)] = ch
                    file += 1
        castling = "" if fields[2] == "-" else fields[2]
        ep = None if fields[3] == "-" else parse_square(fields[3])
        return cls(board, fields[1] == "w", castling, ep)

    def key(self):
        """Identity of the position for the book: placement, side to move,
        castling rights, and the en-passant square only where a pawn stands
        ready to take there (otherwise the position is the same one)."""
        ep = self.ep
        if ep is not None:
            pawn, rank = ("P", 4) if self.white else ("p", 3)
            f = ep % 8
            if not any(on_board(f + d, rank) and self.board[square(f + d, rank)] == pawn for d in (-1, 1)):
                ep = None
        return ("".join(self.board), self.white, self.castling, ep)

    def is_own(self, piece):
        return piece != "." and piece.isupper() == self.white

    def attacked(self, sq, by_white):
        """Whether the side by_white attacks square sq."""
        f, r = sq % 8, sq // 8
        b = self.board

        def has(df, dr, pieces):
            nf, nr = f + df, r + dr
            return on_board(nf, nr) and b[square(nf, nr)] in pieces

        pawn, knight, king = ("P", "N", "K") if by_white else ("p", "n", "k")
        queen = "Q" if by_white else "q"
        bishops = ("B" if by_white else "b") + queen
        rooks = ("R" if by_white else "r") + queen
        pawn_rank = -1 if by_white else 1  # a White pawn attacks upwards
        if has(-1, pawn_rank, pawn) or has(1, pawn_rank, pawn):
            return True
        if any(has(df, dr, knight) for df, dr in KNIGHT_STEPS):
            return True
        if any(has(df, dr, king) for df, dr in KING_STEPS):
            return True
        for dirs, pieces in ((DIAGONALS, bishops), (ORTHOGONALS, rooks)):
            for df, dr in dirs:
                nf, nr = f + df, r + dr
                while on_board(nf, nr):
                    p = b[square(nf, nr)]
                    if p != ".":
                        if p in pieces:
                            return True
                        break
                    nf, nr = nf + df, nr + dr
        return False

    def king_square(self, white):
        return self.board.index("K" if white else "k")

    def in_check(self):
        return self.attacked(self.king_square(self.white), not self.white)

    def pseudo_moves(self):
        b = self.board
        moves = []
        for sq, piece in enumerate(b):
            if not self.is_own(piece):
                continue
            f, r = sq % 8, sq // 8
            kind = piece.upper()
            if kind == "P":
                self._pawn_moves(sq, f, r, moves)
            elif kind in "NK":
                for df, dr in (KNIGHT_STEPS if kind == "N" else KING_STEPS):
                    nf, nr = f + df, r + dr
                    if on_board(nf, nr) and not self.is_own(b[square(nf, nr)]):
                        moves.append(Move(sq, square(nf, nr)))
                if kind == "K":
                    self._castling_moves(sq, moves)
            else:
                dirs = {"B": DIAGONALS, "R": ORTHOGONALS, "Q": DIAGONALS + ORTHOGONALS}[kind]
                for df, dr in dirs:
                    nf, nr = f + df, r + dr
                    while on_board(nf, nr):
                        target = b[square(nf, nr)]
                        if self.is_own(target):
                            break
                        moves.append(Move(sq, square(nf, nr)))
                        if target != ".":
                            break
                        nf, nr = nf + df, nr + dr
        return moves

    def _pawn_moves(self, sq, f, r, moves):
        b = self.board
        step = 1 if self.white else -1
        start_rank, last_rank = (1, 7) if self.white else (6, 0)

        def add(to, en_passant=False):
            if to // 8 == last_rank:
                for promo in "QRBN":
                    moves.append(Move(sq, to, promo))
            else:
                moves.append(Move(sq, to, en_passant=en_passant))

        one = square(f, r + step)
        if b[one] == ".":
            add(one)
            two = square(f, r + 2 * step)
            if r == start_rank and b[two] == ".":
                add(two)
        for df in (-1, 1):
            if not on_board(f + df, r + step):
                continue
            to = square(f + df, r + step)
            target = b[to]
            if target != "." and not self.is_own(target):
                add(to)
            elif to == self.ep:
                add(to, en_passant=True)

    def _castling_moves(self, sq, moves):
        # Rights, empty squares between king and rook, and no attacked square
        # on the king's path (its start square included).
        b = self.board
        home = parse_square("e1" if self.white else "e8")
        if sq != home:
            return
        rank = home // 8
        enemy = not self.white
        rook = "R" if self.white else "r"
        short, long_ = ("K", "Q") if self.white else ("k", "q")
        if (short in self.castling and b[square(7, rank)] == rook
                and b[square(5, rank)] == "." and b[square(6, rank)] == "."
                and not any(self.attacked(square(x, rank), enemy) for x in (4, 5, 6))):
            moves.append(Move(sq, square(6, rank), castle=True))
        if (long_ in self.castling and b[square(0, rank)] == rook
                and all(b[square(x, rank)] == "." for x in (1, 2, 3))
                and not any(self.attacked(square(x, rank), enemy) for x in (2, 3, 4))):
            moves.append(Move(sq, square(2, rank), castle=True))

    def make(self, move):
        """The position after move (the move must come from pseudo_moves)."""
        b = self.board[:]
        piece = b[move.frm]
        b[move.frm] = "."
        b[move.to] = (move.promo if self.white else move.promo.lower()) if move.promo else piece
        if move.en_passant:
            b[move.to - 8 if self.white else move.to + 8] = "."
        if move.castle:
            rank = move.to // 8
            rook_from, rook_to = (7, 5) if move.to % 8 == 6 else (0, 3)
            b[square(rook_to, rank)] = b[square(rook_from, rank)]
            b[square(rook_from, rank)] = "."
        castling = "".join(c for c in self.castling
                           if c not in CASTLING_SQUARES.get(move.frm, "")
                           and c not in CASTLING_SQUARES.get(move.to, ""))
        ep = None
        if piece in "Pp" and abs(move.to - move.frm) == 16:
            ep = (move.to + move.frm) // 2
        return Position(b, not self.white, castling, ep)

    def legal_moves(self):
        result = []
        for m in self.pseudo_moves():
            after = self.make(m)
            if not after.attacked(after.king_square(self.white), after.white):
                result.append(m)
        return result


def perft(pos, depth):
    moves = pos.legal_moves()
    if depth == 1:
        return len(moves)
    return sum(perft(pos.make(m), depth - 1) for m in moves)


class SanError(Exception):
    pass


SAN_RE = re.compile(r"^([NBRQK])?([a-h])?([1-8])?(x)?([a-h][1-8])(?:=([NBRQ]))?$")


def parse_san(pos, text):
    """The legal move that the SAN text (without "+", "#" or "?") names."""
    legal = pos.legal_moves()
    if text in ("O-O", "0-0", "O-O-O", "0-0-0"):
        to_file = 6 if len(text) == 3 else 2
        found = [m for m in legal if m.castle and m.to % 8 == to_file]
        if not found:
            raise SanError("illegal castling %s" % text)
        return found[0]
    match = SAN_RE.match(text)
    if not match:
        raise SanError("unreadable move %r" % text)
    kind, from_file, from_rank, capture, to_text, promo = match.groups()
    kind = kind or "P"
    to = parse_square(to_text)
    found = []
    for m in legal:
        if pos.board[m.frm].upper() != kind or m.to != to or m.castle:
            continue
        if from_file and m.frm % 8 != FILES.index(from_file):
            continue
        if from_rank and m.frm // 8 != int(from_rank) - 1:
            continue
        if m.promo != promo:
            continue
        found.append(m)
    if not found:
        raise SanError("illegal move %s" % text)
    if len(found) > 1:
        raise SanError("ambiguous move %s (%s)" % (text, ", ".join(m.coordinate() for m in found)))
    move = found[0]
    captures = pos.board[move.to] != "." or move.en_passant
    if captures != bool(capture):
        raise SanError("move %s %s" % (text, "captures: write x" if captures else "captures nothing"))
    if kind == "P" and capture and not from_file:
        raise SanError("pawn capture %s needs its file" % text)
    return move


MOVE_NUMBER_RE = re.compile(r"^\d+\.+")


def split_moves(text):
    """The move texts of a source line, move numbers removed."""
    result = []
    for token in text.split():
        token = MOVE_NUMBER_RE.sub("", token)
        if token:
            result.append(token)
    return result


def convert_line(text):
    """Plays a source line from the start. Returns a list of (coordinate
    token, bad mark, SAN, position key after the move)."""
    moves = split_moves(text)
    if not MIN_PLIES <= len(moves) <= MAX_PLIES:
        raise SanError("%d half-moves; a book line has %d to %d" % (len(moves), MIN_PLIES, MAX_PLIES))
    pos = Position.from_fen(START_FEN)
    result = []
    for ply, token in enumerate(moves, 1):
        san = token
        bad = False
        if san.endswith("?"):
            san = san.rstrip("?")
            bad = token.endswith("?") and len(token) - len(san) <= 2
            if not bad:
                raise SanError("mark %r: write one or two question marks" % token)
        suffix = ""
        if san[-1:] in "+#":
            suffix, san = san[-1], san[:-1]
        try:
            move = parse_san(pos, san)
        except SanError as e:
            raise SanError("half-move %d: %s" % (ply, e))
        if move.promo and move.promo != "Q":
            raise SanError("half-move %d: %s: the engine promotes to a queen only" % (ply, token))
        after = pos.make(move)
        check = after.in_check()
        mate = check and not after.legal_moves()
        wanted = "#" if mate else "+" if check else ""
        if suffix != wanted:
            raise SanError("half-move %d: %s should be written %s%s" % (ply, token, san, wanted))
        if mate and ply != len(moves):
            raise SanError("half-move %d: %s mates, the line cannot go on" % (ply, token))
        coord = square_name(move.frm) + square_name(move.to)
        result.append((coord, bad, san + suffix, after.key()))
        pos = after
    return result


def read_source(path):
    """Reads and checks the source. Returns (items, errors): items are
    ("comment", text) or ("line", line number, converted moves)."""
    items, errors = [], []
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            text = raw.strip()
            if not text or text.startswith("#"):
                continue
            if text.startswith("!"):
                items.append(("comment", text[1:].strip()))
                continue
            try:
                items.append(("line", number, convert_line(text)))
            except SanError as e:
                errors.append("%s:%d: %s" % (path, number, e))
    return items, errors


def check_marks(items, path):
    """A position reached by a bad move is never played, also where another
    line reaches it with an unmarked move; such a clash is an error."""
    bad, good = {}, {}
    for item in items:
        if item[0] != "line":
            continue
        for coord, is_bad, san, key in item[2]:
            (bad if is_bad else good).setdefault(key, (item[1], san))
    return ["%s:%d: %s reaches a position marked bad by %s in line %d"
            % (path, good[k][0], good[k][1], bad[k][1], bad[k][0])
            for k in bad if k in good]


def render(items, source_name):
    out = ["!morvik-opening-book",
           "! Generated from %s by tools/book/san_to_book.py; edit the source, not this file." % source_name,
           "! One book line per text line, in coordinate notation, ended by *;",
           "! castling is written as the king's move (e1g1, e8c8);",
           "! a move followed by ? is recorded but never played."]
    for item in items:
        if item[0] == "comment":
            out.append("! " + item[1] if item[1] else "!")
        else:
            # The compiler drops the character after a "?", so a blank follows
            # every token, the marked ones included.
            out.append(" ".join(c + ("?" if bad else "") for c, bad, _, _ in item[2]) + " *")
    return "\n".join(out) + "\n"


def statistics(items):
    lines = [item[2] for item in items if item[0] == "line"]
    firsts = collections.Counter(line[0][2] for line in lines)
    positions = {key for line in lines for _, _, _, key in line}
    sequences = collections.Counter(tuple(c for c, _, _, _ in line) for line in lines)
    marked = sorted({" ".join(s for _, _, s, _ in line[:i + 1])
                     for line in lines for i, (_, bad, _, _) in enumerate(line) if bad})
    report = ["book lines:           %d" % len(lines),
              "distinct first moves: %d" % len(firsts),
              "first moves:"]
    for san, count in firsts.most_common():
        report.append("  %-6s %4d  %5.1f%%" % (san, count, 100.0 * count / len(lines)))
    report.append("positions:            %d" % len(positions))
    report.append("half-moves in all:    %d" % sum(len(line) for line in lines))
    report.append("duplicate lines:      %d" % sum(n - 1 for n in sequences.values()))
    report.append("moves marked bad:     %d" % len(marked))
    for m in marked:
        report.append("  " + m + "?")
    return "\n".join(report)


def selftest():
    """Perft against the published counts, and the SAN reader's refusals."""
    failures = 0

    def expect(name, got, want):
        nonlocal failures
        status = "ok" if got == want else "FAILED"
        if got != want:
            failures += 1
        print("%-44s %s (got %r, want %r)" % (name, status, got, want))

    perfts = [
        ("initial position", START_FEN, 3, 8902),
        ("Kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 2, 2039),
        ("en-passant and pins", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 4, 43238),
        ("promotions and castling", "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 3, 9467),
    ]
    for name, fen, depth, want in perfts:
        expect("perft %s depth %d" % (name, depth), perft(Position.from_fen(fen), depth), want)

    def tokens(text):
        try:
            return " ".join(c + ("?" if bad else "") for c, bad, _, _ in convert_line(text))
        except SanError as e:
            return "error: " + str(e)

    expect("castling as the king's move",
           tokens("1.e4 e5 2.Nf3 Nc6 3.Bc4 Bc5 4.O-O Nf6 5.d3 O-O"),
           "e2e4 e7e5 g1f3 b8c6 f1c4 f8c5 e1g1 g8f6 d2d3 e8g8")
    expect("long castling and en passant",
           tokens("1.d4 Nf6 2.Nc3 d5 3.Bg5 e6 4.Qd3 c5 5.O-O-O c4 6.b4 cxb3"),
           "d2d4 g8f6 b1c3 d7d5 c1g5 e7e6 d1d3 c7c5 e1c1 c5c4 b2b4 c4b3")
    expect("bad mark", tokens("1.e4 e5 2.Nf3 d6 3.Bc4 Bg4? 4.Nc3 g6? 5.Nxe5 Bxd1?? 6.Bxf7+ Ke7 7.Nd5#"),
           "e2e4 e7e5 g1f3 d7d6 f1c4 c8g4? b1c3 g7g6? f3e5 g4d1? c4f7 e8e7 c3d5")
    expect("ambiguous knight move refused",
           tokens("1.d4 d5 2.Nf3 Nf6 3.e3 e6 4.Bd3 c5 5.Nd2"),
           "error: half-move 9: ambiguous move Nd2 (b1d2, f3d2)")
    expect("check without + refused", tokens("1.e4 e5 2.Nf3 Nc6 3.Bb5 a6 4.Bc4 Nf6 5.Bxf7"),
           "error: half-move 9: Bxf7 should be written Bxf7+")
    expect("move through a piece refused", tokens("1.e4 e5 2.Nf3 Nc6 3.Bb5 a6 4.Ba4 Nf6 5.Bd1"),
           "error: half-move 9: illegal move Bd1")
    expect("castling through check refused",
           tokens("1.e3 b6 2.Bc4 Ba6 3.Bd5 c6 4.Nf3 Nf6 5.O-O"),
           "error: half-move 9: illegal castling O-O")
    expect("short line refused", tokens("1.e4 e5 2.Nf3 Nc6 3.Bb5"),
           "error: 5 half-moves; a book line has 8 to 16")
    expect("long line refused", tokens("1.e4 e5 2.Nf3 Nc6 3.Bb5 a6 4.Ba4 Nf6 5.O-O Be7 6.Re1 b5 7.Bb3 d6 8.c3 O-O 9.h3"),
           "error: 17 half-moves; a book line has 8 to 16")
    expect("missing capture sign refused", tokens("1.e4 d5 2.ed5 Qxd5 3.Nc3 Qa5 4.d4 Nf6"),
           "error: half-move 3: move ed5 captures: write x")
    expect("wrong capture sign refused", tokens("1.e4 d5 2.exd5 Qd5 3.Nc3 Qa5 4.d4 Nf6"),
           "error: half-move 4: move Qd5 captures: write x")
    expect("queen promotion written as the pawn's move",
           tokens("1.e4 d5 2.exd5 c6 3.dxc6 Nf6 4.cxb7 Nbd7 5.bxa8=Q"),
           "e2e4 d7d5 e4d5 c7c6 d5c6 g8f6 c6b7 b8d7 b7a8")
    expect("underpromotion refused", tokens("1.e4 d5 2.exd5 c6 3.dxc6 Nf6 4.cxb7 Nbd7 5.bxa8=N"),
           "error: half-move 9: bxa8=N: the engine promotes to a queen only")
    expect("moves after mate refused", tokens("1.e4 e5 2.Bc4 Nc6 3.Qh5 Nf6 4.Qxf7# Ke7 5.Qxe7"),
           "error: half-move 7: Qxf7# mates, the line cannot go on")

    legal = "1.e4 e5 2.Nf3 d6 3.Bc4 Bg4 4.Nc3 g6 5.Nxe5"
    items = [("comment", "Legal's Mate"), ("line", 1, convert_line(legal.replace("Bg4", "Bg4?"))),
             ("line", 2, convert_line(legal))]
    expect("mark clash found", check_marks(items, "src"),
           ["src:2: Bg4 reaches a position marked bad by Bg4 in line 1"])
    expect("book text: comment, ? followed by a blank, * ends the line",
           render(items[:2], "src").splitlines()[-2:],
           ["! Legal's Mate", "e2e4 e7e5 g1f3 d7d6 f1c4 c8g4? b1c3 g7g6 f3e5 *"])
    print("selftest %s" % ("passed" if failures == 0 else "FAILED (%d)" % failures))
    return 0 if failures == 0 else 1


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    parser = argparse.ArgumentParser(description="Builds the text opening book from SAN lines.")
    parser.add_argument("--source", default=os.path.join(root, "tools", "book", "openings.txt"))
    parser.add_argument("--output", default=os.path.join(root, "data", "schach.boo"))
    parser.add_argument("--selftest", action="store_true", help="check the move generator and the SAN reader")
    args = parser.parse_args()
    if args.selftest:
        return selftest()
    items, errors = read_source(args.source)
    errors += check_marks(items, args.source)
    if errors:
        for e in errors:
            print(e, file=sys.stderr)
        print("%d error(s); %s not written" % (len(errors), args.output), file=sys.stderr)
        return 1
    os.makedirs(os.path.dirname(os.path.abspath(args.output)), exist_ok=True)
    with open(args.output, "w", encoding="ascii", newline="\n") as f:
        f.write(render(items, os.path.relpath(args.source, root)))
    print("wrote %s" % args.output)
    print(statistics(items))
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""A referee for engine matches: engine A against engine B, every move checked.

Each engine is a command line speaking UCI or XBoard. The referee is the GUI:
it starts both engines for every game (each process in its own working
directory), gives them the opening moves, keeps its own wall clock per side
and judges the game by the rules with a move generator independent of the
engines (tools/book/san_to_book.py). It checks:

  - every move is legal and comes on the engine's turn (an illegal move or
    a move out of turn loses; XBoard's e7e8 counts as e7e8q, as in xboard);
  - every principal variation an engine writes (UCI "info ... pv ...", XBoard
    thinking lines) is legal from the position it was written for; a line is
    checked from the position of the engine's turn it arrives in (pondering is
    never asked for, so an engine thinks only on its own move);
  - the clock: a side whose move arrives later than its clock allows (plus a
    tolerance, 0 ms by default) loses on time, unless the opponent has a bare
    king (then it is a draw);
  - crashes (an engine's output ends during a game); a death by a signal
    after "quit" is counted apart;
  - result claims in XBoard ("1-0 {...}", "0-1 {...}", "1/2-1/2 {...}") agree
    with the position; a false claim loses;
  - nothing is written after "quit" by an idle engine (the program's XBoard
    dialect echoes "quit", which is allowed), and it exits within 3 s.

Games end by mate, stalemate, threefold repetition, the fifty-move rule (a
mate on the hundredth half-move stands), insufficient material, a ply cap
(draw), resignation, or one of the faults above.

Openings: the first --plies half-moves (8 by default) of --openings distinct
lines of tools/book/openings.txt, spread over the file; each opening is
played twice, engine A once with White and once with Black.

Output in --out: games/NNNN/ (the two engines' working directories, the
protocol log with times, result.json), games.pgn and summary.txt/summary.json,
rewritten after every game. A match stopped with Ctrl-C (or SIGTERM, or a
file named STOP in --out) starts no new game, lets the running ones finish
and writes the summary; a second Ctrl-C ends the running games at once.
Running the same command again continues: finished games are kept.

Example:
  tools/match/engine_match.py --out out/m1 --games 40 --concurrency 6 --tc 10+0.1 \\
      --a-name morvik --a-cmd build/morvik --a-proto uci \\
      --a-init "setoption name OwnBook value false" \\
      --b-name gnuchess --b-cmd "/usr/games/gnuchess --uci" --b-proto uci

  tools/match/engine_match.py --summary --out out/m1

Exit status: 0 when no game had a fault (time loss, illegal move, illegal
PV, crash, false claim, refused move, output after quit, hang or signal at
quit) for either engine, 1 otherwise, 2 on a usage error.
"""

import argparse
import json
import math
import multiprocessing
import os
import queue
import re
import shlex
import signal
import subprocess
import sys
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.abspath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(REPO, "tools", "book"))
import san_to_book as rules  # noqa: E402  (the independent move generator)

START_FEN = rules.START_FEN
PIECE_VALUE_NAMES = "NBRQK"

# ---------------------------------------------------------------------------
# Game state on top of the independent generator: move clocks, repetition,
# the end of the game by the rules, SAN for the PGN.
# ---------------------------------------------------------------------------

COORD_RE = re.compile(r"^([a-h][1-8])([a-h][1-8])([qrbnQRBN]?)$")
SAN_RE = re.compile(r"^([NBRQK])?([a-h])?([1-8])?x?([a-h][1-8])(?:=?([NBRQnbrq]))?$")
MOVE_NUMBER_RE = re.compile(r"^\d+\.+(.*)$")


class GameState:
    """A position with its history: half-move clock, full-move number and the
    keys of every position since the start (for repetitions)."""

    def __init__(self, fen=START_FEN):
        fields = fen.split()
        self.pos = rules.Position.from_fen(fen)
        self.halfmove = int(fields[4]) if len(fields) > 4 else 0
        self.fullmove = int(fields[5]) if len(fields) > 5 else 1
        self.keys = [self.pos.key()]
        self._legal = None

    def legal(self):
        if self._legal is None:
            self._legal = self.pos.legal_moves()
        return self._legal

    def find(self, text, bare_promotion=False):
        """The legal move written as coordinates or SAN, or None."""
        return find_move(self.pos, self.legal(), text, bare_promotion)

    def push(self, move):
        piece = self.pos.board[move.frm]
        capture = self.pos.board[move.to] != "." or move.en_passant
        self.halfmove = 0 if piece in "Pp" or capture else self.halfmove + 1
        if not self.pos.white:
            self.fullmove += 1
        self.pos = self.pos.make(move)
        self.keys.append(self.pos.key())
        self._legal = None

    def san(self, move):
        return san(self.pos, self.legal(), move)

    def repetitions(self):
        return self.keys.count(self.keys[-1])

    def outcome(self):
        """(result, reason) when the game is over by the rules, else None.
        Mate is tested first: a mate given by the move that reaches the
        hundredth half-move without capture or pawn move wins."""
        if not self.legal():
            if self.pos.in_check():
                return ("0-1", "Black mates") if self.pos.white else ("1-0", "White mates")
            return ("1/2-1/2", "stalemate")
        if self.halfmove >= 100:
            return ("1/2-1/2", "fifty-move rule")
        if self.repetitions() >= 3:
            return ("1/2-1/2", "threefold repetition")
        if insufficient_material(self.pos.board):
            return ("1/2-1/2", "insufficient material")
        return None

    def fen(self):
        rows = []
        for rank in range(7, -1, -1):
            row, empty = "", 0
            for file in range(8):
                p = self.pos.board[rank * 8 + file]
                if p == ".":
                    empty += 1
                else:
                    row += (str(empty) if empty else "") + p
                    empty = 0
            rows.append(row + (str(empty) if empty else ""))
        ep = rules.square_name(self.pos.ep) if self.pos.ep is not None else "-"
        return "%s %s %s %s %d %d" % ("/".join(rows), "w" if self.pos.white else "b",
                                      self.pos.castling or "-", ep, self.halfmove, self.fullmove)


def square_colour(sq):
    return (sq % 8 + sq // 8) % 2


def insufficient_material(board):
    """No sequence of legal moves can mate: bare kings, a single minor piece,
    or only bishops all standing on squares of one colour."""
    others = [(sq, p) for sq, p in enumerate(board) if p not in ".Kk"]
    if not others:
        return True
    if len(others) == 1 and others[0][1] in "NBnb":
        return True
    if all(p in "Bb" for _, p in others):
        return len({square_colour(sq) for sq, _ in others}) == 1
    return False


def bare_king(board, white):
    """Whether the given side has nothing but its king."""
    return not any(p != "." and p.isupper() == white and p not in "Kk" for p in board)


def find_move(pos, legal, text, bare_promotion=False):
    """The legal move that text names: coordinates (e2e4, e7e8q; castling as
    the king's move) or SAN (Nf3, exd5, e8=Q, O-O; check and annotation marks
    ignored). A promotion letter on a move that is not a promotion names no
    move; so does a promotion without its letter, unless bare_promotion is
    set (XBoard GUIs read e7e8 as a promotion to a queen, UCI has no such
    rule)."""
    text = text.rstrip("+#!?")
    m = COORD_RE.match(text)
    if m:
        frm, to = rules.parse_square(m.group(1)), rules.parse_square(m.group(2))
        promo = m.group(3).upper() or None
        if promo is None and bare_promotion and pos.board[frm] in "Pp" and to // 8 in (0, 7):
            promo = "Q"
        for move in legal:
            if move.frm == frm and move.to == to and move.promo == promo:
                return move
        return None
    if text in ("O-O", "0-0", "O-O-O", "0-0-0"):
        to_file = 6 if len(text) == 3 else 2
        for move in legal:
            if move.castle and move.to % 8 == to_file:
                return move
        return None
    m = SAN_RE.match(text)
    if not m:
        return None
    kind, from_file, from_rank, to_text, promo = m.groups()
    kind = kind or "P"
    to = rules.parse_square(to_text)
    promo = promo.upper() if promo else None
    found = [move for move in legal
             if pos.board[move.frm].upper() == kind and move.to == to and not move.castle
             and (not from_file or move.frm % 8 == rules.FILES.index(from_file))
             and (not from_rank or move.frm // 8 == int(from_rank) - 1)
             and move.promo == promo]
    return found[0] if len(found) == 1 else None


def looks_like_move(token):
    token = token.rstrip("+#!?")
    return bool(COORD_RE.match(token) or SAN_RE.match(token)
                or token in ("O-O", "0-0", "O-O-O", "0-0-0"))


def san(pos, legal, move):
    """Standard algebraic notation of a legal move, with + or #."""
    piece = pos.board[move.frm].upper()
    if move.castle:
        text = "O-O" if move.to % 8 == 6 else "O-O-O"
    else:
        capture = pos.board[move.to] != "." or move.en_passant
        dest = rules.square_name(move.to)
        if piece == "P":
            text = (rules.FILES[move.frm % 8] + "x" if capture else "") + dest
            if move.promo:
                text += "=" + move.promo
        else:
            rivals = [m for m in legal if m.to == move.to and m.frm != move.frm
                      and pos.board[m.frm].upper() == piece]
            disambiguation = ""
            if rivals:
                if all(m.frm % 8 != move.frm % 8 for m in rivals):
                    disambiguation = rules.FILES[move.frm % 8]
                elif all(m.frm // 8 != move.frm // 8 for m in rivals):
                    disambiguation = str(move.frm // 8 + 1)
                else:
                    disambiguation = rules.square_name(move.frm)
            text = piece + disambiguation + ("x" if capture else "") + dest
    after = pos.make(move)
    if after.in_check():
        text += "#" if not after.legal_moves() else "+"
    return text


class PvChecker:
    """Checks principal variations from a position. Thinking lines repeat the
    same prefixes many times, so every verified (position, moves) prefix is
    remembered and not generated again."""

    def __init__(self):
        self.known = {}

    def check(self, pos, tokens, bare_promotion=False):
        """("ok", n) with n moves checked, ("illegal", index, token) or
        ("unreadable", index, token). Move numbers ("12.", "12...") are
        skipped; a token that is not written like a move ends a line that
        already has moves, and makes a line without one unreadable."""
        moves = []
        for token in tokens:
            m = MOVE_NUMBER_RE.match(token)
            if m:
                token = m.group(1)
                if not token or token.strip(".") == "":
                    continue
            if not looks_like_move(token):
                if not moves:
                    return ("unreadable", 0, token)
                break
            moves.append(token)
        if not moves:
            return ("unreadable", 0, "")
        key = (pos.key(), bare_promotion)
        current = pos
        for i, token in enumerate(moves):
            key = (key, token)
            nxt = self.known.get(key)
            if nxt is None:
                move = find_move(current, current.legal_moves(), token, bare_promotion)
                if move is None:
                    return ("illegal", i, token)
                nxt = current.make(move)
                if len(self.known) > 200000:
                    self.known.clear()
                self.known[key] = nxt
            current = nxt
        return ("ok", len(moves))


# ---------------------------------------------------------------------------
# Statistics.
# ---------------------------------------------------------------------------

def elo_from_score(p):
    return -400.0 * math.log10(1.0 / p - 1.0)


def elo_with_margin(wins, draws, losses):
    """Elo difference and its 95 % margin from a score, with the per-game
    score's variance (wins 1, draws 0.5, losses 0). None where undefined
    (no games, or a score of 0 or 1 or a bound beyond them)."""
    n = wins + draws + losses
    if n == 0:
        return None, None
    p = (wins + 0.5 * draws) / n
    if p <= 0.0 or p >= 1.0:
        return None, None
    variance = (wins * (1 - p) ** 2 + draws * (0.5 - p) ** 2 + losses * p ** 2) / n
    half = 1.959964 * math.sqrt(variance / n)
    lo, hi = p - half, p + half
    if lo <= 0.0 or hi >= 1.0:
        return elo_from_score(p), None
    return elo_from_score(p), (elo_from_score(hi) - elo_from_score(lo)) / 2


# ---------------------------------------------------------------------------
# Engines.
# ---------------------------------------------------------------------------

FAULTS = ("time_losses", "illegal_moves", "illegal_pvs", "crashes", "false_claims",
          "refused_moves", "output_after_quit", "quit_hangs", "quit_signals")


class EngineDied(Exception):
    pass


class Engine:
    """One engine process: its input, a reader thread that stamps every output
    line with the time it arrived, and the faults counted for it."""

    def __init__(self, setup, workdir, log):
        self.setup = setup
        self.name = setup["name"]
        self.protocol = setup["proto"]
        self.log = log
        self.lines = queue.Queue()
        self.features = {}
        self.playing = False      # XBoard: left force mode with "go"
        self.stats = {k: 0 for k in FAULTS}
        self.stats.update(pv_lines=0, pv_unreadable=0, pv_promotion_letters=0, least_clock_ms=None,
                          longest_move_ms=0, moves=0, exit_status=None)
        self.examples = []
        os.makedirs(workdir, exist_ok=True)
        self.stderr = open(os.path.join(workdir, "stderr.txt"), "w")
        self.proc = subprocess.Popen(setup["cmd"], cwd=workdir, stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, stderr=self.stderr,
                                     universal_newlines=True, bufsize=1, encoding="latin-1",
                                     start_new_session=True)
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        for line in self.proc.stdout:
            self.lines.put((time.monotonic(), line.rstrip("\r\n")))
        self.lines.put((time.monotonic(), None))

    def send(self, text):
        self.log.write("%.3f > %s: %s\n" % (time.monotonic(), self.name, text))
        try:
            self.proc.stdin.write(text + "\n")
            self.proc.stdin.flush()
        except (BrokenPipeError, OSError, ValueError):
            raise EngineDied()
        return time.monotonic()

    def get(self, timeout):
        """The next (time, line); (time, None) at the end of the output;
        None when nothing came within timeout."""
        try:
            item = self.lines.get(timeout=max(0.0, timeout))
        except queue.Empty:
            return None
        if item[1] is None:
            self.log.write("%.3f < %s: (end of output)\n" % (item[0], self.name))
        else:
            self.log.write("%.3f < %s: %s\n" % (item[0], self.name, item[1]))
        return item

    def note(self, kind, text):
        self.stats[kind] += 1
        if len(self.examples) < 20:
            self.examples.append("%s: %s" % (kind, text))
        self.log.write("%.3f ! %s: %s: %s\n" % (time.monotonic(), self.name, kind, text))

    def kill(self):
        if self.proc.poll() is None:
            try:
                os.killpg(self.proc.pid, signal.SIGKILL)
            except OSError:
                pass
        self.proc.wait()


# ---------------------------------------------------------------------------
# One game.
# ---------------------------------------------------------------------------

FEATURE_RE = re.compile(r'(\w+)=("[^"]*"|\S+)')
OLD_MOVE_RE = re.compile(r"^\d+\.\s*\.\.\.\s*(\S+)\s*$")
CLAIM_RE = re.compile(r"^(1-0|0-1|1/2-1/2)\s*(\{.*\})?\s*$")


class Game:
    def __init__(self, cfg, index, workdir):
        self.cfg = cfg
        self.index = index
        self.dir = workdir
        opening = cfg["openings"][(index // 2) % len(cfg["openings"])]
        self.opening = opening
        a_white = index % 2 == 0
        self.log = open(os.path.join(workdir, "log.txt"), "w", buffering=1)
        setups = (cfg["a"], cfg["b"]) if a_white else (cfg["b"], cfg["a"])
        self.a_white = a_white
        self.engines = [None, None]  # [white, black]
        self.setups = setups
        self.state = GameState()
        self.sans = []
        self.coordinates = []
        self.times = []
        self.pv = PvChecker()
        self.result, self.reason = "*", "unfinished"
        self.tc = cfg["tc"]
        self.clock_ms = [None, None]
        self.pending_claims = []

    # -- helpers -----------------------------------------------------------

    def side(self, engine):
        return 0 if engine is self.engines[0] else 1

    def end(self, result, reason):
        if self.result == "*":
            self.result, self.reason = result, reason
            self.log.write("%.3f = %s {%s}\n" % (time.monotonic(), result, reason))

    def loss(self, engine, reason):
        self.end("0-1" if self.side(engine) == 0 else "1-0", reason)

    def handle_line(self, engine, line, turn):
        """Everything an engine writes besides its move: thinking lines are
        checked, claims judged, errors counted. Returns the move text when
        the line is one (only meaningful on the engine's turn)."""
        if engine.protocol == "uci":
            if line.startswith("bestmove"):
                parts = line.split()
                return parts[1] if len(parts) > 1 else ""
            if line.startswith("info") and " pv " in line + " " and not line.startswith("info string"):
                words = line.split()
                self.check_pv(engine, words[words.index("pv") + 1:], line)
            return None
        words = line.split()
        if not words:
            return None
        if words[0] == "move" and len(words) > 1:
            return words[1]
        old = OLD_MOVE_RE.match(line)
        if old:
            # The first protocol's announcement "12. ... e7e5", still read by GUIs.
            return old.group(1)
        if words[0] == "resign":
            self.loss(engine, "%s resigns" % engine.name)
            return None
        if words[0].startswith("Illegal") and "move" in line:
            # The engine refuses one of our moves: every move sent was legal.
            engine.note("refused_moves", line)
            self.loss(engine, "%s refused a legal move" % engine.name)
            return None
        claim = CLAIM_RE.match(line)
        if claim:
            if turn:
                self.pending_claims.append((engine, claim.group(1), line))
            else:
                self.judge_claim(engine, claim.group(1), line)
            return None
        m = re.match(r"^\s*(\d+)[.&]?\s+(-?\d+)\s+(\d+)\s+(\d+)\s+(.*)$", line)
        if m:
            self.check_pv(engine, m.group(5).split(), line)
        return None

    def check_pv(self, engine, tokens, line):
        engine.stats["pv_lines"] += 1
        verdict = self.pv.check(self.state.pos, tokens, engine.protocol == "xboard")
        if verdict[0] == "illegal":
            engine.note("illegal_pvs", "move %d %r in %r from %s" % (verdict[1] + 1, verdict[2], line, self.state.fen()))
            if self.pv.check(self.state.pos, tokens[:verdict[1]] + [verdict[2][:-1]], False)[0] == "ok" \
                    and verdict[2][-1] in "qrbn":
                # Legal without its last letter: a promotion letter on a move that promotes nothing.
                engine.stats["pv_promotion_letters"] += 1
        elif verdict[0] == "unreadable":
            engine.stats["pv_unreadable"] += 1

    def out_of_turn(self, engine, text):
        """A move nobody asked for (the opponent's turn, or after the end):
        a fault, except the answer to "stop" of an engine that lost on time."""
        if text is None or getattr(engine, "searching", False):
            return
        engine.note("illegal_moves", "move %s out of turn at %s" % (text, self.state.fen()))
        if self.result == "*":
            self.loss(engine, "%s moved out of turn" % engine.name)

    def judge_claim(self, engine, claimed, line):
        if claimed == ("0-1" if self.side(engine) == 0 else "1-0"):
            # A claim of one's own loss is a resignation, always granted.
            self.loss(engine, "%s resigns" % engine.name)
            return
        over = self.state.outcome()
        truth = over[0] if over else (self.result if self.result != "*" else None)
        if over is None and self.result != "*" and self.reason.endswith("resigns"):
            truth = self.result
        if truth == claimed:
            return
        engine.note("false_claims", "%r at %s" % (line, self.state.fen()))
        if self.result == "*":
            self.loss(engine, "%s: false claim %s" % (engine.name, line))

    def drain(self, engine, turn=False):
        while True:
            item = engine.get(0)
            if item is None:
                return True
            if item[1] is None:
                if self.result == "*" or not self.quit_sent:
                    engine.note("crashes", "output ended (status %s)" % engine.proc.poll())
                    if self.result == "*":
                        self.loss(engine, "%s crashed" % engine.name)
                engine.dead = True
                return False
            self.out_of_turn(engine, self.handle_line(engine, item[1], turn))

    def wait_for(self, engine, pattern, timeout):
        """Reads until a line starts with pattern; False on a timeout or death."""
        deadline = time.monotonic() + timeout
        while True:
            item = engine.get(deadline - time.monotonic())
            if item is None:
                return False
            if item[1] is None:
                raise EngineDied()
            if item[1].startswith(pattern):
                return item[1]

    def read_features(self, engine, line):
        for name, value in FEATURE_RE.findall(line):
            value = value.strip('"')
            engine.features[name] = value
            # Moves are wanted in coordinates; everything else is fine.
            if name == "san" and value == "1":
                engine.send("rejected san")
            else:
                engine.send("accepted %s" % name)

    # -- start-up -----------------------------------------------------------

    def start(self, engine):
        if engine.protocol == "uci":
            engine.send("uci")
            if not self.wait_for(engine, "uciok", 20):
                raise EngineDied()
            for line in engine.setup["init"]:
                engine.send(line)
            engine.send("ucinewgame")
            engine.send("isready")
            if not self.wait_for(engine, "readyok", 20):
                raise EngineDied()
            return
        engine.send("xboard")
        engine.send("protover 2")
        # Engines of protocol 2 end their features with done=1; done=0 asks
        # for patience. Without features after 2 s, the engine is an old one.
        deadline = time.monotonic() + 2.0
        while engine.features.get("done") != "1":
            item = engine.get(deadline - time.monotonic())
            if item is None:
                break
            if item[1] is None:
                raise EngineDied()
            if item[1].startswith("feature"):
                self.read_features(engine, item[1])
                if engine.features.get("done") == "0":
                    deadline = time.monotonic() + 20.0
        for line in engine.setup["init"]:
            engine.send(line)
        engine.send("new")
        engine.send("random")
        engine.send("easy")
        engine.send("post")
        if self.tc["st"]:
            engine.send("st %s" % fmt_seconds(self.tc["st"]))
        else:
            base = self.tc["base"]
            engine.send("level 0 %d:%s %s" % (int(base // 60), fmt_seconds(base % 60).zfill(2),
                                              fmt_seconds(self.tc["inc"])))
        engine.send("force")
        self.sync(engine)

    def sync(self, engine):
        if engine.protocol == "xboard" and engine.features.get("ping") == "1":
            engine.send("ping 1")
            if not self.wait_for(engine, "pong", 20):
                raise EngineDied()

    def send_move(self, engine, move_text):
        if engine.features.get("usermove") == "1":
            engine.send("usermove " + move_text)
        else:
            engine.send(move_text)

    # -- the game -----------------------------------------------------------

    def play(self):
        self.quit_sent = False
        try:
            for colour in (0, 1):
                setup = self.setups[colour]
                wd = os.path.join(self.dir, "white" if colour == 0 else "black")
                engine = Engine(setup, wd, self.log)
                engine.dead = False
                self.engines[colour] = engine
            for engine in self.engines:
                try:
                    self.start(engine)
                except EngineDied:
                    engine.note("crashes", "no answer at start-up")
                    self.loss(engine, "%s did not start" % engine.name)
                    return
            for text in self.opening:
                move = self.state.find(text)
                self.sans.append(self.state.san(move))
                self.coordinates.append(move.coordinate())
                self.times.append(None)
                self.state.push(move)
            self.unsent = [[], []]  # moves each engine has not been told yet
            for colour in (0, 1):
                self.unsent[colour] = list(self.opening)
            base_ms = 0 if self.tc["st"] else self.tc["base"] * 1000.0
            self.clock_ms = [base_ms, base_ms]
            while self.result == "*":
                over = self.state.outcome()
                if over:
                    self.end(*over)
                    break
                if len(self.state.keys) - 1 >= self.cfg["max_plies"]:
                    self.end("1/2-1/2", "ply cap of %d" % self.cfg["max_plies"])
                    break
                self.turn()
        except EngineDied:
            for engine in self.engines:
                if engine is None:
                    continue
                try:
                    engine.proc.wait(timeout=1.0)
                except subprocess.TimeoutExpired:
                    pass
                if engine.proc.poll() is not None and self.result == "*":
                    engine.note("crashes", "died (status %s)" % engine.proc.poll())
                    self.loss(engine, "%s crashed" % engine.name)
        finally:
            self.finish()

    def turn(self):
        colour = 0 if self.state.pos.white else 1
        engine, other = self.engines[colour], self.engines[1 - colour]
        for e in (engine, other):
            if not self.drain(e):
                return
            if self.result != "*":
                return
        moves = self.unsent[colour]
        st = self.tc["st"]
        own, opp = self.clock_ms[colour], self.clock_ms[1 - colour]
        if engine.protocol == "uci":
            played = self.coordinates
            engine.send("position startpos" + (" moves " + " ".join(played) if played else ""))
            if st:
                t0 = engine.send("go movetime %d" % round(st * 1000))
            else:
                inc = round(self.tc["inc"] * 1000)
                w, b = (own, opp) if colour == 0 else (opp, own)
                t0 = engine.send("go wtime %d btime %d winc %d binc %d" % (int(w), int(b), inc, inc))
        else:
            if not engine.playing:
                for m in moves:
                    self.send_move(engine, m)
                if not st:
                    engine.send("time %d" % int(own / 10))
                    engine.send("otim %d" % int(opp / 10))
                t0 = engine.send("go")
                engine.playing = True
            else:
                # In play mode the opponent's move starts the engine's search.
                assert len(moves) == 1
                if not st:
                    engine.send("time %d" % int(own / 10))
                    engine.send("otim %d" % int(opp / 10))
                self.send_move(engine, moves[0])
                t0 = time.monotonic()
        self.unsent[colour] = []
        allowed = (st * 1000 if st else own) + self.cfg["tolerance_ms"]
        deadline = t0 + allowed / 1000.0
        self.pending_claims = []
        while True:
            item = engine.get(deadline - time.monotonic())
            if item is None or (item[1] is not None and item[0] > deadline and self.is_move(engine, item[1])):
                self.flag(engine, other, (time.monotonic() - t0) * 1000)
                return
            t, line = item
            if line is None:
                engine.note("crashes", "output ended during its move (status %s)" % engine.proc.poll())
                engine.dead = True
                self.loss(engine, "%s crashed" % engine.name)
                return
            text = self.handle_line(engine, line, turn=True)
            if self.result != "*":
                return
            if text is not None:
                break
        elapsed = (t - t0) * 1000
        move = self.state.find(text, engine.protocol == "xboard")
        if move is None or (engine.protocol == "uci" and not COORD_RE.match(text)):
            engine.note("illegal_moves", "%r at %s" % (line, self.state.fen()))
            self.loss(engine, "%s played an illegal move %s" % (engine.name, text))
            return
        engine.stats["moves"] += 1
        engine.stats["longest_move_ms"] = max(engine.stats["longest_move_ms"], elapsed)
        left = (st * 1000 if st else own) - elapsed
        if engine.stats["least_clock_ms"] is None or left < engine.stats["least_clock_ms"]:
            engine.stats["least_clock_ms"] = left
        if not st:
            self.clock_ms[colour] = left + self.tc["inc"] * 1000
        coordinate = move.coordinate()
        self.sans.append(self.state.san(move))
        self.coordinates.append(coordinate)
        self.times.append(elapsed)
        self.state.push(move)
        self.unsent[1 - colour].append(coordinate)
        for claimant, claimed, claim_line in self.pending_claims:
            self.judge_claim(claimant, claimed, claim_line)
        self.pending_claims = []

    def is_move(self, engine, line):
        if engine.protocol == "uci":
            return line.startswith("bestmove")
        return line.startswith("move ") or bool(OLD_MOVE_RE.match(line))

    def flag(self, engine, other, elapsed):
        engine.note("time_losses", "no move after %.0f ms at %s" % (elapsed, self.state.fen()))
        engine.searching = True
        if bare_king(self.state.pos.board, not self.state.pos.white):
            self.end("1/2-1/2", "%s lost on time, but the opponent has a bare king" % engine.name)
        else:
            self.loss(engine, "%s loses on time" % engine.name)

    def finish(self):
        """Tells the engines the result, sends quit, and checks that an idle
        engine writes nothing more and exits."""
        for engine in self.engines:
            if engine is None or engine.dead:
                continue
            try:
                self.drain(engine)
            except EngineDied:
                pass
        # Claims written right after the last move.
        grace = time.monotonic() + 0.2
        while time.monotonic() < grace:
            for engine in self.engines:
                if engine is not None and not engine.dead:
                    item = engine.get(0.02)
                    if item is not None:
                        if item[1] is None:
                            engine.dead = True
                            engine.note("crashes", "output ended after the game (status %s)" % engine.proc.wait())
                        else:
                            self.out_of_turn(engine, self.handle_line(engine, item[1], False))
        self.quit_sent = True
        for engine in self.engines:
            if engine is None:
                continue
            searching = getattr(engine, "searching", False)
            if not engine.dead:
                try:
                    if engine.protocol == "uci":
                        if searching:
                            engine.send("stop")
                    else:
                        engine.send("result %s {%s}" % (self.result, self.reason))
                        if searching:
                            engine.send("force")
                    engine.send("quit")
                except EngineDied:
                    pass
        for engine in self.engines:
            if engine is None:
                continue
            searching = getattr(engine, "searching", False)
            deadline = time.monotonic() + 3.0
            while not engine.dead:
                item = engine.get(deadline - time.monotonic())
                if item is None:
                    engine.note("quit_hangs", "still running 3 s after quit")
                    engine.kill()
                    break
                if item[1] is None:
                    break
                # The XBoard dialect of the program echoes "quit" as it ends.
                if not searching and item[1] != "quit":
                    engine.note("output_after_quit", item[1])
            status = engine.proc.wait()
            engine.stats["exit_status"] = status
            if status < 0 and status != -signal.SIGKILL and not engine.stats["crashes"]:
                # A death after the game's end is told apart from a crash in it.
                engine.note("quit_signals", "died by signal %d after quit" % -status)
            engine.stderr.close()

    def record(self):
        names = [s["name"] for s in self.setups]
        movetext = []
        for i, (text, ms) in enumerate(zip(self.sans, self.times)):
            if i % 2 == 0:
                movetext.append("%d." % (i // 2 + 1))
            movetext.append(text)
            movetext.append("{book}" if ms is None else "{%.3fs}" % (ms / 1000))
        movetext.append("{%s}" % self.reason)
        movetext.append(self.result)
        pgn = ['[Event "%s"]' % self.cfg["event"], '[Site "%s"]' % os.uname().nodename,
               '[Date "%s"]' % time.strftime("%Y.%m.%d", time.gmtime()),
               '[Round "%d"]' % (self.index + 1),
               '[White "%s"]' % names[0], '[Black "%s"]' % names[1],
               '[Result "%s"]' % self.result,
               '[TimeControl "%s"]' % (("%s/move" % fmt_seconds(self.tc["st"])) if self.tc["st"]
                                       else "%s+%s" % (fmt_seconds(self.tc["base"]), fmt_seconds(self.tc["inc"]))),
               '[Termination "%s"]' % self.reason.replace('"', "'"),
               '[PlyCount "%d"]' % len(self.sans), ""]
        lines, current = [], ""
        for word in movetext:
            if len(current) + len(word) + 1 > 79:
                lines.append(current)
                current = word
            else:
                current = (current + " " + word) if current else word
        lines.append(current)
        score_a = {"1-0": 1.0, "0-1": 0.0, "1/2-1/2": 0.5}.get(self.result)
        if score_a is not None and not self.a_white:
            score_a = 1.0 - score_a
        stats = {}
        examples = {}
        for engine in self.engines:
            if engine is not None:
                role = "a" if (engine is self.engines[0]) == self.a_white else "b"
                stats[role] = engine.stats
                examples[role] = engine.examples
        return {"index": self.index, "white": names[0], "black": names[1], "a_white": self.a_white,
                "result": self.result, "reason": self.reason, "score_a": score_a,
                "plies": len(self.sans), "opening": self.opening, "stats": stats,
                "examples": examples, "pgn": "\n".join(pgn + lines) + "\n"}


def fmt_seconds(x):
    return ("%.3f" % x).rstrip("0").rstrip(".")


def game_process(cfg, index, workdir):
    """Body of a game's own process: plays, writes result.json atomically."""
    signal.signal(signal.SIGINT, signal.SIG_IGN)
    # The reader threads stamp each line as it arrives; a short switch
    # interval keeps a principal-variation check from delaying that stamp.
    sys.setswitchinterval(0.0005)
    game = Game(cfg, index, workdir)

    def terminate(signum, frame):
        for engine in game.engines:
            if engine is not None:
                engine.kill()
        os._exit(3)

    signal.signal(signal.SIGTERM, terminate)
    game.play()
    record = game.record()
    tmp = os.path.join(workdir, "result.json.tmp")
    with open(tmp, "w") as f:
        json.dump(record, f)
    os.replace(tmp, os.path.join(workdir, "result.json"))


# ---------------------------------------------------------------------------
# Openings.
# ---------------------------------------------------------------------------

def load_openings(path, count, plies):
    """count distinct openings of plies half-moves from the lines of path
    (SAN, move numbers allowed, "!"/"#" lines skipped), spread over the file."""
    prefixes = []
    seen = set()
    with open(path) as f:
        for line in f:
            line = line.strip()
            if not line or line[0] in "!#":
                continue
            state = GameState()
            moves = []
            for token in rules.split_moves(line)[:plies]:
                move = rules.parse_san(state.pos, token.rstrip("?!+#"))
                moves.append(move.coordinate())
                state.push(move)
            if len(moves) == plies and tuple(moves) not in seen:
                seen.add(tuple(moves))
                prefixes.append(moves)
    if len(prefixes) < count:
        raise SystemExit("only %d distinct openings of %d plies in %s" % (len(prefixes), plies, path))
    step = len(prefixes) / count
    return [prefixes[int(i * step)] for i in range(count)]


# ---------------------------------------------------------------------------
# The match: games in their own processes, N at a time; the summary.
# ---------------------------------------------------------------------------

def summarise(out, cfg=None):
    results = []
    games_dir = os.path.join(out, "games")
    if os.path.isdir(games_dir):
        for name in sorted(os.listdir(games_dir)):
            path = os.path.join(games_dir, name, "result.json")
            if os.path.exists(path):
                with open(path) as f:
                    results.append(json.load(f))
    results.sort(key=lambda r: r["index"])
    with open(os.path.join(out, "games.pgn"), "w") as f:
        for r in results:
            f.write(r["pgn"] + "\n")
    if cfg is None:
        with open(os.path.join(out, "config.json")) as f:
            cfg = json.load(f)
    names = {"a": cfg["a"]["name"], "b": cfg["b"]["name"]}
    wins = sum(1 for r in results if r["score_a"] == 1.0)
    draws = sum(1 for r in results if r["score_a"] == 0.5)
    losses = sum(1 for r in results if r["score_a"] == 0.0)
    unfinished = sum(1 for r in results if r["score_a"] is None)
    elo, margin = elo_with_margin(wins, draws, losses)
    per_engine = {}
    for role in ("a", "b"):
        total = {k: 0 for k in FAULTS}
        total.update(pv_lines=0, pv_unreadable=0, pv_promotion_letters=0, moves=0)
        least, longest = None, 0.0
        examples = []
        for r in results:
            s = r["stats"].get(role)
            if not s:
                continue
            for k in total:
                total[k] += s.get(k) or 0
            if s["least_clock_ms"] is not None and (least is None or s["least_clock_ms"] < least):
                least = s["least_clock_ms"]
            longest = max(longest, s["longest_move_ms"])
            examples += ["game %d: %s" % (r["index"] + 1, e) for e in r["examples"].get(role, [])]
        total["least_clock_ms"] = least
        total["longest_move_ms"] = longest
        # Faults that decide games first, the (often many) PV lines after them.
        examples.sort(key=lambda e: "illegal_pvs:" in e)
        total["examples"] = examples[:30]
        per_engine[role] = total
    reasons = {}
    for r in results:
        reasons[r["reason"]] = reasons.get(r["reason"], 0) + 1
    summary = {"a": names["a"], "b": names["b"], "games": len(results), "wins": wins, "draws": draws,
               "losses": losses, "unfinished": unfinished,
               "score": wins + 0.5 * draws, "elo": elo, "elo_margin": margin,
               "tolerance_ms": cfg["tolerance_ms"], "tc": cfg["tc"], "engines": per_engine,
               "endings": reasons}
    with open(os.path.join(out, "summary.json"), "w") as f:
        json.dump(summary, f, indent=1)
    text = format_summary(summary)
    with open(os.path.join(out, "summary.txt"), "w") as f:
        f.write(text)
    return summary, text


def format_summary(s):
    tc = s["tc"]
    control = ("%s s a move" % fmt_seconds(tc["st"])) if tc["st"] else \
        "%s s + %s s" % (fmt_seconds(tc["base"]), fmt_seconds(tc["inc"]))
    n = s["wins"] + s["draws"] + s["losses"]
    lines = ["%s vs %s, %s, clock tolerance %d ms" % (s["a"], s["b"], control, s["tolerance_ms"]),
             "games %d: %s won %d, drawn %d, lost %d%s" % (
                 s["games"], s["a"], s["wins"], s["draws"], s["losses"],
                 (", unfinished %d" % s["unfinished"]) if s["unfinished"] else "")]
    if n:
        lines.append("score %.1f / %d (%.1f %%)" % (s["score"], n, 100.0 * s["score"] / n))
    if s["elo"] is None:
        lines.append("Elo difference: undefined (score 0 or 1)")
    elif s["elo_margin"] is None:
        lines.append("Elo difference %+.0f (margin undefined: too few games)" % s["elo"])
    else:
        lines.append("Elo difference %+.0f +/- %.0f (95 %%)" % (s["elo"], s["elo_margin"]))
    lines.append("")
    header = "%-22s %10s %10s" % ("", s["a"][:10], s["b"][:10])
    lines.append(header)
    rows = [("time losses", "time_losses"), ("illegal moves", "illegal_moves"),
            ("illegal PVs", "illegal_pvs"), ("  by a promotion letter", "pv_promotion_letters"),
            ("crashes", "crashes"), ("false claims", "false_claims"),
            ("refused moves", "refused_moves"), ("output after quit", "output_after_quit"),
            ("hangs at quit", "quit_hangs"), ("signal at quit", "quit_signals"),
            ("PV lines checked", "pv_lines"),
            ("PV lines unreadable", "pv_unreadable"), ("moves", "moves")]
    for label, key in rows:
        lines.append("%-22s %10d %10d" % (label, s["engines"]["a"][key], s["engines"]["b"][key]))

    def ms(v):
        return "-" if v is None else "%.0f ms" % v
    lines.append("%-22s %10s %10s" % ("least clock left", ms(s["engines"]["a"]["least_clock_ms"]),
                                      ms(s["engines"]["b"]["least_clock_ms"])))
    lines.append("%-22s %10s %10s" % ("longest move", ms(s["engines"]["a"]["longest_move_ms"]),
                                      ms(s["engines"]["b"]["longest_move_ms"])))
    lines.append("")
    lines.append("endings:")
    for reason, count in sorted(s["endings"].items(), key=lambda kv: -kv[1]):
        lines.append("  %3d  %s" % (count, reason))
    for role in ("a", "b"):
        if s["engines"][role]["examples"]:
            lines.append("")
            lines.append("faults of %s:" % s[role])
            lines += ["  " + e for e in s["engines"][role]["examples"]]
    return "\n".join(lines) + "\n"


def faults_in(summary):
    return sum(summary["engines"][r][k] for r in ("a", "b") for k in FAULTS)


def parse_tc(args):
    if args.st is not None:
        return {"st": args.st, "base": 0.0, "inc": 0.0}
    m = re.match(r"^(\d+(?:\.\d+)?)(?:\+(\d+(?:\.\d+)?))?$", args.tc or "")
    if not m:
        raise SystemExit("--tc wants BASE+INC in seconds, e.g. 10+0.1")
    return {"st": None, "base": float(m.group(1)), "inc": float(m.group(2) or 0)}


def engine_setup(args, role):
    cmd = getattr(args, role + "_cmd")
    if not cmd:
        raise SystemExit("--%s-cmd is required" % role)
    words = shlex.split(cmd)
    words[0] = os.path.abspath(words[0]) if os.path.exists(words[0]) else words[0]
    return {"name": getattr(args, role + "_name") or os.path.basename(words[0]), "cmd": words,
            "proto": getattr(args, role + "_proto"), "init": getattr(args, role + "_init") or []}


def run_match(cfg, out, games, concurrency):
    os.makedirs(os.path.join(out, "games"), exist_ok=True)
    cfg_path = os.path.join(out, "config.json")
    if os.path.exists(cfg_path):
        with open(cfg_path) as f:
            old = json.load(f)
        if old != cfg:
            raise SystemExit("%s holds a match with other settings; use another --out" % out)
    else:
        with open(cfg_path, "w") as f:
            json.dump(cfg, f, indent=1)
    stop_file = os.path.join(out, "STOP")
    todo = [i for i in range(games)
            if not os.path.exists(os.path.join(out, "games", "%04d" % (i + 1), "result.json"))]
    stopping = {"count": 0}

    def on_signal(signum, frame):
        stopping["count"] += 1
        sys.stderr.write("stopping: no new games%s\n" % (
            "; ending the running ones" if stopping["count"] > 1 else
            " (again to end the running ones)"))

    signal.signal(signal.SIGINT, on_signal)
    signal.signal(signal.SIGTERM, on_signal)
    ctx = multiprocessing.get_context("fork")
    running = {}
    done = games - len(todo)
    while todo or running:
        if stopping["count"] > 1:
            for proc in running.values():
                proc.terminate()
            for proc in running.values():
                proc.join()
            break
        while todo and len(running) < concurrency and not stopping["count"] \
                and not os.path.exists(stop_file):
            index = todo.pop(0)
            workdir = os.path.join(out, "games", "%04d" % (index + 1))
            if os.path.isdir(workdir):
                subprocess.call(["rm", "-rf", workdir])
            os.makedirs(workdir)
            proc = ctx.Process(target=game_process, args=(cfg, index, workdir))
            proc.start()
            running[index] = proc
        if (stopping["count"] or os.path.exists(stop_file)) and not running:
            break
        time.sleep(0.05)
        for index in [i for i, p in running.items() if not p.is_alive()]:
            running.pop(index).join()
            done += 1
            summary, _ = summarise(out, cfg)
            sys.stderr.write("game %d done (%d of %d): %s won %d, drawn %d, lost %d\n" % (
                index + 1, summary["games"], games, cfg["a"]["name"],
                summary["wins"], summary["draws"], summary["losses"]))
    summary, text = summarise(out, cfg)
    return summary, text


def main(argv=None):
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--out", required=True, help="directory of the match (games, PGN, summary)")
    p.add_argument("--summary", action="store_true", help="only write and print the summary of --out")
    for role in ("a", "b"):
        p.add_argument("--%s-cmd" % role, help="command line of engine %s" % role.upper())
        p.add_argument("--%s-name" % role, help="name of engine %s (default: program name)" % role.upper())
        p.add_argument("--%s-proto" % role, choices=("uci", "xboard"), default="uci")
        p.add_argument("--%s-init" % role, action="append",
                       help="protocol line sent after the handshake, e.g. "
                            "'setoption name Threads value 4' or 'cores 4' (repeatable)")
    p.add_argument("--tc", default="10+0.1", help="base+increment in seconds (default 10+0.1)")
    p.add_argument("--st", type=float, help="fixed seconds a move instead of --tc")
    p.add_argument("--tolerance-ms", type=int, default=0, help="clock tolerance (default 0)")
    p.add_argument("--games", type=int, default=20)
    p.add_argument("--concurrency", type=int, default=1, help="games at a time")
    p.add_argument("--openings", type=int, default=10, help="distinct openings (each played twice)")
    p.add_argument("--plies", type=int, default=8, help="half-moves of each opening")
    p.add_argument("--openings-file", default=os.path.join(REPO, "tools", "book", "openings.txt"))
    p.add_argument("--max-plies", type=int, default=400, help="ply cap: a draw after this many")
    p.add_argument("--event", default="engine match")
    args = p.parse_args(argv)
    out = os.path.abspath(args.out)
    if args.summary:
        summary, text = summarise(out)
        sys.stdout.write(text)
        return 1 if faults_in(summary) else 0
    cfg = {"a": engine_setup(args, "a"), "b": engine_setup(args, "b"), "tc": parse_tc(args),
           "tolerance_ms": args.tolerance_ms, "max_plies": args.max_plies, "event": args.event,
           "openings": load_openings(args.openings_file, args.openings, args.plies)}
    summary, text = run_match(cfg, out, args.games, args.concurrency)
    sys.stdout.write(text)
    return 1 if faults_in(summary) else 0


if __name__ == "__main__":
    sys.exit(main())

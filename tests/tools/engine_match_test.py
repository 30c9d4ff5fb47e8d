#!/usr/bin/env python3
"""Tests of the match referee tools/match/engine_match.py: its rules (perft on
public positions through its own move lookup and SAN writer, the ends of a
game), its principal-variation checker and Elo figures, and whole games
against a scripted engine that commits each fault the referee must catch.

    python3 tests/tools/engine_match_test.py
    python3 tests/tools/engine_match_test.py --program build/morvik   # also a
        tiny match between two copies of the program at 1 s + 0.1 s
"""

import json
import os
import re
import shlex
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.abspath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(REPO, "tools", "match"))
import engine_match as em  # noqa: E402

REFEREE = os.path.join(REPO, "tools", "match", "engine_match.py")
FAKE = os.path.join(HERE, "match_fake_engine.py")


def perft_with_notation(state_pos, depth, problems):
    """Leaf count; every legal move must be found again from its coordinates
    and from the SAN the referee writes for it."""
    legal = state_pos.legal_moves()
    for move in legal:
        for text in (move.coordinate(), em.san(state_pos, legal, move)):
            found = em.find_move(state_pos, legal, text)
            if found is None or found.coordinate() != move.coordinate():
                problems.append(text)
    if depth == 1:
        return len(legal)
    return sum(perft_with_notation(state_pos.make(m), depth - 1, problems) for m in legal)


class Rules(unittest.TestCase):
    def test_perft_and_notation_on_public_positions(self):
        cases = [
            ("start", em.START_FEN, 3, 8902),
            ("kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 2, 2039),
            ("rook endgame, en passant and pins", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 3, 2812),
            ("promotions, castling, checks", "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 3, 9467),
            ("promotion by capture", "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 2, 1486),
        ]
        for name, fen, depth, nodes in cases:
            with self.subTest(name):
                problems = []
                self.assertEqual(perft_with_notation(em.GameState(fen).pos, depth, problems), nodes)
                self.assertEqual(problems, [])

    def play(self, fen, moves):
        state = em.GameState(fen)
        for text in moves.split():
            move = state.find(text)
            self.assertIsNotNone(move, text)
            state.push(move)
        return state

    def test_end_of_game(self):
        start = em.START_FEN
        shuffle = "g1f3 g8f6 f3g1 f6g8 "
        cases = [
            ("fool's mate", start, "f2f3 e7e5 g2g4 d8h4", ("0-1", "Black mates")),
            ("stalemate", "7k/5Q2/6K1/8/8/8/8/8 w - - 0 1", "g6h6", ("1/2-1/2", "stalemate")),
            ("fifty moves", "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 99 80", "d1d2", ("1/2-1/2", "fifty-move rule")),
            ("a mate on the hundredth half-move stands", "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 99 80",
             "d1d8", ("1-0", "White mates")),
            ("a capture resets the count", "6k1/5ppp/8/8/8/3p4/5PPP/3R2K1 w - - 99 80", "d1d3", None),
            ("third repetition", start, shuffle * 2, ("1/2-1/2", "threefold repetition")),
            ("second repetition only", start, shuffle + "g1f3 g8f6 f3g1", None),
            ("lost castling rights make another position", start,
             "g1f3 g8f6 h1g1 h8g8 g1h1 g8h8 f3g1 f6g8 " + shuffle, None),
            ("king against king and queen", "8/8/4k3/8/8/3K4/8/7q w - - 0 1", "", None),
            ("king and knight", "8/8/4k3/8/8/3K4/8/7n w - - 0 1", "", ("1/2-1/2", "insufficient material")),
            ("bishops on one colour", "8/8/4k1b1/8/8/3K4/8/1B6 w - - 0 1", "", ("1/2-1/2", "insufficient material")),
            ("bishops on both colours", "8/8/4kb2/8/8/3K4/8/1B6 w - - 0 1", "", None),
            ("two knights can mate with help", "8/8/4k3/8/8/3K4/8/5nn1 w - - 0 1", "", None),
        ]
        for name, fen, moves, want in cases:
            with self.subTest(name):
                self.assertEqual(self.play(fen, moves).outcome(), want)

    def test_bare_king_for_a_loss_on_time(self):
        board = em.GameState("8/8/4k3/8/8/3K4/8/7q w - - 0 1").pos.board
        self.assertTrue(em.bare_king(board, True))
        self.assertFalse(em.bare_king(board, False))

    def test_san_written_for_the_pgn(self):
        cases = [
            ("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "e1c1", "O-O-O"),
            ("1k6/8/8/8/8/8/8/R3K2R w KQ - 0 1", "a1a8", "Ra8+"),
            ("k7/8/1K6/8/8/8/8/7R w - - 0 1", "h1h8", "Rh8#"),
            ("4k3/8/8/8/8/8/4K3/R6R w - - 0 1", "h1d1", "Rhd1"),
            ("4k3/8/8/N7/8/8/8/N3K3 w - - 0 1", "a1b3", "N1b3"),
            ("4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5d6", "exd6"),
            ("8/5P2/6r1/8/8/8/5K1k/8 w - - 0 1", "f7f8n", "f8=N"),
        ]
        for fen, coordinate, want in cases:
            with self.subTest(want):
                state = em.GameState(fen)
                self.assertEqual(state.san(state.find(coordinate)), want)


class PrincipalVariations(unittest.TestCase):
    PROMO_FEN = "8/5P2/6r1/8/8/8/5K1k/8 w - - 0 1"

    def test_lines(self):
        start = em.GameState().pos
        promo = em.GameState(self.PROMO_FEN).pos
        cases = [
            ("legal coordinates", start, "e2e4 e7e5 g1f3 b8c6 f1b5", False, ("ok", 5)),
            ("SAN with move numbers", start, "1. e4 e5 2. Nf3 Nc6 3. Bb5", False, ("ok", 5)),
            ("illegal third move", start, "e2e4 e7e5 e2e4", False, ("illegal", 2, "e2e4")),
            ("promotion letter on the queen's next move", promo, "f7f8q g6g2 f2e3 h2h1 f8h8q", False,
             ("illegal", 4, "f8h8q")),
            ("the same queen move without the letter", promo, "f7f8q g6g2 f2e3 h2h1 f8h8", False, ("ok", 5)),
            ("promotion without its letter in UCI", promo, "f7f8 g6g2", False, ("illegal", 0, "f7f8")),
            ("promotion without its letter in XBoard", promo, "f7f8 g6g2", True, ("ok", 2)),
            ("trailing words end the line", start, "e2e4 e7e5 <HT>", False, ("ok", 2)),
            ("no move at all", start, "(book)", False, ("unreadable", 0, "(book)")),
        ]
        checker = em.PvChecker()
        for name, pos, line, xboard, want in cases:
            with self.subTest(name):
                self.assertEqual(checker.check(pos, line.split(), xboard), want)
                # A second check of the same line goes through the remembered prefixes.
                self.assertEqual(checker.check(pos, line.split(), xboard), want)


class Elo(unittest.TestCase):
    def test_difference_and_margin(self):
        elo, margin = em.elo_with_margin(30, 40, 30)
        self.assertAlmostEqual(elo, 0.0)
        self.assertAlmostEqual(margin, 53.2, delta=0.2)
        elo, margin = em.elo_with_margin(60, 30, 10)
        self.assertAlmostEqual(elo, 190.85, delta=0.05)   # a 75 % score
        self.assertAlmostEqual(margin, 62.0, delta=0.2)
        self.assertEqual(em.elo_with_margin(5, 0, 0), (None, None))
        self.assertEqual(em.elo_with_margin(0, 0, 0), (None, None))


def run_referee(out, a_args, b_args, proto="uci", extra=(), games=1):
    cmd = [sys.executable, REFEREE, "--out", out, "--games", str(games), "--concurrency", "2",
           "--openings", "2", "--plies", "4",
           "--a-name", "A", "--a-proto", proto, "--a-cmd", shlex.join([sys.executable, FAKE, "--proto", proto] + a_args),
           "--b-name", "B", "--b-proto", proto, "--b-cmd", shlex.join([sys.executable, FAKE, "--proto", proto] + b_args)]
    cmd += list(extra)
    proc = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, universal_newlines=True, timeout=120)
    with open(os.path.join(out, "summary.json")) as f:
        return proc.returncode, json.load(f)


class WholeGames(unittest.TestCase):
    """Engine A plays White in game 1. Each case names A's fault, the counter
    that must show it, and the game's end."""

    def test_faults_are_caught(self):
        cases = [
            ("clean game to the ply cap", "uci", [], "", None, "1/2-1/2"),
            ("clean game in XBoard", "xboard", [], "", None, "1/2-1/2"),
            ("illegal move", "uci", ["--illegal-at", "2"], "illegal_moves", None, "0-1"),
            ("illegal move in XBoard", "xboard", ["--illegal-at", "2"], "illegal_moves", None, "0-1"),
            ("too slow", "uci", ["--slow-at", "2", "1500"], "time_losses", None, "0-1"),
            ("too slow in XBoard", "xboard", ["--slow-at", "2", "1500"], "time_losses", None, "0-1"),
            ("a move out of turn", "xboard", ["--double-move-at", "2"], "illegal_moves", None, "0-1"),
            ("crash", "uci", ["--crash-at", "3"], "crashes", None, "0-1"),
            ("illegal PV", "uci", ["--bad-pv-at", "2"], "illegal_pvs", None, "1/2-1/2"),
            ("promotion letter in a PV", "uci", ["--promo-pv"], "illegal_pvs", None, "1/2-1/2"),
            ("false win claim", "xboard", ["--claim-at", "2", "1-0 {White mates}"], "false_claims", None, "0-1"),
            ("a resignation is no false claim", "xboard", ["--claim-at", "2", "0-1 {White resigns}"], "",
             "A resigns", "0-1"),
            ("output after quit", "uci", ["--talk-after-quit"], "output_after_quit", None, "1/2-1/2"),
        ]
        for name, proto, a_args, fault, reason, result in cases:
            with self.subTest(name), tempfile.TemporaryDirectory() as out:
                status, s = run_referee(out, a_args, [], proto, ["--tc", "1+0", "--max-plies", "16"])
                self.assertEqual(s["games"], 1)
                a, b = s["engines"]["a"], s["engines"]["b"]
                for key in em.FAULTS:
                    self.assertEqual(b[key], 0, key)
                    self.assertEqual(a[key] > 0, key == fault, key)
                self.assertEqual(status, 1 if fault else 0)
                # Only the letter case is counted as a promotion letter.
                self.assertEqual(a["pv_promotion_letters"] > 0, name == "promotion letter in a PV")
                with open(os.path.join(out, "games", "0001", "result.json")) as f:
                    game = json.load(f)
                self.assertEqual(game["result"], result)
                if reason:
                    self.assertEqual(game["reason"], reason)
                self.assertIn('[Result "%s"]' % result, game["pgn"])

    def test_colours_alternate_and_a_stopped_match_continues(self):
        with tempfile.TemporaryDirectory() as out:
            status, s = run_referee(out, [], [], "uci", ["--tc", "30+0", "--max-plies", "10"], games=2)
            self.assertEqual((status, s["games"], s["draws"]), (0, 2, 2))
            with open(os.path.join(out, "games", "0002", "result.json")) as f:
                second = json.load(f)
            self.assertEqual((second["white"], second["black"]), ("B", "A"))
            # Both games of the first opening start with its moves.
            with open(os.path.join(out, "games", "0001", "result.json")) as f:
                self.assertEqual(json.load(f)["opening"], second["opening"])
            # A game whose result is missing is played again, the other is kept.
            os.remove(os.path.join(out, "games", "0002", "result.json"))
            kept = os.path.getmtime(os.path.join(out, "games", "0001", "result.json"))
            status, s = run_referee(out, [], [], "uci", ["--tc", "30+0", "--max-plies", "10"], games=2)
            self.assertEqual(s["games"], 2)
            self.assertEqual(os.path.getmtime(os.path.join(out, "games", "0001", "result.json")), kept)
            with open(os.path.join(out, "games.pgn")) as f:
                self.assertEqual(f.read().count("[Event "), 2)


class ProgramMatch(unittest.TestCase):
    """Two copies of the program, UCI against XBoard, two games at 1 s + 0.1 s;
    the games must replay legally from the PGN the referee wrote."""

    def test_tiny_match(self):
        program = os.environ.get("MORVIK_PROGRAM")
        if not program:
            self.skipTest("no --program given")
        with tempfile.TemporaryDirectory() as out:
            cmd = [sys.executable, REFEREE, "--out", out, "--games", "2", "--concurrency", "2",
                   "--tc", "1+0.1", "--a-name", "uci", "--a-cmd", program,
                   "--b-name", "xboard", "--b-cmd", program, "--b-proto", "xboard"]
            subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=300)
            with open(os.path.join(out, "summary.json")) as f:
                s = json.load(f)
            self.assertEqual(s["games"], 2)
            for role in ("a", "b"):
                e = s["engines"][role]
                self.assertEqual((e["illegal_moves"], e["crashes"]), (0, 0))
                self.assertGreater(e["pv_lines"], 0)
            for name in ("0001", "0002"):
                with open(os.path.join(out, "games", name, "result.json")) as f:
                    game = json.load(f)
                self.assertIn(game["result"], ("1-0", "0-1", "1/2-1/2"))
                movetext = re.sub(r"\{[^}]*\}", " ", game["pgn"].split("\n\n", 1)[1])
                sans = [w for w in movetext.split() if not w[0].isdigit()]
                state = em.GameState()
                for text in sans:
                    move = state.find(text)
                    self.assertIsNotNone(move, text)
                    state.push(move)
                self.assertEqual(len(sans), game["plies"])


if __name__ == "__main__":
    if "--program" in sys.argv:
        i = sys.argv.index("--program")
        os.environ["MORVIK_PROGRAM"] = os.path.abspath(sys.argv[i + 1])
        del sys.argv[i:i + 2]
    unittest.main()

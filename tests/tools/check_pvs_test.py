#!/usr/bin/env python3
"""Tests of tools/match/check_pvs.py on small xboard.debug and polyglot.log
fixtures: the position follows what xboard and polyglot sent, illegal lines
and moves are found, and lines that belong to an earlier search are not
blamed on the current position.

    python3 tests/tools/check_pvs_test.py
"""

import os
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.abspath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(REPO, "tools", "match"))
import check_pvs  # noqa: E402


def run_on(checker, text):
    with tempfile.NamedTemporaryFile("w", suffix=".log", delete=False) as f:
        f.write(text)
    try:
        tally = check_pvs.Tally()
        checker(f.name, tally, "fixture")
        return tally
    finally:
        os.unlink(f.name)


# A game start as xboard logs it with the analysis start-of-game string (its
# continuation lines carry no prefix; xboard's own note follows them), a
# move split by a time stamp, Morvik's move in the first protocol's
# form, and thinking lines.
XBOARD_DEBUG = """\
100 >first : new
random
analyze
e2e4
.
undo
.
exit
Impossible move , type = 0
101 <first : stat01: 0 1 2 20 20
101 <first :  1 10 0 20 e7e5
101 <first : stat01: 0 1 2 20 20
110 >first : time 100
110 >first : otim 100
111 >first : usermove 112 >first : e2e4
900 <first :  5 12 80 9000 e7e5 g1f3 b8c6
901 <first : 1. ... e7e5
902 >first : g1f3
903 <first :  3 10 10 500 b8c6 f1b5 a7a6
904 <first :  3 10 10 500 b8c6 f1b5 a7a6q
905 <first :  3 10 10 500 e7e5 d2d4
906 <first : move b8c6
907 >first : f1b5
908 <first : move a7a5a
"""


class XboardDebugTest(unittest.TestCase):
    def setUp(self):
        self.tally = run_on(check_pvs.check_xboard_debug, XBOARD_DEBUG)
        self.c = self.tally.c

    def test_analysis_is_counted_from_the_start_of_game_string(self):
        self.assertEqual(self.c["analysis entered"], 1)
        self.assertEqual(self.c["analysis left"], 1)
        self.assertEqual(self.c["status lines"], 2)

    def test_the_position_follows_both_sides(self):
        # e7e5 as Black's reply to the split usermove, b8c6 after g1f3: both
        # legal only if the position followed every move and the undo.
        self.assertEqual(self.c["moves"], 2)
        self.assertEqual(self.c["longest reply (ms)"], 790)
        # "time 100" (1 s) before the reply of 790 ms.
        self.assertEqual(self.c["least clock left (ms)"], 210)

    def test_illegal_lines_and_moves_are_reported(self):
        kinds = sorted(f.split(":")[0] for f in self.tally.faults)
        # A promotion letter on a pawn move to the sixth rank; a line from
        # two moves ago (only the latest change is forgiven); a move with a
        # letter that is no promotion.
        self.assertEqual(kinds, ["illegal move", "illegal pv", "illegal pv"])
        self.assertIn("a7a6q", self.tally.faults[0])
        self.assertEqual(self.c["pv lines"], 5)

    def test_a_line_of_the_search_before_a_take_back_is_late_not_illegal(self):
        self.assertEqual(self.c["pv late (fits the position before)"], 1)

    def test_a_ponder_line_is_read_from_its_expected_reply(self):
        # After Morvik's e7e5 it ponders on g1f3: its lines begin with the
        # expected reply in parentheses, from the position on the board.
        t = run_on(check_pvs.check_xboard_debug,
                   "100 >first : new\n110 >first : e2e4\n120 <first : move e7e5\n"
                   "121 <first :  4 10 10 500 (g1f3) b8c6 f1b5\n"
                   "122 <first :  4 10 10 500 (g1f3) b8c6 f1b6\n")
        self.assertEqual(t.c["pv lines while pondering"], 2)
        self.assertEqual(t.c["pv moves"], 3)
        self.assertEqual(len(t.faults), 1)
        self.assertIn("f1b6", t.faults[0])

    def test_a_move_in_analysis_mode_is_a_fault(self):
        t = run_on(check_pvs.check_xboard_debug,
                   "1 >first : analyze\n2 <first : move e2e4\n3 >first : exit\n")
        self.assertEqual([f.split(":")[0] for f in t.faults], ["move in analysis"])


# Polyglot sends the next position and go before the stopped search has
# answered: the info lines and the bestmove that come then belong to the
# first search.
POLYGLOT_LOG = """\
1.000 Adapter->Engine: position startpos
1.000 Adapter->Engine: go infinite
1.001 Adapter->Engine: stop
1.001 Adapter->Engine: position startpos moves e2e4
1.001 Adapter->Engine: go infinite
1.002 Engine->Adapter: info depth 2 score cp 10 nodes 40 pv e2e4 e7e5
1.002 Engine->Adapter: bestmove e2e4 ponder e7e5
1.003 Engine->Adapter: info depth 2 score cp -10 nodes 40 pv e7e5 g1f3
1.003 Adapter->Engine: stop
1.004 Engine->Adapter: bestmove e7e5
1.005 Adapter->Engine: position fen 8/5P2/6r1/8/8/8/5K1k/8 w - - 0 1
1.005 Adapter->Engine: go movetime 1000
1.006 Engine->Adapter: info depth 3 score cp 900 nodes 99 pv f7f8q g6g2 f2e3 g2g8 f8g8q
1.007 Engine->Adapter: info depth 3 score cp 900 nodes 99 pv f7f8q g6g2 f2e3 g2g8 f8g8
1.008 Engine->Adapter: info string not a pv line
1.009 Engine->Adapter: bestmove 0000
1.010 Adapter->GUI: stat01: 0 1 0 0 0
"""


class PolyglotLogTest(unittest.TestCase):
    def test_searches_keep_their_positions(self):
        t = run_on(check_pvs.check_polyglot_log, POLYGLOT_LOG)
        self.assertEqual(t.c["uci go infinite"], 2)
        self.assertEqual(t.c["moves"], 2)
        self.assertEqual(t.c["pv lines"], 4)
        self.assertEqual(t.c["status lines"], 1)
        kinds = [f.split(":")[0] for f in t.faults]
        # The queen's later move with a promotion letter, and a null move.
        self.assertEqual(kinds, ["illegal pv", "illegal move"])
        self.assertIn("f8g8q", t.faults[0])


if __name__ == "__main__":
    unittest.main()

#!/usr/bin/env python3
"""Play Morvik against Debian's chess engines through the real xboard GUI.

Every pairing (opponent x time control x pondering x dialect) is played in chunks of a
few games; each chunk is one xboard process under Xvfb in its own directory
with the saved games (PGN) and xboard's debug log (the whole protocol of both
engines).  Chunks already finished are skipped, so running the same command
again continues an interrupted match.  At the end (or with --summary) the
games are classified by how they ended and tallied per opponent, time control
and pondering; every game lost by an illegal move, a crash, a time forfeit or
a false claim is printed with its PGN and the last protocol lines of the game.

With --protocol uci Morvik plays in its UCI dialect through Debian's polyglot,
which xboard starts as its adapter (-fUCI); polyglot's own log of the UCI
conversation is kept beside xboard's.

This is a long-running measurement, not a test: it is not part of CI.
"""

import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import threading
import time
from collections import defaultdict

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))

# Opponents: Debian package, binary, command line in XBoard mode.
OPPONENTS = {
    "fairymax": ("fairymax", "/usr/games/fairymax", "/usr/games/fairymax"),
    # -l- keeps phalanx from writing its learning file between games.
    "phalanx": ("phalanx", "/usr/games/phalanx", "/usr/games/phalanx -l-"),
    "hoichess": ("hoichess", "/usr/games/hoichess", "/usr/games/hoichess -x"),
    # Not played by default: GNU Chess 6.2.7 here often hangs at its start
    # under xboard (no answer to "protover 2" for the 10-second feature
    # timeout, then no move), and the game ends as its loss on time.
    "gnuchess": ("gnuchess", "/usr/games/gnuchess", "/usr/games/gnuchess -x"),
}

# Time controls: name -> (xboard -tc, -inc, -mps).
TIME_CONTROLS_DEFAULT = ["1+0", "2+1", "40/1"]

OUR_NAME_PREFIX = "Morvik"

ANALYSIS_INIT = "new\\nrandom\\nanalyze\\ne2e4\\n.\\nundo\\n.\\nexit\\n"

# How a game ended, from xboard's termination comment.  The loser of the
# game is the side whose fault it was in each abnormal category: xboard
# forfeits the engine that moved illegally, flagged, claimed falsely,
# rejected a legal move, or died.
FAULT_PATTERNS = [
    ("illegal move", re.compile(r"Illegal move|Forfeit due to|rejected by|"
                                r"False illegal-move claim", re.I)),
    ("false claim", re.compile(r"False (win|draw) claim", re.I)),
    ("time forfeit", re.compile(r"wins on time|flag fell|loses on time|"
                                r"forfeits on time", re.I)),
    ("crash", re.compile(r"exited unexpectedly|exits in draw position|"
                         r"Error (writing to|reading from) \w+ chess program|"
                         r"does not|program exit|crash", re.I)),
]
FAULTS = ["illegal move", "crash", "time forfeit", "false claim"]


def parse_tc(name):
    """'1+0' -> minutes 1, increment 0; '2+1'; '40/1' -> 40 moves in 1 min;
    'st1' -> a fixed 1 second a move (xboard -searchTime, the engine gets
    "st 1").  Minutes may be written m:ss ('0:30+0')."""
    m = re.fullmatch(r"st(\d+)", name)
    if m:
        secs = int(m.group(1))
        return {"st": "%d:%02d" % (secs // 60, secs % 60), "tc": "0:%02d" % 0,
                "inc": "-1", "mps": "1", "st_seconds": secs}
    m = re.fullmatch(r"(\d+(?::\d\d)?)\+(\d+(?:\.\d+)?)", name)
    if m:
        return {"tc": m.group(1), "inc": m.group(2), "mps": "40"}
    m = re.fullmatch(r"(\d+)/(\d+(?::\d\d)?)", name)
    if m:
        return {"tc": m.group(2), "inc": "-1", "mps": m.group(1)}
    raise ValueError("time control %r: use M+I (e.g. 2+1), N/M (e.g. 40/1) "
                     "or stS (e.g. st1)" % name)


def tc_minutes(name):
    p = parse_tc(name)
    if "st" in p:
        # Seconds a move, as minutes of a one-move period.
        return p["st_seconds"] / 60.0
    mins, _, secs = p["tc"].partition(":")
    return float(mins) + (float(secs) / 60 if secs else 0)


def tc_dirname(name):
    return name.replace("+", "p").replace("/", "in").replace(":", "m")


def tc_from_dirname(d):
    return d.replace("in", "/").replace("p", "+").replace("m", ":")


def log(msg):
    print(time.strftime("%H:%M:%S ") + msg, flush=True)


# ---------------------------------------------------------------- setup

def have_command(path):
    return os.path.isfile(path) and os.access(path, os.X_OK)


def apt_install(packages):
    """Install Debian packages with apt-get (through sudo when not root).
    Returns True when apt-get succeeded."""
    cmd = ["apt-get", "install", "-y"] + packages
    if os.geteuid() != 0:
        if shutil.which("sudo") is None:
            return False
        cmd = ["sudo", "-n"] + cmd
    log("installing: " + " ".join(packages))
    env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    r = subprocess.run(cmd, env=env, stdout=subprocess.DEVNULL,
                       stderr=subprocess.PIPE, text=True)
    if r.returncode != 0:
        log("apt-get failed: " + r.stderr.strip().splitlines()[-1]
            if r.stderr.strip() else "apt-get failed")
    return r.returncode == 0


def ensure_tools(opponents, install):
    """Make sure xboard, xvfb-run and the opponents exist.  Returns the list
    of opponents that can be played; the others are skipped with a message."""
    missing = []
    if not have_command("/usr/games/xboard"):
        missing.append("xboard")
    if shutil.which("xvfb-run") is None:
        missing.append("xvfb")
    for o in opponents:
        if not have_command(OPPONENTS[o][1]):
            missing.append(OPPONENTS[o][0])
    if missing and install:
        apt_install(missing)
    if not have_command("/usr/games/xboard") or shutil.which("xvfb-run") is None:
        sys.exit("xboard and xvfb-run are needed (apt-get install xboard xvfb)")
    usable = []
    for o in opponents:
        if have_command(OPPONENTS[o][1]):
            usable.append(o)
        else:
            log("skipping %s: %s is not installed and could not be installed"
                % (o, OPPONENTS[o][1]))
    return usable


def write_wrapper(path, engine, ignore_sigint):
    """The command xboard starts for Morvik.  With ignore_sigint the shell
    sets SIGINT to ignored before exec; the ignored disposition survives exec,
    so builds that still die on xboard's SIGINT can be measured too."""
    with open(path, "w") as f:
        f.write("#!/bin/sh\n")
        if ignore_sigint:
            f.write("trap '' INT\n")
        f.write('exec "%s" "$@"\n' % engine)
    os.chmod(path, 0o755)


# ---------------------------------------------------------------- playing

class Chunk:
    def __init__(self, out, opponent, tc, ponder, index, games, uci=False,
                 analysis=False):
        self.opponent, self.tc, self.ponder = opponent, tc, ponder
        self.index, self.games, self.uci = index, games, uci
        self.analysis = analysis
        self.pairing_dir = os.path.join(
            out, "%s_%s_%s%s" % (opponent, tc_dirname(tc),
                                 "ponder" if ponder else "noponder",
                                 "_uci" if uci else ""))
        self.dir = os.path.join(self.pairing_dir, "run-%03d" % index)

    @property
    def done_marker(self):
        return os.path.join(self.dir, "done")

    def label(self):
        return "%s %s %s%s%s run %d" % (self.opponent, self.tc,
                                        "ponder" if self.ponder else "noponder",
                                        " uci" if self.uci else "",
                                        " analysis" if self.analysis else "",
                                        self.index)


def xboard_command(chunk, args):
    p = parse_tc(chunk.tc)
    ours = os.path.join(chunk.dir, "morvik")
    theirs = os.path.join(chunk.dir, "opponent")
    cmd = [
        "xvfb-run", "-a", "-s", "-screen 0 1024x768x24",
        "/usr/games/xboard",
        "-fcp", os.path.join(ours, "morvik-start"), "-fd", ours,
        "-scp", OPPONENTS[chunk.opponent][2], "-sd", theirs,
        "-mg", str(chunk.games),
    ] + (["-searchTime", p["st"]] if "st" in p else
         ["-tc", p["tc"], "-inc", p["inc"], "-mps", p["mps"]]) + [
        "-ponder" if chunk.ponder else "-xponder",
        "-sgf", os.path.join(chunk.dir, "games.pgn"),
        "-debug", "-debugfile", os.path.join(chunk.dir, "xboard.debug"),
        "-engineDebugOutput", "1",
        "-xexit", "-xbuttons", "-xpopup",
        "-matchPause", "1000",
        "-saveSettingsOnExit", "false",
        # Without autoflag xboard lets an engine play on past zero.
        "-autoflag",
        "-testClaims", "true", "-checkMates", "true",
        "-pgnExtendedInfo", "true",
    ]
    if chunk.analysis:
        # The string xboard sends Morvik at the start of every game: besides
        # the usual "new" and "random" it enters analysis mode, follows a move
        # and its take-back there, asks for the status line and leaves, so
        # that every game begins right after an analysis.
        cmd += ["-firstInitString", ANALYSIS_INIT]
    if args.cores:
        cmd += ["-smpCores", str(args.cores)]
    if args.hash:
        cmd += ["-defaultHashSize", str(args.hash)]
    if args.adjudicate:
        # Both engines agreeing for a few moves that one side is lost by
        # more than this (centipawns) ends the game: decided games end
        # sooner, which leaves more games in the time at hand.
        # xboard compares each engine's own score with the (negative) threshold.
        cmd += ["-adjudicateLossThreshold", str(-abs(args.adjudicate))]
    if chunk.uci:
        # xboard starts polyglot as the adapter of a UCI engine; polyglot
        # logs the UCI side of the conversation into the engine's directory.
        cmd[cmd.index("-fd") + 2:cmd.index("-fd") + 2] = [
            "-fUCI", "-adapterCommand",
            '/usr/games/polyglot -noini -log true -lf "%s" -ec "%%fcp" -ed "%%fd"'
            % os.path.join(ours, "polyglot.log")]
    return cmd


def wall_limit(chunk):
    """Generous wall-clock limit for one chunk: both clocks used up for a
    long game (2 x base x 5 periods), increments for 150 moves, and slack."""
    p = parse_tc(chunk.tc)
    base = tc_minutes(chunk.tc) * 60
    # Up to 150 moves a side: five periods of 40, or as many short ones.
    periods = max(5, -(-150 // int(p["mps"])))
    per_game = 2 * base * (periods if p["inc"] == "-1" else 1)
    if p["inc"] != "-1":
        per_game += 2 * 150 * float(p["inc"])
    return chunk.games * (per_game + 60) + 120


def watch_engine(proc, chunk):
    """Note when Morvik dies while xboard still runs.  xboard does not always
    see a dead engine at once (the opponent it started later holds copies of
    the pipe), so the game may then end as a loss on time: the note lets the
    summary call it a crash."""
    reported = set()
    while proc.poll() is None:
        for pid in os.listdir("/proc"):
            if not pid.isdigit() or pid in reported:
                continue
            try:
                stat = open("/proc/%s/stat" % pid).read()
            except OSError:
                continue
            m = re.match(r"\d+ \((.*)\) (\S) (?:\S+ ){2}(\d+)", stat)
            if not m or int(m.group(3)) != proc.pid:
                continue
            if m.group(1) == "morvik" and m.group(2) == "Z":
                reported.add(pid)
                played = len(read_pgn(os.path.join(chunk.dir, "games.pgn")))
                with open(os.path.join(chunk.dir, "engine-died"), "a") as f:
                    f.write("game %d pid %s at %s\n" % (
                        played + 1, pid, time.strftime("%H:%M:%S")))
                log("Morvik died in game %d of %s" % (played + 1,
                                                       chunk.label()))
        time.sleep(1)


def usual_length(chunk):
    """Seconds a run of this chunk usually takes: both clocks mostly used
    (two periods in a 40-move control), 60 increments each, a little slack."""
    p = parse_tc(chunk.tc)
    base = tc_minutes(chunk.tc) * 60
    periods = max(2, -(-60 // int(p["mps"])))
    per_game = 2 * base * (periods if p["inc"] == "-1" else 1)
    if p["inc"] != "-1":
        per_game += 2 * 60 * float(p["inc"])
    return chunk.games * (per_game + 20)


def run_chunk(chunk, args):
    if os.path.exists(chunk.dir):
        shutil.rmtree(chunk.dir)
    ours = os.path.join(chunk.dir, "morvik")
    theirs = os.path.join(chunk.dir, "opponent")
    os.makedirs(ours)
    os.makedirs(theirs)
    shutil.copy(args.book, os.path.join(ours, "schach.bin"))
    if args.ini:
        shutil.copy(args.ini, os.path.join(ours, "chess.ini"))
    write_wrapper(os.path.join(ours, "morvik-start"), args.engine,
                  args.sigint_wrapper)
    cmd = xboard_command(chunk, args)
    with open(os.path.join(chunk.dir, "command"), "w") as f:
        f.write(" ".join("'%s'" % c if " " in c else c for c in cmd) + "\n")
    # xboard reads and may write ~/.xboardrc: give each run its own home.
    env = dict(os.environ, HOME=chunk.dir)
    log("start  " + chunk.label())
    start = time.time()
    with open(os.path.join(chunk.dir, "xboard.out"), "w") as out:
        proc = subprocess.Popen(cmd, cwd=chunk.dir, env=env, stdout=out,
                                stderr=subprocess.STDOUT,
                                start_new_session=True)
        watcher = threading.Thread(target=watch_engine,
                                   args=(proc, chunk), daemon=True)
        watcher.start()
        try:
            rc = proc.wait(timeout=wall_limit(chunk))
        except subprocess.TimeoutExpired:
            log("timeout " + chunk.label() + ": stopping its xboard")
            os.killpg(proc.pid, signal.SIGTERM)
            try:
                rc = proc.wait(timeout=10)
            except subprocess.TimeoutExpired:
                os.killpg(proc.pid, signal.SIGKILL)
                rc = proc.wait()
            with open(os.path.join(chunk.dir, "timed-out"), "w") as f:
                f.write("wall-clock limit %d s\n" % wall_limit(chunk))
    if not os.path.exists(os.path.join(chunk.dir, "xboard.debug")):
        # xboard did not even start a game (bad option, no display): stop
        # the whole match rather than record empty runs.
        msg = open(os.path.join(chunk.dir, "xboard.out")).read().strip()
        log("xboard failed to start (exit %d): %s" % (rc, msg))
        os._exit(2)
    with open(chunk.done_marker, "w") as f:
        f.write("exit %d after %.0f s\n" % (rc, time.time() - start))
    games = read_pgn(os.path.join(chunk.dir, "games.pgn"))
    log("finish %s: %d game(s) in %.0f s: %s" % (
        chunk.label(), len(games), time.time() - start,
        " ".join(g["Result"] for g in games)))


def plan(args, opponents):
    """Chunks ordered round-robin over the pairings, so that a match stopped
    early has covered the opponents with every control and ponder setting
    as evenly as it could."""
    pairings = [(o, tc, p, u) for o in opponents for p in args.ponder
                for tc in args.tc for u in args.protocol]
    nchunks = (args.games + args.chunk - 1) // args.chunk
    chunks = []
    for i in range(nchunks):
        n = min(args.chunk, args.games - i * args.chunk)
        # With --analysis some, every other run of a pairing (the odd ones)
        # enters analysis mode before each game.
        analysis = args.analysis == "all" or (args.analysis == "some"
                                              and i % 2 == 0)
        for o, tc, p, u in pairings:
            chunks.append(Chunk(args.out, o, tc, p, i + 1, n, u, analysis))
    return chunks


def play(args, chunks):
    todo = [c for c in chunks if not os.path.exists(c.done_marker)]
    log("%d chunk(s) planned, %d already played, %d to play with %d xboard(s)"
        % (len(chunks), len(chunks) - len(todo), len(todo), args.jobs))
    deadline = (time.time() + args.hours * 3600) if args.hours else None
    if args.until:
        hh, mm = (int(x) for x in args.until.split(":"))
        now = time.gmtime()
        until = time.time() + ((hh - now.tm_hour) * 60 + mm - now.tm_min) * 60
        if until < time.time():
            until += 86400
        deadline = min(deadline, until) if deadline else until
    stop_file = os.path.join(args.out, "STOP")
    lock = threading.Lock()

    def may_start(chunk):
        # A run starts only if its usual length still fits before the
        # deadline, and not once the STOP file exists.
        if os.path.exists(stop_file):
            return False
        return not deadline or time.time() + usual_length(chunk) <= deadline

    def worker(slot):
        # Stagger the start so that the xvfb-run -a instances do not race
        # for the same display number.
        time.sleep(3 * slot)
        while True:
            with lock:
                if not todo:
                    return
                if not may_start(todo[0]):
                    return
                chunk = todo.pop(0)
            run_chunk(chunk, args)

    threads = [threading.Thread(target=worker, args=(i,))
               for i in range(args.jobs)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()


# ---------------------------------------------------------------- results

def read_pgn(path):
    """The games of an xboard PGN file: tags, movetext, termination comment."""
    if not os.path.exists(path):
        return []
    text = open(path, errors="replace").read()
    games = []
    for block in re.split(r"\n(?=\[Event )", text):
        block = block.strip()
        if not block.startswith("[Event"):
            continue
        tags = dict(re.findall(r'^\[(\w+) "(.*)"\]$', block, re.M))
        movetext = re.sub(r'^\[.*\]$', "", block, flags=re.M).strip()
        m = re.search(r"\{([^{}]*)\}\s*(1-0|0-1|1/2-1/2|\*)\s*$", movetext)
        g = dict(tags)
        g["comment"] = m.group(1).strip() if m else ""
        g.setdefault("Result", "*")
        g["pgn"] = block
        games.append(g)
    return games


def classify(game):
    """'normal', 'unfinished', or one of FAULTS; and whether it is ours."""
    result = game["Result"]
    if result == "*":
        return "unfinished", None
    comment = game["comment"]
    for kind, pat in FAULT_PATTERNS:
        if pat.search(comment):
            if result == "1-0":
                loser = game.get("Black", "")
            elif result == "0-1":
                loser = game.get("White", "")
            else:
                # A draw by an engine's exit in a drawn position: the one
                # that exited is named in the comment.
                loser = ""
            return kind, loser
    return "normal", None


def our_score(game):
    r = game["Result"]
    if r == "1/2-1/2":
        return 0.5
    white_ours = game.get("White", "").startswith(OUR_NAME_PREFIX)
    if r == "1-0":
        return 1.0 if white_ours else 0.0
    if r == "0-1":
        return 0.0 if white_ours else 1.0
    return None


def split_debug_log(path):
    """xboard's debug log cut into games: a game begins at the first "new"
    after the result of the previous one (xboard sends "new" twice at start).
    Returns one list of lines per game, the start-up being in the first."""
    if not os.path.exists(path):
        return []
    parts = [[]]
    after_result = False
    for line in open(path, errors="replace"):
        line = line.rstrip("\n")
        if re.match(r"\d+ >(first|second) ?: result ", line):
            after_result = True
        elif after_result and re.match(r"\d+ >(first|second) ?: new$", line):
            parts.append([])
            after_result = False
        parts[-1].append(line)
    return parts


_debug_cache = {}


def least_clock(chunk_dir, game_no):
    """The least time (seconds) xboard gave Morvik on its clock in a game."""
    if chunk_dir not in _debug_cache:
        _debug_cache[chunk_dir] = split_debug_log(
            os.path.join(chunk_dir, "xboard.debug"))
    parts = _debug_cache[chunk_dir]
    if not parts or game_no > len(parts):
        return None
    times = [int(m.group(1)) for l in parts[game_no - 1]
             for m in [re.match(r"\d+ >first : time (-?\d+)$", l)] if m]
    return min(times) / 100.0 if times else None


def protocol_excerpt(chunk_dir, game_no, lines=40):
    parts = split_debug_log(os.path.join(chunk_dir, "xboard.debug"))
    # parts[0] holds the start-up and the first game.
    part = parts[min(game_no, len(parts)) - 1] if parts else []
    # Protocol lines and xboard's own verdicts; thinking output and the
    # opponent's comment lines are left out.
    thinking = re.compile(r"\d+ <(first|second): *(#|\d+ +-?\d+ +\d+ +\d+)")
    keep = [l for l in part
            if (re.match(r"\d+ [<>]", l) and not thinking.match(l)) or
            re.search(r"llegal|exited|claim|on time|Error|GameEnds|Interrupting", l)]
    return keep[-lines:]


def collect(out):
    """All games found under the output directory, with their pairing."""
    rows = []
    if not os.path.isdir(out):
        return rows
    for pairing in sorted(os.listdir(out)):
        m = re.fullmatch(r"(\w+?)_([^_]+)_(ponder|noponder)(_uci)?", pairing)
        if not m:
            continue
        pdir = os.path.join(out, pairing)
        for run in sorted(os.listdir(pdir)):
            rdir = os.path.join(pdir, run)
            if not os.path.exists(os.path.join(rdir, "done")):
                continue
            games = read_pgn(os.path.join(rdir, "games.pgn"))
            expected = None
            cmdfile = os.path.join(rdir, "command")
            if os.path.exists(cmdfile):
                mg = re.search(r"-mg (\d+)", open(cmdfile).read())
                expected = int(mg.group(1)) if mg else None
            for i, g in enumerate(games, 1):
                rows.append({"opponent": m.group(1),
                             "tc": tc_from_dirname(m.group(2)),
                             "ponder": m.group(3) + (m.group(4) or ""),
                             "dir": rdir, "no": i, "game": g})
            if expected and len(games) < expected:
                # xboard stopped before the match was over: find out why
                # from its log (an engine that died ends xboard).
                rows.append({"opponent": m.group(1),
                             "tc": tc_from_dirname(m.group(2)),
                             "ponder": m.group(3) + (m.group(4) or ""),
                             "dir": rdir, "no": len(games) + 1, "game": None,
                             "missing": expected - len(games)})
    return rows


def missing_reason(rdir):
    text = ""
    for name in ("xboard.debug", "xboard.out"):
        p = os.path.join(rdir, name)
        if os.path.exists(p):
            text += open(p, errors="replace").read()
    m = re.search(r"Error: (first|second) chess program \(([^)]*)\) exited "
                  r"unexpectedly", text)
    if m:
        return "crash", m.group(2)
    m = re.search(r"Error (?:writing to|reading from) (first|second) chess "
                  r"program", text)
    if m:
        return "after a crash", m.group(1) == "first" and "Morvik" or None
    if os.path.exists(os.path.join(rdir, "timed-out")):
        return "hung (wall-clock limit)", None
    return "xboard stopped early", None


def died_in(rdir):
    """Games of a run in which the watcher saw Morvik die."""
    p = os.path.join(rdir, "engine-died")
    if not os.path.exists(p):
        return set()
    return {int(m) for m in re.findall(r"^game (\d+)", open(p).read(), re.M)}


def summary(out):
    rows = collect(out)
    tally = defaultdict(lambda: defaultdict(float))
    per_opp = defaultdict(lambda: defaultdict(float))
    faults_ours, faults_theirs, other = [], [], []
    print("\n== games")
    for r in rows:
        key = (r["opponent"], r["tc"], r["ponder"])
        g = r["game"]
        where = "%s/games.pgn #%d" % (os.path.relpath(r["dir"], out), r["no"])
        if g is None:
            kind, who = missing_reason(r["dir"])
            ours = kind == "crash" and who is not None and \
                "morvik" in who.lower()
            line = "%-40s %d game(s) not played: %s%s" % (
                where, r["missing"], kind, " of " + who if who else "")
            print(line)
            (faults_ours if ours else other).append((r, kind, line))
            tally[key]["unplayed"] += r["missing"]
            continue
        kind, loser = classify(g)
        if kind in FAULTS and r["no"] in died_in(r["dir"]):
            kind = "crash"
        score = our_score(g)
        print("%-40s %-24s %-24s %-7s {%s}" % (
            where, g.get("White", "?")[:24], g.get("Black", "?")[:24],
            g["Result"], g["comment"]))
        t = tally[key]
        t["games"] += 1
        least = least_clock(r["dir"], r["no"])
        if least is not None:
            t["least clock"] = min(t.get("least clock", least), least)
        if score is not None:
            t["score"] += score
            t[{1.0: "won", 0.5: "drawn", 0.0: "lost"}[score]] += 1
            per_opp[r["opponent"]]["games"] += 1
            per_opp[r["opponent"]]["score"] += score
        if kind in FAULTS:
            if loser and loser.startswith(OUR_NAME_PREFIX):
                t["our " + kind] += 1
                faults_ours.append((r, kind, None))
            else:
                t["their " + kind] += 1
                faults_theirs.append((r, kind, None))
        elif kind == "unfinished":
            t["unfinished"] += 1
            other.append((r, kind, None))

    print("\n== score of Morvik per opponent, time control and pondering"
          " (clock: the least time xboard gave Morvik before a move)")
    print("%-10s %-6s %-13s %5s %5s %5s %5s %7s %7s  %s" % (
        "opponent", "tc", "ponder", "games", "won", "drawn", "lost", "score",
        "clock", "faults (ours / theirs)"))
    total = defaultdict(float)
    for key in sorted(tally):
        t = tally[key]
        ours = sum(t["our " + k] for k in FAULTS)
        theirs = sum(t["their " + k] for k in FAULTS)
        clock = ("%6.2fs" % t["least clock"]) if "least clock" in t else "-"
        print("%-10s %-6s %-13s %5d %5d %5d %5d %7.1f %7s  %d / %d%s" % (
            key[0], key[1], key[2], t["games"], t["won"], t["drawn"],
            t["lost"], t["score"], clock, ours, theirs,
            ("  (%d unplayed)" % t["unplayed"]) if t["unplayed"] else ""))
        for k, v in t.items():
            if k != "least clock":
                total[k] += v
    print("\n== score of Morvik per opponent")
    for o in sorted(per_opp):
        p = per_opp[o]
        print("%-10s %4d games  %5.1f points  %5.1f%%" % (
            o, p["games"], p["score"],
            100.0 * p["score"] / p["games"] if p["games"] else 0))
    print("\n== totals: %d games" % total["games"])
    for k in FAULTS:
        print("  %-14s ours %d   opponents %d" % (
            k + ":", total["our " + k], total["their " + k]))
    if total["unfinished"] or total["unplayed"]:
        print("  unfinished %d, not played %d" % (total["unfinished"],
                                                  total["unplayed"]))

    print("\n== games lost by a fault of ours: %d" % len(faults_ours))
    for r, kind, line in faults_ours:
        print("\n--- %s (%s %s %s) in %s" % (kind, r["opponent"], r["tc"],
                                            r["ponder"], r["dir"]))
        if r["game"] is not None:
            print(r["game"]["pgn"])
        elif line:
            print(line)
        print("--- protocol (last lines of the game in xboard.debug)")
        for l in protocol_excerpt(r["dir"], r["no"]):
            print("  " + l)
    if faults_theirs:
        print("\n== games lost by an opponent's fault: %d" % len(faults_theirs))
        for r, kind, _ in faults_theirs:
            print("  %-13s %s/games.pgn #%d {%s}" % (
                kind, r["dir"], r["no"], r["game"]["comment"]))
    if other:
        print("\n== other incomplete games: %d" % len(other))
        for r, kind, line in other:
            print("  %s %s" % (kind, line or "%s/games.pgn #%d" % (r["dir"],
                                                                   r["no"])))
    return len(faults_ours)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--engines", default="fairymax,phalanx,hoichess",
                    help="opponents, comma separated: fairymax, phalanx, "
                         "hoichess, gnuchess (default: %(default)s)")
    ap.add_argument("--tc", default=",".join(TIME_CONTROLS_DEFAULT),
                    help="time controls, comma separated: M+I (minutes + "
                         "increment in seconds) or N/M (N moves in M minutes)"
                         " (default: %(default)s)")
    ap.add_argument("--ponder", default="on,off",
                    help="pondering settings to play: on, off or on,off")
    ap.add_argument("--protocol", default="xboard",
                    help="Morvik's dialect: xboard, uci (through polyglot) "
                         "or xboard,uci (default: %(default)s)")
    ap.add_argument("--games", type=int, default=18,
                    help="games per pairing (opponent x control x ponder); "
                         "colours alternate (default: %(default)s)")
    ap.add_argument("--chunk", type=int, default=2,
                    help="games per xboard run (default: %(default)s)")
    ap.add_argument("--jobs", type=int,
                    default=max(1, (os.cpu_count() or 2) // 2),
                    help="xboard instances at once; a pondering game keeps "
                         "two cores busy (default: half the cores, "
                         "%(default)s here)")
    ap.add_argument("--hours", type=float, default=0,
                    help="start no xboard run that would usually end later "
                         "than this many hours from now")
    ap.add_argument("--until", metavar="HH:MM",
                    help="the same with a time of day (UTC); creating the "
                         "file STOP in the output directory also stops "
                         "starting new runs")
    ap.add_argument("--out", default=os.path.join(REPO, "out", "match"),
                    help="output directory (default: out/match)")
    ap.add_argument("--engine", default=os.path.join(REPO, "build", "morvik"))
    ap.add_argument("--book", default=os.path.join(REPO, "build", "schach.bin"))
    ap.add_argument("--ini", help="chess.ini to give the program (default: "
                    "none, so the program runs on its default values)")
    ap.add_argument("--sigint-wrapper", action="store_true",
                    help="start the program with SIGINT set to ignored, for "
                         "builds that do not ignore it themselves")
    ap.add_argument("--no-install", dest="install", action="store_false",
                    help="do not apt-get install missing packages")
    ap.add_argument("--analysis", choices=("none", "some", "all"),
                    default="none",
                    help="enter and leave analysis mode before every game: in "
                         "no run, every other run, or all runs (default: "
                         "%(default)s)")
    ap.add_argument("--adjudicate", type=int, default=0, metavar="CP",
                    help="let xboard end a game both engines agree is lost "
                         "by more than CP centipawns (default: off)")
    ap.add_argument("--cores", type=int, default=0, metavar="N",
                    help="give the program N search threads the way xboard "
                         "does (-smpCores N: xboard sends \"cores N\", and "
                         "polyglot passes it on as the UCI option Threads); "
                         "count N cores per game in --jobs (default: xboard's "
                         "own setting)")
    ap.add_argument("--hash", type=int, default=0, metavar="MB",
                    help="xboard's -defaultHashSize: the table size it sends with "
                         "\"memory\" (default: xboard's own setting)")
    ap.add_argument("--summary", action="store_true",
                    help="only print the summary of the games in --out")
    args = ap.parse_args()

    args.out = os.path.abspath(args.out)
    if args.summary:
        sys.exit(1 if summary(args.out) else 0)

    args.engine = os.path.abspath(args.engine)
    args.book = os.path.abspath(args.book)
    args.tc = [t.strip() for t in args.tc.split(",") if t.strip()]
    for t in args.tc:
        parse_tc(t)
    args.ponder = [{"on": True, "off": False}[p.strip()]
                   for p in args.ponder.split(",")]
    args.protocol = [{"xboard": False, "uci": True}[p.strip()]
                     for p in args.protocol.split(",")]
    args.jobs = max(1, args.jobs)
    wanted = [e.strip() for e in args.engines.split(",") if e.strip()]
    for e in wanted:
        if e not in OPPONENTS:
            sys.exit("unknown opponent %r (known: %s)"
                     % (e, ", ".join(OPPONENTS)))
    if not have_command(args.engine) or not os.path.exists(args.book):
        sys.exit("build the program first: cmake -S . -B build "
                 "-DCMAKE_BUILD_TYPE=Release && cmake --build build -j")
    opponents = ensure_tools(wanted, args.install)
    if not opponents:
        sys.exit("no opponent can be played")
    os.makedirs(args.out, exist_ok=True)
    play(args, plan(args, opponents))
    sys.exit(1 if summary(args.out) else 0)


if __name__ == "__main__":
    main()

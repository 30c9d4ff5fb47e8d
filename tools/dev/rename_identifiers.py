#!/usr/bin/env python3
"""Renames identifiers in the C++ sources by a list of "old new [path]" pairs.

Only identifier tokens are renamed: string and character literals are left
exactly as they are (the program's output texts stay byte for byte), and so
are the parts of comments in double quotes. A comment names an identifier
by its compound name (one with a capital inside) in a file that uses it or
only mentions it; a single word is renamed in comments only where the code
of the file uses it. A pair with a path
applies only to files under that path (a file or a folder), for a short
name that means different things in different files; the first pair that
applies to a file wins, so a pair with a path goes before the general one.

Before it writes anything the script refuses a pair whose new name is
already a token of a file that still holds the old one: the new name could
then capture a use of the old one (a local of that name in the same
function). After merging other work the same list can be applied again:
files already renamed hold only the new names and are left alone; a merged
file that holds both is refused unless --force is given (then build and
run the tests: the compiler finds a name captured twice).

    tools/dev/rename_identifiers.py [--list tools/dev/english_names.txt]
                                    [--dry-run] [--force] [FOLDER ...]

Without folders it works on frontend/, book/, hash/learnfile.*, fuzz/ and
tests/.
"""

import argparse
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
DEFAULT_FOLDERS = ["frontend", "book", "hash/learnfile.cpp", "hash/learnfile.h", "fuzz", "tests"]
TOKEN = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")


def read_pairs(path):
    pairs = []
    for number, line in enumerate(path.read_text().splitlines(), 1):
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        fields = line.split()
        if len(fields) not in (2, 3) or not all(TOKEN.fullmatch(f) for f in fields[:2]):
            sys.exit(f"{path}:{number}: expected 'old new [path]'")
        pairs.append((fields[0], fields[1], fields[2] if len(fields) == 3 else None))
    return pairs


def segments(text):
    """Splits C++ text into (kind, piece): kind is 'code', 'comment' or
    'literal'. Raw strings are not used in this tree."""
    out, i, n = [], 0, len(text)
    start = 0
    while i < n:
        c = text[i]
        if c == "/" and i + 1 < n and text[i + 1] in "/*":
            out.append(("code", text[start:i]))
            end = text.find("\n", i) if text[i + 1] == "/" else text.find("*/", i + 2) + 2
            if end < i + 2:
                end = n
            out.append(("comment", text[i:end]))
            i = start = end
        elif c in "\"'":
            # A digit separator (1'000) is no character literal.
            if c == "'" and i > 0 and text[i - 1].isalnum():
                i += 1
                continue
            out.append(("code", text[start:i]))
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            out.append(("literal", text[i:j + 1]))
            i = start = j + 1
        else:
            i += 1
    out.append(("code", text[start:]))
    return out


def rename_tokens(piece, table):
    return TOKEN.sub(lambda m: table.get(m.group(0), m.group(0)), piece)


def rename_comment(piece, table):
    # Words in double quotes in comments are program texts or commands: left alone.
    parts = re.split(r'("[^"\n]*")', piece)
    return "".join(p if p[:1] == '"' else rename_tokens(p, table) for p in parts)


def rename_text(text, table):
    out = []
    for kind, piece in segments(text):
        if kind == "code":
            out.append(rename_tokens(piece, table))
        elif kind == "comment":
            out.append(rename_comment(piece, table))
        else:
            out.append(piece)
    return "".join(out)


def code_tokens(text):
    return {t for kind, piece in segments(text) if kind == "code" for t in TOKEN.findall(piece)}


def comment_tokens(text):
    return {t for kind, piece in segments(text) if kind == "comment"
            for part in re.split(r'"[^"\n]*"', piece) for t in TOKEN.findall(part)}


def compound(name):
    # A name with a capital inside (zeileKomplett, kMaxZeile) is no word of
    # prose: a comment that holds it names the identifier.
    return re.search(r"[a-z0-9][A-Z]", name) is not None


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--list", default=str(ROOT / "tools/dev/english_names.txt"))
    parser.add_argument("--dry-run", action="store_true", help="report what would change, write nothing")
    parser.add_argument("--force", action="store_true",
                        help="rename despite clashes (after a merge whose file already holds the new names)")
    parser.add_argument("folders", nargs="*", default=DEFAULT_FOLDERS)
    args = parser.parse_args()

    pairs = read_pairs(pathlib.Path(args.list))
    files = []
    for folder in args.folders:
        p = ROOT / folder
        files += [p] if p.is_file() else sorted(q for q in p.rglob("*") if q.suffix in (".cpp", ".h"))
    texts = {f: f.read_text(encoding="latin-1") for f in files}

    def applies(pair_path, f):
        if pair_path is None:
            return True
        rel = f.relative_to(ROOT).as_posix()
        return rel == pair_path or rel.startswith(pair_path.rstrip("/") + "/")

    tables = {f: {} for f in files}
    clashes = []
    for old, new, pair_path in pairs:
        for f in files:
            if not applies(pair_path, f):
                continue
            tokens = code_tokens(texts[f])
            if old not in tokens and not (compound(old) and old in comment_tokens(texts[f])):
                continue
            if old in tables[f]:
                continue  # an earlier pair for this file wins
            if new in tokens:
                clashes.append(f"{f.relative_to(ROOT)}: holds both {old} and {new}")
            tables[f][old] = new
    for f, table in tables.items():
        targets = list(table.values())
        for t in set(targets):
            if targets.count(t) > 1:
                clashes.append(f"{f.relative_to(ROOT)}: several names become {t}")
    if clashes:
        print("\n".join(clashes), file=sys.stderr)
        if not args.force:
            sys.exit("refused: no file written (--force renames all the same; build and test afterwards)")

    changed = 0
    for f, table in tables.items():
        if not table:
            continue
        text = rename_text(texts[f], table)
        if text != texts[f]:
            changed += 1
            print(f"{f.relative_to(ROOT)}: {len(table)} names")
            if not args.dry_run:
                f.write_text(text, encoding="latin-1")
    print(f"{changed} files {'would change' if args.dry_run else 'changed'}")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""How familiar the autofill's answers are, by a blind reading (bench/samples/familiarity-rule.md).

usage: blind-reading.py words OUT FILLS...     the answers of every fill, each word once, shuffled
       blind-reading.py share JUDGED FILLS...  the share of familiar answers in each set of fills

FILLS are outputs of `SHOW=1 bench/fill-quality.sh ...`: a line per fill, then its answers on
one line. OUT gets one word a line in an order shuffled with a fixed seed and nothing of where
it came from; the judge writes JUDGED with lines "WORD 1" (familiar) or "WORD 0" ("#" lines are comments;
bench/samples/judged-answers.txt is such a file). The share
counts answers as they stand in the fills, so a word used twice counts twice.
"""
import random
import sys


def fills(path):
    """The answers of each fill of one fill-quality output, in capitals with Ё read as Е."""
    lines = open(path, encoding="utf-8").read().splitlines()
    out = []
    for i, line in enumerate(lines):
        if " seed " in line and "familiar" in line and i + 1 < len(lines):
            out.append(lines[i + 1].split())
    return out


def main():
    if len(sys.argv) < 4 or sys.argv[1] not in ("words", "share"):
        sys.exit(__doc__)
    command, target, sources = sys.argv[1], sys.argv[2], sys.argv[3:]
    if command == "words":
        words = sorted({w for path in sources for fill in fills(path) for w in fill})
        random.Random(20261216).shuffle(words)
        with open(target, "w", encoding="utf-8") as f:
            f.write("".join(w + "\n" for w in words))
        print(f"{len(words)} words to judge")
        return
    judged = {}
    for line in open(target, encoding="utf-8"):
        if line.startswith("#"):
            continue
        parts = line.split()
        if len(parts) == 2 and parts[1] in ("0", "1"):
            judged[parts[0]] = parts[1] == "1"
    for path in sources:
        answers = [w for fill in fills(path) for w in fill]
        missing = sorted({w for w in answers if w not in judged})
        known = sum(1 for w in answers if judged.get(w))
        print(f"{path}: {known}/{len(answers)} familiar ({100 * known / max(len(answers), 1):.1f}%), "
              f"{len(fills(path))} fills" + (f"; not judged: {' '.join(missing)}" if missing else ""))


if __name__ == "__main__":
    main()

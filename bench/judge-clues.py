#!/usr/bin/env python3
"""Checks points 1 to 3 of docs/printable-clues.md on clues given as lines "ANSWER<Tab>clue"
(UTF-8) on standard input: prints each clue with "ok" or the point it breaks, then the count.
Points 4 and 5 are judged by reading the clues marked ok."""
import re
import sys

MAX_CHARS = 40
NOTES = {"географическое название", "существительное", "топоним", "название", "город", "регион"}
LETTERS = re.compile(r"^[А-ЯЁа-яё][А-ЯЁа-яё -]*$")


def broken_point(answer, clue):
    if not clue or len(clue) > MAX_CHARS or not clue[0].isupper():
        return "1: length or capital"
    if re.search(r"[.;()]|и т\. п", clue):
        return "1: full stop, semicolon, parenthesis"
    parts = [p.strip() for p in clue.split(",")]
    if len(parts) > 2 or any(not LETTERS.match(p) for p in parts):
        return "1: more than two parts, or not words"
    if clue.lower() in NOTES or (len(parts) == 2 and parts[1][:1].isupper()):
        return "2: a dictionary's note"
    a = answer.lower()
    stem = min(len(a), 4 if len(a) < 6 else 5)
    for word in re.split(r"[ ,-]+", clue.lower()):
        if word == a or (len(word) >= stem and word[:stem] == a[:stem]):
            return "3: gives the answer away"
    return "ok"


total = ok = 0
for line in sys.stdin:
    line = line.rstrip("\n")
    if "\t" not in line:
        continue
    answer, clue = line.split("\t", 1)
    verdict = broken_point(answer, clue)
    total += 1
    ok += verdict == "ok"
    print(f"{verdict}\t{answer}\t{clue}")
print(f"# {ok} of {total} pass points 1 to 3")

#!/usr/bin/env python3
"""Checks points 1 to 3 of docs/printable-clues.md on clues given as lines "ANSWER<Tab>clue"
(UTF-8) on standard input: prints each clue with "ok" or the point it breaks, then the count.
Points 4 and 5 are judged by reading the clues marked ok. With --collection, point 1 is read
as the page says for the clue collection: 60 characters, titles in «ёлочки», figures,
hyphens and the ellipsis of a fill-in clue."""
import re
import sys

COLLECTION = "--collection" in sys.argv[1:]
MAX_CHARS = 60 if COLLECTION else 40
NOTES = {"географическое название", "существительное", "топоним", "название", "город", "регион"}
LETTERS = re.compile(r"^[А-ЯЁа-яё][А-ЯЁа-яё -]*$")
PHRASE = re.compile(r"^[А-ЯЁA-Z0-9«][А-ЯЁа-яёA-Za-z0-9 «»\-–—.,:!?']*$")


def broken_point(answer, clue):
    if not clue or len(clue) > MAX_CHARS or not clue[0].isupper():
        return "1: length or capital"
    if COLLECTION:
        if clue.endswith(".") and not clue.endswith("...") or re.search(r"[;()]|и т\. п", clue):
            return "1: full stop, semicolon, parenthesis"
        if not PHRASE.match(clue) or clue.count("«") != clue.count("»"):
            return "1: not one printed phrase"
    elif re.search(r"[.;()]|и т\. п", clue):
        return "1: full stop, semicolon, parenthesis"
    parts = [p.strip() for p in clue.split(",")]
    if not COLLECTION and (len(parts) > 2 or any(not LETTERS.match(p) for p in parts)):
        return "1: more than two parts, or not words"
    if clue.lower() in NOTES or (len(parts) == 2 and parts[1][:1].isupper()):
        return "2: a dictionary's note"
    a = answer.lower()
    stem = min(len(a), 4 if len(a) < 6 else 5)
    for word in re.split(r"[^а-яёa-z0-9]+", clue.lower()):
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

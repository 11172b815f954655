#!/usr/bin/env python3
"""The clue collection measured on a sample kept apart (docs/printable-clues.md).

usage: collection-sample.py COLLECTION SAMPLE OUT

SAMPLE is one of bench/samples/clue-sample-*.txt (a word a line, or "WORD<Tab>kind"; "#" lines
are comments). Prints how many of its words the collection holds, and writes OUT: the first
line of each held word as "WORD<Tab>clue", in an order shuffled with a fixed seed, for a reader
who wrote none of the clues. The words it lacks are listed after the count."""
import random
import sys


def key(word):
    return word.strip().upper().replace("Ё", "Е")


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    collection, sample, out = sys.argv[1:]
    first = {}
    for line in open(collection, encoding="utf-8"):
        if line.startswith("#") or not line.strip():
            continue
        fields = line.rstrip("\n").split("\t")
        first.setdefault(key(fields[0]), (fields[0], fields[1]))
    words = [key(l.split("\t")[0]) for l in open(sample, encoding="utf-8") if l.strip() and not l.startswith("#")]
    held = [w for w in words if w in first]
    missing = [w for w in words if w not in first]
    print(f"{len(held)} of {len(words)} held ({100.0 * len(held) / len(words):.1f}%)")
    if missing:
        print("missing: " + " ".join(missing))
    lines = [f"{first[w][0]}\t{first[w][1]}" for w in held]
    random.Random(20270104).shuffle(lines)
    with open(out, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


main()

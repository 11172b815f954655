#!/usr/bin/env python3
"""How the dictionaries' scores treat the hand-written samples of bench/samples.

usage: score-samples.py LEXIDIC DICTIONS SAMPLE...
For each sample: how many of its words the dictionaries hold, their scores' median and
mean, the share at or above the autofill's default minimum, and for every pair of samples
how often a word of the first outscores one of the second (ties count half).
"""
import statistics
import subprocess
import sys
from pathlib import Path

MIN_SCORE = 30


def member(lexidic, archive, name):
    run = subprocess.run([lexidic, "extract", str(archive), name], capture_output=True)
    return run.stdout.decode("cp1251", "replace").splitlines() if run.returncode == 0 else []


def word_scores(lexidic, folder):
    scores = {}
    for archive in sorted(Path(folder).glob("*.dic")):
        for n in range(2, 31):
            lines = member(lexidic, archive, f"{n}.dic")
            marks = member(lexidic, archive, f"{n}.scores")
            if len(marks) != len(lines):
                marks = ["50"] * len(lines)
            for line, mark in zip(lines, marks):
                word = line.split(" ", 1)[0].lower().replace("ё", "е")
                scores[word] = max(scores.get(word, 0), int(mark))
    return scores


def sample(path):
    return [w.strip().lower().replace("ё", "е") for w in open(path, encoding="utf-8")
            if w.strip() and not w.startswith("#")]


def main():
    lexidic, folder, samples = sys.argv[1], sys.argv[2], sys.argv[3:]
    scores = word_scores(lexidic, folder)
    found = {}
    for path in samples:
        words = sample(path)
        present = [scores[w] for w in words if w in scores]
        missing = [w for w in words if w not in scores]
        found[path] = present
        high = sum(1 for s in present if s >= MIN_SCORE)
        print(f"{Path(path).name}: {len(present)}/{len(words)} present ({100 * len(present) / len(words):.1f}%), "
              f"median {statistics.median(present) if present else 0}, mean {statistics.mean(present) if present else 0:.1f}, "
              f">= {MIN_SCORE}: {high}/{len(present)}")
        print("  missing:", " ".join(missing))
    names = list(found)
    for i, a in enumerate(names):
        for b in names[i + 1:]:
            pairs = [(x, y) for x in found[a] for y in found[b]]
            if pairs:
                wins = sum(1 if x > y else 0.5 if x == y else 0 for x, y in pairs)
                print(f"P({Path(a).name} > {Path(b).name}) = {wins / len(pairs):.3f}")


if __name__ == "__main__":
    main()

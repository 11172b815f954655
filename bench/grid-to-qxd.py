#!/usr/bin/env python3
"""Writes a deck for Qxw's batch filler from a grid drawn as text ('#' a block, '.' an empty
cell, any other character a letter): one line per slot of two or more cells, naming its cells,
so that crossing slots share a name; a slot with given letters carries them as a pattern
('=' and one character per cell, '.' for an empty one), Ё written as Е, which is all Qxw's
Russian alphabet has. Usage: grid-to-qxd.py IN.txt OUT.qxd"""
import sys

rows = [line.rstrip("\n") for line in open(sys.argv[1], encoding="utf-8") if line.strip()]
width = len(rows[0])


def slots(lines):
    """Runs of two or more non-block cells in each line of (cell name, character) pairs."""
    for line in lines:
        run = []
        for name, ch in line + [(None, "#")]:
            if ch != "#":
                run.append((name, ch))
                continue
            if len(run) >= 2:
                yield run
            run = []


cells = [[(f"{r:03d}{c:03d}", rows[r][c]) for c in range(width)] for r in range(len(rows))]
across = slots(cells)
down = slots([[cells[r][c] for r in range(len(rows))] for c in range(width)])
with open(sys.argv[2], "w", encoding="utf-8") as out:
    for run in list(across) + list(down):
        names = " ".join(name for name, _ in run)
        letters = "".join("." if ch == "." else ch.lower().replace("ё", "е") for _, ch in run)
        pattern = "" if set(letters) == {"."} else " =" + letters
        out.write(names + pattern + "\n")

#!/usr/bin/env python3
"""Draws a random American-style 15x15 grid as text ('#' a block, '.' an empty cell): blocks
placed in centrally symmetric pairs, every run of cells at least three long (so every letter
is checked), the open cells connected, until the grid has the wanted number of slots.
Usage: american-grid.py SEED SLOTS > GRID.txt (then bench/grid-to-crf.py, grid-to-qxd.py)"""
import random
import sys

SIZE = 15
MAX_ATTEMPTS = 10000
MAX_PLACEMENTS = 2000


def lines(grid):
    for i in range(SIZE):
        yield "".join(grid[i])
        yield "".join(grid[r][i] for r in range(SIZE))


def runs_long_enough(grid):
    return all(len(run) == 0 or len(run) >= 3 for line in lines(grid) for run in line.split("#"))


def slot_count(grid):
    return sum(1 for line in lines(grid) for run in line.split("#") if len(run) >= 2)


def connected(grid):
    cells = {(r, c) for r in range(SIZE) for c in range(SIZE) if grid[r][c] == "."}
    start = next(iter(cells))
    seen, stack = {start}, [start]
    while stack:
        r, c = stack.pop()
        for cell in ((r + 1, c), (r - 1, c), (r, c + 1), (r, c - 1)):
            if cell in cells and cell not in seen:
                seen.add(cell)
                stack.append(cell)
    return len(seen) == len(cells)


def draw(rng, slots):
    grid = [["."] * SIZE for _ in range(SIZE)]
    for _ in range(MAX_PLACEMENTS):
        if slot_count(grid) >= slots:
            break
        r, c = rng.randrange(SIZE), rng.randrange(SIZE)
        if grid[r][c] == "#":
            continue
        trial = [row[:] for row in grid]
        trial[r][c] = trial[SIZE - 1 - r][SIZE - 1 - c] = "#"
        if runs_long_enough(trial) and connected(trial):
            grid = trial
    return grid if slot_count(grid) == slots else None


rng = random.Random(int(sys.argv[1]))
for _ in range(MAX_ATTEMPTS):
    grid = draw(rng, int(sys.argv[2]))
    if grid:
        print("\n".join("".join(row) for row in grid))
        sys.exit(0)
sys.exit("no such grid found")

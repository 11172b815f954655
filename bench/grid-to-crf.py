#!/usr/bin/env python3
"""Writes a crossword file from a grid drawn as text: '#' a block cell, '.' an empty cell,
any other character a letter (UTF-8, stored as Windows-1251). Usage: grid-to-crf.py IN.txt OUT.crf"""
import struct
import sys

rows = [line.rstrip("\n") for line in open(sys.argv[1], encoding="utf-8") if line.strip()]
cols = len(rows[0])
cells = bytearray()
for c in range(cols):
    for row in rows:
        ch = row[c]
        cells += b"\xb7" if ch == "#" else b" " if ch == "." else ch.encode("cp1251")
with open(sys.argv[2], "wb") as out:
    out.write(b"Lexi!0" + struct.pack("<ii", cols, len(rows)) + bytes(cells))

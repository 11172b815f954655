#!/usr/bin/env bash
# The automatic clues judged as docs/printable-clues.md says: the bench grids it names are
# filled by `lexidic fill` over the default dictionaries (seeds 1 and 2), their clues by
# `lexidic clues fill --no-library` (what "Заполнить из словарей" does with an empty
# library), and every clue filled goes through bench/judge-clues.py (points 1 to 3); the
# clues it passes are written to OUT/read.txt for reading (points 4 and 5).
# Prints per crossword the slots, those without a clue before and those filled.
# Usage: bench/clue-quality.sh BUILD_DIR DICTIONS OUT
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=$1
DICTIONS=$2
OUT=$3
LEXIDIC="$BUILD_DIR/tools/lexidic"
mkdir -p "$OUT"
: >"$OUT/clues.txt"
for name in american15 british15 lattice11-short checked9; do
  for seed in 1 2; do
    base="$OUT/$name-$seed"
    python3 bench/grid-to-crf.py "bench/fill-grids/$name.txt" "$base.crf"
    if ! "$LEXIDIC" fill "$base.crf" "$base-filled.crf" --dir "$DICTIONS" --seconds 60 --seed "$seed" >/dev/null 2>"$base.err"; then
      echo "$name seed $seed: not filled ($(cat "$base.err"))"
      continue
    fi
    "$LEXIDIC" clues fill "$base-filled.crf" "$base-clued.crf" --dir "$DICTIONS" --no-library --list >"$base.out"
    echo "$name seed $seed: $(grep -v $'\t' "$base.out" | tr '\n' ' ')"
    grep $'\t' "$base.out" >>"$OUT/clues.txt" || true
  done
done
python3 bench/judge-clues.py <"$OUT/clues.txt" >"$OUT/judged.txt"
tail -n 1 "$OUT/judged.txt"
grep '^ok' "$OUT/judged.txt" | cut -f2- >"$OUT/read.txt"

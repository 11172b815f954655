#!/usr/bin/env bash
# The automatic clues judged as docs/printable-clues.md says: the bench grids it names are
# filled by `lexidic fill` over the default dictionaries (seeds 1 to 5, or those of SEEDS),
# their clues by `lexidic clues fill --no-library` (what "Заполнить из словарей" does with an
# empty library), and every clue filled goes through bench/judge-clues.py --collection
# (points 1 to 3); the clues it passes are written to OUT/read.txt for reading (points 4, 5
# and specific). Prints per crossword the slots without a clue before and those filled, then
# the totals.
# Usage: bench/clue-quality.sh BUILD_DIR DICTIONS OUT
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=$1
DICTIONS=$2
OUT=$3
LEXIDIC="$BUILD_DIR/tools/lexidic"
mkdir -p "$OUT"
: >"$OUT/clues.txt"
: >"$OUT/counts.txt"
for name in american15 british15 lattice11-short checked9; do
  for seed in ${SEEDS:-1 2 3 4 5}; do
    base="$OUT/$name-$seed"
    python3 bench/grid-to-crf.py "bench/fill-grids/$name.txt" "$base.crf"
    if ! "$LEXIDIC" fill "$base.crf" "$base-filled.crf" --dir "$DICTIONS" --seconds 60 --seed "$seed" >/dev/null 2>"$base.err"; then
      echo "$name seed $seed: not filled ($(cat "$base.err"))"
      continue
    fi
    "$LEXIDIC" clues fill "$base-filled.crf" "$base-clued.crf" --dir "$DICTIONS" --no-library --list >"$base.out"
    echo "$name seed $seed: $(grep -v $'\t' "$base.out" | tr '\n' ' ')"
    grep -v $'\t' "$base.out" >>"$OUT/counts.txt"
    grep $'\t' "$base.out" >>"$OUT/clues.txt" || true
  done
done
python3 bench/judge-clues.py --collection <"$OUT/clues.txt" >"$OUT/judged.txt"
tail -n 1 "$OUT/judged.txt"
grep '^ok' "$OUT/judged.txt" | cut -f2- >"$OUT/read.txt"
awk -F': ' '/^slots without a clue/ {s += $2} /^filled/ {f += $2} END {printf "together: %d slots, %d clued (%.1f%%)\n", s, f, s ? 100 * f / s : 0}' "$OUT/counts.txt"

#!/usr/bin/env bash
# How familiar the autofill's answers are: fills each bench grid that has a fill with seeds
# 1-5 (or SEEDS) and counts the answers that stand in the hand-written sample of familiar words (ё read
# as е), and prints each fill's mean and lowest score and time as `lexidic fill` reports them.
# usage: bench/fill-quality.sh [BUILD_DIR] [DICTIONS] [SAMPLE] [extra lexidic fill options...]
# GRIDS and SEEDS (space-separated) choose other grids and seeds, as a sample kept apart does.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${1:-build}
DICTIONS=${2:-run/Dictions}
SAMPLE=${3:-bench/samples/familiar.txt}
shift $(( $# < 3 ? $# : 3 ))
LEXIDIC="$BUILD_DIR/tools/lexidic"
GRIDS=${GRIDS:-"british15 checked9 american15 lattice11-short"}
SEEDS=${SEEDS:-"1 2 3 4 5"}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

python3 -c 'import sys; print("\n".join(sorted({w.strip().upper().replace("Ё", "Е") for w in open(sys.argv[1], encoding="utf-8") if w.strip() and not w.startswith("#")})))' "$SAMPLE" | LC_ALL=C sort -u >"$WORK/familiar.txt"
total=0
known=0
for name in $GRIDS; do
  python3 bench/grid-to-crf.py "bench/fill-grids/$name.txt" "$WORK/$name.crf"
  for seed in $SEEDS; do
    if ! "$LEXIDIC" fill "$WORK/$name.crf" "$WORK/out.crf" --dir "$DICTIONS" --seed "$seed" "$@" \
        >"$WORK/stdout" 2>"$WORK/stderr"; then
      echo "$name seed $seed: no fill: $(head -n 1 "$WORK/stderr")"
      continue
    fi
    python3 - "$WORK/out.crf" >"$WORK/answers" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
cols, rows = struct.unpack("<ii", data[6:14])
cell = lambda c, r: data[14 + c * rows + r:15 + c * rows + r].decode("cp1251")
runs = ["".join(cell(c, r) for c in range(cols)) for r in range(rows)] + \
       ["".join(cell(c, r) for r in range(rows)) for c in range(cols)]
for line in runs:
    for word in line.split("\u00b7"):
        if len(word) >= 2:
            print(word.replace("Ё", "Е"))
PY
    n=$(wc -l <"$WORK/answers")
    k=$(LC_ALL=C sort "$WORK/answers" | LC_ALL=C comm -12 - "$WORK/familiar.txt" | wc -l)
    total=$((total + n))
    known=$((known + k))
    printf '%-16s seed %s: %3d/%3d familiar, %s, %s, %s\n' "$name" "$seed" "$k" "$n" \
      "$(grep '^mean score' "$WORK/stdout")" "$(grep '^lowest score' "$WORK/stdout")" "$(grep '^time' "$WORK/stdout")"
    [ -n "${SHOW:-}" ] && tr '\n' ' ' <"$WORK/answers" && echo
  done
done
awk -v k="$known" -v t="$total" 'BEGIN { printf "familiar answers: %d/%d (%.1f%%)\n", k, t, (t ? 100 * k / t : 0) }'

#!/usr/bin/env bash
# The answers of default fills as lists for a blind reader (bench/samples/familiarity-rule.md):
# for each set of seeds, SET-words.txt (every answer once, shuffled, nothing else) and
# SET-key.txt (each fill's grid and seed, then its answers: what blind-reading.py share reads),
# with no score or sample count anywhere. Sets: "old" (seeds 1-5, the sample the word data was
# tuned on) and "fresh" (the seeds of the sample kept apart, bench/samples/fresh-fills-*.txt).
# usage: bench/familiarity-lists.sh [BUILD_DIR] [DICTIONS] [OUT]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${1:-build}
DICTIONS=${2:-build/packaging/Dictions}
OUT=${3:-/tmp/lexigrid/familiarity}
FRESH=$(ls bench/samples/fresh-fills-*.txt | tail -n 1)
mkdir -p "$OUT"
fill_set() {  # NAME SEEDS
  SHOW=1 SEEDS="$2" GRIDS="$(awk '$1 == "grids" { $1 = ""; print }' "$FRESH")" \
    bash bench/fill-quality.sh "$BUILD_DIR" "$DICTIONS" >"$OUT/$1-fills.raw"
  # Each fill's line keeps only its grid and seed (and the word "familiar" the reader's script
  # looks for); a grid that did not fill is said so.
  sed -E 's/^([^ ]+) +seed ([0-9]+): .*familiar.*/\1 seed \2: answers, familiar to be judged/' \
    "$OUT/$1-fills.raw" | grep -v '^familiar answers:' >"$OUT/$1-key.txt"
  rm -f "$OUT/$1-fills.raw"
  python3 bench/blind-reading.py words "$OUT/$1-words.txt" "$OUT/$1-key.txt"
}
fill_set old "1 2 3 4 5"
fill_set fresh "$(awk '$1 == "seeds" { $1 = ""; print }' "$FRESH")"

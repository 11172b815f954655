#!/usr/bin/env bash
# The filler beside the peer: `lexidic fill --first` on the grids of bench/fill-grids (drawn
# as text: '#' a block, '.' an empty cell) over the default dictionaries, five seeds each; the
# median wall and CPU time (user + system) of the whole process to its first complete fill and
# how each run ended (exit 0 filled, 4 no fill with the reason). Then, on each grid that
# filled, the fill that betters itself for IMPROVE_SECONDS (10 by default; 0 leaves it out):
# per seed its lowest and mean score and when it ended. Every filled grid is checked: every
# slot a dictionary word, no word twice.
#
# Qxw (Debian package qxw) runs on the same grids when it is installed (QXW names another
# path; QXW= leaves it out): each grid becomes one of its batch decks (bench/grid-to-qxd.py),
# it is handed the same words, Ё folded into Е as its Russian alphabet has it (-a RU -d
# WORDS), stopped after the same time limit, and timed the same way. Qxw is only a peer for
# this comparison, never a part of Lexigrid.
#
# Usage: [GRIDS="american15 ..."] [IMPROVE_SECONDS=N] bench/fill-compare.sh [BUILD_DIR] [DICTIONS]
# GRIDS names the grids of bench/fill-grids to run (all of them when unset).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${1:-build}
DICTIONS=${2:-run/Dictions}
QXW=${QXW-/usr/games/qxw}
LEXIDIC="$BUILD_DIR/tools/lexidic"
SECONDS_LIMIT=${SECONDS_LIMIT:-120}
IMPROVE_SECONDS=${IMPROVE_SECONDS:-10}
[ -x "$LEXIDIC" ] || { echo "no $LEXIDIC: build the lexidic target first" >&2; exit 1; }
ls "$DICTIONS"/*.dic >/dev/null 2>&1 || { echo "no dictionaries in $DICTIONS: run scripts/make-dictionaries.sh first" >&2; exit 1; }

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# The words of every length, one per line, for the fill check and for Qxw.
for n in $(seq 2 30); do
  "$LEXIDIC" find "$(printf '%*s' "$n" '' | tr ' ' '?')" --dir "$DICTIONS" 2>/dev/null
done | grep -v '^$' | LC_ALL=C sort -u >"$WORK/words.txt"
sed 's/ё/е/g' "$WORK/words.txt" | LC_ALL=C sort -u >"$WORK/words-qxw.txt"

# median of the numbers on standard input
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# check_fill GRID.crf: every slot of two or more cells a listed word, none twice
check_fill() {
  python3 - "$1" "$WORK/words.txt" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
cols, rows = struct.unpack("<ii", data[6:14])
cell = lambda c, r: data[14 + c * rows + r:15 + c * rows + r].decode("cp1251")
words = set(open(sys.argv[2], encoding="utf-8").read().split())
runs = [[cell(c, r) for c in range(cols)] for r in range(rows)] + \
       [[cell(c, r) for r in range(rows)] for c in range(cols)]
seen = set()
for line in runs:
    for word in "".join(line).split("\u00b7"):
        if len(word) < 2:
            continue
        if word.lower() not in words or word in seen:
            sys.exit("bad fill: " + word)
        seen.add(word)
PY
}

# run_timed OUT -- COMMAND...: appends "wall cpu exit" of one run to OUT
run_timed() {
  local out=$1; shift; shift
  local status=0
  /usr/bin/time -f "%e %U %S" -o "$WORK/time" "$@" >"$WORK/stdout" 2>"$WORK/stderr" || status=$?
  # time puts a line about a non-zero exit before its figures
  tail -n 1 "$WORK/time" | awk -v status="$status" '{ printf "%s %.2f %s\n", $1, $2 + $3, status }' >>"$out"
}

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg); $(nproc) cores; $(wc -l <"$WORK/words.txt") words; median of 5 runs"
printf '%-12s %-8s %10s %10s  %s\n' grid program wall_s cpu_s "outcome (exit codes)"
for name in ${GRIDS:-$(basename -s .txt bench/fill-grids/*.txt)}; do
  grid=bench/fill-grids/$name.txt
  python3 bench/grid-to-crf.py "$grid" "$WORK/$name.crf"
  : >"$WORK/ours"
  reasons=""
  for seed in 1 2 3 4 5; do
    run_timed "$WORK/ours" -- "$LEXIDIC" fill "$WORK/$name.crf" "$WORK/out.crf" --dir "$DICTIONS" \
      --seconds "$SECONDS_LIMIT" --seed "$seed" --first
    if [ "$(tail -n 1 "$WORK/ours" | cut -d' ' -f3)" = 0 ]; then
      check_fill "$WORK/out.crf"
    else
      reasons="$reasons$(sed 's/^lexidic fill: //' "$WORK/stderr" | cut -d: -f1)\n"
    fi
  done
  printf '%-12s %-8s %10s %10s  %s %s\n' "$name" first "$(cut -d' ' -f1 "$WORK/ours" | median)" \
    "$(cut -d' ' -f2 "$WORK/ours" | median)" "$(cut -d' ' -f3 "$WORK/ours" | tr '\n' ' ')" \
    "$(printf "$reasons" | sort | uniq -c | tr -s ' ' | tr '\n' ';')"
  if [ -n "$QXW" ] && [ -x "$QXW" ]; then
    python3 bench/grid-to-qxd.py "$grid" "$WORK/$name.qxd"
    : >"$WORK/qxw"
    for run in 1 2 3 4 5; do
      run_timed "$WORK/qxw" -- timeout "$SECONDS_LIMIT" "$QXW" -b -a RU -d "$WORK/words-qxw.txt" "$WORK/$name.qxd"
    done
    ours=$(cut -d' ' -f1 "$WORK/ours" | median)
    theirs=$(cut -d' ' -f1 "$WORK/qxw" | median)
    printf '%-12s %-8s %10s %10s  %s(124: stopped at the limit); wall ratio lexidic/qxw %s\n' "$name" qxw "$theirs" \
      "$(cut -d' ' -f2 "$WORK/qxw" | median)" "$(cut -d' ' -f3 "$WORK/qxw" | tr '\n' ' ')" \
      "$(awk -v a="$ours" -v b="$theirs" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }')"
  fi
  if [ "$IMPROVE_SECONDS" != 0 ] && grep -q ' 0$' "$WORK/ours"; then
    results=""
    : >"$WORK/better"
    for seed in 1 2 3 4 5; do
      run_timed "$WORK/better" -- "$LEXIDIC" fill "$WORK/$name.crf" "$WORK/out.crf" --dir "$DICTIONS" \
        --seconds "$IMPROVE_SECONDS" --seed "$seed"
      if [ "$(tail -n 1 "$WORK/better" | cut -d' ' -f3)" = 0 ]; then
        check_fill "$WORK/out.crf"
        results="$results lowest $(sed -n 's/^lowest score: //p' "$WORK/stdout") mean $(sed -n 's/^mean score: //p' "$WORK/stdout") at $(tail -n 1 "$WORK/better" | cut -d' ' -f1) s;"
      else
        results="$results no fill;"
      fi
    done
    printf '%-12s %-8s seeds 1-5:%s\n' "$name" "${IMPROVE_SECONDS}s" "$results"
  fi
done

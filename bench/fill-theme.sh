#!/usr/bin/env bash
# Theme words in a 15x15 frame: `lexidic fill --theme` on the British-style and the
# American-style grid of bench/fill-grids over the default dictionaries, five seeds each, the
# whole process timed to its first complete fill (--first: the theme words placed and every
# other slot filled) and, with IMPROVE_SECONDS, to the end of a fill that betters itself for
# that long. Prints per run the wall time, the words placed and the fill's lowest and mean
# score; every fill is checked: each theme word that was placed stands in the grid, and every
# other slot is a dictionary word, none twice.
# Usage: [IMPROVE_SECONDS=N] bench/fill-theme.sh [BUILD_DIR] [DICTIONS]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${1:-build}
DICTIONS=${2:-run/Dictions}
LEXIDIC="$BUILD_DIR/tools/lexidic"
[ -x "$LEXIDIC" ] || { echo "no $LEXIDIC: build the lexidic target first" >&2; exit 1; }
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# Five theme words of five to nine letters for each frame, in lengths its slots have: two
# pairs of one length and one word of its own.
declare -A THEMES=(
  [british15]="фейерверк,серпантин,подарок,хоровод,санки"
  [american15]="хоровод,подарок,ёлочка,мишура,санки"
)

for n in $(seq 2 30); do
  "$LEXIDIC" find "$(printf '%*s' "$n" '' | tr ' ' '?')" --dir "$DICTIONS" 2>/dev/null
done | grep -v '^$' | LC_ALL=C sort -u >"$WORK/words.txt"

# check_fill GRID.crf THEME: every placed theme word in the grid; every other slot a word, none twice
check_fill() {
  python3 - "$1" "$WORK/words.txt" "$2" "$WORK/stderr" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
cols, rows = struct.unpack("<ii", data[6:14])
cell = lambda c, r: data[14 + c * rows + r:15 + c * rows + r].decode("cp1251")
words = set(open(sys.argv[2], encoding="utf-8").read().split())
theme = {w.strip().upper() for w in sys.argv[3].split(",")}
err = open(sys.argv[4], encoding="utf-8").read()
unplaced = set()
for line in err.splitlines():
    if "theme words not placed: " in line:
        unplaced = {w.strip() for w in line.split("theme words not placed: ")[1].split(",")}
runs = [[cell(c, r) for c in range(cols)] for r in range(rows)] + \
       [[cell(c, r) for r in range(rows)] for c in range(cols)]
seen = set()
for line in runs:
    for word in "".join(line).split("\u00b7"):
        if len(word) < 2:
            continue
        if word in seen or (word not in theme and word.lower() not in words):
            sys.exit("bad fill: " + word)
        seen.add(word)
missing = theme - unplaced - seen
if missing:
    sys.exit("placed but not in the grid: " + ", ".join(sorted(missing)))
PY
}

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg); $(nproc) cores; $(wc -l <"$WORK/words.txt") words"
printf '%-11s %-5s %-6s %8s  %-6s %-7s %s\n' grid seed mode wall_s placed lowest mean
for name in british15 american15; do
  python3 bench/grid-to-crf.py "bench/fill-grids/$name.txt" "$WORK/$name.crf"
  for mode in first ${IMPROVE_SECONDS:+improve}; do
    for seed in 1 2 3 4 5; do
      if [ "$mode" = first ]; then extra=(--first); else extra=(--seconds "$IMPROVE_SECONDS"); fi
      status=0
      /usr/bin/time -f "%e" -o "$WORK/time" "$LEXIDIC" fill "$WORK/$name.crf" "$WORK/out.crf" --dir "$DICTIONS" \
        --seed "$seed" --theme "${THEMES[$name]}" "${extra[@]}" >"$WORK/stdout" 2>"$WORK/stderr" || status=$?
      if [ "$status" = 0 ]; then
        check_fill "$WORK/out.crf" "${THEMES[$name]}"
        printf '%-11s %-5s %-6s %8s  %-6s %-7s %s\n' "$name" "$seed" "$mode" "$(tail -n 1 "$WORK/time")" \
          "$(sed -n 's/^theme: placed \([0-9]* of [0-9]*\)/\1/p' "$WORK/stdout" | tr ' ' '/' | sed 's|/of/|/|')" \
          "$(sed -n 's/^lowest score: //p' "$WORK/stdout")" "$(sed -n 's/^mean score: //p' "$WORK/stdout")"
      else
        printf '%-11s %-5s %-6s %8s  no fill: %s\n' "$name" "$seed" "$mode" "$(tail -n 1 "$WORK/time")" "$(tail -n 1 "$WORK/stderr")"
      fi
    done
  done
done

#!/usr/bin/env bash
# Our programs side by side with independent tools on the same data, in one run:
#
# 1. LH5 decoding: our reader (lexidic extract) against lhasa (lha p) on the same -lh5- stream
#    of about 1 MB of dictionary text. The stream comes from our LH5 writer (`lexidic build`
#    packs the text as one member); the member's packed data is then wrapped in an LHA level-0
#    header, so both programs decode the very same bits (checked: lhasa's output must equal
#    ours). Both run as whole processes writing to /dev/null; each is also shown less its own
#    start-up, measured on an archive with nothing to expand.
#
# 2. Word search: `lexidic find` on the default dictionaries against grep over the expanded
#    text of the same members (expanded beforehand by lexidic extract, so grep reads plain
#    files), with the equivalent pattern: the line starts with the pattern's characters, a
#    blank matching any character and a letter either of its cases. The two sides do not do
#    the same work: lexidic opens each archive, expands the member, fits the lines, sorts the
#    found lines and the distinct words by the Russian collation and prints the words; grep
#    only matches lines of text it is handed expanded. A second grep line adds the word list
#    (first field, byte-order `sort -u`) for a closer equivalent. Each side's distinct word
#    count is printed to show both found the same words. Peak resident memory (maxrss) of each
#    process is shown as well.
#
# Times are medians of RUNS runs: CPU time (user + system) and wall time.
#
# Usage: bench/compare.sh [BUILD_DIR] [DICTIONS]
#   BUILD_DIR (default build) must hold tools/lexidic; DICTIONS (default run/Dictions) the
#   default dictionaries (scripts/make-dictionaries.sh builds them).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${1:-build}
DICTIONS=${2:-run/Dictions}
LEXIDIC="$BUILD_DIR/tools/lexidic"
RUNS=${RUNS:-15}
command -v lha >/dev/null || { echo "lha (Debian package lhasa) is not installed" >&2; exit 1; }
[ -x "$LEXIDIC" ] || { echo "no $LEXIDIC: build the lexidic target first" >&2; exit 1; }
ls "$DICTIONS"/*.dic >/dev/null 2>&1 || { echo "no dictionaries in $DICTIONS: run scripts/make-dictionaries.sh first" >&2; exit 1; }

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg); $(nproc) cores; median of $RUNS runs"
python3 - "$LEXIDIC" "$WORK" "$RUNS" "$DICTIONS" <<'PY'
import glob, os, random, statistics, struct, subprocess, sys, time

lexidic, work, runs, dictions = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]

def measure(cmd, exit_code=0):
    """Median CPU seconds (user + system, the process and the children it waited for), median
    wall seconds, largest maxrss in KB."""
    cpu, wall, rss = [], [], 0
    for _ in range(runs):
        start = time.perf_counter()
        child = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        _, status, usage = os.wait4(child.pid, 0)
        wall.append(time.perf_counter() - start)
        child.returncode = os.waitstatus_to_exitcode(status)
        if child.returncode != exit_code:
            sys.exit(f"{cmd} failed")
        cpu.append(usage.ru_utime + usage.ru_stime)
        rss = max(rss, usage.ru_maxrss)
    return statistics.median(cpu), statistics.median(wall), rss

def ms(seconds):
    return f"{seconds * 1000:7.1f} ms"

# ---------------------------------------------------------------------------------------------
# 1. LH5 decoding, ours against lhasa
# ---------------------------------------------------------------------------------------------
size = 1 << 20
# About 1 MB of entry lines: the Russian thesaurus (Debian's mythes-ru) when installed, else
# synthetic Cyrillic words. Every line starts with the same five-letter word so that the whole
# text lands in the one member 5.dic.
lines = []
thesaurus = "/usr/share/mythes/th_ru_RU_v2.dat"
if os.path.exists(thesaurus):
    word = ""
    for raw in open(thesaurus, encoding="utf-8-sig", errors="replace"):
        raw = raw.rstrip("\n")
        if raw.startswith("("):
            lines.append(word + " " + raw.split("|", 1)[1])
        elif raw:
            word = raw.split("|", 1)[0]
    source = "thesaurus text"
else:
    rng = random.Random(1)
    vocabulary = ["".join(chr(0x430 + rng.randrange(32)) for _ in range(rng.randrange(2, 12))) for _ in range(3000)]
    while sum(map(len, lines)) < size * 1.2:
        lines.append(" ".join(rng.choice(vocabulary) for _ in range(rng.randrange(1, 9))))
    source = "synthetic text"
text, total = [], 0
for line in lines:
    entry = ("слово " + line).encode("cp1251", errors="replace") + b"\r\n"
    if total + len(entry) > size:
        break
    text.append(entry)
    total += len(entry)
with open(os.path.join(work, "in.txt"), "wb") as f:
    f.write(b"".join(text))

ours = os.path.join(work, "ours.dic")
subprocess.run([lexidic, "build", "--encoding", "cp1251", "--method", "lh5", "-o", ours,
                os.path.join(work, "in.txt")], check=True, stdout=subprocess.DEVNULL)
expanded = subprocess.run([lexidic, "extract", ours, "5.dic"], check=True, capture_output=True).stdout

# The packed data of 5.dic, taken out of our archive: a 21-byte archive header, then per
# member a 25-byte header, the name and the packed data.
data = open(ours, "rb").read()
pos = 21
while True:
    name_len, _, _, full, packed_size, mode, _, _ = struct.unpack("<hihiiBIi", data[pos:pos + 25])
    name = data[pos + 25:pos + 25 + name_len]
    packed = data[pos + 25 + name_len:pos + 25 + name_len + packed_size]
    pos += 25 + name_len + packed_size
    if name == b"5.dic":
        break

def crc16(buf):
    crc = 0
    for b in buf:
        crc ^= b
        for _ in range(8):
            crc = (crc >> 1) ^ 0xA001 if crc & 1 else crc >> 1
    return crc

def lha_level0(path, method, payload, original):
    member = b"member.txt"
    body = method + struct.pack("<IIIBBB", len(payload), len(original), 0x5A210000, 0x20, 0, len(member)) + member
    body += struct.pack("<H", crc16(original))
    with open(path, "wb") as f:
        f.write(bytes([len(body), sum(body) & 0xFF]) + body + payload + b"\0")

lha_archive = os.path.join(work, "same.lzh")
lha_level0(lha_archive, b"-lh5-", packed, expanded)
if subprocess.run(["lha", "pq", lha_archive], capture_output=True).stdout != expanded:
    sys.exit("lhasa does not expand the stream to the same bytes")
# Start-up baselines: an absent member for lexidic, a one-byte stored member for lha.
tiny = os.path.join(work, "tiny.lzh")
lha_level0(tiny, b"-lh0-", b"x", b"x")

mb = len(expanded) / 1e6
print(f"\n1. LH5 decoding of {source}: {len(expanded)} bytes, packed {len(packed)} bytes "
      f"({100 * len(packed) / len(expanded):.0f}%)")
results = {
    "lexidic extract": (measure([lexidic, "extract", ours, "5.dic"]), measure([lexidic, "extract", ours, "none.dic"])),
    "lha p (lhasa)": (measure(["lha", "pq", lha_archive]), measure(["lha", "pq", tiny])),
}
for name, ((cpu, wall, _), (base, _, _)) in results.items():
    print(f"  {name:16s} cpu {ms(cpu)} ({mb / max(cpu, 1e-9):6.1f} MB/s), wall {ms(wall)};"
          f" less start-up ({base * 1000:4.1f} ms): {ms(cpu - base)} ({mb / max(cpu - base, 1e-9):6.1f} MB/s)")
(ours_cpu, _, _), (ours_base, _, _) = results["lexidic extract"]
(lhasa_cpu, _, _), (lhasa_base, _, _) = results["lha p (lhasa)"]
print(f"  speed ours / lhasa, whole process: {lhasa_cpu / max(ours_cpu, 1e-9):.2f}x; decoding only: "
      f"{(lhasa_cpu - lhasa_base) / max(ours_cpu - ours_base, 1e-9):.2f}x")

# ---------------------------------------------------------------------------------------------
# 2. Word search, lexidic find against grep over the expanded members
# ---------------------------------------------------------------------------------------------
archives = sorted(glob.glob(os.path.join(dictions, "*.dic")))
members = {}
for length in range(2, 31):
    files = []
    for i, archive in enumerate(archives):
        out = subprocess.run([lexidic, "extract", archive, f"{length}.dic"], check=True, capture_output=True).stdout
        path = os.path.join(work, f"{i}-{length}.txt")
        with open(path, "wb") as f:
            f.write(out)
        files.append((path, len(out)))
    members[length] = files
# The length with the most text: the slowest search.
length = max(members, key=lambda n: sum(size for _, size in members[n]))
files = [path for path, _ in members[length]]
text_bytes = sum(size for _, size in members[length])

def grep_regex(pattern):
    """The pattern as a byte regex: '.' for a blank, both cases for a letter."""
    out = b"^"
    for ch in pattern:
        if ch == "?":
            out += b"."
        else:
            out += b"[" + ch.upper().encode("cp1251") + ch.lower().encode("cp1251") + b"]"
    return out

def shell_quote(b):
    return b"'" + b.replace(b"'", b"'\\''") + b"'"

env_c = dict(os.environ, LC_ALL="C")
print(f"\n2. Word search, length {length} (the most text: {text_bytes} bytes expanded in {len(archives)} dictionaries)")
startup = measure([lexidic, "find", "?", "--dir", dictions], exit_code=1)
print(f"  lexidic start-up alone (pattern refused): cpu {ms(startup[0])}, wall {ms(startup[1])}")
for pattern in ["?" * length, "К" + "?" * (length - 2) + "А"]:
    regex = grep_regex(pattern)
    ours_words = subprocess.run([lexidic, "find", pattern, "--dir", dictions], check=True,
                                capture_output=True).stdout.decode().split("\n")[:-1]
    # Commands as bytes: the regex is cp1251 and must reach grep unchanged.
    grep_cmd = b"LC_ALL=C grep -a -h " + shell_quote(regex) + b" " + b" ".join(os.fsencode(f) for f in files)
    # The word: the leading small letters (ё, а to я in cp1251).
    words_cmd = grep_cmd + b" | LC_ALL=C grep -a -o '^[\xb8\xe0-\xff]*' | LC_ALL=C sort -u"
    grep_words = subprocess.run(["bash", "-c", words_cmd], check=True, capture_output=True, env=env_c).stdout.split(b"\n")[:-1]
    found = int(subprocess.run(["bash", "-c", grep_cmd + b" | wc -l"], check=True, capture_output=True, env=env_c).stdout)
    ours = measure([lexidic, "find", pattern, "--dir", dictions])
    grep = measure(["bash", "-c", grep_cmd])
    grep_sort = measure(["bash", "-c", words_cmd])
    shown = pattern.replace("?", ".")
    print(f"  pattern {shown}: {found} lines fit; distinct words: lexidic {len(ours_words)}, grep {len(grep_words)}"
          f"{'' if len(ours_words) == len(grep_words) else ' (DIFFERENT)'}")
    print(f"    lexidic find (expand, fit, sort, words)  cpu {ms(ours[0])}, wall {ms(ours[1])}, maxrss {ours[2] // 1024} MB;"
          f" less start-up: cpu {ms(ours[0] - startup[0])}")
    print(f"    grep (match expanded text only)          cpu {ms(grep[0])}, wall {ms(grep[1])}")
    print(f"    grep | sort -u (word list, byte order)   cpu {ms(grep_sort[0])}, wall {ms(grep_sort[1])}")
    print(f"    time lexidic / grep: {ours[0] / max(grep[0], 1e-9):.2f}x; lexidic / (grep | sort -u): "
          f"{ours[0] / max(grep_sort[0], 1e-9):.2f}x (CPU)")
PY

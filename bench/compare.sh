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
# 2. LZH decoding: the same race on 5 MB texts packed by our LZH writer, against lhasa's
#    -lh1- decoder, which reads the same LZHUF code (the member's data needs no change but
#    the header): the Russian thesaurus, the hunspell word list eight words a line, random
#    words of that list, and the Russian messages of the installed programs (gettext
#    catalogues) when there are any.
#
# 3. Word search: `lexidic find` on the default dictionaries against grep over the expanded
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
# Times are medians of RUNS runs: CPU time (user + system), and wall time for the search. In
# the decoding races the two programs run in turn.
#
# Usage: [ONLY=lh5,lzh,find] [RUNS=15] bench/compare.sh [BUILD_DIR] [DICTIONS]
#   BUILD_DIR (default build) must hold tools/lexidic; DICTIONS (default run/Dictions) the
#   default dictionaries (scripts/make-dictionaries.sh builds them), needed for the search
#   only. ONLY picks the parts to run.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${1:-build}
DICTIONS=${2:-run/Dictions}
LEXIDIC="$BUILD_DIR/tools/lexidic"
RUNS=${RUNS:-15}
ONLY=${ONLY:-lh5,lzh,find}
command -v lha >/dev/null || { echo "lha (Debian package lhasa) is not installed" >&2; exit 1; }
[ -x "$LEXIDIC" ] || { echo "no $LEXIDIC: build the lexidic target first" >&2; exit 1; }
[[ ",$ONLY," != *,find,* ]] || ls "$DICTIONS"/*.dic >/dev/null 2>&1 || { echo "no dictionaries in $DICTIONS: run scripts/make-dictionaries.sh first" >&2; exit 1; }

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg); $(nproc) cores; median of $RUNS runs"
python3 - "$LEXIDIC" "$WORK" "$RUNS" "$DICTIONS" "$ONLY" <<'PY'
import glob, os, re, random, shutil, statistics, struct, subprocess, sys, time

lexidic, work, runs, dictions = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
sections = sys.argv[5].split(",")

def run_once(cmd, exit_code=0):
    """CPU seconds (user + system, the process and the children it waited for), wall seconds
    and maxrss in KB of one run."""
    start = time.perf_counter()
    child = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    wall = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != exit_code:
        sys.exit(f"{cmd} failed")
    return usage.ru_utime + usage.ru_stime, wall, usage.ru_maxrss

def measure(cmd, exit_code=0):
    """Median CPU seconds, median wall seconds, largest maxrss in KB."""
    cpu, wall, rss = [], [], 0
    for _ in range(runs):
        c, w, r = run_once(cmd, exit_code)
        cpu.append(c)
        wall.append(w)
        rss = max(rss, r)
    return statistics.median(cpu), statistics.median(wall), rss

def median_cpu_taking_turns(cmds):
    """Median CPU seconds of each command, the commands run in turn, so that a change in the
    machine's load falls on all of them alike."""
    cpu = {name: [] for name in cmds}
    for _ in range(runs):
        for name, cmd in cmds.items():
            cpu[name].append(run_once(cmd)[0])
    return {name: statistics.median(values) for name, values in cpu.items()}

def ms(seconds):
    return f"{seconds * 1000:7.1f} ms"

# ---------------------------------------------------------------------------------------------
# Texts, and a race of our reader against lhasa on the same packed bits
# ---------------------------------------------------------------------------------------------
def thesaurus_lines():
    """Entry lines "word synonym|synonym..." of the Russian thesaurus (Debian's mythes-ru)."""
    lines, word = [], ""
    for raw in open("/usr/share/mythes/th_ru_RU_v2.dat", encoding="utf-8-sig", errors="replace"):
        raw = raw.rstrip("\n")
        if raw.startswith("("):
            lines.append(word + " " + raw.split("|", 1)[1])
        elif raw:
            word = raw.split("|", 1)[0]
    return lines

def hunspell_words():
    """The stems of the Russian hunspell word list (Debian's hunspell-ru), in its order."""
    with open("/usr/share/hunspell/ru_RU.dic", encoding="utf-8", errors="replace") as f:
        return [line.split("/", 1)[0].strip() for line in f][1:]

def message_lines():
    """The Russian messages of the installed programs (gettext catalogues), when any."""
    found = []
    for mo in sorted(glob.glob("/usr/share/locale/ru/LC_MESSAGES/*.mo")):
        po = subprocess.run(["msgunfmt", mo], capture_output=True, text=True).stdout
        found += [m.replace("\\n", " ") for m in re.findall(r'msgstr(?:\[\d\])? "(.+)"', po)]
    return found

def entry_text(lines, size):
    """size bytes of cp1251 entry lines, the lines over again if they run out. Every line
    starts with the same five-letter word so that the whole text lands in the one member 5.dic."""
    text, total, i = [], 0, 0
    while lines:
        entry = ("слово " + lines[i % len(lines)]).encode("cp1251", errors="replace") + b"\r\n"
        if total + len(entry) > size:
            break
        text.append(entry)
        total += len(entry)
        i += 1
    return b"".join(text)

def packed_member(archive, wanted):
    """The packed data of a member, taken out of our archive: a 21-byte archive header, then
    per member a 25-byte header, the name and the packed data."""
    data = open(archive, "rb").read()
    pos = 21
    while True:
        name_len, _, _, _, packed_size, _, _, _ = struct.unpack("<hihiiBIi", data[pos:pos + 25])
        name = data[pos + 25:pos + 25 + name_len]
        packed = data[pos + 25 + name_len:pos + 25 + name_len + packed_size]
        pos += 25 + name_len + packed_size
        if name == wanted:
            return packed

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

# Start-up baselines: an absent member for lexidic, a one-byte stored member for lha.
tiny = os.path.join(work, "tiny.lzh")
lha_level0(tiny, b"-lh0-", b"x", b"x")
baselines = {}

def race(title, method, lha_method, text):
    """Packs text as one member with our writer, wraps the member's packed data in an LHA
    level-0 header of lha_method, and times lexidic extract and lha p on the two archives."""
    source = os.path.join(work, "in.txt")
    with open(source, "wb") as f:
        f.write(text)
    ours = os.path.join(work, "ours.dic")
    subprocess.run([lexidic, "build", "--encoding", "cp1251", "--method", method, "-o", ours, source],
                   check=True, stdout=subprocess.DEVNULL)
    expanded = subprocess.run([lexidic, "extract", ours, "5.dic"], check=True, capture_output=True).stdout
    packed = packed_member(ours, b"5.dic")
    lha_archive = os.path.join(work, "same.lzh")
    lha_level0(lha_archive, lha_method, packed, expanded)
    if expanded != text or subprocess.run(["lha", "pq", lha_archive], capture_output=True).stdout != expanded:
        sys.exit(f"{title}: lhasa or lexidic does not expand the stream to the text")
    if not baselines:
        baselines.update(median_cpu_taking_turns({"lexidic extract": [lexidic, "extract", ours, "none.dic"],
                                                  "lha p (lhasa)": ["lha", "pq", tiny]}))
    mb = len(expanded) / 1e6
    print(f"\n{title}: {len(expanded)} bytes, packed {len(packed)} bytes ({100 * len(packed) / len(expanded):.0f}%)")
    cpu = median_cpu_taking_turns({"lexidic extract": [lexidic, "extract", ours, "5.dic"],
                                   "lha p (lhasa)": ["lha", "pq", lha_archive]})
    for name, seconds in cpu.items():
        base = baselines[name]
        print(f"  {name:16s} cpu {ms(seconds)} ({mb / max(seconds, 1e-9):6.1f} MB/s);"
              f" less start-up ({base * 1000:4.1f} ms): {ms(seconds - base)} ({mb / max(seconds - base, 1e-9):6.1f} MB/s)")
    ours_cpu, lhasa_cpu = cpu["lexidic extract"], cpu["lha p (lhasa)"]
    ours_base, lhasa_base = baselines["lexidic extract"], baselines["lha p (lhasa)"]
    print(f"  speed ours / lhasa, whole process: {lhasa_cpu / max(ours_cpu, 1e-9):.2f}x; decoding only: "
          f"{(lhasa_cpu - lhasa_base) / max(ours_cpu - ours_base, 1e-9):.2f}x")

have_thesaurus = os.path.exists("/usr/share/mythes/th_ru_RU_v2.dat")
if have_thesaurus:
    thesaurus, thesaurus_name = thesaurus_lines(), "thesaurus text"
else:
    rng = random.Random(1)
    vocabulary = ["".join(chr(0x430 + rng.randrange(32)) for _ in range(rng.randrange(2, 12))) for _ in range(3000)]
    thesaurus = [" ".join(rng.choice(vocabulary) for _ in range(rng.randrange(1, 9))) for _ in range(60000)]
    thesaurus_name = "synthetic text"

# ---------------------------------------------------------------------------------------------
# 1. LH5 decoding of 1 MB, ours against lhasa's -lh5-
# ---------------------------------------------------------------------------------------------
if "lh5" in sections:
    race(f"1. LH5 decoding of {thesaurus_name}", "lh5", b"-lh5-", entry_text(thesaurus, 1 << 20))

# ---------------------------------------------------------------------------------------------
# 2. LZH decoding of 5 MB texts, ours against lhasa's -lh1- (the same LZHUF code: adaptive
#    Huffman literals and lengths, fixed position code, 4 KB window of blanks)
# ---------------------------------------------------------------------------------------------
if "lzh" in sections:
    size = 5 * 1000 * 1000
    texts = [(thesaurus_name, thesaurus)]
    if os.path.exists("/usr/share/hunspell/ru_RU.dic"):
        words = hunspell_words()
        texts.append(("hunspell word list, 8 words a line", [" ".join(words[i:i + 8]) for i in range(0, len(words), 8)]))
        rng = random.Random(7)
        texts.append(("random hunspell words, 1-11 a line",
                      [" ".join(rng.choice(words) for _ in range(rng.randrange(1, 12))) for _ in range(200000)]))
    messages = message_lines() if shutil.which("msgunfmt") else []
    if messages:
        texts.append(("Russian messages of the installed programs", messages))
    for name, lines in texts:
        race(f"2. LZH decoding of {name}", "lzh", b"-lh1-", entry_text(lines, size))

# ---------------------------------------------------------------------------------------------
# 3. Word search, lexidic find against grep over the expanded members
# ---------------------------------------------------------------------------------------------
if "find" not in sections:
    sys.exit(0)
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
print(f"\n3. Word search, length {length} (the most text: {text_bytes} bytes expanded in {len(archives)} dictionaries)")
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

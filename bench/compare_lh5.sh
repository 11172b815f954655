#!/usr/bin/env bash
# LH5 decoding side by side: our reader (lexidic extract) against lhasa (lha p) on the same
# -lh5- stream of about 1 MB of expanded dictionary text.
#
# The stream comes from our LH5 writer: `lexidic build` packs the text as one member, the
# member's packed data is then wrapped in an LHA level-0 header, so both programs decode the
# very same bits. Both are timed as whole processes (start-up, file reading, decoding, output
# to /dev/null), best of RUNS, CPU time (user + system) and wall time; each is also shown less
# the program's own start-up, measured on an archive with nothing to expand.
#
# Usage: bench/compare_lh5.sh [BUILD_DIR]   (default: build; needs BUILD_DIR/tools/lexidic)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${1:-build}
LEXIDIC="$BUILD_DIR/tools/lexidic"
RUNS=${RUNS:-15}
command -v lha >/dev/null || { echo "lha (Debian package lhasa) is not installed" >&2; exit 1; }
[ -x "$LEXIDIC" ] || { echo "no $LEXIDIC: build the lexidic target first" >&2; exit 1; }

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

python3 - "$LEXIDIC" "$WORK" "$RUNS" <<'PY'
import os, random, resource, struct, subprocess, sys, time

lexidic, work, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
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

# The packed data of 5.dic, taken out of our archive.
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

member = b"member.txt"
body = b"-lh5-" + struct.pack("<IIIBBB", len(packed), len(expanded), 0x5A210000, 0x20, 0, len(member)) + member
body += struct.pack("<H", crc16(expanded))
lha_archive = os.path.join(work, "same.lzh")
with open(lha_archive, "wb") as f:
    f.write(bytes([len(body), sum(body) & 0xFF]) + body + packed + b"\0")

check = subprocess.run(["lha", "pq", lha_archive], capture_output=True).stdout
if check != expanded:
    sys.exit("lhasa does not expand the stream to the same bytes")

def best(cmd):
    cpu, wall = [], []
    for _ in range(runs):
        before = resource.getrusage(resource.RUSAGE_CHILDREN)
        start = time.perf_counter()
        subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL)
        wall.append(time.perf_counter() - start)
        after = resource.getrusage(resource.RUSAGE_CHILDREN)
        cpu.append(after.ru_utime - before.ru_utime + after.ru_stime - before.ru_stime)
    return min(cpu), min(wall)

# Start-up baselines: the same programs on an archive with nothing to expand (an absent member
# for lexidic, a one-byte stored member for lha), to separate decoding from process start.
tiny = os.path.join(work, "tiny.lzh")
body = b"-lh0-" + struct.pack("<IIIBBB", 1, 1, 0x5A210000, 0x20, 0, len(member)) + member + struct.pack("<H", crc16(b"x"))
with open(tiny, "wb") as f:
    f.write(bytes([len(body), sum(body) & 0xFF]) + body + b"x" + b"\0")

mb = len(expanded) / 1e6
print(f"{source}: {len(expanded)} bytes, packed {len(packed)} bytes ({100 * len(packed) / len(expanded):.0f}%), best of {runs}")
results = {
    "lexidic extract": (best([lexidic, "extract", ours, "5.dic"]), best([lexidic, "extract", ours, "none.dic"])),
    "lha p (lhasa)": (best(["lha", "pq", lha_archive]), best(["lha", "pq", tiny])),
}
for name, ((cpu, wall), (base, _)) in results.items():
    print(f"  {name:16s} cpu {cpu * 1000:6.1f} ms ({mb / max(cpu, 1e-9):6.1f} MB/s), wall {wall * 1000:6.1f} ms;"
          f" less start-up ({base * 1000:4.1f} ms): {(cpu - base) * 1000:6.1f} ms ({mb / max(cpu - base, 1e-9):6.1f} MB/s)")
(ours_cpu, _), (ours_base, _) = results["lexidic extract"]
(lhasa_cpu, _), (lhasa_base, _) = results["lha p (lhasa)"]
print(f"  lhasa / ours, whole process: {lhasa_cpu / max(ours_cpu, 1e-9):.2f}; decoding only: "
      f"{(lhasa_cpu - lhasa_base) / max(ours_cpu - ours_base, 1e-9):.2f}")
PY

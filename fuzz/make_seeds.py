#!/usr/bin/env python3
"""Writes starting inputs for the fuzz targets into OUT/<target>/, one file per input named
by its SHA-1. They come from the shapes the tests use: the archive fixture files whole, and
the packed data of their first member for the decoder of its method, and again behind
paddings that move their members across the file stream's first 64 KB; crossword images of
every header case, and with clue sections sound and damaged after their cells; сканворд
sections and clipboard blocks; dictionary texts with every kind of line break; search patterns of
letters, blanks and odd bytes; gettext catalogues (both byte orders, whole and cut short) and
small world lists of places; translation files, planetary nomenclatures, category tables, myth
marks and WikDict entries. Merge them into fuzz/corpus with -merge=1.

usage: make_seeds.py OUT"""
import hashlib
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)


def w(text):
    return text.encode("cp1251")


def crossword(cols, rows, cells=None, magic=b"Lexi!0"):
    used = max(cols, 1) * max(rows, 1)
    if cells is None:
        cells = bytes((0xB7, 0x20, 0xC0, 0xDF)[i % 4] for i in range(used))
    return magic + struct.pack("<ii", cols, rows) + cells


def clue_section(clues, version=1):
    """clues: (direction, col, row, UTF-8 text bytes) tuples."""
    body = struct.pack("<I", len(clues))
    for direction, col, row, text in clues:
        body += struct.pack("<Bhh", direction, col, row) + struct.pack("<I", len(text)) + text
    return b"LexiClue" + struct.pack("<HI", version, len(body)) + body


def crossword_seeds():
    grid = crossword(3, 3, b"\xc0\xc1\xc2 \xb7 \xc3\xc4\xc5")
    clues = [(0, 0, 0, "Домашнее животное".encode()), (1, 2, 0, b"down"), (1, -1, -1, b"lost")]
    section = clue_section(clues)
    return [
        grid + section,
        grid + section + b"after",
        grid + section[:-3],                         # text cut short
        grid + clue_section(clues, version=2),
        grid + b"Lexi",                              # tag cut short
        grid + clue_section([(0, 0, 0, b"\xd0(")]),  # not UTF-8
        grid + clue_section([(2, 0, 0, b"x")]),      # no such direction
        crossword(2, 2, b"\xb7" * 4),
        crossword(2, 3, b"\xc0\xc1 \xb7\xdf\xa8"),
        crossword(0, 3, b"xyz"),
        crossword(-5, 2, b"pq"),
        crossword(-2**31, -2**31, b"z"),
        crossword(2, 3, b"ABCDEF") + b"TRAILING",
        crossword(151, 1, b"a" * 151),
        crossword(1, 151, b"a" * 151),
        crossword(3, 3, b"abcdefgh"),               # one cell short
        crossword(10, 10),
        crossword(150, 150),
        crossword(150, 1),
        crossword(1, 1, b"\x00"),
        crossword(4, 4, magic=b"Lexi!1"),
        b"Lexi!0\x02\x00",                           # header cut short
        b"",
    ]


def scanword_section(cells, pictures, version=1):
    """cells: (col, row, [(arrow, UTF-8 text, cp1251 answer)]); pictures: (col, row, w, h, name, image or None)."""
    body = struct.pack("<I", len(cells))
    for col, row, clues in cells:
        body += struct.pack("<HHB", col, row, len(clues))
        for arrow, text, answer in clues:
            body += struct.pack("<BH", arrow, len(text)) + text + struct.pack("<B", len(answer)) + answer
    body += struct.pack("<H", len(pictures))
    for col, row, width, height, name, image in pictures:
        body += struct.pack("<HHHHH", col, row, width, height, len(name)) + name
        body += struct.pack("<B", 0) if image is None else struct.pack("<BI", 1, len(image)) + image
    return b"LexiScan" + struct.pack("<HI", version, len(body)) + body


def scanword_seeds():
    """The grid's size in two bytes, then a сканворд section: sound, of a later version, cut."""
    sound = scanword_section([(0, 0, [(1, "Кот".encode(), w("КОТ")), (0, b"", b"")]), (0, 2, [])],
                             [(2, 2, 2, 1, "p.png".encode(), b"\x89PNG"), (1, 3, 1, 1, b"ref.svg", None)])
    empty = scanword_section([], [])
    cells = b"LXGC" + struct.pack("<HH", 2, 1) + b"\xb7\xc0"
    clip = b"LXGS" + struct.pack("<I", len(cells)) + cells + scanword_section([(0, 0, [(0, b"a", b"")])], [])
    return [bytes((4, 4)) + sound, bytes((4, 4)) + sound[:-3], bytes((1, 1)) + empty,
            bytes((4, 4)) + scanword_section([], [], 2), bytes((3, 3)) + sound, clip, clip[:-1]]


def text_seeds():
    seeds = [
        b"", b"a", b"a\n", b"a\r", b"a\r\n", b"a\r\nb", b"a\rb\nc", b"a\n\nb", b"a\n\rb",
        b"a\r\r\n", b"\n", b"\r\n\r\n", b"a\nb\x00c\nd", b"\x00a\nb",
        w("яма\r\nёлка\nКот\rёж\nель\nеж\nЕль\nежи\nкот\nелка\nарбуз\n"),
        w("яма\r\nёж\nЯМА\n"),
        w("кот домашний\r\nкит морской\nсон\rКОТ\n-ты\n"),
        w("ёж лесной\nЁЖ\nяд\n-х\nеж колючий\nёж лесной\nЯД\n"),
        b"l\xb7a\nL\xb7\nl\nla\nl\xb7\xb7\n",          # a middle dot after l weighs differently
        bytes(range(1, 256)).replace(b"\r", b"").replace(b"\n", b"") + b"\n" + bytes(range(255, 0, -1)),
        w("а" * 40 + "б\n" + "а" * 40 + "в\n" + "А" * 40 + "Б\n"),
        b"abc\nABC\nAbc\n\xc0\xe0\n\xa8\xb8\xc5\xe5\n",
    ]
    search = os.path.join(ROOT, "tests", "data", "search")
    for name, encoding in (("nouns-utf8.dic", "utf-8"), ("nouns-koi8r.dic", "koi8-r"),
                           ("thesaurus.dat", "utf-8-sig")):
        with open(os.path.join(search, name), "rb") as f:
            seeds.append(f.read().decode(encoding).encode("cp1251", errors="replace"))
    return seeds


def pattern_seeds():
    patterns = [w(p) for p in ("К Т", "к т", "  ", "ЁЖ", "ЕЖ", "ЯД", "     ", "С ОВО", "пятое", "?????",
                               ".....", "К?Т", "К.Т", "Д М", "ДОСТОПРИМЕЧАТЕЛЬНОСТЬ", "q", "",
                               " " * 30, " " * 31, "-----", "\xb7\xb7", "КОТЁНОК", "МОСКВА")]
    patterns += [b"\x00\x00", b"\xff\xfe\xfd", b"\r\n", b"  \x00 ", b"\xa8\xb8"]
    seeds = []
    for i, pattern in enumerate(patterns):
        for mask in (0x0F, 0xFF, (0x10, 0x20, 0x40, 0x80, 0x01, 0x02, 0x04, 0x08)[i % 8]):
            seeds.append(bytes([mask]) + pattern)
    return seeds


DECODER_TARGETS = {1: "fuzz_rle", 2: "fuzz_lzh", 4: "fuzz_lh5"}


def archive_seeds():
    """The fixture files for the archive walk; for the decoders, the first member's expanded
    size in three bytes followed by its packed data."""
    seeds = {"fuzz_archive": [], "fuzz_rle": [], "fuzz_lzh": [], "fuzz_lh5": []}
    folder = os.path.join(ROOT, "tests", "data", "archive")
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".dic"):
            continue
        with open(os.path.join(folder, name), "rb") as f:
            data = f.read()
        seeds["fuzz_archive"].append(data)
        if len(data) < 46:
            continue
        name_length, _, _, fullsize, packed_size, mode = struct.unpack("<hihiiB", data[21:38])
        target = DECODER_TARGETS.get(mode)
        if target is None or name_length < 0 or packed_size < 0:
            continue
        packed = data[46 + name_length:46 + name_length + packed_size]
        seeds[target].append(struct.pack("<I", min(max(fullsize, 0), 0xFFFFFF))[:3] + packed)
    return seeds


def message_catalogue(pairs, order="<"):
    count = len(pairs)
    originals = 28
    translations = originals + 8 * count
    text_at = translations + 8 * count
    texts = b""
    tables = [b"", b""]
    for side in (0, 1):
        for pair in pairs:
            text = pair[side].encode("utf-8")
            tables[side] += struct.pack(order + "II", len(text), text_at + len(texts))
            texts += text + b"\0"
    header = struct.pack(order + "IIIIIII", 0x950412DE, 0, count, originals, translations, 0, 0)
    return header + tables[0] + tables[1] + texts


WORLD = ('<?xml version="1.0"?><!DOCTYPE gweather SYSTEM "locations.dtd"><gweather><region>'
         '<_name>Europe</_name><country><!-- A <comment> --><_name>Austria</_name>'
         '<timezones><timezone id="Europe/Vienna" /></timezones><city><_name>Vienna</_name></city>'
         '<state><_name msgctxt="State">Tyrol</_name><city><_name>Innsbruck &amp; Co</_name></city></state>'
         '</country></region></gweather>')


def place_seeds():
    pairs = [("Austria", "Австрия"), ("Vienna", "Вена"), ("State\x04Tyrol", "Тироль"), ("La Paz", "Ла-Пас")]
    catalogues = [message_catalogue(pairs), message_catalogue(pairs, ">")]
    return catalogues + [c[:len(c) - 9] for c in catalogues] + [WORLD.encode("utf-8"), WORLD[:150].encode("utf-8")]


# Paddings (in units of 2 bytes) for the file-stream target: none, some, and ones that put the
# members just before, across and just behind the end of the stream's first 64 KB read.
PADDINGS = [0, 1000] + [(65536 - 49 - k) // 2 for k in (60, 40, 26, 12, 0, -20)]


def compiled_translations(messages):
    """messages: (source, comment, translation) tuples, as a Qt .qm file."""
    def field(tag, data):
        return bytes([tag]) + struct.pack(">I", len(data)) + data
    block = b""
    for source, comment, translation in messages:
        block += field(3, translation.encode("utf-16-be")) + field(6, source.encode()) + \
            field(8, comment.encode()) + b"\x01"
    magic = bytes.fromhex("3cb86418caef9c95cd211cbf60a1bddd")
    return magic + field(0x42, b"\0" * 8) + field(0x69, block)


def famous_name_seeds():
    qm = compiled_translations([("Dostoevskij", "crater", "Достоевский"), ("Odysseus", "crater", "Одиссей"),
                                ("Van Gogh", "crater", "Ван Гог")])
    nomenclature = ("# TRANSLATORS: (Mercury); Fydor Mikhaylovich; Russian novelist (1821-1881).\n"
                    "Mercury\t1626\t_(\"Dostoevskij\",\"crater\")\tAA\t-44.7\t181.8\t430\n"
                    "# TRANSLATORS: (Tethys); Greek hero.\n"
                    "Tethys\t1\t_(\"Odysseus\",\"crater\")\tAA\t1\t2\t445\n").encode()
    categories = ("theme\tTethys\tперсонаж «Одиссеи»\t-\nnationality\tRussian\tрусский\tрусская\n"
                  "trade\tnovelist\tписатель\tписательница\n").encode()
    myths = "Achilles\n   [a] _n. _греч. _миф. Ахиллес\nCain\n   1) _библ. Каин\n".encode()
    wikdict = "Δίας /ˈði.as/ <pn>\n1. Зевс\nθεός\nDafne <pn, fem>\nДа\u0301фна, Дафна\n".encode()
    web = "Онегин\nОнегина\nОнегину\nмороз\nМороз\nНАТО\nLondon\n".encode()
    wordnet = ("  1 This software and database is being provided to you, the LICENSEE, by\n"
               "11289830 18 n 02 Scriabin 0 Aleksandr_Nikolayevich_Scriabin 0 001 @i 09947232 n 0000"
               " | Russian composer (1872-1915)  \n").encode()
    return [qm, qm[:40], nomenclature, categories, myths, wikdict, nomenclature + categories, web, wordnet]


def with_paddings(archives):
    return [struct.pack("<H", p) + a for a in archives for p in PADDINGS]


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    targets = {"fuzz_crossword": crossword_seeds(), "fuzz_stringlist": text_seeds(),
               "fuzz_findwords": pattern_seeds(), "fuzz_places": place_seeds(),
               "fuzz_famousnames": famous_name_seeds(), "fuzz_scanword": scanword_seeds()}
    targets.update(archive_seeds())
    targets["fuzz_archive_file"] = with_paddings(targets["fuzz_archive"])
    for target, seeds in targets.items():
        folder = os.path.join(sys.argv[1], target)
        os.makedirs(folder, exist_ok=True)
        for seed in seeds:
            with open(os.path.join(folder, hashlib.sha1(seed).hexdigest()), "wb") as f:
                f.write(seed)


if __name__ == "__main__":
    main()

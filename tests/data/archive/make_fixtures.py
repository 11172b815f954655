#!/usr/bin/env python3
"""Writes the damaged-archive fixtures of this folder, one per rejection path.

Each file is named after the exception the reader must raise for member "5.dic", followed by
what is wrong with it. Run from anywhere: python3 make_fixtures.py
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
ID = b"BRAX\x1a"


def header(ident=ID, method=b"LH5", fullsize=0x7FFFFFFF, atype=1):
    return ident + method + struct.pack("<iBii", fullsize, atype, 0, 0)


def member(name=b"5.dic", packed=b"", mode=0, fullsize=None, checksum=None, locked=0,
           name_length=None, packed_size=None):
    fullsize = len(packed) if fullsize is None else fullsize
    checksum = sum(packed) & 0xFFFFFFFF if checksum is None else checksum
    return struct.pack("<hihiiBIi", len(name) if name_length is None else name_length, 0, 0, fullsize,
                       len(packed) if packed_size is None else packed_size, mode, checksum & 0xFFFFFFFF,
                       locked) + name + packed


class Bits:
    def __init__(self):
        self.bits = []

    def put(self, n, value):
        self.bits += [(value >> i) & 1 for i in range(n - 1, -1, -1)]
        return self

    def bytes(self):
        bits = self.bits + [0] * (-len(self.bits) % 8)
        return bytes(int("".join(map(str, bits[i:i + 8])), 2) for i in range(0, len(bits), 8))


def constant_block(bits, codes, char_symbol, pos_symbol=0):
    return bits.put(16, codes).put(5, 0).put(5, 0).put(9, 0).put(9, char_symbol).put(4, 0).put(4, pos_symbol)


def lh5(bits_obj, fullsize, checksum=0):
    return header() + member(packed=bits_obj.bytes(), mode=4, fullsize=fullsize, checksum=checksum)


FIXTURES = {
    "EInvalidHeader-identifier-0x1B.dic": header(ident=b"BRAX\x1b") + member(packed=b"abc"),
    "EInvalidHeader-identifier-lower-case.dic": header(ident=b"brax\x1a") + member(packed=b"abc"),
    "EInvalidHeader-negative-name-length.dic": header() + member(packed=b"abc", name_length=-3),
    "EInvalidHeader-negative-packed-size.dic": header() + member(name=b"6.dic", packed=b"abc", packed_size=-28)
    + member(packed=b"abc"),
    "EInvalidHeaderArchiveType-single.dic": header(atype=0) + member(packed=b"abc"),
    "EUnrecognizedCompressionMethod-lzh.dic": header(method=b"lzh") + member(packed=b"abc"),
    "EBadChecksum-wrong-sum.dic": header() + member(packed=b"a\x94\x03", mode=1, fullsize=3, checksum=290),
    "EBadChecksum-unknown-method.dic": header() + member(packed=b"abc", mode=7, checksum=5),
    "EBadChecksum-lzh-without-data.dic": header() + member(packed=b"", mode=2, fullsize=100000, checksum=1),
    "EBadChecksum-lh5-runs-past-its-data.dic": lh5(constant_block(Bits(), 3, ord("a")).put(16, 1).put(5, 3)
                                                   .put(3, 1).put(3, 0).put(3, 1).put(2, 0), 1000000),
    "ELZHBadDecodeTable-count-above-table.dic": lh5(Bits().put(16, 1).put(5, 20), 10),
    "ELZHBadDecodeTable-length-above-16.dic": lh5(Bits().put(16, 1).put(5, 3).put(3, 7).put(10, 0x3FF).put(1, 0), 10),
    "ELZHBadDecodeTable-zero-run-past-end.dic": lh5(Bits().put(16, 1).put(5, 3).put(3, 1).put(3, 0).put(3, 1)
                                                    .put(2, 0).put(9, 510).put(1, 1).put(9, 500), 10),
    "ELZHBadDecodeTable-all-lengths-zero.dic": lh5(Bits().put(16, 1).put(5, 3).put(9, 0).put(2, 0), 10),
    "ELZHBadDecodeTable-incomplete-code.dic": lh5(Bits().put(16, 1).put(5, 1).put(3, 1), 10),
    "EExpandedTooLarge-constant-matches.dic": lh5(constant_block(constant_block(constant_block(
        constant_block(constant_block(Bits(), 0, 509), 0, 509), 0, 509), 0, 509), 0, 509), 0x7FFFFFFF),
    "EReadError-stored-data-cut-short.dic": header() + member(packed=b"abcdef")[:-3],
}


def locked(data):
    # The member header starts at 21; Locked is its last field (offset 21 + 21).
    return data[:42] + struct.pack("<i", 1) + data[46:]


FIXTURES["EInvalidKey-locked-lh5.dic"] = locked(lh5(constant_block(Bits(), 3, ord("a")), 3, 3 * ord("a")))

for name, data in FIXTURES.items():
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(data)

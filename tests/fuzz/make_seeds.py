#!/usr/bin/env python3
"""Writes the fuzz seed corpus: small valid level-like PNGs of several kinds
and broken ones. Deterministic; run from this folder: python3 make_seeds.py"""
import struct
import zlib
from pathlib import Path

OUT = Path(__file__).parent / "corpus"


def chunk(kind, data, crc=None):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", crc if crc is not None else zlib.crc32(body))


def png(width, height, colour_type, depth, rows, interlace=0, extra=b"", plte=None, trns=None, gama=False):
    out = b"\x89PNG\r\n\x1a\n"
    out += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, depth, colour_type, 0, 0, interlace))
    if gama:
        out += chunk(b"sRGB", b"\x00") + chunk(b"gAMA", struct.pack(">I", 45455))
    if plte:
        out += chunk(b"PLTE", plte)
    if trns:
        out += chunk(b"tRNS", trns)
    out += chunk(b"IDAT", zlib.compress(b"".join(b"\x00" + r for r in rows), 9))
    out += chunk(b"IEND", b"") + extra
    return out


def level_rows(width=650, height=450):
    """A floor, a start marker, a crown, a gun and a pink switch block."""
    rows = []
    for y in range(height):
        row = bytearray(width * 4)
        for x in range(width):
            px = (0, 0, 0, 0)
            if y >= 400:
                px = (0x20, 0x20, 0x20, 0xFF)
            elif 300 <= y <= 301 and 40 <= x <= 51:
                px = (0xF5, 0x37, 0xCD, 0xF0)  # start
            elif 340 <= y <= 399 and 600 <= x <= 620:
                px = (0xF5, 0xCD, 0x37, 0xF0)  # crown
            elif 380 <= y <= 381 and 500 <= x <= 501:
                px = (0x2D, 0x2D, 0x2D, 0xE6)  # gun
            elif 350 <= y <= 399 and 300 <= x <= 320:
                px = (0xFF, 0x33, 0xCC, 0xFF)  # pink blocks
            row[x * 4:x * 4 + 4] = bytes(px)
        rows.append(bytes(row))
    return rows


def main():
    OUT.mkdir(exist_ok=True)
    level = png(650, 450, 6, 8, level_rows(), gama=True)
    seeds = {
        "level.png": level,
        "level_trailing_bytes.png": png(650, 450, 6, 8, level_rows(), extra=b"\x00" * 300),
        "grey.png": png(4, 3, 0, 8, [bytes([0x66] * 4)] * 3),
        "grey_alpha.png": png(3, 2, 4, 8, [bytes([0x66, 0x80] * 3)] * 2),
        "palette.png": png(3, 1, 3, 8, [bytes([0, 1, 2])], plte=bytes([0x2D, 0x2D, 0x2D, 0xFE, 0xFE, 0xFE, 0, 0, 0]),
                           trns=bytes([0xE6, 0x29, 0])),
        "rgba16.png": png(2, 2, 6, 16, [bytes([0xE6, 0xE6, 0x2D, 0x2D, 0x2D, 0x2D, 0xE6, 0xE6] * 2)] * 2),
        "interlaced.png": png(8, 8, 6, 8, [bytes([0xFF, 0x33, 0xCC, 0xFF] * 8)] * 8, interlace=1),
        "truncated.png": level[:200],
        "bad_crc.png": level[:33] + chunk(b"IDAT", b"\x00\x01", crc=1) + chunk(b"IEND", b""),
        "huge_claim.png": b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 100000, 100000, 8, 6, 0, 0, 0))
        + chunk(b"IDAT", zlib.compress(b"\x00" * 64)) + chunk(b"IEND", b""),
        "empty.png": b"",
        "not_png.txt": b"this is not a picture\n",
    }
    for name, data in seeds.items():
        (OUT / name).write_bytes(data)


if __name__ == "__main__":
    main()

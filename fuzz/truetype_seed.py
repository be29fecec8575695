#!/usr/bin/env python3
"""Writes the seed of the TrueType reader's fuzz target: a font of our own,
as small as the reader takes, made here from nothing. Glyph 0 is empty,
glyph 1 a square (a simple glyph of one contour), glyph 2 a composite of
glyph 1 moved; "0" maps to 1, "1" and "H" to 2 (format 4), and OS/2 gives
the cap height. Usage: truetype_seed.py OUT.ttf"""
import struct
import sys


def simple_square():
    # One contour of four on-curve points, coordinates as words.
    header = struct.pack('>hhhhh', 1, 0, 0, 500, 700)
    ends = struct.pack('>H', 3)
    instructions = struct.pack('>H', 0)
    flags = bytes([0x01] * 4)
    xs = struct.pack('>hhhh', 0, 500, 0, -500)
    ys = struct.pack('>hhhh', 0, 0, 700, 0)
    return header + ends + instructions + flags + xs + ys


def composite_of_square():
    header = struct.pack('>hhhhh', -1, 100, 0, 600, 700)
    # ARG_1_AND_2_ARE_WORDS | ARGS_ARE_XY_VALUES, glyph 1, moved by (100, 0)
    return header + struct.pack('>HHhh', 0x0003, 1, 100, 0)


def padded(data):
    return data + b'\0' * (-len(data) % 4)


def cmap_format4():
    segments = [(0x30, 0x31, 1 - 0x30), (0x48, 0x48, 2 - 0x48), (0xFFFF, 0xFFFF, 1)]
    count = len(segments)
    search = 2
    while search * 2 <= count * 2:
        search *= 2
    selector = search.bit_length() - 2
    body = struct.pack('>HHHH', count * 2, search, selector, count * 2 - search)
    body += b''.join(struct.pack('>H', end) for _, end, _ in segments) + b'\0\0'
    body += b''.join(struct.pack('>H', start) for start, _, _ in segments)
    body += b''.join(struct.pack('>H', delta & 0xFFFF) for _, _, delta in segments)
    body += b''.join(struct.pack('>H', 0) for _ in segments)
    table = struct.pack('>HHH', 4, 6 + len(body), 0) + body
    return struct.pack('>HH', 0, 1) + struct.pack('>HHI', 3, 1, 12) + table


def name_table():
    text = 'TarczaSeed'.encode('utf-16-be')
    return struct.pack('>HHH', 0, 1, 6 + 12) + struct.pack('>HHHHHH', 3, 1, 0x409, 6, len(text), 0) + text


def main(out):
    glyphs = [b'', simple_square(), composite_of_square()]
    glyf, offsets = b'', []
    for g in glyphs:
        offsets.append(len(glyf))
        glyf += padded(g)
    offsets.append(len(glyf))
    loca = b''.join(struct.pack('>I', o) for o in offsets)
    head = struct.pack('>IIIIHHqqhhhhHHhhh', 0x00010000, 0x00010000, 0, 0x5F0F3CF5, 0, 1000, 0, 0,
                       0, 0, 600, 700, 0, 8, 2, 1, 0)
    hhea = struct.pack('>IhhhHhhhhhhhhhhhH', 0x00010000, 800, -200, 0, 600, 0, 0, 600, 1, 0, 0,
                       0, 0, 0, 0, 0, len(glyphs))
    # Version 1.0, as TrueType outlines have it: the composite's one component.
    maxp = struct.pack('>IHHHHHHHHHHHHHH', 0x00010000, len(glyphs), 4, 1, 4, 1, 2, 0, 0, 0, 0, 0, 0, 1, 1)
    hmtx = b''.join(struct.pack('>Hh', 600, 0) for _ in glyphs)
    os2 = struct.pack('>H', 2) + b'\0' * 86 + struct.pack('>hHHH', 700, 0, 0x20, 0)
    tables = sorted({b'OS/2': os2, b'cmap': cmap_format4(), b'glyf': glyf, b'head': head, b'hhea': hhea,
                     b'hmtx': hmtx, b'loca': loca, b'maxp': maxp, b'name': name_table()}.items())
    count = len(tables)
    font = bytearray(struct.pack('>IHHHH', 0x00010000, count, 128, 3, count * 16 - 128))
    offset = 12 + 16 * count
    directory, data = b'', b''
    for tag, table in tables:
        directory += struct.pack('>4sIII', tag, 0, offset + len(data), len(table))
        data += padded(table)
    font += directory + data
    with open(out, 'wb') as f:
        f.write(font)


if __name__ == '__main__':
    main(sys.argv[1])

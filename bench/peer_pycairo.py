#!/usr/bin/python3
"""The peer a user would otherwise write: the same target drawn with pycairo
and written as PNG. Usage: peer_pycairo.py SIDE SPACING OUT.png"""
import math
import sys

import cairo

side, spacing, out = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
step, scoring, filled = 10, 100, 3
surface = cairo.ImageSurface(cairo.FORMAT_RGB24, side, side)
cr = cairo.Context(surface)
cr.set_source_rgb(1, 1, 1)
cr.paint()
cr.select_font_face("DejaVu Sans")
cx = cy = side // 2


def text_at(x, y, text, size):
    cr.set_font_size(size)
    ascent = cr.font_extents()[0]
    cr.move_to(x, y + ascent)
    cr.show_text(text)


cr.set_source_rgb(0, 0, 0)
cr.set_font_size(side // 25)
text_at(cx - cr.text_extents("TARCZA STRZELECKA").x_advance / 2, 15, "TARCZA STRZELECKA", side // 25)
credit = 'Tarcza strzelecka wygenerowana przez "Brovik - rysownik tarcz"'
cr.set_font_size(side // 40)
w = cr.text_extents(credit).x_advance
h = sum(cr.font_extents()[0:2])
text_at(side - w, side - h, credit, side // 40)
n = round(scoring / step)
for i in range(n, 0, -1):
    fill, line, pen = ((0, 0, 0), (1, 1, 1), 5) if i <= filled else ((1, 1, 1), (0, 0, 0), 3)
    cr.arc(cx, cy, i * spacing, 0, 2 * math.pi)
    cr.set_source_rgb(*fill)
    cr.fill_preserve()
    cr.set_source_rgb(*line)
    cr.set_line_width(pen)
    cr.stroke()
    label = str(scoring - (i - 1) * step)
    if label == "100":
        continue
    cr.set_font_size(spacing // 2)
    tw = cr.text_extents(label).x_advance / 2
    th = sum(cr.font_extents()[0:2]) / 2
    wr = (i - 0.5) * spacing
    for x, y in ((cx - wr - tw, cy - th), (cx + wr - tw, cy - th), (cx - tw, cy + wr - th), (cx - tw, cy - wr - th)):
        cr.set_source_rgb(*fill)
        cr.rectangle(x, y, 2 * tw, 2 * th)
        cr.fill()
        cr.set_source_rgb(*line if i <= filled else (0, 0, 0))
        text_at(x, y, label, spacing // 2)
surface.write_to_png(out)

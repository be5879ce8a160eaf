"""Hestrowe: a plum hall with a dado, a library in dark blue with shelves, an attic of pale boards under the roof."""
import math
from common import *

F = 'hestrowe/'


def backgrounds():
    props = rect(0, 150, 800, 8, '#3a1a2a', stroke=None)
    for x in range(40, 800, 80):
        props += poly([(x, 60), (x + 12, 80), (x, 100), (x - 12, 80)], '#e8c8d8', stroke=None, extra=' fill-opacity="0.12"')
    props += ell(400, 360, 200, 26, '#6a3a4a', stroke='#3a1a2a', sw=2, extra=' fill-opacity="0.8"')
    room(F + 'hall', ('#8a5a7a', '#5a3450'), ('#8a6a4a', '#4a3420'), wains=('#4a2a3a', 90), glow=(400, 40), props=props)
    shelves = ''
    cols = ('#8a3a3a', '#3a7a5a', '#b08a3a', '#6a3a7a', '#c8a870')
    ds = ['' for _ in cols]
    for y in (80, 170):
        for k, x in enumerate(range(0, 800, 20)):
            if 240 < x < 560:
                continue
            top = y + (k * 5) % 14
            ds[k % 5] += f'M{x} {top}h16v{70 - (k * 5) % 14}h-16Z'
    shelves = ''.join(path(d, fill=c, stroke=None, extra=' fill-opacity="0.7"') for d, c in zip(ds, cols))
    shelves += path('M0 150H240 M560 150H800 M0 240H240 M560 240H800', stroke='#1a2030', sw=8)
    room(F + 'library', ('#3a4a70', '#1e2840'), ('#6a4a30', '#3a2818'), glow=(400, 120), props=shelves)
    props = path('M0 0 L200 0 L0 140 Z M800 0 L600 0 L800 140 Z', fill='#5a4a34', stroke=None)
    props += path('M0 140 L200 0 M800 140 L600 0', stroke='#3a2a18', sw=10)
    for x in range(60, 800, 90):
        props += path(f'M{x} 290 V0', stroke='#8a7454', sw=2, extra=' stroke-opacity="0.4"')
    props += ell(400, 30, 46, 22, '#1a2240', stroke='#3a2a18', sw=5)
    props += poly(star_pts(390, 26, 5), '#f4e070', stroke=None) + poly(star_pts(414, 34, 3), '#f4e070', stroke=None)
    room(F + 'attic', ('#c8b088', '#8a7450'), ('#9a8460', '#6a5434'), glow=(400, 30), props=props)


def closeups():
    closeup(F + 'hall-wall', ('#8a5a7a', '#5a3450'), wains=('#4a2a3a', 80))
    closeup(F + 'hall-floor', ('#8a5a7a', '#5a3450'), surface=('#8a6a4a', '#4a3420'))
    closeup(F + 'library-wall', ('#3a4a70', '#1e2840'), glow=(400, 80))
    closeup(F + 'library-floor', ('#3a4a70', '#1e2840'), surface=('#6a4a30', '#3a2818'), glow=(400, 80))
    boards = ''.join(path(f'M{x} 400 V0', stroke='#8a7454', sw=2, extra=' stroke-opacity="0.4"') for x in range(50, 800, 100))
    closeup(F + 'attic-wall', ('#c8b088', '#8a7450'), props=boards)
    closeup(F + 'attic-floor', ('#c8b088', '#8a7450'), surface=('#9a8460', '#6a5434'), props=boards)


def painting(name, sky, body, w=140, h=100):
    b = shadow(w / 2 + 2, h - 2, w / 2 - 6, 4) + rect(3, 3, w - 6, h - 8, '#b08830', rx=3, sw=2.5)
    b += rect(11, 11, w - 22, h - 24, sky, stroke=INK, sw=1.5) + body
    return write(F + name, w, h, b, keep=True)


def paintings():
    moon = path('M44 26 A20 20 0 1 0 58 60 A15 15 0 1 1 44 26 Z', fill='#e8e8f0', sw=1.5)
    stars = ''.join(poly(star_pts(76 + k * 10, 40 + (k % 2) * 12, 5), '#f4e070', stroke=None) for k in range(5))
    painting('moon-painting', '#1a2240', moon + stars)
    sun = ell(44, 44, 16, 16, '#f0b030', sw=1.5)
    stars = ''.join(poly(star_pts(82 + k * 14, 44, 6), '#f4e070', stroke='#8a6a10', sw=1) for k in range(3))
    painting('sun-painting', '#80b8e8', sun + stars)
    b = rect(0, 0, 500, 270, '#b08830', rx=6, sw=3) + rect(10, 10, 480, 250, 'none', rx=4, stroke='#f0d070', sw=2)
    write(F + 'canvas-night', 500, 270, b + rect(20, 20, 460, 230, '#1a2240', stroke=INK, sw=2))
    write(F + 'canvas-day', 500, 270, b + rect(20, 20, 460, 230, '#80b8e8', stroke=INK, sw=2) +
          path('M20 210 C120 190 260 220 480 200 V250 H20 Z', fill='#6a9a5a', stroke=None))


def wall_tile():
    b = shadow(32, 34, 28, 28, 0.2) + rect(3, 3, 56, 56, '#d03a3a', rx=4, sw=2.5)
    b += rect(10, 10, 42, 42, 'none', rx=3, stroke='#f4c0b0', sw=2) + ell(31, 31, 8, 8, '#f4c0b0', stroke=None)
    return write(F + 'red-tile', 62, 62, b, keep=True)


def plain(name, body, w, h):
    return write('set-b/' + name, w, h, body, keep=True)


def tintables():
    """Light grey things, tinted by their colour: a tile, a book, a vase, a box, a paint stripe."""
    defs = lg('g', [(0, '#ffffff'), (1, '#b8b8b8')])
    write('set-b/tile-grey', 200, 200, rect(4, 4, 192, 192, 'url(#g)', rx=10, sw=4) +
          rect(18, 18, 164, 164, 'none', rx=6, stroke='#ffffff', sw=3, extra=' stroke-opacity="0.8"'), defs, keep=True)
    write('set-b/book-grey', 160, 200, rect(20, 6, 130, 188, 'url(#g)', rx=6, sw=4) + rect(20, 6, 22, 188, '#a0a0a0', rx=4, sw=3) +
          rect(62, 30, 70, 24, 'none', rx=2, stroke='#888888', sw=2), defs, keep=True)
    write('set-b/vase-grey', 140, 200, path('M50 6 H90 V24 C90 34 130 60 128 120 C126 164 108 188 94 194 H46 C32 188 14 164 12 120 '
                                             'C10 60 50 34 50 24 Z', fill='url(#g)', sw=4), defs, keep=True)
    write('set-b/box-grey', 200, 170, rect(10, 40, 180, 124, 'url(#g)', rx=6, sw=4) + rect(4, 20, 192, 34, '#e8e8e8', rx=6, sw=4),
          defs, keep=True)
    write('set-b/swatch', 120, 150, path('M10 14 C40 4 80 20 110 10 L112 136 C80 146 40 130 8 140 Z', fill='url(#g)', sw=3), defs)


def colour_strip():
    b = shadow(62, 46, 56, 4) + rect(4, 4, 116, 40, '#f4ecd8', rx=3, sw=2)
    for k, c in enumerate(('#d03a3a', '#3f9f4f', '#3f6fd0', '#e8c830')):
        b += rect(12 + k * 26, 12, 22, 24, c, rx=2, sw=1.5)
    return write(F + 'colour-strip', 124, 50, b, keep=True)


def boards():
    for name, gem in (('diamond-board', True), ('piece-board', False)):
        b = shadow(60, 94, 54, 5) + rect(6, 6, 108, 82, '#6a4a2e', rx=6, sw=2.5)
        for k in range(6):
            cx, cy = 30 + (k % 3) * 30, 32 + (k // 3) * 30
            if gem:
                b += poly([(cx, cy - 10), (cx + 10, cy), (cx, cy + 10), (cx - 10, cy)], '#2a1a0a', stroke='#c8e8f0', sw=1.5)
            else:
                b += rect(cx - 9, cy - 9, 18, 18, '#2a1a0a', rx=2, stroke='#e0c060', sw=1.5)
        write(F + name, 120, 94, b, keep=True)


def green_book():
    b = shadow(40, 96, 34, 4) + rect(10, 20, 60, 74, '#3f8f4f', rx=3, sw=2.5) + rect(10, 20, 12, 74, '#2a6a3a', rx=2, sw=2)
    b += rect(32, 36, 30, 12, 'none', rx=1, stroke='#e0c060', sw=1.5)
    return write(F + 'green-book', 80, 100, b, keep=True)


def blue_vase():
    b = shadow(35, 126, 26, 4) + path('M25 6 H45 V16 C45 22 64 36 63 70 C62 98 52 118 44 122 H26 C18 118 8 98 7 70 C6 36 25 22 25 16 Z',
                                      fill='#3f6fd0', sw=2.5)
    b += hl('M18 50 C14 70 14 90 20 110', 0.5, 3)
    return write(F + 'blue-vase', 70, 130, b, keep=True)


def yellow_box():
    b = shadow(50, 76, 44, 4) + rect(8, 26, 84, 48, '#e8c830', rx=3, sw=2.5) + rect(4, 16, 92, 16, '#f0d850', rx=3, sw=2.5)
    return write(F + 'yellow-box', 100, 80, b, keep=True)


def chest(name, broken):
    defs = lg('w', [(0, '#8a5a2c'), (1, '#5a3416')])
    b = shadow(150, 232, 140, 6)
    if not broken:
        b += rect(20, 80, 260, 140, 'url(#w)', rx=5) + rect(14, 50, 272, 40, '#7a4a22', rx=5, sw=3)
        for x in (40, 100, 200, 260):
            b += ell(x, 70, 4, 4, '#b0b4ba', sw=1.5) + ell(x, 100, 4, 4, '#b0b4ba', sw=1.5)
        b += path('M20 150 H280', stroke='#4a2a10', sw=3)
    else:
        b += poly([(20, 120), (70, 90), (120, 116), (170, 84), (230, 112), (280, 92), (280, 220), (20, 220)], 'url(#w)')
        b += poly([(40, 130), (72, 108), (120, 130), (170, 104), (228, 126), (262, 112), (262, 200), (40, 200)], '#1e120a', stroke=None)
        b += poly([(0, 60), (110, 40), (116, 64), (10, 86)], '#7a4a22') + poly([(170, 30), (296, 52), (290, 80), (160, 56)], '#7a4a22')
    write(F + name, 300, 240, b, defs)
    return name


def nailed_hotspot():
    b = shadow(70, 96, 64, 4) + rect(8, 36, 124, 58, '#7a4a22', rx=4, sw=2.5) + rect(4, 22, 132, 20, '#8a5a2c', rx=4, sw=2.5)
    for x in (20, 50, 90, 120):
        b += ell(x, 32, 2.5, 2.5, '#c8ccd2', stroke=None)
    b += path('M10 30 L130 34', stroke='#5a5e64', sw=3)
    return write(F + 'nailed-chest', 140, 100, b, keep=True)


def cage():
    b = shadow(45, 126, 36, 4) + ell(45, 18, 6, 6, 'none', stroke='#8a7030', sw=2.5)
    b += path('M10 120 V50 C10 20 80 20 80 50 V120 Z', fill='#000000', stroke=None, extra=' fill-opacity="0.15"')
    d = ''.join(f'M{x} 120 V{50 - 14 * math.sin(math.pi * (x - 10) / 70):.0f}' for x in range(10, 81, 10))
    b += path(d, stroke='#c8a850', sw=2) + path('M10 50 C10 20 80 20 80 50', stroke='#c8a850', sw=3)
    b += rect(4, 116, 82, 10, '#8a7030', rx=3, sw=2) + path('M20 90 H70', stroke='#8a6a3a', sw=3)
    return write(F + 'cage', 90, 130, b, keep=True)


def star_chart():
    b = shadow(52, 76, 46, 4) + rect(4, 4, 96, 70, '#f4ecd8', rx=2, sw=2)
    b += path('M22 22 A10 10 0 1 0 30 40 A7 7 0 1 1 22 22 Z', fill='#a8a8c0', stroke=None)
    b += ell(74, 32, 10, 10, '#f0b030', stroke=None)
    b += path('M14 56 H44 M60 56 H90', stroke='#8a7a60', sw=2)
    return write(F + 'star-chart', 104, 78, b, keep=True)


def jar_shelf():
    b = rect(4, 70, 152, 10, '#6b4f2e', sw=2.5) + path('M20 80 V92 L34 80 M140 80 V92 L126 80', fill='#5a3a20', sw=2)
    for x in (16, 62, 108):
        b += rect(x, 26, 36, 44, '#c8d8c0', rx=6, sw=2) + rect(x + 4, 20, 28, 8, '#a08050', rx=2, sw=1.5)
    return write(F + 'jar-shelf', 160, 96, b, keep=True)


def tile():
    defs = lg('w', [(0, '#8a5a7a'), (1, '#5a3450')]) + lg('f', [(0, '#8a6a4a'), (1, '#4a3420')])
    b = rect(0, 0, 160, 120, 'url(#w)', stroke=None) + rect(0, 88, 160, 32, 'url(#f)', stroke=None) + rect(0, 60, 160, 28, '#4a2a3a', stroke=None)
    for k, c in enumerate(('#9fe0f0', '#f0a0c8', '#b0f0a0', '#f0e090', '#c0a8f0', '#f4f4f4')):
        cx = 22 + k * 23
        b += poly([(cx, 94), (cx + 8, 102), (cx, 112), (cx - 8, 102)], c, sw=1)
    b += rect(20, 16, 44, 32, '#b08830', rx=2, sw=1.5) + rect(24, 20, 36, 24, '#1a2240', stroke=None)
    b += path('M34 24 A6 6 0 1 0 38 38 A4 4 0 1 1 34 24 Z', fill='#e8e8f0', stroke=None)
    b += rect(100, 24, 36, 64, '#7a4a22', sw=1.5) + poly(star_pts(118, 40, 8), '#1a1008', stroke='#e0c060', sw=1)
    b += poly(star_pts(140, 16, 10), '#f0c040', sw=1)
    return write(F + 'tile', 160, 120, b, defs)


def build():
    backgrounds(); closeups(); paintings(); wall_tile(); tintables(); colour_strip(); boards(); green_book(); blue_vase()
    yellow_box(); chest('chest-nailed', False); chest('chest-broken', True); nailed_hotspot(); cage(); star_chart(); jar_shelf()
    tile()


if __name__ == '__main__':
    build()
    report()

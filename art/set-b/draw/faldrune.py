"""Faldrune: a slate-blue hall, a burgundy study full of books, a dusty attic under the roof."""
import math
from common import *

F = 'faldrune/'


def backgrounds():
    props = bricks(0, 200, 100, 50, '#2a3444', 1.5)
    props += rect(0, 200, 800, 6, '#3a4454', stroke=None)
    room(F + 'hall', ('#7a8aa0', '#4a5870'), ('#5a5e66', '#2e3238'), wains=('#3a4656', 84), glow=(400, 30), props=props,
         boards=False)
    props = ''
    for x in range(0, 800, 32):
        props += rect(x, 0, 16, 220, '#000000', stroke=None, extra=' fill-opacity="0.06"')
    props += rect(0, 60, 800, 5, '#2a1410', stroke=None)
    room(F + 'study', ('#8a3a38', '#5a2020'), ('#6a4428', '#3a2414'), wains=('#3a2418', 70), glow=(420, 180), props=props)
    props = path('M0 0 L180 0 L0 120 Z M800 0 L620 0 L800 120 Z', fill='#3a2a1a', stroke=None)
    props += path('M0 120 L180 0 M800 120 L620 0', stroke='#2a1a0a', sw=10)
    props += rect(340, 10, 120, 44, '#9cc0d8', stroke='#3a2a1a', sw=5)
    props += path('M0 60 H800', stroke='#4a3620', sw=6, extra=' stroke-opacity="0.6"')
    room(F + 'attic', ('#9a7e5a', '#6a5236'), ('#7a6040', '#4a3a24'), glow=(400, 30), props=props)


def closeups():
    closeup(F + 'hall-wall', ('#7a8aa0', '#4a5870'), props=bricks(0, 400, 140, 70, '#2a3444', 2))
    closeup(F + 'hall-floor', ('#7a8aa0', '#4a5870'), surface=('#6a6e76', '#3a3e44'), props=bricks(0, 320, 140, 70, '#2a3444', 2))
    stripes = ''.join(rect(x, 0, 20, 400, '#000000', stroke=None, extra=' fill-opacity="0.07"') for x in range(0, 800, 40))
    closeup(F + 'study-wall', ('#8a3a38', '#5a2020'), props=stripes, glow=(600, 80))
    closeup(F + 'study-floor', ('#8a3a38', '#5a2020'), surface=('#7a5030', '#4a2e18'), props=stripes, glow=(600, 80))
    beams = path('M0 80 H800', stroke='#4a3620', sw=10, extra=' stroke-opacity="0.5"')
    closeup(F + 'attic-wall', ('#9a7e5a', '#6a5236'), props=beams)
    closeup(F + 'attic-floor', ('#9a7e5a', '#6a5236'), surface=('#8a6e48', '#5a4428'), props=beams)


def holes_board(name, n, cols):
    b = shadow(60, 94, 54, 5) + rect(6, 6, 108, 82, '#6a4a2e', rx=6, sw=2.5)
    b += rect(12, 12, 96, 70, 'none', rx=4, stroke='#b08a5a', sw=1.5)
    rows = (n + cols - 1) // cols
    for k in range(n):
        cx = 60 + ((k % cols) - (cols - 1) / 2) * 30
        cy = 47 + ((k // cols) - (rows - 1) / 2) * 28
        b += poly([(cx, cy - 11), (cx + 10, cy), (cx, cy + 11), (cx - 10, cy)], '#2a1a0a', stroke='#9ad0d8', sw=1.5)
    return write(F + name, 120, 94, b, keep=True)


def frame_note():
    b = shadow(47, 74, 42, 4) + rect(4, 4, 86, 66, '#8a6a30', rx=2, sw=2.5) + rect(12, 12, 70, 50, '#f4ecd8', stroke=INK, sw=1.5)
    b += path('M22 28 H72 M22 38 H64 M22 48 H68', stroke='#8a7a60', sw=2)
    return write(F + 'framed-note', 94, 74, b, keep=True)


def cabinet(name, open_):
    defs = lg('w', [(0, '#7a5a3a'), (1, '#4a321e')])
    b = shadow(130, 236, 120, 5) + rect(10, 6, 240, 226, 'url(#w)', rx=4)
    if not open_:
        b += rect(24, 22, 104, 196, '#6a4a2e', rx=3, sw=2) + rect(132, 22, 104, 196, '#6a4a2e', rx=3, sw=2)
        b += ell(130, 180, 9, 9, '#d8b050', sw=2)
    else:
        b += rect(24, 22, 212, 196, '#1e140a', rx=2, sw=2) + rect(30, 150, 200, 8, '#5a3e24', stroke=None)
        b += poly([(24, 22), (0, 30), (0, 226), (24, 218)], '#6a4a2e', sw=2)
        b += poly([(236, 22), (260, 30), (260, 226), (236, 218)], '#6a4a2e', sw=2)
    b += rect(4, 0, 252, 12, '#8a6a44', rx=2, sw=2.5)
    return write(F + name, 260, 240, b, defs)


def drawers(name, open_):
    defs = lg('w', [(0, '#8a5a34'), (1, '#5a361a')])
    b = shadow(140, 196, 130, 5) + rect(20, 10, 240, 180, 'url(#w)', rx=3)
    for k, y in enumerate((20, 80, 136)):
        if k == 0 and open_:
            b += rect(30, y, 220, 50, '#140c04', sw=2)
            b += poly([(14, 6), (266, 6), (276, 92), (4, 92)], '#3a2410', sw=2.5)
            b += poly([(28, 12), (252, 12), (258, 70), (22, 70)], '#24160a', stroke=None)
            b += rect(4, 70, 272, 24, '#7a4a26', rx=2, sw=2) + rect(120, 76, 40, 10, '#d8b050', rx=4, sw=1.5)
        elif not (k == 1 and open_):
            b += rect(30, y, 220, 50, '#7a4a26', rx=3, sw=2) + rect(120, y + 20, 40, 10, '#d8b050', rx=4, sw=1.5)
        else:
            b += rect(30, y + 14, 220, 36, '#7a4a26', rx=3, sw=2)
    return write(F + name, 280, 200, b, defs)


def floorboard(name, open_):
    defs = lg('p', [(0, '#9a7a50'), (1, '#6a5034')])
    b = rect(0, 0, 360, 160, 'url(#p)', stroke=INK, sw=2)
    for y in (70, 115):
        b += path(f'M0 {y} H360', sw=2)
    if not open_:
        b += rect(20, 20, 320, 50, '#a8885a', rx=2, sw=2.5) + ell(40, 45, 3, 3, '#3a3a3a', stroke=None)
        b += ell(320, 45, 3, 3, '#3a3a3a', stroke=None)
    else:
        b += rect(20, 20, 320, 130, '#140c04', sw=2.5)
        b += poly([(20, 20), (340, 20), (330, -0), (30, -0)], '#a8885a', sw=2.5)
    return write(F + name, 360, 160, b, defs)


def floorboard_hotspot():
    b = rect(2, 4, 196, 26, '#a8885a', rx=2, sw=2.5) + path('M40 4 V30 M150 4 V30', stroke='#6a5034', sw=1.5)
    b += ell(14, 17, 2.5, 2.5, '#3a3a3a', stroke=None) + ell(186, 17, 2.5, 2.5, '#3a3a3a', stroke=None)
    b += path('M60 12 C80 8 110 16 130 12', stroke='#7a5a38', sw=1.5)
    return write(F + 'loose-board', 200, 34, b, keep=True)


def hall_bench():
    b = shadow(75, 76, 70, 4) + rect(6, 26, 138, 14, '#7a5230', rx=3, sw=2.5) + hl('M10 29 H140')
    b += rect(6, 2, 138, 12, '#6a4428', rx=3, sw=2) + path('M14 14 V26 M136 14 V26', stroke='#6a4428', sw=5)
    b += path('M16 40 L12 74 M134 40 L138 74 M16 60 H134', stroke='#5a3a20', sw=6)
    return write(F + 'hall-bench', 150, 80, b, keep=True)


def sideboard():
    defs = lg('w', [(0, '#7a5030'), (1, '#4a2e18')])
    b = shadow(80, 86, 74, 4) + rect(4, 10, 152, 14, '#8a6038', rx=2, sw=2.5) + rect(10, 24, 140, 50, 'url(#w)', sw=2.5)
    b += rect(16, 30, 60, 38, 'none', rx=2, sw=2) + rect(84, 30, 60, 38, 'none', rx=2, sw=2)
    b += ell(70, 49, 3, 3, '#d8b050', sw=1) + ell(90, 49, 3, 3, '#d8b050', sw=1)
    b += path('M16 74 V86 M144 74 V86', stroke='#3a2410', sw=5)
    return write(F + 'sideboard', 160, 90, b, defs, keep=True)


def coat_stand():
    b = shadow(35, 226, 28, 4)
    b += path('M35 20 V214 M35 200 L12 224 M35 200 L58 224', stroke='#5a3a1c', sw=7)
    b += path('M35 34 L14 22 M35 34 L56 22 M35 50 L16 44 M35 50 L54 44', stroke='#5a3a1c', sw=5)
    b += ell(35, 16, 8, 8, '#6a4424', sw=2)
    b += path('M54 44 C70 60 70 110 60 130 L44 130 C40 100 44 60 54 44 Z', fill='#4a5a7a', sw=2)
    return write('set-b/coat-stand', 70, 230, b, keep=True)


def study_desk():
    defs = lg('w', [(0, '#7a4a28'), (1, '#4a2a14')])
    b = shadow(85, 106, 80, 4) + rect(4, 30, 162, 14, 'url(#w)', rx=2, sw=2.5) + hl('M8 33 H162')
    b += rect(12, 44, 50, 56, '#5a3418', sw=2) + rect(18, 52, 38, 18, '#6a4020', rx=2, sw=1.5) + rect(18, 76, 38, 18, '#6a4020', rx=2, sw=1.5)
    b += path('M152 44 V102', stroke='#5a3418', sw=8)
    b += rect(110, 16, 30, 14, '#2a4a6a', rx=2, sw=1.5) + path('M80 30 L92 10', stroke='#f4ecd8', sw=3)
    return write('set-b/desk', 170, 110, b, defs, keep=True)


def bookcase():
    defs = lg('w', [(0, '#6a4428'), (1, '#3a2414')])
    b = shadow(75, 156, 70, 4) + rect(6, 4, 138, 150, 'url(#w)', rx=3)
    cols = ('#8a3a3a', '#3a5a8a', '#4a7a3a', '#b08a3a', '#6a3a7a', '#3a6a6a')
    for r, y in enumerate((12, 60, 108)):
        x = 14
        k = r
        while x < 130:
            w = 10 + (k * 7) % 8
            h = 34 + (k * 5) % 10
            b += rect(x, y + 42 - h, w, h, cols[k % 6], rx=1, sw=1.2)
            x += w + 2
            k += 1
        b += rect(10, y + 42, 130, 6, '#4a2e18', stroke=None)
    return write('set-b/bookcase', 150, 160, b, defs, keep=True)


def window():
    defs = lg('sky', [(0, '#7aa8d0'), (1, '#d8e8f0')])
    b = rect(6, 6, 108, 114, 'url(#sky)', stroke='#3a2414', sw=7)
    b += path('M60 6 V120 M6 62 H114', stroke='#3a2414', sw=5)
    b += ell(90, 30, 10, 10, '#fff4c0', stroke=None, extra=' fill-opacity="0.8"')
    b += rect(0, 120, 120, 10, '#e8dcc8', rx=2, sw=2)
    return write('set-b/window', 120, 130, b, defs, keep=True)


def hatch():
    b = poly([(10, 8), (110, 8), (120, 30), (0, 30)], '#1a1008', sw=2.5)
    b += poly([(10, 8), (110, 8), (100, -14), (20, -14)], '#8a6a40', sw=2) if False else ''
    b += path('M34 30 L24 166 M86 30 L96 166', stroke='#7a5a34', sw=6)
    for y in range(50, 166, 26):
        f = (y - 30) / 136
        b += path(f'M{34 - 10 * f:.0f} {y} H{86 + 10 * f:.0f}', stroke='#7a5a34', sw=5)
    b += rect(0, 0, 120, 10, '#6a4a2a', sw=2)
    return write(F + 'hatch', 120, 170, b, keep=True)


def beam():
    b = rect(0, 14, 320, 30, '#6a4a2a', sw=2.5) + path('M10 24 C80 20 200 30 310 24', stroke='#4a3018', sw=1.5)
    b += path('M20 44 L60 60 M300 44 L260 60', stroke='#5a3c20', sw=8)
    b += path('M120 44 C126 50 124 56 130 60', stroke='#d8d0c0', sw=1, extra=' stroke-opacity="0.6"')
    return write(F + 'beam', 320, 60, b, keep=True)


def carving():
    b = shadow(50, 80, 46, 4) + rect(4, 6, 92, 70, '#8a6a40', rx=6, sw=2.5)
    b += rect(12, 14, 76, 54, 'none', rx=4, stroke='#5a4024', sw=2)
    b += path('M24 30 C34 20 44 40 54 30 C64 20 70 40 78 30 M24 52 H76', stroke='#4a3018', sw=2.5)
    return write(F + 'carving', 100, 80, b, keep=True)


def colour_wheel():
    defs = lg('w', [(0, '#b08050'), (1, '#6a4624')])
    b = shadow(152, 156, 144, 144, 0.3) + ell(150, 150, 144, 144, 'url(#w)', sw=4)
    b += ell(150, 150, 126, 126, 'none', stroke='#d8b080', sw=2) + ell(150, 150, 30, 30, '#3a2410', sw=3)
    for k in range(8):
        a = math.radians(k * 45 - 90)
        b += path(f'M{150 + 30 * math.cos(a):.1f} {150 + 30 * math.sin(a):.1f} L{150 + 78 * math.cos(a):.1f} {150 + 78 * math.sin(a):.1f}',
                  stroke='#5a3a1a', sw=4)
    return write(F + 'colour-wheel', 300, 300, b, defs)


def tile():
    defs = lg('w', [(0, '#7a8aa0'), (1, '#4a5870')]) + lg('f', [(0, '#5a5e66'), (1, '#2e3238')])
    b = rect(0, 0, 160, 120, 'url(#w)', stroke=None) + rect(0, 88, 160, 32, 'url(#f)', stroke=None)
    b += rect(60, 30, 40, 58, '#7a4a22', sw=1.5) + poly(star_pts(80, 46, 8), '#1a1008', stroke='#e0c060', sw=1)
    for k, c in enumerate(('#d8384a', '#f08a30', '#e8c830', '#3f9f4f', '#3f6fd0', '#8a3fb0')):
        b += ell(18 + k * 8, 104, 5, 5, c, sw=1)
    b += rect(112, 44, 36, 44, '#6a4a2e', rx=2, sw=1.5) + rect(12, 34, 36, 28, '#6a4a2e', rx=3, sw=1.5)
    b += poly(star_pts(132, 20, 10), '#f0c040', sw=1)
    return write(F + 'tile', 160, 120, b, defs)


def build():
    backgrounds(); closeups()
    holes_board('piece-board', 6, 3); holes_board('star-board', 4, 2); frame_note()
    cabinet('cabinet-shut', False); cabinet('cabinet-open', True); drawers('drawers-shut', False); drawers('drawers-open', True)
    floorboard('floor-shut', False); floorboard('floor-open', True); floorboard_hotspot()
    hall_bench(); sideboard(); coat_stand(); study_desk(); bookcase(); window(); hatch(); beam(); carving(); colour_wheel(); tile()


if __name__ == '__main__':
    build()
    report()

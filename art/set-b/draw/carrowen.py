"""Carrowen: a woodworker's workshop (warm timber), a gallery (blue-grey stone, red velvet), the alcove (dim, plum)."""
from common import *

F = 'carrowen/'
SAW = ''


def backgrounds():
    props = ''
    for x in range(0, 800, 70):
        props += path(f'M{x} 0 V285', stroke='#5a3818', sw=2, extra=' stroke-opacity="0.45"')
    props += path('M430 0 V34', stroke='#202020', sw=2) + path('M404 56 L430 32 L456 56 Z', fill='#5a4a2a', sw=2)
    props += ell(430, 58, 16, 5, '#fff0b0', stroke=None)
    props += ell(300, 372, 110, 12, '#e8d0a0', stroke=None, extra=' fill-opacity="0.35"')
    props += path('M600 300 L660 300 L640 330 Z', fill='#d8c090', stroke=None, extra=' fill-opacity="0.4"')
    room(F + 'workshop', ('#b07a44', '#7a4e26'), ('#9a7a50', '#6a5030'), glow=(430, 80), props=props)
    props = bricks(20, 280, 80, 44, '#3a4450', 1.5)
    props += rect(0, 0, 800, 16, '#6a2a2a', stroke=None)
    for x in range(0, 800, 40):
        props += path(f'M{x} 16 Q{x + 20} 30 {x + 40} 16', fill='#8a3030', stroke=None)
    room(F + 'gallery', ('#8a96a4', '#56606c'), ('#4a3a3a', '#2a2020'), glow=(330, 60), props=props, boards=False)
    props = rect(60, 60, 680, 230, '#000000', stroke=None, extra=' fill-opacity="0.15"')
    props += path('M0 0 C40 100 30 200 60 290 L0 290 Z', fill='#8a2a30', sw=2)
    props += path('M800 0 C760 100 770 200 740 290 L800 290 Z', fill='#8a2a30', sw=2)
    room(F + 'alcove', ('#6a4a5a', '#3a2634'), ('#4a3a30', '#2a2018'), glow=(420, 120), props=props)


def closeups():
    planks = ''.join(path(f'M{x} 0 V320', stroke='#5a3818', sw=2, extra=' stroke-opacity="0.45"') for x in range(0, 800, 80))
    closeup(F + 'workshop-wall', ('#b07a44', '#7a4e26'), props=planks)
    closeup(F + 'workshop-floor', ('#b07a44', '#7a4e26'), surface=('#9a7a50', '#6a5030'), props=planks)
    stones = bricks(0, 400, 120, 60, '#3a4450', 2)
    closeup(F + 'gallery-wall', ('#8a96a4', '#56606c'), props=stones)
    closeup(F + 'gallery-floor', ('#8a96a4', '#56606c'), surface=('#5a4444', '#2a2020'), props=stones)
    closeup(F + 'alcove-wall', ('#6a4a5a', '#3a2634'), glow=(400, 100))
    closeup(F + 'alcove-floor', ('#6a4a5a', '#3a2634'), surface=('#5a4a3a', '#2a2018'), glow=(400, 100))


def board(name, slots):
    b = shadow(80, 118, 72, 5)
    b += rect(6, 6, 148, 106, '#7a5a3a', rx=6, sw=2.5) + rect(12, 12, 136, 94, 'none', rx=4, stroke='#b08a5a', sw=1.5)
    b += slots
    return write(F + name, 160, 120, b, keep=True)


def boards():
    s = ''
    for k in range(5):
        x = 22 + k * 25
        s += rect(x, 44, 18, 30, '#3a2814', rx=3, stroke='#c8a060', sw=1.5)
    board('wood-board', s)
    s = ''
    for k in range(9):
        cx = 40 + (k % 3) * 40
        cy = 30 + (k // 3) * 30
        s += poly([(cx, cy - 11), (cx + 10, cy), (cx, cy + 11), (cx - 10, cy)], '#3a2814', stroke='#e0c060', sw=1.5)
    board('piece-board', s)


def scratches():
    b = path('M6 10 L108 4 L114 76 L10 82 Z', fill='#a8b0b8', sw=2, extra=' fill-opacity="0.7"')
    for x, y in ((20, 20), (34, 22), (48, 18), (62, 24), (78, 20), (26, 50), (44, 48), (66, 52), (86, 46)):
        b += path(f'M{x} {y} L{x + 6} {y + 20}', stroke='#3a3a40', sw=2.5)
    return write('set-b/scratches', 120, 86, b, keep=True)


def wall_tile():
    b = shadow(30, 32, 28, 28, 0.2) + rect(2, 2, 56, 56, '#e8ecf0', rx=3, sw=2.5)
    b += rect(8, 8, 44, 44, 'none', rx=2, stroke='#3a6aa0', sw=3)
    b += path('M30 12 L48 30 L30 48 L12 30 Z', fill='#5a8ac0', stroke='#2a4a80', sw=2)
    b += ell(30, 30, 6, 6, '#f0d070', stroke=None)
    return write(F + 'wall-tile', 60, 60, b, keep=True)


def tile_large():
    """A close-up of a wall tile: a clear middle for its digit."""
    b = rect(4, 4, 292, 292, '#e8ecf0', rx=8, sw=4) + rect(20, 20, 260, 260, 'none', rx=6, stroke='#3a6aa0', sw=6)
    for cx, cy in ((40, 40), (260, 40), (40, 260), (260, 260)):
        b += path(f'M{cx} {cy - 14} L{cx + 14} {cy} L{cx} {cy + 14} L{cx - 14} {cy} Z', fill='#5a8ac0', stroke='#2a4a80', sw=2)
    b += ell(150, 150, 80, 80, '#f8f8f4', stroke='#8aaad0', sw=3)
    return write(F + 'tile-large', 300, 300, b)


def plaster():
    """The scratched wall, close: pale plaster where the digits are cut."""
    b = path('M10 14 L590 6 L594 290 L6 296 Z', fill='#b8bec4', sw=3)
    b += path('M40 40 L80 60 M500 250 L560 230 M520 40 L540 80 M60 240 L90 270', stroke='#7a8088', sw=2)
    return write('set-b/plaster', 600, 300, b)


def curtain():
    defs = lg('c', [(0, '#b03a40'), (0.5, '#7a1a24'), (1, '#a0323a')], x2=1, y2=0)
    b = rect(0, 4, 100, 10, '#c8a040', rx=4, sw=2)
    b += path('M4 14 C10 80 0 150 8 214 H96 C100 150 90 80 96 14 Z', fill='url(#c)', sw=2.5)
    for x in (26, 50, 74):
        b += path(f'M{x} 16 C{x - 4} 80 {x + 4} 150 {x} 212', stroke='#5a1018', sw=2, extra=' stroke-opacity="0.7"')
    b += path('M8 130 C30 120 70 120 94 130', stroke='#e0c060', sw=4)
    return write(F + 'curtain', 100, 220, b, defs, keep=True)


def box_states():
    defs = lg('w', [(0, '#b0804a'), (1, '#6a4420')])
    body = shadow(150, 232, 140, 6)
    shut = body + rect(20, 60, 260, 160, 'url(#w)', rx=6) + rect(10, 40, 280, 40, '#9a6a3a', rx=6, sw=2.5)
    shut += path('M20 130 H280 M150 40 V220', stroke='#5a3a1a', sw=3) + rect(130, 64, 40, 30, '#c8a040', rx=4, sw=2)
    write(F + 'box-shut', 300, 240, shut, defs)
    broke = body + poly([(20, 100), (60, 70), (110, 96), (150, 60), (200, 90), (240, 70), (280, 100), (280, 220), (20, 220)], 'url(#w)')
    broke += poly([(40, 110), (70, 86), (110, 110), (150, 80), (200, 104), (240, 86), (262, 110), (262, 200), (40, 200)], '#2a1a0a', stroke=None)
    broke += poly([(0, 40), (80, 20), (100, 46), (20, 60)], '#9a6a3a') + poly([(210, 24), (296, 40), (280, 62), (200, 50)], '#9a6a3a')
    broke += path('M30 230 L44 214 M250 232 L262 216 M150 236 L160 222', stroke='#8a5a2e', sw=5)
    write(F + 'box-broken', 300, 240, broke, defs)


def shard():
    """One of the nine pieces of the star: a gold point."""
    defs = lg('g', [(0, '#fff0a0'), (1, '#c89020')], x2=1, y2=1)
    b = poly([(50, 6), (80, 86), (50, 72), (20, 86)], '#000000', stroke=None, extra=' fill-opacity="0.25" transform="translate(3 4)"')
    b += poly([(50, 6), (80, 86), (50, 72), (20, 86)], 'url(#g)', sw=3)
    b += path('M50 14 L50 68', stroke='#fff8d0', sw=2.5, extra=' stroke-opacity="0.7"')
    return write(F + 'shard', 100, 100, b, defs, keep=True)


def tile():
    defs = lg('w', [(0, '#b07a44'), (1, '#7a4e26')]) + lg('f', [(0, '#9a7a50'), (1, '#6a5030')])
    b = rect(0, 0, 160, 120, 'url(#w)', stroke=None) + rect(0, 86, 160, 34, 'url(#f)', stroke=None)
    for x in range(0, 160, 20):
        b += path(f'M{x} 0 V86', stroke='#5a3818', sw=1, extra=' stroke-opacity="0.5"')
    b += rect(30, 66, 100, 8, '#c8985c', sw=1.5) + path('M38 74 L34 104 M122 74 L126 104', stroke='#6a4a28', sw=4)
    b += rect(40, 54, 30, 12, '#8a5a2e', rx=3, sw=1) + ell(70, 60, 4, 6, '#e0b880', sw=1)
    b += poly(star_pts(120, 32, 16), '#f0c040', sw=1.5)
    b += rect(10, 20, 36, 26, '#7a5a3a', rx=3, sw=1.5)
    return write(F + 'tile', 160, 120, b, defs)


def build():
    backgrounds(); closeups(); boards(); scratches(); wall_tile(); tile_large(); plaster(); curtain(); box_states(); shard()
    tile()


if __name__ == '__main__':
    build()
    report()

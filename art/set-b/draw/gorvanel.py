"""Gorvanel: a chess player's house. A green library on a chequered floor, a teal games room, a vaulted cellar."""
from common import *

F = 'gorvanel/'


def checks(y0, y1, n, a, b, width=800):
    """A chequered floor in perspective: rows that widen towards the viewer."""
    out = rect(0, y0, width, y1 - y0, a, stroke=None)
    rows = 5
    d = ''
    for r in range(rows):
        t0 = (r / rows) ** 1.3
        t1 = ((r + 1) / rows) ** 1.3
        ya, yb = y0 + (y1 - y0) * t0, y0 + (y1 - y0) * t1
        for k in range(-2, n + 2):
            if (k + r) % 2:
                continue
            def x(k, t):
                return width / 2 + (k - n / 2) * (width / n) * (0.7 + 0.6 * t)
            d += (f'M{x(k, t0):.0f} {ya:.0f}L{x(k + 1, t0):.0f} {ya:.0f}L{x(k + 1, t1):.0f} {yb:.0f}'
                  f'L{x(k, t1):.0f} {yb:.0f}Z')
    out += path(d, fill=b, stroke=None)
    return out


def book_rows(ys, h, a):
    """Shelves of books as one path per colour."""
    cols = ('#8a3a3a', '#3a5a8a', '#b08a3a', '#6a3a7a', '#3a6a6a')
    ds = ['' for _ in cols]
    for y in ys:
        for k, x in enumerate(range(0, 800, 22)):
            top = y + (k * 7) % 16
            ds[k % 5] += f'M{x} {top}h18v{h - (k * 7) % 16}h-18Z'
    return ''.join(path(d, fill=c, stroke=None, extra=f' fill-opacity="{a}"') for d, c in zip(ds, cols))


def backgrounds():
    props = book_rows((70, 160), 60, 0.8) + path('M0 132H800 M0 222H800', stroke='#3a2414', sw=8)
    props += rect(0, 64, 800, 6, '#3a2414', stroke=None)
    props += checks(290, 400, 10, '#e8e0cc', '#2a2420')
    room(F + 'library', ('#3a6a4a', '#1e3a28'), ('#e8e0cc', '#2a2420'), glow=(300, 60), props=props, boards=False)
    props = checks(290, 400, 12, '#c8b89a', '#5a3a2a') + rect(0, 60, 800, 5, '#2a1a10', stroke=None)
    room(F + 'games-room', ('#3a7a7a', '#1e4444'), ('#c8b89a', '#5a3a2a'), wains=('#2a3a3a', 60), glow=(560, 200),
         props=props, boards=False)
    props = bricks(0, 290, 90, 36, '#2a2620', 1.5)
    props += path('M0 40 Q400 -30 800 40', stroke='#2a2620', sw=8, extra=' stroke-opacity="0.6"')
    props += path('M400 0 V30', stroke='#202020', sw=2) + rect(390, 30, 20, 26, '#d8a040', rx=3, sw=2)
    room(F + 'cellar', ('#7a7062', '#4a4238'), ('#5a5248', '#2e2a24'), glow=(400, 50), props=props, boards=False)


def closeups():
    books = book_rows((20, 160), 110, 0.55)
    closeup(F + 'library-wall', ('#3a6a4a', '#1e3a28'), props=books)
    closeup(F + 'library-desk', ('#3a6a4a', '#1e3a28'), surface=('#7a5030', '#4a2e18'), props=books)
    closeup(F + 'games-wall', ('#3a7a7a', '#1e4444'), wains=('#2a3a3a', 80), glow=(560, 60))
    closeup(F + 'games-floor', ('#3a7a7a', '#1e4444'), surface=('#8a6a50', '#5a3a2a'), glow=(560, 60))
    closeup(F + 'cellar-wall', ('#7a7062', '#4a4238'), props=bricks(0, 400, 130, 52, '#2a2620', 2))
    closeup(F + 'cellar-floor', ('#7a7062', '#4a4238'), surface=('#5a5248', '#2e2a24'), props=bricks(0, 320, 130, 52, '#2a2620', 2))


def sketch():
    b = shadow(52, 80, 46, 4) + rect(4, 4, 96, 72, '#5a3a20', rx=2, sw=2.5) + rect(12, 12, 80, 56, '#f4ecd8', stroke=INK, sw=1.5)
    b += path('M40 60 H64 L62 52 L58 50 L57 32 L62 28 L62 18 L56 18 L56 22 L54 22 L54 18 L50 18 L50 22 L48 22 L48 18 L42 18 L42 28 '
              'L47 32 L46 50 L42 52 Z', fill='none', stroke='#3a3028', sw=1.8)
    for x in range(16, 90, 12):
        b += path(f'M{x} 62 H{x + 6}', stroke='#8a7a60', sw=1.5)
    return write(F + 'sketch', 104, 80, b, keep=True)


def umbrella_stand():
    defs = lg('p', [(0, '#3a5a6a'), (1, '#1a2a34')], x2=1, y2=0)
    b = shadow(35, 126, 28, 4)
    b += path('M20 60 L14 6 M34 60 L38 10 M50 60 L58 16', stroke='#5a3a20', sw=4)
    b += path('M14 6 C8 6 8 14 14 14', stroke='#5a3a20', sw=3)
    b += rect(10, 56, 50, 68, 'url(#p)', rx=6) + rect(6, 52, 58, 10, '#4a6a7a', rx=4, sw=2)
    return write('set-b/umbrella-stand', 70, 130, b, defs, keep=True)


def toy_chest():
    b = shadow(70, 96, 64, 4) + rect(8, 30, 124, 64, '#c85a3a', rx=4, sw=2.5) + rect(4, 18, 132, 18, '#d87a4a', rx=5, sw=2.5)
    b += ell(40, 62, 12, 12, '#f0d060', sw=2) + poly(star_pts(100, 62, 13), '#4a8ad0', sw=2)
    return write(F + 'toy-chest', 140, 100, b, keep=True)


def cue_rack():
    b = rect(10, 6, 80, 14, '#6a4020', rx=3, sw=2) + rect(10, 130, 80, 14, '#6a4020', rx=3, sw=2)
    for x, c in ((26, '#e8d8b0'), (42, '#d8c090'), (58, '#e8d8b0'), (74, '#c8b080')):
        b += path(f'M{x} 12 V136', stroke=INK, sw=6) + path(f'M{x} 12 V136', stroke=c, sw=3.5)
        b += path(f'M{x} 100 V136', stroke='#3a2414', sw=4)
    return write(F + 'cue-rack', 100, 150, b, keep=True)


def coat_hook():
    b = rect(4, 8, 92, 16, '#6a4020', rx=3, sw=2.5)
    for x in (22, 50, 78):
        b += path(f'M{x} 24 V36 C{x} 44 {x + 8} 44 {x + 8} 36', stroke='#8a8e94', sw=3)
    b += path('M78 24 V30 C40 40 20 50 24 58 C40 60 50 50 64 56', fill='#7a4a3a', sw=2, extra=' fill-opacity="0"')
    return write(F + 'coat-hook', 100, 60, b, keep=True)


def rug():
    b = rect(6, 6, 188, 58, '#8a2f3a', rx=4, sw=2.5) + rect(16, 14, 168, 42, 'none', rx=3, stroke='#e0b060', sw=2)
    b += path('M100 20 L120 35 L100 50 L80 35 Z', fill='#e0b060', stroke=None)
    for x in range(10, 192, 8):
        b += path(f'M{x} 64 V70 M{x} 0 V6', stroke='#e0b060', sw=1.5)
    return write(F + 'rug', 200, 70, b, keep=True)


def fireplace():
    defs = rg('fire', [(0, '#fff0a0', 1), (0.5, '#f09030', 1), (1, '#a02810', 1)], cy=0.8)
    b = rect(6, 20, 188, 20, '#8a8278', rx=3, sw=2.5) + rect(20, 40, 160, 130, '#9a9288', sw=2.5)
    b += path('M20 80 H180 M20 120 H180 M60 40 V80 M140 40 V80 M40 120 V170 M160 120 V170', stroke='#6a6258', sw=1.5)
    b += path('M58 170 V100 Q100 70 142 100 V170 Z', fill='#1a1008', sw=2.5)
    b += path('M72 170 C70 144 86 136 90 118 C98 136 106 128 110 112 C118 136 132 146 128 170 Z', fill='#f09030', stroke=None)
    b += path('M84 170 C84 154 94 150 100 136 C106 150 116 156 114 170 Z', fill='#fff0a0', stroke=None)
    return write(F + 'fireplace', 200, 170, b, defs, keep=True)


def chess_table(name, w=160, h=110):
    b = shadow(80, 106, 74, 4) + path('M20 40 L140 40 L156 62 L4 62 Z', fill='#e8e0cc', sw=2.5)
    d = ''
    for r in range(4):
        for c in range(8):
            if (r + c) % 2:
                continue
            t0, t1 = r / 4, (r + 1) / 4
            def x(c, t):
                return 20 - 16 * t + c * (120 + 32 * t) / 8
            y0, y1 = 40 + 22 * t0, 40 + 22 * t1
            d += f'M{x(c, t0):.1f} {y0:.1f}L{x(c + 1, t0):.1f} {y0:.1f}L{x(c + 1, t1):.1f} {y1:.1f}L{x(c, t1):.1f} {y1:.1f}Z'
    b += path(d, fill='#2a2420', stroke=None)
    b += rect(4, 62, 152, 10, '#6a4020', sw=2) + path('M20 72 V106 M140 72 V106', stroke='#5a3418', sw=7)
    b += path('M60 38 H72 L70 30 L68 20 L72 16 V10 H60 V16 L64 20 L62 30 Z', fill='#f4f0e6', sw=1.5)
    return write(F + name, 160, 110, b, keep=True)


def chessboard_large():
    b = rect(0, 0, 400, 260, '#6a4020', rx=8, sw=3)
    d = ''
    for r in range(6):
        for c in range(9):
            if (r + c) % 2 == 0:
                d += f'M{20 + c * 40} {20 + r * 37}h40v37h-40Z'
    b += rect(20, 20, 360, 222, '#e8e0cc', stroke=None) + path(d, fill='#3a3028', stroke=None)
    b += rect(20, 20, 360, 222, 'none', sw=2)
    return write(F + 'chessboard', 400, 260, b)


def fern():
    b = shadow(35, 136, 26, 4) + path('M14 100 H56 L50 136 H20 Z', fill='#a0522d', sw=2.5) + rect(10, 94, 50, 10, '#b8683a', rx=3, sw=2)
    for a, c in ((-50, 80), (-20, 90), (10, 92), (40, 84), (-80, 60), (70, 64)):
        import math
        r = math.radians(a - 90)
        x2, y2 = 35 + c * math.cos(r), 96 + c * math.sin(r)
        b += path(f'M35 96 Q{35 + c * 0.5 * math.cos(r) - 8:.0f} {96 + c * 0.5 * math.sin(r):.0f} {x2:.0f} {y2:.0f}',
                  stroke='#3f7a3a', sw=6)
    return write(F + 'fern', 70, 140, b, keep=True)


def barrel():
    defs = lg('w', [(0, '#6a4424'), (0.5, '#9a6a3a'), (1, '#6a4424')], x2=1, y2=0)
    b = shadow(50, 126, 44, 5)
    b += path('M14 10 C4 50 4 80 14 120 H86 C96 80 96 50 86 10 Z', fill='url(#w)', sw=2.5)
    for y in (24, 106):
        b += path(f'M10 {y} H90', stroke='#4a4e54', sw=6)
    b += ell(50, 10, 36, 7, '#8a5a30', sw=2)
    return write(F + 'barrel', 100, 130, b, defs, keep=True)


def wine_rack():
    b = rect(4, 4, 132, 112, '#4a2a3a', rx=3, sw=2.5)
    for r in range(3):
        for c in range(4):
            cx, cy = 22 + c * 32, 24 + r * 34
            b += ell(cx, cy, 12, 12, '#1a0a10', stroke='#6a4a5a', sw=1.5)
            if (r * 4 + c) % 3 != 1:
                b += ell(cx, cy, 8, 8, '#3a5a3a', stroke=None)
    return write(F + 'wine-rack', 140, 120, b, keep=True)


def wall_board(name, slot_fn, n):
    b = shadow(56, 90, 50, 4) + rect(4, 4, 104, 80, '#7a5a3a', rx=5, sw=2.5) + rect(10, 10, 92, 68, 'none', rx=3, stroke='#b08a5a', sw=1.5)
    for k in range(n):
        b += slot_fn(k, n)
    return write(F + name, 112, 88, b, keep=True)


def stone_block(name, cracked):
    defs = lg('s', [(0, '#a09a90'), (1, '#6a645a')])
    b = shadow(150, 214, 140, 6) + poly([(20, 60), (60, 20), (280, 20), (280, 200), (20, 200)], 'url(#s)', sw=3)
    b += path('M20 60 H240 L280 20 M240 60 V200', sw=2.5)
    if cracked:
        b += path('M120 60 L140 100 L110 140 L150 200 M140 100 L200 120 L230 90', stroke='#2a2620', sw=4)
        b += poly([(110, 140), (150, 200), (90, 200)], '#1a1610', sw=2)
    return write(F + name, 300, 220, b, defs)


def iron_chest(name, open_):
    defs = lg('m', [(0, '#6a7078'), (1, '#3a3e44')])
    b = shadow(150, 214, 140, 6) + rect(20, 90, 260, 120, 'url(#m)', rx=6)
    for x in (60, 240):
        b += rect(x - 8, 90, 16, 120, '#2a2e34', stroke=INK, sw=1.5)
    if not open_:
        b += path('M20 90 C20 30 280 30 280 90 Z', fill='#5a6068', sw=3)
        b += rect(130, 80, 40, 40, '#c8a040', rx=5, sw=2) + ell(150, 96, 4, 4, INK, stroke=None) + rect(148, 98, 4, 12, INK, stroke=None)
    else:
        b += rect(30, 96, 240, 30, '#140c04', stroke=None)
        b += path('M20 90 C20 20 280 20 280 90 L280 30 C280 -10 20 -10 20 30 Z', fill='#5a6068', sw=3)
    return write(F + name, 300, 220, b, defs)


def tied_box(name, cut):
    defs = lg('w', [(0, '#b0804a'), (1, '#6a4420')])
    b = shadow(150, 214, 140, 6) + rect(30, 60, 240, 150, 'url(#w)', rx=6) + rect(20, 40, 260, 36, '#9a6a3a', rx=6, sw=2.5)
    if not cut:
        b += path('M150 40 V210 M20 120 H280', stroke='#d8c090', sw=8) + path('M150 40 V210 M20 120 H280', stroke='#8a7040', sw=2)
        b += path('M150 40 C120 10 110 40 150 40 C180 10 190 40 150 40', stroke='#d8c090', sw=6)
    else:
        b += rect(40, 76, 220, 40, '#1e140a', stroke=None)
        b += path('M150 120 C140 150 120 180 110 210 M20 120 C60 130 90 126 110 140', stroke='#d8c090', sw=6)
        b += path('M160 120 C190 130 230 120 280 124', stroke='#d8c090', sw=6)
    return write(F + name, 300, 220, b, defs)


def tile():
    b = checks(70, 120, 8, '#e8e0cc', '#2a2420', width=160)
    b += rect(0, 0, 160, 70, '#3a6a4a', stroke=None)
    b += path('M0 30H160 M0 55H160', stroke='#3a2414', sw=3, extra=' stroke-opacity="0.6"')
    b += path('M64 100 H96 L92 90 L86 86 L85 60 L92 54 V40 H84 V46 H80 V40 H72 V46 H68 V40 H68 V54 L75 60 L74 86 L68 90 Z',
              fill='#f4f0e6', sw=2)
    b += poly(star_pts(130, 26, 14), '#f0c040', sw=1.5)
    return write(F + 'tile', 160, 120, b)


def build():
    backgrounds(); closeups(); sketch(); umbrella_stand(); toy_chest(); cue_rack(); coat_hook(); rug(); fireplace()
    chess_table('chess-table'); chessboard_large(); fern(); barrel(); wine_rack()
    wall_board('ball-board', lambda k, n: ell(32 + k * 24, 44, 9, 9, '#2a1a0a', stroke='#d8b080', sw=1.5), 3)
    wall_board('leaf-board', lambda k, n: path(f'M{22 + k * 22} 56 C{18 + k * 22} 40 {26 + k * 22} 30 {38 + k * 22} 28 '
                                                 f'C{38 + k * 22} 44 {32 + k * 22} 56 {22 + k * 22} 56 Z', fill='#2a1a0a',
                                                 stroke='#8ad080', sw=1.5), 4)
    wall_board('rod-rack', lambda k, n: path(f'M{26 + k * 20} 20 V68', stroke='#2a1a0a', sw=6) +
               ell(26 + k * 20, 20, 4, 4, '#d8b080', stroke=None), 4)
    stone_block('block-whole', False); stone_block('block-cracked', True)
    iron_chest('iron-shut', False); iron_chest('iron-open', True); tied_box('box-tied', False); tied_box('box-cut', True)
    tile()


if __name__ == '__main__':
    build()
    report()

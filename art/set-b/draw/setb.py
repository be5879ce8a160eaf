"""set-b: things shared between Brassovel, Carrowen, Faldrune, Gorvanel and Hestrowe."""
from common import *

S = 'set-b/'


def wood_defs(id, c):
    return lg(id, [(0, light(c, 0.15)), (1, dark(c, 0.25))])


# ---- papers on a wall or a table (hotspots) ----
def note():
    b = path('M6 12 L64 8 L66 76 L8 78 Z', fill='#000000', stroke=None, extra=' fill-opacity="0.25"')
    b += path('M4 8 L62 5 L64 72 L5 74 Z', fill='#f6eed8', sw=2)
    for y in (24, 34, 44, 54):
        b += path(f'M14 {y} L54 {y - 1}', stroke='#8a7a60', sw=2)
    b += ell(34, 10, 5, 5, '#c03a30', sw=1.5)
    return write(S + 'note', 70, 80, b, keep=True)


def letter():
    b = shadow(52, 68, 46, 5)
    b += rect(6, 10, 88, 56, '#efe4c8', rx=3, sw=2)
    b += path('M6 12 L50 44 L94 12', fill='none', sw=2)
    b += rect(72, 16, 14, 16, '#c05a40', stroke=INK, sw=1.2)
    b += path('M18 52 L46 52 M18 58 L40 58', stroke='#8a7a60', sw=2)
    return write(S + 'letter', 100, 72, b, keep=True)


def card():
    b = shadow(42, 54, 38, 5)
    b += rect(6, 8, 72, 46, '#f4ecd8', rx=4, sw=2)
    b += rect(11, 13, 62, 36, 'none', rx=2, stroke='#b08a50', sw=1.5)
    b += path('M20 26 L62 26 M20 34 L52 34', stroke='#8a7a60', sw=2)
    return write(S + 'card', 84, 60, b, keep=True)


def postcard():
    b = shadow(52, 66, 46, 5)
    b += rect(6, 8, 88, 56, '#f4ecd8', rx=2, sw=2)
    b += rect(10, 12, 40, 48, '#7fb0c8', stroke=INK, sw=1.5)
    b += path('M10 46 L24 34 L34 42 L44 30 L50 36 L50 60 L10 60 Z', fill='#5a8a4a', stroke=None)
    b += ell(40, 22, 5, 5, '#f0d060', stroke=None)
    b += rect(74, 14, 14, 16, '#c05a40', stroke=INK, sw=1.2)
    b += path('M56 40 L88 40 M56 48 L84 48 M56 56 L80 56', stroke='#8a7a60', sw=1.5)
    return write(S + 'postcard', 100, 72, b, keep=True)


def ticket():
    b = shadow(46, 44, 40, 4)
    b += path('M6 8 H86 V18 A6 6 0 0 0 86 30 V40 H6 V30 A6 6 0 0 0 6 18 Z', fill='#e8c870', sw=2)
    b += path('M66 10 V38', stroke='#8a6a30', sw=1.5, extra=' stroke-dasharray="3 3"')
    b += path('M16 20 L56 20 M16 28 L48 28', stroke='#7a5a20', sw=2)
    return write(S + 'ticket', 92, 50, b, keep=True)


def scrap():
    b = path('M8 14 L30 6 L58 12 L70 30 L62 52 L34 60 L10 50 L4 30 Z', fill='#000000', stroke=None,
             extra=' fill-opacity="0.25" transform="translate(3 4)"')
    b += path('M8 14 L30 6 L58 12 L70 30 L62 52 L34 60 L10 50 L4 30 Z', fill='#f0e6cc', sw=2)
    b += path('M18 26 L52 24 M20 36 L46 36', stroke='#8a7a60', sw=2)
    return write(S + 'scrap', 76, 66, b, keep=True)


def calendar():
    b = shadow(44, 98, 38, 5)
    b += rect(6, 10, 76, 86, '#f6f0e0', rx=3, sw=2)
    b += rect(6, 10, 76, 20, '#b0402e', rx=3, sw=2)
    for x in (22, 66):
        b += rect(x - 2, 4, 4, 14, '#707070', rx=2, stroke=INK, sw=1)
    for r in range(4):
        for c in range(5):
            b += rect(14 + c * 13, 38 + r * 13, 9, 8, '#d8ccb0', stroke=None)
    return write(S + 'calendar', 88, 104, b, keep=True)


def chart():
    b = shadow(52, 66, 48, 5)
    b += rect(4, 6, 96, 58, '#5a3a20', rx=3, sw=2)
    b += rect(10, 12, 84, 46, '#f4ecd8', stroke=None)
    b += path('M16 48 L30 34 L44 40 L60 22 L76 30 L88 18', stroke='#3a6a9a', sw=2.5)
    for x, y in ((30, 34), (60, 22), (88, 18)):
        b += ell(x, y, 3, 3, '#c03a30', stroke=None)
    return write(S + 'chart', 104, 70, b, keep=True)


# ---- locks (hotspots): a small strongbox with its padlock ----
def lockbox(name, colour):
    defs = lg('m', [(0, light(colour, 0.35)), (1, dark(colour, 0.3))])
    b = shadow(50, 92, 44, 6)
    b += rect(8, 32, 84, 58, 'url(#m)', rx=6)
    b += rect(14, 38, 72, 46, 'none', rx=4, stroke=dark(colour, 0.45), sw=2)
    b += hl('M14 36 H86')
    b += path('M38 44 V26 A12 12 0 0 1 62 26 V44', stroke='#3a3a3a', sw=6)
    b += rect(34, 42, 32, 28, '#c8a040', rx=4)
    b += ell(50, 53, 4, 4, INK, stroke=None) + rect(48.5, 54, 3, 9, INK, stroke=None)
    return write(S + name, 100, 100, b, defs, keep=True)


# ---- doors ----
def door_defs():
    return (lg('leaf', [(0, '#6a3e1a'), (0.5, '#8c5a2c'), (1, '#5e3616')], x2=1, y2=0) +
            lg('dark', [(0, '#120a04'), (1, '#2a1a0a')]) +
            rg('day', [(0, '#fff6d0', 1), (1, '#e8c880', 1)], cy=0.3, r=0.8))


def door_body(slot):
    """A panelled door 220 x 270 in its frame; `slot` the shape to fill (drawn where the slot box is)."""
    b = rect(0, 0, 220, 270, '#3a2410', stroke=INK, sw=3)
    b += rect(14, 12, 192, 258, 'url(#leaf)', rx=3)
    b += rect(30, 26, 160, 94, 'none', rx=4, stroke='#2e1a08', sw=3)
    b += rect(30, 136, 160, 120, 'none', rx=4, stroke='#2e1a08', sw=3)
    b += rect(33, 29, 154, 88, 'none', rx=3, stroke='#b07a44', sw=1.5, extra=' stroke-opacity="0.6"')
    b += ell(182, 150, 7, 7, '#e0b84a', sw=1.5)
    b += slot
    return b


def doors(name, slot):
    write(S + name + '-closed', 220, 270, door_body(slot), door_defs())
    b = rect(0, 0, 220, 270, '#3a2410', stroke=INK, sw=3)
    b += rect(14, 12, 192, 258, 'url(#day)', stroke=None)
    b += path('M14 270 L110 150 L206 270 Z', fill='#c8b080', stroke=None, extra=' fill-opacity="0.6"')
    b += poly([(14, 12), (60, 30), (60, 252), (14, 270)], 'url(#leaf)')
    b += ell(52, 150, 4, 6, '#e0b84a', sw=1)
    write(S + name + '-open', 220, 270, b, door_defs())


def door_hotspot(name, slot_small):
    """The door seen from the room: 110 x 170, in its frame."""
    b = rect(0, 0, 110, 170, '#3a2410', stroke=INK, sw=3)
    b += rect(8, 8, 94, 162, 'url(#leaf)', rx=2)
    b += rect(18, 18, 74, 52, 'none', rx=3, stroke='#2e1a08', sw=2.5)
    b += rect(18, 84, 74, 72, 'none', rx=3, stroke='#2e1a08', sw=2.5)
    b += ell(90, 92, 4, 4, '#e0b84a', sw=1.2)
    b += slot_small
    return write(S + name, 110, 170, b, door_defs())


def star_slot(cx, cy, r):
    return poly(star_pts(cx, cy, r), '#1a1008', stroke='#e0c060', sw=2)


def piece_slot(cx, cy, s):
    return puzzle_path(cx, cy, s, '#1a1008', '#e0c060', 2)


def puzzle_path(cx, cy, s, fill, stroke, sw):
    h = s / 2
    k = s * 0.18
    d = (f'M{cx - h} {cy - h} H{cx - k} A{k} {k} 0 1 1 {cx + k} {cy - h} H{cx + h} V{cy - k} '
         f'A{k} {k} 0 1 1 {cx + h} {cy + k} V{cy + h} H{cx - h} Z')
    return path(d, fill=fill, stroke=stroke, sw=sw)


# ---- items ----
def item_star(name='star'):
    defs = lg('gold', [(0, '#fff2a0'), (1, '#d89a20')])
    b = poly(star_pts(52, 55, 44), '#000000', stroke=None, extra=' fill-opacity="0.25"')
    b += poly(star_pts(50, 52, 44), 'url(#gold)', sw=3)
    b += poly(star_pts(50, 52, 22), '#fff8d0', stroke=None, extra=' fill-opacity="0.5"')
    return write(S + name, 100, 100, b, defs, keep=True)


def item_puzzle(name, light_grey=False):
    fill = 'url(#p)'
    defs = lg('p', [(0, '#f4f4f4'), (1, '#a8a8a8')]) if light_grey else lg('p', [(0, '#e8c870'), (1, '#a87830')])
    b = puzzle_path(52, 58, 62, '#000000', None, 0).replace('fill="#000000"', 'fill="#000000" fill-opacity="0.25"')
    b += puzzle_path(50, 55, 62, fill, INK, 3)
    b += hl('M22 30 H38')
    return write(S + name, 100, 100, b, defs, keep=True)


def item_gem(name):
    """A cut stone, light grey: tinted per member."""
    b = poly([(22, 30), (78, 30), (94, 46), (50, 94), (6, 46)], '#000000', stroke=None,
             extra=' fill-opacity="0.25" transform="translate(2 4)"')
    b += poly([(22, 30), (78, 30), (94, 46), (50, 94), (6, 46)], '#e0e0e0', sw=3)
    b += poly([(22, 30), (36, 46), (6, 46)], '#f8f8f8', stroke=None)
    b += poly([(36, 46), (64, 46), (50, 94)], '#c8c8c8', stroke=None)
    b += poly([(64, 46), (94, 46), (50, 94)], '#a8a8a8', stroke=None)
    b += poly([(22, 30), (78, 30), (64, 46), (36, 46)], '#ffffff', stroke=None)
    b += poly([(22, 30), (78, 30), (94, 46), (50, 94), (6, 46)], 'none', sw=3)
    b += path('M6 46 H94 M36 46 L50 94 L64 46 M22 30 L36 46 M78 30 L64 46', stroke='#6a6a6a', sw=1.5)
    return write(S + name, 100, 100, b, keep=True)


def item_disc(name):
    """A round token, light grey: tinted per member (colours, balls)."""
    defs = rg('s', [(0, '#ffffff', 1), (0.6, '#d8d8d8', 1), (1, '#9a9a9a', 1)], cx=0.38, cy=0.35, r=0.7)
    b = shadow(52, 56, 40, 40, 0.25) + ell(50, 50, 40, 40, 'url(#s)', sw=3)
    b += path('M28 34 C34 24 44 20 54 20', stroke='#ffffff', sw=5, extra=' stroke-opacity="0.8"')
    return write(S + name, 100, 100, b, defs, keep=True)


def item_key(name='key'):
    defs = lg('b', [(0, '#f8e090'), (1, '#b08020')])
    b = shadow(52, 60, 44, 10, 0.2)
    b += path('M40 50 H88 V60 H80 V70 H72 V60 H64 V68 H56 V60 H40 Z', fill='url(#b)', sw=2.5)
    b += ell(28, 54, 20, 20, 'url(#b)', sw=3) + ell(28, 54, 8, 8, '#3a2a10', sw=2)
    return write(S + name, 100, 100, b, defs, keep=True)


def item_box(name='box'):
    defs = lg('w', [(0, '#b0804a'), (1, '#6a4420')])
    b = shadow(52, 88, 42, 7)
    b += poly([(10, 36), (50, 22), (90, 36), (50, 50)], '#c8966a', sw=2.5)
    b += poly([(10, 36), (50, 50), (50, 90), (10, 76)], 'url(#w)', sw=2.5)
    b += poly([(90, 36), (50, 50), (50, 90), (90, 76)], '#7a4e26', sw=2.5)
    b += path('M30 29 L70 43 L70 83', stroke='#e0c070', sw=4)
    return write(S + name, 100, 100, b, defs, keep=True)


def item_stone(name='stone'):
    defs = rg('s', [(0, '#c8c4bc', 1), (1, '#6a665e', 1)], cx=0.35, cy=0.3, r=0.8)
    b = shadow(52, 82, 38, 8)
    b += path('M14 60 C10 36 30 18 54 20 C78 22 92 40 88 62 C84 80 64 86 46 84 C26 82 16 74 14 60 Z', fill='url(#s)', sw=3)
    b += path('M34 40 L44 48 M58 34 L64 44 M40 66 L52 62', stroke='#5a564e', sw=2)
    return write(S + name, 100, 100, b, defs, keep=True)


def item_log(name):
    """A short log of wood, light: tinted nothing, marked by its number."""
    defs = lg('b', [(0, '#b07a44'), (1, '#6a4020')])
    b = shadow(50, 76, 44, 8)
    b += rect(14, 34, 70, 40, 'url(#b)', rx=6)
    b += path('M24 44 C40 40 56 48 74 42 M22 62 C42 58 58 66 76 60', stroke='#4a2a10', sw=1.5)
    b += ell(84, 54, 12, 20, '#e0b880', sw=2.5) + ell(84, 54, 6, 11, 'none', stroke='#a07040', sw=1.5)
    return write(S + name, 100, 100, b, defs, keep=True)


def item_paper(name):
    b = path('M22 12 L74 10 L80 88 L24 90 Z', fill='#000000', stroke=None, extra=' fill-opacity="0.25" transform="translate(3 3)"')
    b += path('M22 12 L74 10 L80 88 L24 90 Z', fill='#f6eed8', sw=2.5)
    b += path('M64 10 L74 10 L75 22 Z', fill='#d8c9a4', stroke=INK, sw=1.5)
    for y in (28, 40, 52, 64, 76):
        b += path(f'M32 {y} L68 {y - 1}', stroke='#a89a80', sw=2)
    return write(S + name, 100, 100, b, keep=True)


def item_medallion(name):
    defs = (rg('s', [(0, '#fff4c0', 1), (0.7, '#d8a840', 1), (1, '#8a6010', 1)], cx=0.4, cy=0.35, r=0.7))
    b = shadow(52, 56, 40, 40, 0.25) + ell(50, 50, 40, 40, 'url(#s)', sw=3)
    b += ell(50, 50, 30, 30, 'none', stroke='#8a6010', sw=2)
    for k in range(12):
        import math
        a = math.radians(k * 30)
        b += ell(50 + 35 * math.cos(a), 50 + 35 * math.sin(a), 1.8, 1.8, '#8a6010', stroke=None)
    return write(S + name, 100, 100, b, defs, keep=True)


def item_wheel(name='wheel'):
    import math
    defs = lg('w', [(0, '#b08050'), (1, '#6a4624')])
    b = shadow(52, 56, 42, 42, 0.25) + ell(50, 50, 42, 42, 'url(#w)', sw=3) + ell(50, 50, 10, 10, '#3a2410', sw=2)
    for k in range(8):
        a = math.radians(k * 45 - 90)
        b += ell(50 + 27 * math.cos(a), 50 + 27 * math.sin(a), 6, 6, '#2a1a0a', stroke='#d8b080', sw=1.5)
    return write(S + name, 100, 100, b, defs, keep=True)


def item_leaf(name='leaf'):
    b = path('M14 86 C10 50 34 16 88 12 C88 62 60 88 14 86 Z', fill='#000000', stroke=None,
             extra=' fill-opacity="0.25" transform="translate(3 3)"')
    b += path('M14 86 C10 50 34 16 88 12 C88 62 60 88 14 86 Z', fill='#d8d8d8', sw=3)
    b += path('M14 86 L70 32 M34 66 L32 46 M46 54 L64 56 M56 44 L56 28', stroke='#7a7a7a', sw=2)
    return write(S + name, 100, 100, b, keep=True)


def item_rod(name='rod'):
    defs = lg('r', [(0, '#e8d0a0'), (1, '#9a7040')], x2=1, y2=1)
    b = path('M20 88 L84 14', stroke='#000000', sw=13, extra=' stroke-opacity="0.25" transform="translate(3 3)"')
    b += path('M20 88 L84 14', stroke=INK, sw=13)
    b += path('M20 88 L84 14', stroke='url(#r)', sw=8)
    b += ell(84, 14, 7, 7, '#c8a040', sw=2) + ell(20, 88, 7, 7, '#c8a040', sw=2)
    return write(S + name, 100, 100, b, defs, keep=True)


def item_ball(name='ball'):
    return item_disc(name)


def item_hammer(name='hammer'):
    b = shadow(50, 88, 36, 6)
    b += rect(44, 36, 12, 56, '#a07040', rx=3)
    b += rect(18, 14, 64, 26, '#8a8e94', rx=4)
    b += rect(18, 14, 64, 8, '#c8ccd2', rx=3, stroke=None)
    return write(S + name, 100, 100, b, keep=True)


def item_knife(name='knife'):
    b = shadow(50, 80, 42, 6)
    b += path('M12 60 L64 40 L70 52 L18 66 Z', fill='#d8dce2', sw=2.5)
    b += hl('M18 60 L62 44', 0.8)
    b += rect(64, 40, 28, 14, '#6a3e1a', rx=4, extra=' transform="rotate(-20 78 47)"')
    return write(S + name, 100, 100, b, keep=True)


def item_axe(name='axe'):
    b = shadow(50, 86, 44, 6)
    b += path('M14 78 L80 22', stroke=INK, sw=11) + path('M14 78 L80 22', stroke='#b07a44', sw=7)
    b += path('M62 10 C80 8 94 22 92 42 L70 36 L62 28 Z', fill='#a8acb2', sw=2.5)
    b += hl('M70 14 C82 14 90 24 89 36', 0.7)
    return write(S + name, 100, 100, b, keep=True)


def item_rook(name='rook'):
    defs = lg('r', [(0, '#f4f0e6'), (1, '#b8b0a0')], x2=1, y2=0)
    b = shadow(50, 92, 32, 6)
    b += path('M26 90 L74 90 L70 78 L64 74 L60 40 L68 34 L68 14 L58 14 L58 22 L54 22 L54 14 L46 14 L46 22 '
              'L42 22 L42 14 L32 14 L32 34 L40 40 L36 74 L30 78 Z', fill='url(#r)', sw=3)
    b += path('M40 40 H60 M36 74 H64', stroke='#8a8070', sw=2)
    return write(S + name, 100, 100, b, defs, keep=True)


# ---- candles (light grey, tinted by their colour) ----
def candle():
    defs = (lg('wax', [(0, '#ffffff'), (0.5, '#e8e8e8'), (1, '#a0a0a0')], x2=1, y2=0) +
            rg('flame', [(0, '#fff8d0', 1), (0.6, '#f8c040', 1), (1, '#e07020', 1)], cy=0.6))
    b = rect(14, 40, 62, 150, 'url(#wax)', rx=6)
    b += path('M14 52 C24 60 30 48 40 58 C50 66 60 50 76 56', fill='none', stroke='#ffffff', sw=3,
              extra=' stroke-opacity="0.5"')
    b += path('M45 40 V28', stroke=INK, sw=2)
    return write(S + 'candle', 90, 200, b, defs)


def flame():
    defs = rg('flame', [(0, '#fff8d0', 1), (0.6, '#f8c040', 1), (1, '#e07020', 1)], cy=0.65)
    defs += rg('halo', [(0, '#fff0a0', 0.6), (1, '#fff0a0', 0)])
    b = ell(20, 24, 20, 22, 'url(#halo)', stroke=None)
    b += path('M20 4 C32 18 32 30 20 36 C8 30 8 18 20 4 Z', fill='url(#flame)', stroke='#c06010', sw=1.5)
    return write(S + 'flame', 40, 40, b, defs)


def lock_body():
    """A lock's plate, light grey: tinted in the lock's colour; stretched to its box."""
    defs = lg('p', [(0, '#ffffff'), (0.45, '#dedede'), (1, '#8e8e8e')])
    b = rect(6, 10, 490, 200, '#000000', rx=22, stroke=None, extra=' fill-opacity="0.3"')
    b += rect(3, 3, 490, 200, 'url(#p)', rx=22, stroke='#3a3a3a', sw=4)
    b += rect(14, 14, 468, 178, 'none', rx=14, stroke='#ffffff', sw=2, extra=' stroke-opacity="0.7"')
    b += rect(18, 18, 460, 170, 'none', rx=12, stroke='#5a5a5a', sw=1.5, extra=' stroke-opacity="0.5"')
    for x, y in ((30, 30), (466, 30), (30, 176), (466, 176)):
        b += ell(x, y, 6, 6, '#b0b0b0', stroke='#4a4a4a', sw=1.5)
    b += hl('M28 8 H468', 0.8, 3)
    return write(S + 'lock-body', 500, 210, b, defs)


def lock_body_open():
    """The lock opened: its plate swung down, the lit compartment behind it where the reward lies."""
    defs = lg('p', [(0, '#ffffff'), (0.45, '#dedede'), (1, '#8e8e8e')]) + rg('in', [(0, '#5a4a30', 1), (1, '#1a120a', 1)], cy=0.4)
    b = rect(6, 10, 490, 200, '#000000', rx=22, stroke=None, extra=' fill-opacity="0.3"')
    b += rect(3, 3, 490, 200, 'url(#p)', rx=22, stroke='#3a3a3a', sw=4)
    b += rect(34, 24, 428, 150, 'url(#in)', rx=12, stroke='#3a3a3a', sw=3)
    b += poly([(34, 174), (462, 174), (486, 204), (10, 204)], '#c8c8c8', stroke='#3a3a3a', sw=3)
    for x, y in ((30, 30), (466, 30)):
        b += ell(x, y, 6, 6, '#b0b0b0', stroke='#4a4a4a', sw=1.5)
    b += hl('M28 8 H468', 0.8, 3)
    return write(S + 'lock-body-open', 500, 210, b, defs)


def board_open():
    """The board with all its pieces: a lit recess opens in its lower middle, where the reward shows."""
    defs = lg('w', [(0, '#a07a4a'), (1, '#5e4226')]) + rg('in', [(0, '#fff0b0', 1), (0.5, '#6a4a20', 1), (1, '#2a1a0a', 1)], cy=0.4)
    b = rect(6, 10, 490, 200, '#000000', rx=12, stroke=None, extra=' fill-opacity="0.3"')
    b += rect(3, 3, 490, 200, 'url(#w)', rx=12, stroke=INK, sw=4)
    b += rect(14, 14, 468, 178, 'none', rx=8, stroke='#e8c070', sw=3, extra=' stroke-opacity="0.9"')
    b += rect(176, 100, 148, 92, 'url(#in)', rx=8, stroke=INK, sw=3)
    b += hl('M20 8 H476', 0.5, 3)
    return write(S + 'board-open', 500, 210, b, defs)


def board_wood():
    defs = lg('w', [(0, '#a07a4a'), (1, '#5e4226')])
    b = rect(6, 10, 490, 200, '#000000', rx=12, stroke=None, extra=' fill-opacity="0.3"')
    b += rect(3, 3, 490, 200, 'url(#w)', rx=12, stroke=INK, sw=4)
    for y in (50, 104, 156):
        b += path(f'M14 {y} C120 {y - 6} 300 {y + 8} 482 {y - 2}', stroke='#4a321a', sw=2, extra=' stroke-opacity="0.5"')
    b += rect(14, 14, 468, 178, 'none', rx=8, stroke='#c8a070', sw=2, extra=' stroke-opacity="0.6"')
    b += hl('M20 8 H476', 0.5, 3)
    return write(S + 'board', 500, 210, b, defs)


def build():
    note(); letter(); card(); postcard(); ticket(); scrap(); calendar(); chart()
    for n, c in (('lock-copper', '#b8683a'), ('lock-silver', '#a8b0b8'), ('lock-blue', '#4a6aa0'),
                 ('lock-gold', '#c8a040'), ('lock-grey', '#7a7e84'), ('lock-red', '#b04038'),
                 ('lock-green', '#3f8a4a'), ('lock-violet', '#6a4a8a'), ('lock-brown', '#8a5a2a')):
        lockbox(n, c)
    doors('door-star', star_slot(110, 75, 34))
    doors('door-piece', piece_slot(110, 70, 62))
    door_hotspot('exit-star', star_slot(55, 44, 16))
    door_hotspot('exit-piece', piece_slot(55, 44, 28))
    item_star(); item_puzzle('piece-gold'); item_puzzle('piece-grey', True); item_gem('gem'); item_disc('disc')
    item_key(); item_box(); item_stone(); item_log('log'); item_paper('paper'); item_medallion('medallion')
    item_wheel(); item_leaf(); item_rod(); item_hammer(); item_knife(); item_axe(); item_rook()
    candle(); flame(); lock_body(); lock_body_open(); board_wood(); board_open(); sheets(); tallies()



# ---- sheets a clue is written on (400 x 220, stretched to their box; the middle left clear for the writing) ----
def sheets():
    paper_g = lg('s', [(0, '#fbf5e6'), (1, '#e6d9bc')], x2=1, y2=1)
    sh = path('M8 12 L396 8 L398 216 L10 218 Z', fill='#000000', stroke=None, extra=' fill-opacity="0.25"')
    # a letter: folded in three, the fold lines across it
    b = sh + rect(3, 3, 392, 210, 'url(#s)', rx=2, stroke='#8a6a3a', sw=2)
    b += path('M6 72 H392 M6 144 H392', stroke='#c8b890', sw=1.5)
    b += path('M300 186 C320 176 340 196 370 184', stroke='#3a3a6a', sw=2)
    write(S + 'sheet-letter', 400, 220, b, paper_g)
    # a card: stiff, with a printed border
    b = sh + rect(3, 3, 392, 210, 'url(#s)', rx=10, stroke='#8a6a3a', sw=2)
    b += rect(14, 14, 370, 188, 'none', rx=6, stroke='#b0402e', sw=3) + rect(20, 20, 358, 176, 'none', rx=4, stroke='#b0402e', sw=1)
    write(S + 'sheet-card', 400, 220, b, paper_g)
    # a postcard: stamp and postmark in the top right corner, the address lines on the right
    b = sh + rect(3, 3, 392, 210, 'url(#s)', rx=3, stroke='#8a6a3a', sw=2)
    b += rect(354, 12, 34, 40, '#c05a40', stroke=INK, sw=1.5) + rect(359, 17, 24, 30, '#e8a080', stroke=None)
    b += ell(366, 74, 14, 14, 'none', stroke='#5a5a7a', sw=1.5)
    write(S + 'sheet-postcard', 400, 220, b, paper_g)
    # a ticket: notched ends, a perforated stub
    tick = lg('s', [(0, '#f4dc90'), (1, '#d8b060')], x2=1, y2=1)
    b = sh + path('M4 4 H396 V90 A20 20 0 0 0 396 130 V216 H4 V130 A20 20 0 0 0 4 90 Z', fill='url(#s)', stroke='#8a6a30', sw=2)
    b += path('M350 8 V212', stroke='#8a6a30', sw=2, extra=' stroke-dasharray="6 6"')
    b += rect(14, 12, 322, 196, 'none', rx=4, stroke='#a07a30', sw=1.5)
    write(S + 'sheet-ticket', 400, 220, b, tick)
    # a calendar's page: the rings, a band where the month would be
    b = sh + rect(3, 8, 392, 206, 'url(#s)', rx=3, stroke='#8a6a3a', sw=2)
    b += rect(3, 8, 392, 10, '#b0402e', rx=3, stroke='#6a2010', sw=1.5)
    for x in (60, 340):
        b += rect(x - 4, 0, 8, 16, '#8a8e94', rx=4, stroke=INK, sw=1.5)
    write(S + 'sheet-calendar', 400, 220, b, paper_g)
    # a scrap: torn edges
    b = path('M10 14 L60 6 L110 16 L170 4 L240 14 L300 6 L392 12 L386 70 L396 130 L384 212 L300 204 L220 216 L140 206 L60 214 '
             'L8 206 L16 140 L4 80 Z', fill='#000000', stroke=None, extra=' fill-opacity="0.25" transform="translate(3 4)"')
    b += path('M10 14 L60 6 L110 16 L170 4 L240 14 L300 6 L392 12 L386 70 L396 130 L384 212 L300 204 L220 216 L140 206 L60 214 '
              'L8 206 L16 140 L4 80 Z', fill='url(#s)', stroke='#8a6a3a', sw=2)
    write(S + 'sheet-scrap', 400, 220, b, paper_g)
    # a page in a frame, under glass
    b = sh + rect(2, 2, 396, 214, '#8a6a30', rx=4, stroke=INK, sw=3) + rect(16, 16, 368, 186, 'url(#s)', stroke=INK, sw=1.5)
    b += path('M30 190 L120 30', stroke='#ffffff', sw=10, extra=' stroke-opacity="0.2"')
    write(S + 'sheet-framed', 400, 220, b, paper_g)



if __name__ == '__main__':
    build()
    report()


def tallies():
    """Tally marks to count, in fives (four strokes and one across), dark ink: set-b/tally-1 .. tally-9."""
    for n in range(1, 10):
        d = ''
        for k in range(n):
            group, i = divmod(k, 5)
            x0 = 10 + group * 62
            if i < 4:
                d += f'M{x0 + i * 12} 10 L{x0 + i * 12 + 2} 70'
            else:
                d += f'M{x0 - 6} 58 L{x0 + 46} 20'
        groups, rest = divmod(n, 5)
        w = 8 + groups * 62 + rest * 12 + (4 if rest else -10) + 8
        write(S + f'tally-{n}', w, 80, path(d, stroke='#201408', sw=6), keep=True)

"""Brassovel: a hall (ochre, a fireplace), a parlour (green, lamp-lit), a workshop (planks, pegboard)."""
from common import *

F = 'brassovel/'


def backgrounds():
    # the hall: ochre striped paper, a dark wainscot, a rug, a chandelier's glow
    props = rect(250, 330, 320, 60, '#7a2a2a', rx=6, stroke='#3a1010', sw=2, extra=' fill-opacity="0.9"')
    props += rect(262, 338, 296, 44, 'none', rx=4, stroke='#d8a860', sw=2)
    props += path('M410 0 V30', stroke='#3a2a10', sw=2) + ell(410, 40, 34, 10, '#c8a040', sw=2)
    for x in (384, 410, 436):
        props += rect(x - 3, 26, 6, 12, '#f4ecd8', stroke=None) + ell(x, 23, 3, 5, '#fff0a0', stroke=None)
    # the console under the window, where the card lies
    props += rect(588, 296, 112, 10, '#6a4020', sw=2) + rect(596, 306, 8, 62, '#5a3418', sw=1.5) + rect(684, 306, 8, 62, '#5a3418', sw=1.5)
    room(F + 'hall', ('#d8b070', '#a8783a'), ('#7a5030', '#4a2e18'), wains=('#6a4424', 90), glow=(410, 40),
         props=props, paper_stripes=('#fff0c8', 40))
    # the parlour: green damask, a picture rail, a sofa's back, lamp light from the right
    props = rect(0, 60, 800, 6, '#3a2a18', stroke=None)
    props += rect(90, 322, 620, 60, '#5a6a8a', rx=8, stroke='#2a3040', sw=2, extra=' fill-opacity="0.7"')
    for x in range(30, 800, 80):
        props += ell(x, 150, 10, 16, '#a8c890', stroke=None, extra=' fill-opacity="0.12"')
        props += ell(x + 40, 220, 10, 16, '#a8c890', stroke=None, extra=' fill-opacity="0.12"')
    room(F + 'parlour', ('#4a7050', '#2a4632'), ('#6a4428', '#3a2414'), wains=('#3a2a1c', 70), glow=(585, 140),
         props=props)
    # the workshop: grey planks, a pegboard with tool outlines, a lamp over the bench
    props = ''
    for x in range(0, 800, 54):
        props += path(f'M{x} 0 V285', stroke='#2a3034', sw=2, extra=' stroke-opacity="0.5"')
    props += rect(72, 84, 200, 80, '#b09060', rx=3, sw=2)
    for x in range(86, 270, 20):
        for y in range(98, 160, 20):
            props += ell(x, y, 1.6, 1.6, '#6a5030', stroke=None)
    props += path('M370 0 V40', stroke='#202020', sw=2) + path('M340 60 L370 36 L400 60 Z', fill='#3a4a3a', sw=2)
    props += ell(370, 62, 18, 5, '#fff0b0', stroke=None)
    props += ell(180, 385, 80, 8, '#d8c8a0', stroke=None, extra=' fill-opacity="0.3"')
    room(F + 'workshop', ('#7a8490', '#4e565e'), ('#8a7454', '#5a4a34'), glow=(370, 70), props=props)


def closeups():
    closeup(F + 'hall-wall', ('#d0a868', '#9a6e34'), wains=('#6a4424', 80))
    closeup(F + 'hall-mantel', ('#d0a868', '#9a6e34'))
    closeup(F + 'parlour-wall', ('#4a7050', '#2a4632'), wains=('#3a2a1c', 70), glow=(620, 60))
    closeup(F + 'parlour-floor', ('#4a7050', '#2a4632'), surface=('#7a5030', '#4a2e18'), glow=(620, 60))
    closeup(F + 'workshop-wall', ('#7a8490', '#4e565e'),
            props=''.join(path(f'M{x} 0 V400', stroke='#2a3034', sw=2, extra=' stroke-opacity="0.5"') for x in range(0, 800, 64)))
    closeup(F + 'workshop-bench', ('#7a8490', '#4e565e'), surface=('#a08050', '#6a5030'),
            props=''.join(path(f'M{x} 0 V320', stroke='#2a3034', sw=2, extra=' stroke-opacity="0.5"') for x in range(0, 800, 64)))


# ---- the things of the three rooms (hotspots) ----
def fireplace():
    defs = lg('m', [(0, '#e8e0d0'), (1, '#a8a090')]) + rg('fire', [(0, '#fff0a0', 1), (0.5, '#f09030', 1), (1, '#a02810', 1)], cy=0.8)
    b = rect(10, 30, 200, 20, 'url(#m)', rx=3)
    b += rect(24, 50, 172, 150, 'url(#m)')
    b += rect(60, 86, 100, 114, '#1a1008', sw=2.5)
    b += path('M60 86 Q110 60 160 86', fill='url(#m)', sw=2.5)
    b += path('M74 200 C70 170 90 160 96 140 C104 160 110 150 114 130 C122 156 140 166 146 200 Z', fill='url(#fire)', stroke=None)
    b += rect(66, 190, 88, 10, '#3a2a1a', rx=2, stroke=None)
    b += hl('M14 33 H206')
    return write(F + 'fireplace', 220, 200, b, defs, keep=True)


def window():
    defs = lg('sky', [(0, '#9cc8e8'), (1, '#e8f0f0')]) + lg('cur', [(0, '#a83a3a'), (1, '#6a1a1a')], x2=1, y2=0)
    b = rect(20, 10, 100, 130, 'url(#sky)', stroke='#4a3018', sw=6)
    b += path('M70 10 V140 M20 75 H120', stroke='#4a3018', sw=5)
    b += path('M28 120 C40 100 56 112 70 96 L70 140 L28 140 Z', fill='#6a9a5a', stroke=None, extra=' fill-opacity="0.6"')
    b += path('M2 4 C16 40 10 100 4 160 H22 C26 100 30 40 24 4 Z', fill='url(#cur)', stroke=INK, sw=2)
    b += path('M138 4 C124 40 130 100 136 160 H118 C114 100 110 40 116 4 Z', fill='url(#cur)', stroke=INK, sw=2)
    b += rect(10, 140, 120, 12, '#f0e8d8', rx=2, sw=2)
    return write(F + 'window', 140, 160, b, defs, keep=True)


def desk(name, open_):
    """The parlour's writing desk (320 x 240): its drawer shut, or pulled out."""
    defs = lg('w', [(0, '#8a5a30'), (1, '#5a3418')])
    b = shadow(160, 236, 150, 6)
    b += rect(10, 14, 300, 22, 'url(#w)', rx=3) + hl('M14 17 H306')
    b += rect(26, 36, 268, 90, '#6a4020', sw=2.5)
    b += rect(30, 130, 20, 104, '#5a3418', sw=2) + rect(270, 130, 20, 104, '#5a3418', sw=2)
    if not open_:
        b += rect(40, 46, 240, 70, '#7a4a26', rx=3, sw=2.5)
        b += rect(140, 74, 40, 12, '#d8b050', rx=5, sw=2)
    else:
        b += rect(40, 46, 240, 70, '#1a0e06', rx=2, sw=2)
        b += poly([(24, 116), (296, 116), (310, 190), (10, 190)], '#7a4a26', sw=2.5)
        b += poly([(38, 122), (282, 122), (292, 182), (28, 182)], '#4a2c14', stroke=INK, sw=1.5)
        b += path('M38 122 L28 182 M282 122 L292 182', stroke='#9a6a3a', sw=3)
        b += rect(10, 190, 300, 30, '#7a4a26', rx=3, sw=2.5)
        b += rect(140, 198, 40, 12, '#d8b050', rx=5, sw=2)
        b += rect(30, 220, 20, 14, '#5a3418', sw=2) + rect(270, 220, 20, 14, '#5a3418', sw=2)
    return write(F + name, 320, 240, b, defs)


def desk_hotspot():
    defs = lg('w', [(0, '#8a5a30'), (1, '#5a3418')])
    b = rect(6, 50, 188, 14, 'url(#w)', rx=2) + rect(16, 64, 168, 50, '#6a4020', sw=2)
    b += rect(26, 72, 148, 34, '#7a4a26', rx=2, sw=2) + rect(88, 84, 24, 8, '#d8b050', rx=3, sw=1.5)
    b += rect(20, 114, 12, 46, '#5a3418', sw=2) + rect(168, 114, 12, 46, '#5a3418', sw=2)
    b += rect(140, 30, 26, 20, '#e0c890', rx=2, sw=1.5) + path('M153 30 V14', stroke='#303030', sw=2)
    return write(F + 'desk', 200, 160, b, defs, keep=True)


def side_table():
    b = shadow(55, 116, 40, 5)
    b += ell(55, 24, 50, 14, '#8a5a30', sw=2.5) + rect(5, 24, 100, 8, '#6a4020', stroke=None)
    b += ell(55, 32, 50, 12, 'none', sw=2)
    b += path('M55 34 V100 M55 100 L30 116 M55 100 L80 116 M55 100 L55 118', stroke='#4a2a10', sw=6)
    return write(F + 'side-table', 110, 120, b, keep=True)


def lamp_stand():
    defs = lg('shade', [(0, '#fff0c0'), (1, '#e0a850')])
    b = shadow(45, 226, 30, 4)
    b += poly([(16, 62), (74, 62), (62, 12), (28, 12)], 'url(#shade)', sw=2.5)
    b += path('M45 62 V210', stroke='#3a3a3a', sw=5) + ell(45, 216, 26, 8, '#4a4a4a', sw=2)
    b += rect(30, 120, 30, 8, '#6a4020', rx=2, sw=1.5)
    return write(F + 'lamp-stand', 90, 230, b, defs, keep=True)


def colour_keys():
    b = shadow(66, 78, 60, 5)
    b += rect(4, 6, 124, 68, '#3a3a44', rx=6, sw=2.5) + hl('M10 10 H120')
    for k, c in enumerate(('#d03a30', '#3a60d0', '#3f9f4f', '#e8c830', '#f4f4f0', '#202020')):
        x = 14 + (k % 3) * 38
        y = 16 + (k // 3) * 28
        b += rect(x, y, 28, 20, c, rx=4, sw=2)
    return write(F + 'colour-keys', 132, 80, b, keep=True)


def wall_shelf():
    b = rect(4, 52, 152, 10, '#7a5030', sw=2) + path('M20 62 L20 74 L34 62 M136 62 L136 74 L122 62', fill='#5a3a20', sw=2)
    b += rect(20, 22, 14, 30, '#4a7a9a', rx=2, sw=1.5) + rect(38, 14, 12, 38, '#a04a3a', rx=2, sw=1.5)
    b += path('M70 52 C70 36 90 36 90 52 Z', fill='#a0a0a8', sw=1.5) + rect(104, 30, 36, 22, '#c8a060', rx=2, sw=1.5)
    return write(F + 'wall-shelf', 160, 78, b, keep=True)


def tool_chest():
    defs = lg('r', [(0, '#c84a3a'), (1, '#7a2218')])
    b = shadow(70, 126, 66, 5)
    b += rect(8, 20, 124, 104, 'url(#r)', rx=5)
    for y in (44, 68, 92):
        b += path(f'M12 {y} H128', sw=2) + rect(56, y + 6, 28, 6, '#d8d8d8', rx=3, sw=1.2)
    b += rect(8, 20, 124, 20, '#d05a48', rx=5, sw=2.5) + rect(50, 10, 40, 12, 'none', rx=5, stroke='#303030', sw=3)
    return write(F + 'tool-chest', 140, 130, b, defs, keep=True)


def workbench():
    defs = lg('t', [(0, '#c09060'), (1, '#8a6038')])
    b = shadow(130, 146, 124, 5)
    b += rect(6, 40, 248, 22, 'url(#t)', rx=2) + hl('M10 43 H250')
    b += rect(20, 62, 16, 84, '#6a4a28', sw=2) + rect(224, 62, 16, 84, '#6a4a28', sw=2)
    b += rect(36, 110, 188, 10, '#6a4a28', sw=2)
    b += rect(196, 20, 44, 20, '#6a6e74', rx=2, sw=2) + path('M218 20 V8 M206 8 H230', stroke='#3a3a3a', sw=3)
    b += path('M50 40 L90 26', stroke='#a07040', sw=5) + rect(86, 20, 24, 10, '#8a8e94', rx=2, sw=1.5)
    return write(F + 'workbench', 260, 150, b, defs, keep=True)


def painting_small():
    b = shadow(72, 104, 66, 5)
    b += rect(4, 4, 136, 96, '#b08830', rx=3, sw=2.5) + rect(14, 14, 116, 76, '#1f2a4a', stroke=INK, sw=1.5)
    b += poly(star_pts(38, 52, 12), '#f0e070', stroke=None) + ell(72, 52, 11, 11, '#d8dce8', stroke=None)
    b += ell(106, 52, 12, 12, '#f0a030', stroke=None)
    return write(F + 'painting', 144, 108, b, keep=True)


def icon_board():
    b = shadow(56, 116, 50, 5)
    b += rect(6, 6, 100, 108, '#7a5a3a', rx=5, sw=2.5) + rect(12, 12, 88, 96, 'none', rx=3, stroke='#b08a5a', sw=1.5)
    for k in range(6):
        b += ell(34 + (k % 2) * 44, 32 + (k // 2) * 32, 11, 11, '#3a2814', stroke='#c8a060', sw=2)
    return write(F + 'icon-board', 112, 120, b, keep=True)


# ---- close-up pieces ----
def painting_large():
    b = rect(0, 0, 560, 250, '#b08830', rx=6, sw=3) + rect(10, 10, 540, 230, 'none', rx=4, stroke='#f0d070', sw=2)
    b += rect(22, 22, 516, 206, '#1f2a4a', stroke=INK, sw=2)
    for x, y in ((60, 60), (150, 40), (260, 70), (420, 50), (500, 90), (90, 200), (480, 200)):
        b += ell(x, y, 2, 2, '#f4f0d0', stroke=None)
    b += path('M22 200 C120 180 200 210 300 196 C400 182 480 206 538 190 V228 H22 Z', fill='#18203a', stroke=None)
    return write(F + 'canvas', 560, 250, b)


def moon():
    b = path('M80 12 A56 56 0 1 0 118 96 A44 44 0 1 1 80 12 Z', fill='#d8dce8', sw=3)
    return write('set-b/moon', 130, 130, b, keep=True)


def sun():
    import math
    b = ''
    for k in range(12):
        a = math.radians(k * 30)
        b += path(f'M{65 + 42 * math.cos(a):.1f} {65 + 42 * math.sin(a):.1f} L{65 + 60 * math.cos(a):.1f} {65 + 60 * math.sin(a):.1f}',
                  stroke='#f0a030', sw=6)
    b += ell(65, 65, 36, 36, '#f0a030', sw=3) + ell(56, 54, 14, 10, '#fff0a0', stroke=None, extra=' fill-opacity="0.6"')
    return write('set-b/sun', 130, 130, b, keep=True)


def tops():
    """What the candles stand on, 500 x 110, seen close."""
    def top(name, body, defs=''):
        write(F + 'top-' + name, 500, 110, body, defs)
    m = lg('m', [(0, '#ece4d4'), (1, '#a8a090')])
    top('mantel', rect(0, 0, 500, 26, 'url(#m)', rx=4) + rect(24, 26, 452, 84, 'url(#m)') +
        rect(150, 50, 200, 60, '#1a1008', sw=2.5) + hl('M6 4 H494'), m)
    top('sill', rect(0, 0, 500, 20, '#f0e8d8', rx=2) + rect(20, 20, 460, 90, '#d8d0c0') +
        path('M20 60 H480', stroke='#b0a898', sw=2) + hl('M6 3 H494'))
    top('side-table', path('M10 14 Q250 -6 490 14 Q250 40 10 14 Z', fill='#8a5a30') + rect(10, 14, 480, 14, '#6a4020') +
        path('M250 28 V110 M250 80 L160 110 M250 80 L340 110', stroke='#4a2a10', sw=12))
    top('lamp-stand', rect(150, 0, 200, 18, '#4a4a4a', rx=4) + path('M250 18 V110', stroke='#3a3a3a', sw=14) +
        ell(250, 104, 70, 8, '#4a4a4a'))
    top('wall-shelf', rect(0, 0, 500, 18, '#7a5030') + path('M60 18 V70 L110 18 M440 18 V70 L390 18', fill='#5a3a20'))
    top('tool-chest', rect(20, 0, 460, 110, '#b8402e', rx=6) + path('M24 40 H476 M24 76 H476') +
        rect(210, 52, 80, 10, '#d8d8d8', rx=4, sw=1.5) + rect(210, 88, 80, 10, '#d8d8d8', rx=4, sw=1.5) + hl('M28 4 H472'))
    top('workbench', rect(0, 0, 500, 30, '#b08050', rx=2) + rect(30, 30, 30, 80, '#6a4a28') + rect(440, 30, 30, 80, '#6a4a28') +
        path('M10 14 C120 10 300 20 490 12', stroke='#8a6038', sw=1.5) + hl('M6 3 H494'))


def tile():
    defs = lg('w', [(0, '#d8b070'), (1, '#a8783a')]) + lg('f', [(0, '#7a5030'), (1, '#4a2e18')])
    b = rect(0, 0, 160, 120, 'url(#w)', stroke=None) + rect(0, 84, 160, 36, 'url(#f)', stroke=None)
    b += rect(0, 62, 160, 24, '#6a4424', stroke=None)
    b += rect(44, 40, 72, 8, '#e8e0d0', rx=1, sw=1.5) + rect(50, 48, 60, 50, '#d8d0c0', sw=1.5) + rect(66, 62, 28, 36, '#1a1008', sw=1)
    b += path('M70 98 C70 84 78 82 80 74 C84 84 90 84 90 98 Z', fill='#f09030', stroke=None)
    b += rect(122, 20, 28, 36, '#9cc8e8', stroke='#4a3018', sw=3)
    b += rect(12, 22, 20, 24, '#f6f0e0', sw=1.5) + rect(12, 22, 20, 6, '#b0402e', sw=1)
    b += rect(16, 92, 26, 20, '#b8683a', rx=3, sw=1.5) + rect(120, 96, 22, 18, '#a8b0b8', rx=3, sw=1.5)
    return write(F + 'tile', 160, 120, b, defs)


def build():
    backgrounds(); closeups()
    fireplace(); window(); desk('desk-shut', False); desk('desk-open', True); desk_hotspot(); side_table(); lamp_stand()
    colour_keys(); wall_shelf(); tool_chest(); workbench(); painting_small(); icon_board()
    painting_large(); moon(); sun(); tops(); tile()


if __name__ == '__main__':
    build()
    report()

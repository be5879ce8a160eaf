"""set-b furniture: things that stand in more than one of the five houses. All keep their proportions."""
from common import *

S = 'set-b/'


def chest():
    defs = lg('w', [(0, '#9a6434'), (1, '#5a3416')])
    b = shadow(70, 98, 64, 5)
    b += rect(8, 40, 124, 56, 'url(#w)', rx=4)
    b += path('M8 40 C8 12 132 12 132 40 Z', fill='#8a5a2e', sw=2.5)
    for x in (26, 114):
        b += rect(x - 5, 22, 10, 74, '#5a5e64', stroke=INK, sw=1.5)
    b += rect(60, 38, 20, 22, '#c8a040', rx=3, sw=2) + ell(70, 48, 2.5, 2.5, INK, stroke=None)
    b += hl('M20 24 C50 14 90 14 120 24')
    return write(S + 'chest', 140, 100, b, defs, keep=True)


def crate():
    defs = lg('w', [(0, '#c8a068'), (1, '#8a6438')])
    b = shadow(80, 126, 74, 5)
    b += rect(8, 10, 144, 114, 'url(#w)', rx=2)
    for y in (34, 60, 86):
        b += path(f'M10 {y} H150', stroke='#6a4a24', sw=2)
    b += path('M8 10 L152 124 M152 10 L8 124', stroke='#7a5630', sw=7, extra=' stroke-opacity="0.8"')
    b += rect(8, 10, 144, 114, 'none', rx=2, sw=3)
    return write(S + 'crate', 160, 130, b, defs, keep=True)


def basket(name='basket', logs=False):
    defs = lg('w', [(0, '#d8b070'), (1, '#9a7238')])
    b = shadow(80, 106, 70, 5)
    if logs:
        for x, y in ((40, 30), (70, 24), (100, 32), (58, 16), (88, 14)):
            b += rect(x - 22, y, 44, 20, '#8a5a2e', rx=5, sw=2) + ell(x + 22, y + 10, 6, 10, '#e0b880', sw=1.5)
    b += path('M12 40 H148 L134 102 H26 Z', fill='url(#w)', sw=2.5)
    for y in (54, 70, 86):
        b += path(f'M16 {y} H144', stroke='#8a6430', sw=2)
    for x in range(30, 140, 16):
        b += path(f'M{x} 42 L{x + 2} 100', stroke='#8a6430', sw=1.5, extra=' stroke-opacity="0.7"')
    b += rect(8, 36, 144, 10, '#c09050', rx=4, sw=2)
    return write(S + name, 160, 110, b, defs, keep=True)


def sack():
    defs = lg('s', [(0, '#e0ccA0'.lower()), (1, '#a08858')], x2=1, y2=1)
    b = shadow(60, 126, 50, 5)
    b += path('M38 30 C10 50 6 110 24 124 H96 C114 110 110 50 82 30 Z', fill='url(#s)', sw=2.5)
    b += path('M40 30 C44 20 76 20 80 30', fill='#c8b080', sw=2) + path('M42 34 H78', stroke='#6a4a24', sw=4)
    b += path('M40 8 L48 26 M80 8 L72 26 M60 4 V24', stroke='#c8b080', sw=4)
    b += path('M30 70 C40 64 44 80 56 76', stroke='#8a7048', sw=1.5)
    return write(S + 'sack', 120, 130, b, defs, keep=True)


def jar():
    defs = lg('g', [(0, '#a8d8d0'), (1, '#5a9a98')], x2=1, y2=0)
    b = shadow(40, 106, 34, 4)
    b += rect(16, 6, 48, 14, '#b08040', rx=3, sw=2)
    b += path('M20 20 H60 C76 30 76 40 74 60 V96 C74 102 70 106 64 106 H16 C10 106 6 102 6 96 V60 C4 40 4 30 20 20 Z',
              fill='url(#g)', sw=2.5, extra=' fill-opacity="0.85"')
    b += hl('M16 40 V90', 0.6, 4)
    return write(S + 'jar', 80, 110, b, defs, keep=True)


def vase():
    defs = lg('v', [(0, '#b05a80'), (1, '#6a2a48')], x2=1, y2=0)
    b = shadow(35, 146, 26, 4)
    b += path('M24 6 H46 V18 C46 26 66 44 64 90 C62 122 52 140 44 144 H26 C18 140 8 122 6 90 C4 44 24 26 24 18 Z',
              fill='url(#v)', sw=2.5)
    b += path('M12 70 C26 76 44 76 58 70 M10 100 C26 106 44 106 60 100', stroke='#e8c8d8', sw=2, extra=' stroke-opacity="0.6"')
    b += hl('M18 50 C14 70 14 100 20 120', 0.5, 3)
    return write(S + 'vase', 70, 150, b, defs, keep=True)


def stool():
    b = shadow(50, 96, 40, 4)
    b += path('M26 28 L14 94 M74 28 L86 94 M40 30 L36 94 M60 30 L64 94', stroke='#5a3a1c', sw=7)
    b += path('M20 70 H80', stroke='#5a3a1c', sw=5)
    b += ell(50, 24, 42, 12, '#9a6a3a', sw=2.5) + ell(50, 20, 42, 10, '#b08048', sw=2.5)
    return write(S + 'stool', 100, 100, b, keep=True)


def shelf():
    b = rect(4, 20, 132, 12, '#8a5a30', sw=2.5) + hl('M8 23 H132')
    b += path('M20 32 V48 L40 32 M120 32 V48 L100 32', fill='#5a3a20', sw=2)
    return write(S + 'shelf', 140, 50, b, keep=True)


def tool_rack():
    b = rect(4, 10, 152, 16, '#7a5030', sw=2.5)
    for x in (24, 56, 88, 120, 146):
        b += ell(x, 18, 3, 3, '#d8c090', stroke=None)
    b += path('M24 18 V72', stroke='#3a3a3a', sw=2) + poly([(14, 40), (34, 40), (30, 84), (18, 84)], '#a8acb2', sw=2)
    b += rect(48, 22, 16, 30, '#8a8e94', rx=2, sw=2) + path('M56 52 V84', stroke='#a07040', sw=5)
    b += path('M88 22 C78 40 98 60 88 84', stroke='#b8bcc2', sw=5) + rect(114, 22, 12, 40, '#c84a3a', rx=3, sw=2)
    return write(S + 'tool-rack', 160, 90, b, keep=True)


def carpenter_bench():
    defs = lg('t', [(0, '#c8985c'), (1, '#8a6034')])
    b = shadow(110, 128, 104, 5)
    b += rect(6, 40, 208, 20, 'url(#t)', rx=2) + hl('M10 43 H210')
    b += path('M22 60 L14 126 M198 60 L206 126 M40 60 L36 126 M180 60 L184 126', stroke='#6a4a28', sw=8)
    b += path('M30 100 H190', stroke='#6a4a28', sw=6)
    b += rect(170, 24, 36, 16, '#6a6e74', rx=2, sw=2)
    b += poly([(30, 40), (80, 40), (76, 30), (34, 30)], '#d8b880', sw=1.5)
    return write(S + 'bench', 220, 130, b, defs, keep=True)


def trunk():
    defs = lg('w', [(0, '#6a5a4a'), (1, '#3a2e24')])
    b = shadow(75, 106, 70, 5)
    b += rect(8, 40, 134, 64, 'url(#w)', rx=4) + rect(8, 22, 134, 22, '#5a4a3a', rx=6, sw=2.5)
    for x in (30, 120):
        b += rect(x - 4, 22, 8, 82, '#b08a50', stroke=INK, sw=1.5)
    b += rect(64, 40, 22, 18, '#c8a040', rx=2, sw=2)
    return write(S + 'trunk', 150, 110, b, defs, keep=True)


def globe():
    defs = rg('s', [(0, '#8ac8e0', 1), (1, '#2a6a8a', 1)], cx=0.4, cy=0.35, r=0.7)
    b = shadow(50, 126, 30, 4)
    b += path('M50 100 V118 M30 122 H70', stroke='#6a4a28', sw=6)
    b += path('M14 54 A40 40 0 0 0 88 80', stroke='#b08a40', sw=4)
    b += ell(50, 54, 36, 36, 'url(#s)', sw=2.5)
    b += path('M30 36 C40 30 48 44 40 52 C34 58 40 66 48 68 M60 30 C70 40 66 50 74 56', fill='none', stroke='#5a9a4a', sw=5)
    return write(S + 'globe', 100, 130, b, defs, keep=True)


def table_lamp():
    defs = lg('s', [(0, '#fff0c0'), (1, '#e0a850')])
    b = shadow(45, 126, 32, 4)
    b += poly([(12, 60), (78, 60), (64, 8), (26, 8)], 'url(#s)', sw=2.5)
    b += path('M45 60 V110', stroke='#8a6a3a', sw=6) + ell(45, 116, 28, 8, '#6a4a28', sw=2)
    return write(S + 'table-lamp', 90, 130, b, defs, keep=True)


def armchair(name='armchair', fill='#8a3a2a'):
    defs = lg('c', [(0, light(fill, 0.15)), (1, dark(fill, 0.3))])
    b = shadow(70, 126, 64, 5)
    b += rect(24, 8, 92, 80, 'url(#c)', rx=16)
    b += rect(20, 70, 100, 34, dark(fill, 0.1), rx=8, sw=2.5)
    b += rect(4, 44, 28, 66, 'url(#c)', rx=12) + rect(108, 44, 28, 66, 'url(#c)', rx=12)
    b += path('M20 110 V124 M120 110 V124', stroke='#3a2410', sw=6)
    return write(S + name, 140, 130, b, defs, keep=True)


def tall_clock():
    defs = lg('w', [(0, '#7a4a24'), (1, '#4a2a12')], x2=1, y2=0)
    b = shadow(35, 198, 30, 3)
    b += rect(8, 10, 54, 186, 'url(#w)', rx=4) + path('M8 14 C8 0 62 0 62 14', fill='#6a3e1c', sw=2.5)
    b += ell(35, 36, 20, 20, '#f4ecd8', sw=2) + path('M35 36 L35 24 M35 36 L44 40', stroke=INK, sw=2)
    b += rect(20, 70, 30, 100, '#2a1a0a', rx=3, sw=2) + path('M35 72 V140', stroke='#c8a040', sw=2)
    b += ell(35, 146, 8, 8, '#c8a040', sw=1.5)
    return write(S + 'clock', 70, 200, b, defs, keep=True)


def hatbox():
    defs = lg('h', [(0, '#c06a8a'), (1, '#7a3452')])
    b = shadow(55, 86, 50, 4)
    b += rect(8, 24, 94, 58, 'url(#h)', rx=4) + ell(55, 82, 47, 6, '#7a3452', sw=2)
    b += ell(55, 24, 50, 10, '#d07a9a', sw=2.5) + path('M55 14 C40 4 30 10 40 18 M55 14 C70 4 80 10 70 18', stroke='#f4e8d0', sw=3)
    return write(S + 'hatbox', 110, 90, b, defs, keep=True)


def build():
    chest(); crate(); basket(); basket('basket-logs', True); sack(); jar(); vase(); stool(); shelf(); tool_rack()
    carpenter_bench(); trunk(); globe(); table_lamp(); armchair(); tall_clock(); hatbox()


if __name__ == '__main__':
    build()
    report()

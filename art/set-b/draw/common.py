"""Small SVG writing helpers for set-b's rooms (levels 6 to 10)."""
import os

# the art folder: two above this script's (art/set-b/draw), unless ARTB_OUT names another
ART = os.environ.get('ARTB_OUT', os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..')))
INK = '#2a1d12'
_written = []


def write(name, w, h, body, defs='', keep=False):
    path = os.path.join(ART, name + '.svg')
    os.makedirs(os.path.dirname(path), exist_ok=True)
    par = ' preserveAspectRatio="xMidYMid meet"' if keep else ''
    d = f'<defs>{defs}</defs>\n' if defs else ''
    text = (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}"{par}>\n{d}{body}</svg>\n')
    with open(path, 'w') as f:
        f.write(text)
    _written.append((name, len(text)))
    return name


def lg(id, stops, x2=0, y2=1, x1=0, y1=0):
    s = ''.join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    # nanosvg reads bounding-box fractions only as percentages ("0.5" is taken as user space)
    return (f'<linearGradient id="{id}" x1="{x1 * 100:.0f}%" y1="{y1 * 100:.0f}%" x2="{x2 * 100:.0f}%" '
            f'y2="{y2 * 100:.0f}%">{s}</linearGradient>')


def rg(id, stops, cx=0.5, cy=0.5, r=0.5):
    s = ''.join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in stops)
    # nanosvg reads a radial gradient's bounding-box fractions only as percentages
    return (f'<radialGradient id="{id}" cx="{cx * 100:.0f}%" cy="{cy * 100:.0f}%" r="{r * 100:.0f}%">'
            f'{s}</radialGradient>')


def rect(x, y, w, h, fill, rx=0, stroke=INK, sw=2.5, extra=''):
    st = f' stroke="{stroke}" stroke-width="{sw}"' if stroke else ''
    r = f' rx="{rx}"' if rx else ''
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}"{r} fill="{fill}"{st}{extra}/>\n'


def ell(cx, cy, rx, ry, fill, stroke=INK, sw=2.5, extra=''):
    st = f' stroke="{stroke}" stroke-width="{sw}"' if stroke else ''
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{fill}"{st}{extra}/>\n'


def path(d, fill='none', stroke=INK, sw=2.5, extra=''):
    st = f' stroke="{stroke}" stroke-width="{sw}" stroke-linecap="round" stroke-linejoin="round"' if stroke else ''
    return f'<path d="{d}" fill="{fill}"{st}{extra}/>\n'


def poly(pts, fill, stroke=INK, sw=2.5, extra=''):
    p = ' '.join(f'{x},{y}' for x, y in pts)
    st = f' stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round"' if stroke else ''
    return f'<polygon points="{p}" fill="{fill}"{st}{extra}/>\n'


def shadow(cx, cy, rx, ry, a=0.3):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="#000000" fill-opacity="{a}"/>\n'


def hl(d, a=0.45, sw=2):
    """A highlight edge."""
    return (f'<path d="{d}" fill="none" stroke="#ffffff" stroke-width="{sw}" stroke-linecap="round" '
            f'stroke-opacity="{a}"/>\n')


def g(body, transform):
    return f'<g transform="{transform}">\n{body}</g>\n'


def mix(c1, c2, t):
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return '#' + ''.join(f'{int(round(x + (y - x) * t)):02x}' for x, y in zip(a, b))


def dark(c, t=0.35):
    return mix(c, '#000000', t)


def light(c, t=0.35):
    return mix(c, '#ffffff', t)


def star_pts(cx, cy, r, inner=0.45, n=5, rot=-90):
    import math
    pts = []
    for k in range(2 * n):
        rr = r if k % 2 == 0 else r * inner
        a = math.radians(rot + k * 180 / n)
        pts.append((round(cx + rr * math.cos(a), 1), round(cy + rr * math.sin(a), 1)))
    return pts


def bricks(y0, y1, w, h, colour, sw, width=800):
    """Courses of stones or bricks as one path: each course's line, and the joints, staggered."""
    d = ''
    for k, y in enumerate(range(y0, y1, h)):
        d += f'M0 {y}H{width}'
        for x in range((w // 2) * (k % 2), width, w):
            d += f'M{x} {y}v{min(h, y1 - y)}'
    return path(d, stroke=colour, sw=sw, extra=' stroke-opacity="0.5"')


# ---- rooms ----

def room(name, wall, floor, *, horizon=290, wains=None, glow=(400, 60), props='', w=800, h=400, boards=True,
         paper_stripes=None, keep=False):
    """A room seen from its middle: wall, optional wainscot, skirting, floor, a pool of light."""
    wt, wb = wall
    ft, fb = floor
    defs = (lg('wall', [(0, wt), (1, wb)]) + lg('floor', [(0, ft), (1, fb)]) +
            rg('glow', [(0, '#fff3c8', 0.55), (1, '#fff3c8', 0)], cx=glow[0] / w, cy=glow[1] / h, r=0.55) +
            rg('vig', [(0, '#000000', 0), (0.7, '#000000', 0), (1, '#000000', 0.45)], r=0.75))
    b = rect(0, 0, w, horizon, 'url(#wall)', stroke=None)
    if paper_stripes:
        col, step = paper_stripes
        for x in range(step // 2, w, step):
            b += f'<rect x="{x}" y="0" width="{step // 3}" height="{horizon}" fill="{col}" fill-opacity="0.18"/>\n'
    if wains:
        top = horizon - wains[1]
        b += rect(0, top, w, wains[1], wains[0], stroke=None)
        b += rect(0, top, w, 6, light(wains[0], 0.2), stroke=None)
        for x in range(20, w, 100):
            b += rect(x, top + 16, 80, wains[1] - 30, 'none', rx=3, stroke=dark(wains[0], 0.3), sw=2)
    b += rect(0, horizon, w, h - horizon, 'url(#floor)', stroke=None)
    if boards:
        for k in range(1, 6):
            y = horizon + (h - horizon) * (k / 6) ** 1.4
            b += f'<line x1="0" y1="{y:.0f}" x2="{w}" y2="{y:.0f}" stroke="{dark(fb, 0.3)}" stroke-width="1.5" stroke-opacity="0.6"/>\n'
    b += rect(0, horizon - 10, w, 12, dark(wb, 0.45), stroke=None)
    b += props
    b += rect(0, 0, w, h, 'url(#glow)', stroke=None)
    b += rect(0, 0, w, h, 'url(#vig)', stroke=None)
    return write(name, w, h, b, defs, keep)


def closeup(name, wall, surface=None, *, wains=None, props='', glow=(400, 40)):
    """A close-up's backdrop: the wall behind the thing, a surface under it when `surface`."""
    wt, wb = wall
    defs = (lg('wall', [(0, wt), (1, wb)]) +
            rg('glow', [(0, '#fff3c8', 0.45), (1, '#fff3c8', 0)], cx=glow[0] / 800, cy=glow[1] / 400, r=0.6) +
            rg('vig', [(0, '#000000', 0), (0.65, '#000000', 0), (1, '#000000', 0.5)], r=0.75))
    b = rect(0, 0, 800, 400, 'url(#wall)', stroke=None)
    if wains:
        b += rect(0, 400 - wains[1], 800, wains[1], wains[0], stroke=None)
        b += rect(0, 400 - wains[1], 800, 8, light(wains[0], 0.2), stroke=None)
    b += props
    if surface:
        st, sb = surface
        defs += lg('top', [(0, st), (1, sb)])
        b += rect(-5, 318, 810, 90, 'url(#top)', stroke=INK, sw=3)
        b += rect(-5, 318, 810, 8, light(st, 0.25), stroke=None)
        for x in (60, 260, 520, 700):
            b += path(f'M{x} 340 C{x+60} 348 {x+120} 336 {x+180} 344', stroke=dark(sb, 0.25), sw=1.5)
    b += rect(0, 0, 800, 400, 'url(#glow)', stroke=None)
    b += rect(0, 0, 800, 400, 'url(#vig)', stroke=None)
    return write(name, 800, 400, b, defs)


def report():
    big = [(n, s) for n, s in _written if s > 6500]
    print(f'{len(_written)} files; over 6.5 KB: {big}')

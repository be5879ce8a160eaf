# Parametric pictures: furniture, boxes, clues, locks, items, backgrounds.
import math
from svg import S, OUT, shade, mix


def wood_grad(s, c, vertical=True):
    return s.grad([(0, shade(c, 1.25)), (0.5, c), (1, shade(c, 0.7))], x2=0 if vertical else 1, y2=1 if vertical else 0)


# ---------- backgrounds (800 x 400, stretched) ----------

def bricks(s, y0, y1, bh, bw, p):
    """Stone courses: a few lighter stones, the mortar as one path."""
    d = []
    for r, y in enumerate(range(y0, y1, bh)):
        d.append("M0 %d H800" % y)
        off = 0 if r % 2 else bw // 2
        for x in range(off, 800, bw):
            d.append("M%d %d V%d" % (x, y, min(y + bh, y1)))
            if ((x // bw) * 3 + r * 2) % 7 == 0:
                s.rect(x + 3, y + 3, bw - 6, bh - 6, rx=3, fill=shade(p["wall"], 1.12), fo=0.6)
    s.path(" ".join(d), stroke=shade(p["wall2"], 0.55), sw=2.5)


def grid_lines(s, y0, y1, step, c):
    d = ["M0 %d H800" % y for y in range(y0, y1, step)] + ["M%d %d V%d" % (x, y0, y1) for x in range(0, 800, step)]
    s.path(" ".join(d), stroke=c, sw=2)


def dots(s, y1, step, r, c):
    d = []
    for j, y in enumerate(range(step // 2, y1, step)):
        for x in range(step // 2 + (j % 2) * step // 2, 800, step):
            d.append("M%d %d h0.1" % (x, y))
    s.path(" ".join(d), stroke=c, sw=2 * r, lc="round", so=0.6)


# The sizes of a wall's pattern in a room and up close.
ROOM = dict(stripe=(40, 14), brick=(30, 80), tile=36, plank=(50, 2, 0.6), pane=(100, 6, 88, 270, 0.55, 5), dot=(60, 5))
CLOSE = dict(stripe=(70, 24), brick=(44, 120), tile=56, plank=(80, 3, 0.5), pane=(160, 8, 144, 310, 0.5, 7), dot=(80, 7))


def wall_pattern(s, p, y1, k):
    pat = p.get("pattern")
    if pat == "stripes":
        step, w = k["stripe"]
        for x in range(0, 800, step):
            s.rect(x, 0, w, y1, fill=shade(p["wall"], 1.12), fo=0.35)
    elif pat in ("bricks", "flags"):
        bricks(s, 0, y1, k["brick"][0], k["brick"][1], p)
    elif pat == "tiles":
        grid_lines(s, 0, y1, k["tile"], shade(p["wall2"], 0.8))
    elif pat in ("planks", "panels"):
        step, sw, so = k["plank"]
        for x in range(0, 800, step):
            s.line(x, 0, x, y1, stroke=shade(p["wall2"], 0.7), sw=sw, so=so)
    elif pat == "glass":
        step, m, w, h, fo, sw = k["pane"]
        for x in range(0, 800, step):
            s.rect(x + m, 10, w, h, fill=s.grad([(0, "#eef8ff"), (1, "#b8d8c8")]), fo=fo, stroke="#4a5a4a", sw=sw)
    elif pat == "dots":
        dots(s, y1, k["dot"][0], k["dot"][1], shade(p["wall"], 1.25))


def ceiling_shade(s):
    """The wall darkens under the ceiling, so that the view's name written there reads on a pale wall
    (bands of shade: the loader draws no see-through gradient stops)."""
    for h in range(110, 0, -11):
        s.rect(0, 0, 800, h, fill="#1a120a", fo=0.055)


def room(p):
    """p: dict wall, wall2, floor, floor2, skirt, light(x,y), extras: list of callables(s)."""
    s = S(800, 400, keep=False)
    s.rect(0, 0, 800, 300, fill=s.grad([(0, p["wall"]), (1, p["wall2"])]))
    if p.get("pattern") == "panels":
        s.rect(0, 190, 800, 100, fill=shade(p["wall2"], 0.8))
        for x in range(20, 800, 130):
            s.rect(x, 204, 110, 72, rx=3, fill="none", stroke=shade(p["wall2"], 0.6), sw=3, so=0.8)
        s.rect(0, 186, 800, 8, fill=shade(p["wall2"], 0.65))
    else:
        wall_pattern(s, p, 300, ROOM)
    lx, ly = p.get("light", (400, 60))
    s.ellipse(lx, ly, 420, 260, fill=s.rgrad([(0, "#fff4d8", 0.45), (1, "#fff4d8", 0)]))
    # floor
    s.rect(0, 292, 800, 108, fill=s.grad([(0, p["floor"]), (1, p["floor2"])]))
    fp = p.get("floorpat", "boards")
    if fp == "boards":
        for y in (312, 336, 364):
            s.line(0, y, 800, y, stroke=shade(p["floor2"], 0.7), sw=2, so=0.6)
        for i, x in enumerate(range(30, 800, 110)):
            y0 = (292, 312, 336, 364)[i % 3]
            s.line(x, y0, x, y0 + 22, stroke=shade(p["floor2"], 0.7), sw=2, so=0.5)
    elif fp == "checks":
        for r, y in enumerate(range(292, 400, 27)):
            for c, x in enumerate(range(0, 800, 50)):
                if (r + c) % 2:
                    s.rect(x, y, 50, 27, fill=shade(p["floor2"], 0.6), fo=0.8)
    elif fp == "flags":
        for y in range(292, 400, 36):
            for x in range((y // 36 % 2) * 45, 800, 90):
                s.rect(x + 2, y + 2, 86, 32, rx=4, fill="none", stroke=shade(p["floor2"], 0.6), sw=2)
    s.rect(0, 284, 800, 12, fill=p["skirt"], stroke=shade(p["skirt"], 0.6), sw=1.5)
    for e in p.get("extras", []):
        e(s)
    ceiling_shade(s)
    return s


def closebg(p):
    """A close-up: the room's wall up close, a floor or table top from y 300."""
    s = S(800, 400, keep=False)
    s.rect(0, 0, 800, 330, fill=s.grad([(0, shade(p["wall"], 1.05)), (1, p["wall2"])]))
    wall_pattern(s, p, 330, CLOSE)
    s.ellipse(400, 120, 460, 260, fill=s.rgrad([(0, "#fff4d8", 0.4), (1, "#fff4d8", 0)]))
    s.rect(0, 322, 800, 78, fill=s.grad([(0, p["floor"]), (1, p["floor2"])]))
    s.line(0, 350, 800, 350, stroke=shade(p["floor2"], 0.7), sw=2, so=0.5)
    s.rect(0, 314, 800, 14, fill=p["skirt"], stroke=shade(p["skirt"], 0.6), sw=1.5)
    s.rect(0, 0, 800, 400, fill=s.rgrad([(0.6, "#000000", 0), (1, "#000000", 0.35)], r=0.75))
    ceiling_shade(s)
    return s


def tabletop(top, cloth=None):
    """A zoom view: a table top seen from above."""
    s = S(800, 400, keep=False)
    s.rect(0, 0, 800, 400, fill=s.grad([(0, shade(top, 1.1)), (1, shade(top, 0.75))]))
    for y in range(40, 400, 70):
        s.path("M0 %d C200 %d 500 %d 800 %d" % (y, y - 8, y + 10, y), stroke=shade(top, 0.65), sw=3, so=0.5)
    if cloth:
        s.rect(60, 40, 680, 330, rx=10, fill=cloth, fo=0.85, stroke=shade(cloth, 0.7), sw=3)
    s.rect(0, 0, 800, 400, fill=s.rgrad([(0.55, "#000000", 0), (1, "#000000", 0.4)], r=0.75))
    return s


# ---------- props on main views (drawn into a background) ----------

def window_prop(x, y, w, h, sky=("#7fb8e0", "#dcecf0"), frame="#f0ece0", hill="#7aa060"):
    def f(s):
        s.rect(x - 8, y - 8, w + 16, h + 16, rx=3, fill=frame, stroke=OUT, sw=2.5)
        s.rect(x, y, w, h, fill=s.grad([(0, sky[0]), (1, sky[1])]))
        if hill:
            s.path("M%g %g Q%g %g %g %g Q%g %g %g %g V%g H%g Z" % (x, y + h * 0.75, x + w * 0.3, y + h * 0.55, x + w * 0.55, y + h * 0.72,
                                                             x + w * 0.8, y + h * 0.6, x + w, y + h * 0.7, y + h, x), fill=hill)
            s.ellipse(x + w * 0.25, y + h * 0.3, w * 0.09, h * 0.05, fill="#ffffff", fo=0.8)
        s.path("M%g %g L%g %g L%g %g L%g %g Z" % (x + w * 0.1, y + h, x + w * 0.5, y, x + w * 0.7, y, x + w * 0.3, y + h), fill="#ffffff", fo=0.25)
        s.line(x + w / 2, y, x + w / 2, y + h, stroke=frame, sw=6)
        s.line(x, y + h / 2, x + w, y + h / 2, stroke=frame, sw=6)
        s.rect(x - 14, y + h + 6, w + 28, 10, rx=2, fill=shade(frame, 0.85), stroke=OUT, sw=2)
    return f


def frame_prop(x, y, w, h, inner="#6a8a5a", frame="#b08a40"):
    def f(s):
        s.rect(x, y, w, h, rx=2, fill=frame, stroke=OUT, sw=2.5)
        s.rect(x + 7, y + 7, w - 14, h - 14, fill=s.grad([(0, shade(inner, 1.2)), (1, inner)]))
        s.path("M%g %g Q%g %g %g %g L%g %g Z" % (x + 7, y + h - 7, x + w * 0.4, y + h * 0.35, x + w - 7, y + h - 14, x + w - 7, y + h - 7),
               fill=shade(inner, 0.7))
    return f


def rug_prop(cx, cy, rx, ry, c="#8a3a3a"):
    def f(s):
        s.ellipse(cx, cy, rx, ry, fill=c, stroke=shade(c, 0.6), sw=3)
        s.ellipse(cx, cy, rx - 14, ry - 6, fill="none", stroke=shade(c, 1.4), sw=3, so=0.7)
    return f


def beam_prop(c="#5a3a1e"):
    def f(s):
        s.rect(0, 0, 800, 22, fill=c, stroke=OUT, sw=2)
        for x in range(60, 800, 180):
            s.rect(x, 0, 24, 40, fill=shade(c, 0.85), stroke=OUT, sw=2)
    return f


def hanging_lamp(x, c="#e8c060"):
    def f(s):
        s.line(x, 0, x, 40, stroke=OUT, sw=2)
        s.path("M%g 40 L%g 40 L%g 64 L%g 64 Z" % (x - 12, x + 12, x + 26, x - 26), fill=c, stroke=OUT, sw=2)
        s.ellipse(x, 70, 60, 18, fill="#fff4c0", fo=0.35)
    return f


def shelf_prop(x, y, w, c="#7a5230", things=("#c84a3a", "#3a6ab0", "#e0b040")):
    def f(s):
        for i, t in enumerate(things):
            s.rect(x + 10 + i * 22, y - 30 + (i % 2) * 6, 16, 30 - (i % 2) * 6, rx=2, fill=t, stroke=OUT, sw=1.5)
        s.rect(x, y, w, 8, rx=2, fill=c, stroke=OUT, sw=2)
    return f


def plant_prop(x, y):
    def f(s):
        s.path("M%g %g L%g %g L%g %g L%g %g Z" % (x - 16, y - 30, x + 16, y - 30, x + 12, y, x - 12, y), fill="#b0603a", stroke=OUT, sw=2)
        for a in (-50, -20, 10, 40):
            r = math.radians(a - 90)
            s.path("M%g %g Q%g %g %g %g" % (x, y - 30, x + 40 * math.cos(r) - 10, y - 30 + 40 * math.sin(r), x + 50 * math.cos(r), y - 30 + 55 * math.sin(r)),
                   stroke="#3a7a3a", sw=6, lc="round")
    return f


# ---------- furniture ----------

def sofa(c, w=240, h=120):
    s = S(w, h)
    s.shadow(w / 2, h - 4, w / 2 - 6, 6)
    s.rect(10, 8, w - 20, h * 0.55, rx=16, fill=s.grad([(0, shade(c, 1.2)), (1, c)]), stroke=OUT)
    s.rect(6, h * 0.45, w - 12, h * 0.35, rx=10, fill=shade(c, 0.9), stroke=OUT)
    s.line(w / 2, h * 0.48, w / 2, h * 0.78, stroke=shade(c, 0.6), sw=2)
    s.rect(0, h * 0.3, 28, h * 0.55, rx=12, fill=shade(c, 1.05), stroke=OUT)
    s.rect(w - 28, h * 0.3, 28, h * 0.55, rx=12, fill=shade(c, 1.05), stroke=OUT)
    s.rect(16, h * 0.85, 8, h * 0.13, fill="#3a2410", stroke=OUT, sw=1.5)
    s.rect(w - 24, h * 0.85, 8, h * 0.13, fill="#3a2410", stroke=OUT, sw=1.5)
    s.path("M24 14 H%g" % (w - 24), stroke="#ffffff", sw=3, so=0.35, lc="round")
    return s


def armchair(c):
    s = sofa(c, 140, 120)
    return s


def table(c, w=240, h=110, cloth=None, legs=4):
    s = S(w, h)
    s.shadow(w / 2, h - 4, w / 2 - 10, 6)
    for lx in ([18, w - 30] if legs == 4 else [w / 2 - 8]):
        s.rect(lx, 20, 12, h - 24, rx=2, fill=shade(c, 0.75), stroke=OUT, sw=2)
    s.rect(4, 6, w - 8, 18, rx=4, fill=wood_grad(s, c), stroke=OUT)
    if cloth:
        s.path("M10 8 H%g L%g 50 Q%g 60 %g 50 L10 8 Z" % (w - 10, w - 20, w / 2, w / 2, 20), fill=cloth, stroke=OUT, sw=2)
    s.path("M10 9 H%g" % (w - 10), stroke="#ffffff", sw=2, so=0.4, lc="round")
    return s


def bench(c, w=220, h=90):
    s = S(w, h)
    s.shadow(w / 2, h - 4, w / 2 - 8, 5)
    s.rect(6, 4, w - 12, 40, rx=4, fill=wood_grad(s, c), stroke=OUT)
    s.line(10, 24, w - 10, 24, stroke=shade(c, 0.6), sw=2)
    s.rect(0, 46, w, 14, rx=3, fill=shade(c, 1.1), stroke=OUT)
    for lx in (14, w - 26):
        s.rect(lx, 60, 12, h - 64, fill=shade(c, 0.7), stroke=OUT, sw=2)
    return s


def cabinet(c, w=180, h=150, kind="drawers", n=3, top=None, knob="#e0c060"):
    """drawers | doors | shelves | open | stove."""
    s = S(w, h)
    s.shadow(w / 2, h - 4, w / 2 - 6, 6)
    s.rect(6, 8, w - 12, h - 18, rx=4, fill=wood_grad(s, c, vertical=False), stroke=OUT)
    s.rect(2, 2, w - 4, 12, rx=3, fill=top or shade(c, 1.15), stroke=OUT, sw=2)
    ih = h - 34
    if kind == "drawers":
        dh = ih / n
        for i in range(n):
            y = 18 + i * dh
            s.rect(14, y, w - 28, dh - 6, rx=3, fill=shade(c, 1.08), stroke=OUT, sw=2)
            s.rect(w / 2 - 14, y + dh / 2 - 6, 28, 6, rx=3, fill=knob, stroke=OUT, sw=1.5)
    elif kind == "doors":
        s.rect(14, 18, w / 2 - 18, ih, rx=3, fill=shade(c, 1.08), stroke=OUT, sw=2)
        s.rect(w / 2 + 4, 18, w / 2 - 18, ih, rx=3, fill=shade(c, 1.08), stroke=OUT, sw=2)
        s.circle(w / 2 - 10, 18 + ih / 2, 4, fill=knob, stroke=OUT, sw=1.5)
        s.circle(w / 2 + 10, 18 + ih / 2, 4, fill=knob, stroke=OUT, sw=1.5)
    elif kind in ("shelves", "books"):
        sh = ih / n
        cols = ["#a83a3a", "#3a5a9a", "#d0a040", "#3a7a4a", "#7a4a8a", "#c86a3a"]
        for i in range(n):
            y = 18 + i * sh
            s.rect(14, y, w - 28, sh - 4, fill=shade(c, 0.5))
            if kind == "books":
                x = 18
                k = i
                while x < w - 30:
                    bw = 9 + (k * 5) % 7
                    bh = sh - 10 - (k * 3) % 8
                    s.rect(x, y + sh - 4 - bh, bw, bh, rx=1, fill=cols[k % 6], stroke=OUT, sw=1)
                    x += bw + 1
                    k += 1
            s.rect(12, y + sh - 5, w - 24, 5, fill=shade(c, 1.1), stroke=OUT, sw=1.2)
    elif kind == "stove":
        s.rect(14, 18, w - 28, 16, fill="#2a2a2a")
        for i in range(4):
            s.circle(26 + i * (w - 52) / 3, 26, 5, fill="#d0d0d0", stroke=OUT, sw=1.5)
        s.rect(20, 44, w - 40, ih - 34, rx=4, fill="#1e1e1e", stroke="#6a6a6a", sw=3)
        s.rect(30, 54, w - 60, ih - 60, rx=3, fill=s.grad([(0, "#6a3a1a"), (1, "#e08a30")]), fo=0.7)
        s.rect(w / 2 - 30, 38, 60, 5, rx=2, fill="#c0c0c0")
    s.path("M10 6 H%g" % (w - 10), stroke="#ffffff", sw=2, so=0.4, lc="round")
    return s


def desk(c, w=220, h=130):
    s = S(w, h)
    s.shadow(w / 2, h - 4, w / 2 - 8, 6)
    s.rect(6, 22, 60, h - 26, rx=3, fill=wood_grad(s, c, False), stroke=OUT)
    for i in range(3):
        s.rect(12, 30 + i * (h - 40) / 3, 48, (h - 40) / 3 - 6, rx=2, fill=shade(c, 1.1), stroke=OUT, sw=1.5)
        s.circle(36, 30 + i * (h - 40) / 3 + ((h - 40) / 3 - 6) / 2, 3, fill="#e0c060")
    s.rect(w - 22, 22, 14, h - 26, fill=shade(c, 0.7), stroke=OUT, sw=2)
    s.rect(0, 8, w, 16, rx=3, fill=wood_grad(s, shade(c, 1.1)), stroke=OUT)
    s.path("M6 12 H%g" % (w - 6), stroke="#ffffff", sw=2, so=0.4, lc="round")
    return s


def crate(c, w=130, h=110):
    s = S(w, h)
    s.shadow(w / 2, h - 4, w / 2 - 4, 5)
    s.rect(4, 6, w - 8, h - 14, rx=2, fill=wood_grad(s, c), stroke=OUT)
    for y in (6 + (h - 14) / 3, 6 + 2 * (h - 14) / 3):
        s.line(6, y, w - 6, y, stroke=shade(c, 0.6), sw=2)
    s.path("M8 %g L%g 10" % (h - 12, w - 8), stroke=shade(c, 0.55), sw=8)
    s.rect(4, 6, w - 8, h - 14, rx=2, stroke=OUT, sw=3)
    return s


def box(c, w=140, h=100, lid=None, band=None, kind="box", open_=False, inner="#3a2010"):
    """kind: box | round (hat box) | gift | chest."""
    s = S(w, h)
    s.shadow(w / 2, h - 4, w / 2 - 4, 6)
    lid = lid or shade(c, 1.12)
    if kind == "round":
        s.rect(8, 30, w - 16, h - 44, fill=s.grad([(0, shade(c, 0.8)), (0.5, shade(c, 1.15)), (1, shade(c, 0.75))], x2=1, y2=0), stroke=OUT)
        s.ellipse(w / 2, h - 14, w / 2 - 8, 10, fill=shade(c, 0.8), stroke=OUT)
        s.ellipse(w / 2, 30, w / 2 - 4, 14, fill=lid, stroke=OUT)
        if band:
            s.rect(8, 40, w - 16, 10, fill=band)
        return s
    body_y = h * 0.38
    if open_:
        s.rect(6, body_y, w - 12, h - body_y - 8, rx=3, fill=wood_grad(s, c), stroke=OUT)
        s.rect(12, body_y + 4, w - 24, 14, fill=inner)
        s.path("M6 %g L14 4 L%g 4 L%g %g Z" % (body_y, w - 14, w - 6, body_y), fill=shade(lid, 0.85), stroke=OUT)
        s.path("M20 %g L24 12 L%g 12 L%g %g" % (body_y - 4, w - 24, w - 20, body_y - 4), stroke=shade(lid, 0.6), sw=2)
    else:
        s.rect(6, body_y, w - 12, h - body_y - 8, rx=3, fill=wood_grad(s, c), stroke=OUT)
        s.rect(2, body_y - 18, w - 4, 22, rx=kind == "chest" and 10 or 4, fill=lid, stroke=OUT)
    if band:
        s.rect(w / 2 - 8, body_y + (0 if open_ else -18), 16, h - body_y - 8 + (0 if open_ else 18), fill=band, stroke=OUT, sw=1.5)
        if kind == "gift" and not open_:
            s.path("M%g %g C%g %g %g %g %g %g C%g %g %g %g %g %g" % (w / 2, body_y - 18, w / 2 - 40, body_y - 50, w / 2 - 40, body_y - 10,
                                                                    w / 2, body_y - 18, w / 2 + 40, body_y - 50, w / 2 + 40, body_y - 10, w / 2, body_y - 18),
                   fill=band, stroke=OUT, sw=2)
    if kind == "chest" and not open_:
        s.rect(w / 2 - 8, body_y - 4, 16, 16, rx=2, fill="#e0c060", stroke=OUT, sw=1.5)
    s.path("M12 %g H%g" % (body_y + 4, w - 12), stroke="#ffffff", sw=2, so=0.35, lc="round")
    return s


def pot(c, w=100, h=120, plant=None, kind="pot"):
    """pot | vase | jar | barrel | sack | basket | can."""
    s = S(w, h)
    s.shadow(w / 2, h - 4, w / 2 - 6, 5)
    g = s.grad([(0, shade(c, 0.75)), (0.4, shade(c, 1.2)), (1, shade(c, 0.7))], x2=1, y2=0)
    if kind == "pot":
        top = h * 0.45 if plant else 10
        if plant:
            for a in (-60, -30, 0, 30, 60):
                r = math.radians(a - 90)
                s.path("M%g %g Q%g %g %g %g" % (w / 2, top, w / 2 + 30 * math.cos(r) - 8, top + 30 * math.sin(r), w / 2 + (w / 2 - 4) * math.cos(r), top + (top - 4) * math.sin(r)),
                       stroke=plant, sw=7, lc="round")
                s.ellipse(w / 2 + (w / 2 - 8) * math.cos(r), top + (top - 8) * math.sin(r), 8, 5, fill=shade(plant, 1.2), stroke=OUT, sw=1.2)
        s.path("M%g %g L%g %g L%g %g L%g %g Z" % (10, top + 12, w - 10, top + 12, w - 18, h - 8, 18, h - 8), fill=g, stroke=OUT)
        s.rect(4, top, w - 8, 16, rx=3, fill=shade(c, 1.1), stroke=OUT)
    elif kind == "vase":
        s.path("M%g 8 H%g L%g 26 C%g 40 %g 60 %g %g L%g %g C%g 60 %g 40 %g 26 Z" % (w * 0.35, w * 0.65, w * 0.6, w + 4, w - 4, w * 0.7, h - 8, w * 0.3, h - 8, 4, -4, w * 0.4),
               fill=g, stroke=OUT)
        s.ellipse(w / 2, 9, w * 0.16, 4, fill=shade(c, 0.5), stroke=OUT, sw=1.5)
        s.path("M%g 50 Q%g 56 %g 50" % (w * 0.2, w / 2, w * 0.8), stroke=shade(c, 1.5), sw=3)
    elif kind == "jar":
        s.rect(10, 22, w - 20, h - 30, rx=14, fill=g, stroke=OUT, fo=0.9)
        s.rect(16, 8, w - 32, 18, rx=4, fill="#8a6a3a", stroke=OUT)
        s.path("M20 34 V%g" % (h - 20), stroke="#ffffff", sw=5, so=0.45, lc="round")
    elif kind == "barrel":
        s.path("M12 8 Q4 %g 12 %g H%g Q%g %g %g 8 Z" % (h / 2, h - 8, w - 12, w + 4 - 8, h / 2, w - 12), fill=g, stroke=OUT)
        for y in (20, h / 2, h - 20):
            s.path("M8 %g Q%g %g %g %g" % (y, w / 2, y + 3, w - 8, y), stroke="#4a4a4a", sw=4)
        s.ellipse(w / 2, 9, w / 2 - 12, 5, fill=shade(c, 0.7), stroke=OUT, sw=2)
    elif kind == "sack":
        s.path("M%g 20 Q%g 10 %g 20 Q%g %g %g %g Q%g %g %g %g Q-6 %g %g 20 Z" % (w * 0.3, w / 2, w * 0.7, w + 6, h * 0.6, w - 10, h - 8, w / 2, h + 2, 10, h - 8, h * 0.6, w * 0.3),
               fill=g, stroke=OUT)
        s.path("M%g 22 Q%g 28 %g 22" % (w * 0.3, w / 2, w * 0.7), stroke=OUT, sw=3)
        s.path("M%g 14 L%g 4 M%g 14 L%g 4" % (w * 0.45, w * 0.4, w * 0.55, w * 0.62), stroke=shade(c, 0.7), sw=4, lc="round")
    elif kind == "basket":
        s.path("M14 %g Q%g 0 %g %g" % (h * 0.45, w / 2, w - 14, h * 0.45), stroke=shade(c, 0.7), sw=6)
        s.path("M6 %g H%g L%g %g H16 Z" % (h * 0.42, w - 6, w - 16, h - 8), fill=g, stroke=OUT)
        for y in range(int(h * 0.5), int(h - 10), 10):
            s.line(10, y, w - 10, y, stroke=shade(c, 0.65), sw=2)
        for x in range(20, int(w - 14), 14):
            s.line(x, h * 0.44, x + 2, h - 10, stroke=shade(c, 0.7), sw=1.5)
    elif kind == "can":
        s.path("M%g %g L%g %g" % (w * 0.7, h * 0.45, w - 2, h * 0.18), stroke=c, sw=9, lc="round")
        s.ellipse(w - 4, h * 0.16, 8, 5, fill=shade(c, 0.7), stroke=OUT, sw=2)
        s.path("M%g %g Q%g %g %g %g" % (w * 0.15, h * 0.42, w * 0.15, h * 0.05, w * 0.5, h * 0.3), stroke=shade(c, 0.7), sw=6)
        s.rect(w * 0.1, h * 0.38, w * 0.62, h * 0.55, rx=8, fill=g, stroke=OUT)
    return s


def stand(c, w=90, h=200, kind="hat", hook=None):
    """hat | coat | easel | hook."""
    s = S(w, h)
    s.shadow(w / 2, h - 4, w / 2 - 6, 5)
    if kind == "easel":
        s.path("M%g 10 L10 %g M%g 10 L%g %g M%g 20 L%g %g" % (w / 2, h - 6, w / 2, w - 10, h - 6, w / 2, w / 2, h - 16), stroke=shade(c, 0.8), sw=6, lc="round")
        s.rect(8, 24, w - 16, h * 0.45, rx=2, fill="#f4f0e4", stroke=OUT)
        s.path("M16 %g Q%g %g %g %g" % (h * 0.4, w / 2, h * 0.2, w - 16, h * 0.35), stroke="#d05a3a", sw=5, lc="round")
        s.circle(w * 0.65, h * 0.22, 8, fill="#f0c040")
        s.rect(4, 24 + h * 0.45, w - 8, 8, fill=shade(c, 0.9), stroke=OUT, sw=2)
        return s
    if kind == "hook":
        s.rect(8, 10, w - 16, 30, rx=4, fill=wood_grad(s, c), stroke=OUT)
        for x in (w * 0.3, w * 0.7):
            s.path("M%g 32 Q%g 56 %g 46" % (x, x + 2, x + 12), stroke="#c8b890", sw=5, lc="round")
            s.circle(x + 12, 45, 3.5, fill="#e0d0a0", stroke=OUT, sw=1)
        s.path("M%g 36 Q%g 50 %g %g L%g %g Q%g 48 %g 36 Z" % (w * 0.3 - 6, w * 0.2, w * 0.22, h - 2, w * 0.36, h - 4, w * 0.36, w * 0.3 + 6),
               fill="#a83a4a", stroke=OUT, sw=1.5)
        return s
    s.rect(w / 2 - 5, 18, 10, h - 34, fill=wood_grad(s, c, False), stroke=OUT, sw=2)
    s.path("M%g %g L%g %g M%g %g L%g %g" % (w / 2, h - 30, 10, h - 8, w / 2, h - 30, w - 10, h - 8), stroke=shade(c, 0.8), sw=6, lc="round")
    for a in (-1, 1):
        s.path("M%g 34 Q%g 26 %g 16" % (w / 2, w / 2 + a * 24, w / 2 + a * 30), stroke=shade(c, 0.85), sw=5, lc="round")
    s.circle(w / 2, 14, 7, fill=shade(c, 1.1), stroke=OUT, sw=2)
    if kind == "coat":
        s.path("M%g 40 Q%g 46 %g 110 H%g Q%g 46 %g 40 Z" % (w / 2 - 4, w * 0.1, w * 0.12, w * 0.48, w * 0.45, w / 2 - 4), fill="#5a6a8a", stroke=OUT, sw=2)
    return s


def lamp(c="#e8c070", w=80, h=200, table=False):
    s = S(w, h)
    s.ellipse(w / 2, h * 0.22, w / 2, h * 0.25, fill=s.rgrad([(0, "#fff8d0", 0.8), (1, "#fff8d0", 0)]))
    s.shadow(w / 2, h - 4, w / 2 - 10, 5)
    s.rect(w / 2 - 4, h * 0.3, 8, h * 0.62, fill="#6a5030", stroke=OUT, sw=2)
    s.ellipse(w / 2, h - 10, w / 2 - 14, 7, fill="#6a5030", stroke=OUT, sw=2)
    s.path("M%g 8 H%g L%g %g H6 Z" % (w * 0.28, w * 0.72, w - 6, h * 0.32), fill=s.grad([(0, shade(c, 1.3)), (1, c)]), stroke=OUT)
    return s


def fireplace(c="#8a7a6a", w=220, h=180):
    s = S(w, h)
    s.rect(10, 20, w - 20, h - 24, fill=s.grad([(0, shade(c, 1.1)), (1, shade(c, 0.8))]), stroke=OUT)
    s.rect(0, 8, w, 16, rx=3, fill=shade(c, 1.2), stroke=OUT)
    s.path("M%g %g V%g Q%g %g %g %g V%g Z" % (w * 0.22, h - 4, h * 0.5, w / 2, h * 0.28, w * 0.78, h * 0.5, h - 4), fill="#1a100a", stroke=OUT)
    s.ellipse(w / 2, h - 14, w * 0.2, 16, fill=s.rgrad([(0, "#ffd060", 1), (1, "#d04010", 0)]))
    s.path("M%g %g Q%g %g %g %g Q%g %g %g %g Q%g %g %g %g" % (w * 0.4, h - 8, w * 0.38, h - 40, w * 0.46, h - 56, w * 0.5, h - 36, w * 0.55, h - 60,
                                                         w * 0.62, h - 34, w * 0.6, h - 8), fill="#f08a20", stroke="#a04010", sw=1.5)
    s.rect(w * 0.3, h - 10, w * 0.4, 6, rx=2, fill="#3a2410")
    return s


def curtain(c, w=120, h=220):
    s = S(w, h)
    s.rect(0, 4, w, 10, rx=4, fill="#b08a40", stroke=OUT, sw=2)
    for x0, x1 in ((4, w * 0.45), (w * 0.55, w - 4)):
        s.path("M%g 12 H%g Q%g %g %g %g H%g Q%g %g %g 12 Z" % (x0, x1, x1 - 6, h * 0.5, (x0 + x1) / 2 + 10, h - 6, x0, x0 + 10, h * 0.5, x0),
               fill=s.grad([(0, shade(c, 1.2)), (0.5, c), (1, shade(c, 0.7))], x2=1, y2=0), stroke=OUT)
        for k in (0.33, 0.66):
            xx = x0 + (x1 - x0) * k
            s.path("M%g 16 Q%g %g %g %g" % (xx, xx + 4, h * 0.5, xx + 2, h - 20), stroke=shade(c, 0.6), sw=2)
    return s


def cushion(c, w=120, h=70):
    s = S(w, h)
    s.shadow(w / 2, h - 4, w / 2 - 6, 5)
    s.path("M10 10 Q%g 18 %g 10 Q%g %g %g %g Q%g %g 10 %g Q18 %g 10 10 Z" % (w / 2, w - 10, w - 18, h / 2, w - 10, h - 10, w / 2, h - 18, h - 10, h / 2),
           fill=s.grad([(0, shade(c, 1.25)), (1, shade(c, 0.8))]), stroke=OUT)
    s.circle(w / 2, h / 2, 4, fill=shade(c, 0.6))
    return s


def sill(c="#e8e0d0", w=260, h=60):
    s = S(w, h)
    s.rect(0, 10, w, 16, rx=3, fill=s.grad([(0, shade(c, 1.1)), (1, shade(c, 0.85))]), stroke=OUT)
    s.path("M10 26 H%g L%g %g H20 Z" % (w - 10, w - 20, h - 4), fill=shade(c, 0.8), stroke=OUT, sw=2)
    return s


def woodpile(c="#8a5a30", w=160, h=100):
    s = S(w, h)
    s.shadow(w / 2, h - 4, w / 2 - 4, 5)
    r = 15
    rows = [(4, h - 8 - r), (3, h - 8 - 3 * r + 4), (2, h - 8 - 5 * r + 8)]
    for n, y in rows:
        x0 = w / 2 - (n - 1) * r
        for i in range(n):
            x = x0 + i * 2 * r
            s.circle(x, y, r, fill=shade(c, 1.05), stroke=OUT, sw=2)
            s.circle(x, y, r * 0.55, fill="none", stroke=shade(c, 0.6), sw=1.5)
    return s


def rug(c, w=240, h=60):
    s = S(w, h)
    s.ellipse(w / 2, h / 2, w / 2 - 4, h / 2 - 4, fill=c, stroke=shade(c, 0.55), sw=3)
    s.ellipse(w / 2, h / 2, w / 2 - 22, h / 2 - 12, fill="none", stroke=shade(c, 1.45), sw=3, so=0.8)
    s.ellipse(w / 2, h / 2, w / 5, h / 6, fill=shade(c, 1.3), fo=0.6)
    return s


def mirror(frame="#b08a40", w=100, h=140):
    s = S(w, h)
    s.ellipse(w / 2, h / 2, w / 2 - 3, h / 2 - 3, fill=frame, stroke=OUT)
    s.ellipse(w / 2, h / 2, w / 2 - 12, h / 2 - 12, fill=s.grad([(0, "#e8f2f8"), (1, "#8aa0b4")], x2=1, y2=1))
    s.path("M%g %g L%g %g" % (w * 0.3, h * 0.35, w * 0.5, h * 0.2), stroke="#ffffff", sw=5, so=0.7, lc="round")
    return s


# ---------- wall things: notes, cards, pictures, boards, locks, doors ----------

def note(c="#f4ecd8", pin="#c03030", w=100, h=80, lines=True, tilt=-3):
    s = S(w, h)
    s.add('<g transform="rotate(%g %g %g)">' % (tilt, w / 2, h / 2))
    s.rect(8, 10, w - 16, h - 16, fill="#000000", fo=0.25)
    s.rect(6, 6, w - 16, h - 16, fill=s.grad([(0, shade(c, 1.05)), (1, shade(c, 0.9))]), stroke="#8a6a3a", sw=1.5)
    if lines:
        for y in range(26, int(h - 14), 12):
            s.line(16, y, w - 22, y, stroke="#6a5a4a", sw=2.5, so=0.6)
    s.circle(w / 2 - 5, 12, 5, fill=pin, stroke=OUT, sw=1.5)
    s.add("</g>")
    return s


def card(c="#f4ecd8", mark="#3a3a6a", w=70, h=90):
    s = S(w, h)
    s.rect(6, 8, w - 10, h - 12, rx=4, fill="#000000", fo=0.25)
    s.rect(3, 4, w - 10, h - 12, rx=4, fill=c, stroke="#6a5030", sw=2)
    s.rect(10, 12, w - 24, h - 28, rx=3, fill="none", stroke=mark, sw=2)
    s.circle(w / 2 - 2, h / 2 - 4, 8, fill=mark, fo=0.6)
    return s


def picture(inner, frame="#b08a40", w=120, h=100, bgc="#2a3050"):
    """inner: moon | sun | star | land | grid | strip | none."""
    s = S(w, h)
    s.rect(4, 6, w - 4, h - 4, fill="#000000", fo=0.25)
    s.rect(2, 2, w - 6, h - 6, rx=2, fill=s.grad([(0, shade(frame, 1.25)), (1, shade(frame, 0.75))]), stroke=OUT)
    ix, iy, iw, ih = 12, 12, w - 26, h - 26
    s.rect(ix, iy, iw, ih, fill=s.grad([(0, shade(bgc, 1.2)), (1, bgc)]))
    cx, cy = ix + iw / 2, iy + ih / 2
    rr = min(iw, ih) * 0.3
    if inner == "moon":
        s.circle(cx, cy, rr, fill="#e8e8f0")
        s.circle(cx + rr * 0.5, cy - rr * 0.3, rr * 0.85, fill=shade(bgc, 1.1))
    elif inner == "sun":
        for k in range(12):
            a = k * math.pi / 6
            s.line(cx + rr * 1.2 * math.cos(a), cy + rr * 1.2 * math.sin(a), cx + rr * 1.6 * math.cos(a), cy + rr * 1.6 * math.sin(a), stroke="#f0b030", sw=3)
        s.circle(cx, cy, rr, fill="#f8c840", stroke="#c07a10", sw=2)
    elif inner == "star":
        s.poly(star_pts(cx, cy, rr * 1.3, rr * 0.55), fill="#f4e070", stroke="#8a6a10", sw=2)
    elif inner == "land":
        s.path("M%g %g L%g %g L%g %g L%g %g L%g %g Z" % (ix, iy + ih, ix, iy + ih * 0.6, ix + iw * 0.4, iy + ih * 0.35, ix + iw, iy + ih * 0.7, ix + iw, iy + ih), fill="#4a7a3a")
    elif inner == "grid":
        for r in range(3):
            for c in range(4):
                s.rect(ix + 6 + c * (iw - 12) / 4, iy + 6 + r * (ih - 12) / 3, (iw - 12) / 4 - 3, (ih - 12) / 3 - 3, fill="#201408" if (r + c) % 3 == 0 else "#f4ecd8")
    elif inner == "strip":
        cols = ["#d03a3a", "#3f9f4f", "#3f6fd0", "#e8c830"]
        for i, col in enumerate(cols):
            s.rect(ix + 4 + i * (iw - 8) / 4, iy + 6, (iw - 8) / 4 - 3, ih - 12, fill=col, stroke=OUT, sw=1.5)
    elif inner == "chalk":
        for y in range(int(iy + 12), int(iy + ih - 6), 14):
            s.path("M%g %g q8 -6 16 0 t16 0 t16 0" % (ix + 10, y), stroke="#e8e8e0", sw=2, so=0.8)
    elif inner == "calendar":
        s.rect(ix, iy, iw, ih * 0.25, fill="#c03a3a")
        for r in range(3):
            for c in range(5):
                s.rect(ix + 4 + c * (iw - 8) / 5, iy + ih * 0.3 + r * (ih * 0.68) / 3, (iw - 8) / 5 - 3, ih * 0.68 / 3 - 3, fill="#ffffff", stroke="#8a8a8a", sw=1)
    return s


def star_pts(cx, cy, r1, r2, n=5):
    pts = []
    for k in range(2 * n):
        r = r1 if k % 2 == 0 else r2
        a = -math.pi / 2 + k * math.pi / n
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def lockplate(c="#6a6e74", n=3, w=130, h=90, kind="dials", face="#f4f0e6"):
    """dials | grid | keys | letters."""
    s = S(w, h)
    s.rect(5, 8, w - 6, h - 8, rx=10, fill="#000000", fo=0.3)
    s.rect(2, 3, w - 6, h - 8, rx=10, fill=s.grad([(0, shade(c, 1.35)), (0.5, c), (1, shade(c, 0.65))]), stroke=OUT)
    s.rect(8, 9, w - 18, h - 20, rx=7, fill="none", stroke="#ffffff", sw=1.5, so=0.4)
    if kind == "grid":
        cols = 4 if n <= 16 else 7
        rows = (n + cols - 1) // cols
        cw, ch = (w - 30) / cols, (h - 30) / rows
        for i in range(n):
            r, cc = divmod(i, cols)
            s.rect(14 + cc * cw, 14 + r * ch, cw - 3, ch - 3, rx=2, fill="#d8d4c8", stroke=OUT, sw=1)
    elif kind == "keys":
        for i in range(n):
            x = 14 + i * (w - 30) / n
            s.rect(x, h * 0.35, (w - 30) / n - 6, h * 0.32, rx=5, fill=face, stroke=OUT, sw=2)
            s.rect(x + 2, h * 0.35 + 2, (w - 30) / n - 10, 5, rx=2, fill="#ffffff", fo=0.6)
    else:
        ww = min(22, (w - 30) / n - 4)
        x0 = (w - 4) / 2 - (n * (ww + 4) - 4) / 2
        for i in range(n):
            x = x0 + i * (ww + 4)
            s.rect(x, h * 0.3, ww, h * 0.36, rx=3, fill=s.grad([(0, "#a0a0a0"), (0.5, face), (1, "#a0a0a0")]), stroke=OUT, sw=1.5)
            s.line(x + 3, h * 0.48, x + ww - 3, h * 0.48, stroke="#3a3a3a", sw=2)
    s.circle(14, 14, 3, fill=shade(c, 0.5))
    s.circle(w - 18, 14, 3, fill=shade(c, 0.5))
    return s


def door(c="#7a4a22", w=120, h=200, emblem=None, open_=False, frame="#4a3018", glow="#fff4c8"):
    s = S(w, h)
    s.rect(0, 0, w, h, rx=3, fill=frame, stroke=OUT)
    if open_:
        s.rect(8, 8, w - 16, h - 8, fill=s.grad([(0, glow), (1, shade(glow, 0.8))]))
        s.ellipse(w / 2, h * 0.55, w * 0.45, h * 0.5, fill=s.rgrad([(0, "#ffffff", 0.8), (1, "#ffffff", 0)]))
        s.path("M8 8 L%g 22 L%g %g L8 %g Z" % (w * 0.3, w * 0.3, h - 4, h), fill=s.grad([(0, shade(c, 0.7)), (1, c)], x2=1, y2=0), stroke=OUT, sw=2)
        return s
    s.rect(8, 8, w - 16, h - 8, fill=s.grad([(0, shade(c, 0.85)), (0.5, shade(c, 1.15)), (1, shade(c, 0.8))], x2=1, y2=0), stroke=OUT, sw=2)
    s.rect(18, 20, w - 36, h * 0.35, rx=4, fill="none", stroke=shade(c, 0.6), sw=3)
    s.rect(18, 30 + h * 0.4, w - 36, h * 0.45, rx=4, fill="none", stroke=shade(c, 0.6), sw=3)
    s.rect(20, 22, w - 40, h * 0.35 - 4, rx=3, fill="none", stroke=shade(c, 1.5), sw=1.2, so=0.6)
    s.circle(w - 24, h * 0.56, 6, fill="#e0b84a", stroke="#6a4a10", sw=1.5)
    if emblem == "star":
        s.poly(star_pts(w / 2, 20 + h * 0.175, 16, 7), fill="none", stroke="#f4e070", sw=2.5)
    elif emblem == "leaf":
        s.path("M%g %g Q%g %g %g %g Q%g %g %g %g Z" % (w / 2, 26, w / 2 + 18, 20 + h * 0.17, w / 2, 16 + h * 0.35, w / 2 - 18, 20 + h * 0.17, w / 2, 26), fill="#4f9a3a", stroke=OUT, sw=1.5)
    elif emblem == "key":
        s.rect(w - 32, h * 0.5, 16, 22, rx=3, fill="#c8a040", stroke=OUT, sw=1.5)
        s.circle(w - 24, h * 0.5 + 8, 3, fill="#1a1008")
    elif emblem == "icon":
        s.circle(w / 2, 20 + h * 0.175, 14, fill="none", stroke="#e0c060", sw=2.5)
    return s


# ---------- click-clip states ----------

def musicbox(c="#8a5a2a", open_=False, w=260, h=200):
    s = S(w, h, keep=False)
    s.shadow(w / 2, h - 6, w / 2 - 6, 8)
    s.rect(10, 80, w - 20, h - 92, rx=6, fill=wood_grad(s, c), stroke=OUT)
    s.rect(24, 100, w - 48, h - 126, rx=4, fill="none", stroke="#e0c060", sw=3)
    if open_:
        s.path("M10 84 L30 10 L%g 10 L%g 84 Z" % (w - 30, w - 10), fill=shade(c, 0.8), stroke=OUT)
        s.rect(40, 22, w - 80, 50, rx=3, fill="#8a1a2a")
        s.rect(20, 74, w - 40, 12, fill="#5a1020", stroke=OUT, sw=2)
        s.circle(w * 0.7, 56, 10, fill="#e0c060", stroke=OUT, sw=2)
    else:
        s.rect(4, 26, w - 8, 60, rx=8, fill=wood_grad(s, shade(c, 1.1)), stroke=OUT)
        s.rect(30, 40, w - 60, 30, rx=4, fill="none", stroke="#e0c060", sw=3)
        s.circle(w / 2, 55, 6, fill="#e0c060", stroke=OUT, sw=1.5)
    return s


def giftbox(c="#d04a8a", band="#f4e070", open_=False, w=280, h=240):
    s = S(w, h, keep=False)
    s.shadow(w / 2, h - 6, w / 2 - 6, 8)
    s.rect(14, 90, w - 28, h - 104, rx=4, fill=s.grad([(0, shade(c, 1.15)), (1, shade(c, 0.75))]), stroke=OUT)
    s.rect(w / 2 - 14, 90, 28, h - 104, fill=band, stroke=OUT, sw=2)
    if open_:
        s.rect(24, 92, w - 48, 18, fill=shade(c, 0.4))
        s.path("M%g 20 L%g 44 L%g 96 L%g 72 Z" % (w * 0.62, w - 2, w - 10, w * 0.6), fill=shade(c, 1.05), stroke=OUT)
        s.path("M%g 40 L%g 62" % (w * 0.68, w - 6), stroke=band, sw=10)
    else:
        s.rect(6, 20, w - 12, 74, rx=4, fill=s.grad([(0, shade(c, 1.3)), (1, c)]), stroke=OUT)
        s.rect(w / 2 - 14, 20, 28, 74, fill=band, stroke=OUT, sw=2)
        s.path("M%g 20 C%g -10 %g 30 %g 20 C%g -10 %g 30 %g 20" % (w / 2, w / 2 - 60, w / 2 - 60, w / 2, w / 2 + 60, w / 2 + 60, w / 2), fill=band, stroke=OUT, sw=2)
    return s


def panel(c="#8a6a40", open_=False, w=300, h=250, hole=(100, 90, 100, 70)):
    s = S(w, h, keep=False)
    s.rect(0, 0, w, h, rx=4, fill=wood_grad(s, c, False), stroke=OUT, sw=3)
    for x in range(0, w, 50):
        s.line(x, 4, x, h - 4, stroke=shade(c, 0.6), sw=2)
    hx_, hy, hw, hh = hole
    if open_:
        s.rect(hx_, hy, hw, hh, rx=3, fill="#1a100a", stroke=OUT, sw=2)
        s.rect(hx_ - 6, hy + hh + 4, hw + 12, 14, rx=2, fill=shade(c, 1.1), stroke=OUT, sw=2)
    else:
        s.rect(hx_, hy, hw, hh, rx=3, fill=shade(c, 1.15), stroke=OUT, sw=2)
        s.circle(hx_ + hw / 2, hy + hh / 2, 4, fill=shade(c, 0.5))
    return s


# ---------- items ----------

def it_paper(c="#f4ecd8"):
    s = S(60, 60)
    s.path("M10 6 H42 L52 16 V54 H10 Z", fill="#000000", fo=0.25)
    s.path("M8 4 H40 L50 14 V52 H8 Z", fill=s.grad([(0, "#ffffff"), (1, c)]), stroke="#6a5030", sw=2)
    s.path("M40 4 V14 H50", fill=shade(c, 0.85), stroke="#6a5030", sw=1.5)
    for y in (14, 46):
        s.line(14, y, 34, y, stroke="#8a7a6a", sw=2, so=0.5)
    return s


def it_ball(c, w=60):
    s = S(w, w)
    s.circle(w / 2, w / 2 + 2, w / 2 - 3, fill="#000000", fo=0.25)
    s.circle(w / 2, w / 2, w / 2 - 4, fill=s.rgrad([(0, shade(c, 1.6)), (0.6, c), (1, shade(c, 0.6))], cx=0.35, cy=0.3, r=0.7), stroke=OUT, sw=2)
    s.ellipse(w * 0.38, w * 0.3, 8, 5, fill="#ffffff", fo=0.7)
    return s


def it_orange():
    s = it_ball("#f08a30")
    s.path("M30 8 Q34 2 40 4", stroke="#3a6a2a", sw=3, lc="round")
    s.ellipse(38, 6, 7, 3, fill="#4a8a3a")
    return s


def it_star(c="#f4d040"):
    s = S(60, 60)
    s.poly(star_pts(31, 33, 27, 12), fill="#000000", fo=0.25)
    s.poly(star_pts(30, 31, 27, 12), fill=s.grad([(0, shade(c, 1.4)), (1, shade(c, 0.8))]), stroke=OUT, sw=2)
    return s


def it_gem(c, w=60):
    s = S(w, w)
    pts = [(30, 4), (54, 22), (30, 56), (6, 22)]
    s.poly([(x + 1, y + 2) for x, y in pts], fill="#000000", fo=0.25)
    s.poly(pts, fill=s.grad([(0, shade(c, 1.5)), (1, shade(c, 0.7))], x2=1, y2=1), stroke=OUT, sw=2)
    s.path("M6 22 H54 M18 22 L30 4 L42 22 L30 56 L18 22", stroke=shade(c, 1.7), sw=1.5, so=0.8)
    return s


def it_heart(c="#e05a8a"):
    s = S(60, 60)
    d = "M30 54 C6 36 2 22 10 12 C18 2 28 8 30 16 C32 8 42 2 50 12 C58 22 54 36 30 54 Z"
    s.path(d, fill=s.grad([(0, shade(c, 1.4)), (1, shade(c, 0.75))]), stroke=OUT, sw=2)
    s.ellipse(18, 18, 5, 3, fill="#ffffff", fo=0.7)
    return s


def it_leaf(c="#4f9a3a"):
    s = S(60, 60)
    s.path("M8 52 Q6 14 52 8 Q50 50 8 52 Z", fill=s.grad([(0, shade(c, 1.4)), (1, shade(c, 0.75))], x2=1, y2=1), stroke=OUT, sw=2)
    s.path("M8 52 Q26 30 44 16", stroke=shade(c, 0.55), sw=2)
    return s


def it_icon(c="#8ab0e0"):
    s = S(60, 60)
    s.rect(8, 6, 44, 50, rx=6, fill="#000000", fo=0.25)
    s.rect(6, 4, 44, 50, rx=6, fill="#c8a040", stroke=OUT, sw=2)
    s.rect(12, 10, 32, 38, rx=4, fill=s.grad([(0, shade(c, 1.3)), (1, shade(c, 0.8))]))
    s.circle(28, 22, 7, fill="#f4e8c8")
    s.path("M17 44 Q28 26 39 44 Z", fill="#f4e8c8")
    return s


def it_cap(c="#c03030"):
    s = S(60, 60)
    s.path("M8 40 Q8 12 32 12 Q54 12 54 40 Z", fill=s.grad([(0, shade(c, 1.3)), (1, shade(c, 0.8))]), stroke=OUT, sw=2)
    s.path("M4 42 Q30 34 58 44 Q30 52 4 42 Z", fill=shade(c, 0.7), stroke=OUT, sw=2)
    s.circle(32, 12, 4, fill=shade(c, 0.6))
    return s


def it_gift(c="#d04a8a", band="#f4e070"):
    s = S(60, 60)
    s.rect(8, 24, 44, 32, rx=3, fill=c, stroke=OUT, sw=2)
    s.rect(5, 16, 50, 10, rx=2, fill=shade(c, 1.2), stroke=OUT, sw=2)
    s.rect(26, 16, 8, 40, fill=band, stroke=OUT, sw=1.5)
    s.path("M30 16 C18 2 14 14 30 16 C46 2 42 14 30 16", fill=band, stroke=OUT, sw=1.5)
    return s


def it_key(c="#d8b040"):
    s = S(60, 60)
    s.circle(16, 30, 11, fill=s.grad([(0, shade(c, 1.4)), (1, shade(c, 0.8))]), stroke=OUT, sw=2)
    s.circle(16, 30, 4, fill="#2a1d12")
    s.rect(26, 27, 30, 6, rx=2, fill=c, stroke=OUT, sw=1.5)
    s.rect(44, 33, 5, 9, fill=c, stroke=OUT, sw=1.5)
    s.rect(51, 33, 4, 6, fill=c, stroke=OUT, sw=1.5)
    return s


def it_piece(c="#c8a860"):
    s = S(60, 60)
    d = "M8 14 H24 Q22 4 30 4 Q38 4 36 14 H52 V30 Q60 28 60 36 Q60 44 52 42 V56 H8 V42 Q16 44 16 36 Q16 28 8 30 Z"
    s.path(d, fill=s.grad([(0, shade(c, 1.3)), (1, shade(c, 0.8))], x2=1, y2=1), stroke=OUT, sw=2, extra=' transform="translate(-2 0) scale(0.96)"')
    return s


def it_fruit(c="#d83a2a", edge=0.6):
    s = S(60, 60)
    s.path("M30 16 C16 6 4 18 8 34 C12 50 24 58 30 52 C36 58 48 50 52 34 C56 18 44 6 30 16 Z",
           fill=s.rgrad([(0, shade(c, 1.6)), (0.6, c), (1, shade(c, edge))], cx=0.35, cy=0.35, r=0.7), stroke=OUT, sw=2)
    s.path("M30 16 Q30 8 34 4", stroke="#5a3a1a", sw=3, lc="round")
    s.ellipse(40, 8, 7, 3, fill="#4a8a3a", stroke=OUT, sw=1)
    return s


def it_redpiece(c="#d03a3a"):
    s = S(60, 60)
    s.rect(10, 10, 40, 40, rx=6, fill=s.grad([(0, shade(c, 1.4)), (1, shade(c, 0.75))], x2=1, y2=1), stroke=OUT, sw=2,
           extra=' transform="rotate(45 30 30)"')
    s.circle(30, 30, 7, fill=shade(c, 1.5), fo=0.6)
    return s


# ---------- tile ----------

def tile(p, things):
    s = S(160, 120, keep=False)
    s.rect(0, 0, 160, 86, fill=s.grad([(0, p["wall"]), (1, p["wall2"])]))
    s.ellipse(80, 20, 100, 60, fill=s.rgrad([(0, "#fff4d8", 0.5), (1, "#fff4d8", 0)]))
    s.rect(0, 84, 160, 36, fill=s.grad([(0, p["floor"]), (1, p["floor2"])]))
    s.rect(0, 82, 160, 5, fill=p["skirt"])
    for t in things:
        t(s)
    return s

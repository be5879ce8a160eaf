from svg import save, S, OUT, shade
import things as T
from setd import embed, board_with

F = "orsendale/"
HALL = dict(wall="#7a2f36", wall2="#5a2028", floor="#d8ccb4", floor2="#a89a80", skirt="#3a1a10", pattern="panels",
            floorpat="checks", light=(400, 90))
STUDIO = dict(wall="#e8e2d4", wall2="#c8c0ae", floor="#b8946a", floor2="#8a6a48", skirt="#8a7a64", pattern=None,
              light=(300, 40))
CELLAR = dict(wall="#6a645c", wall2="#3e3a34", floor="#4a4640", floor2="#2e2a26", skirt="#2a2622", pattern="bricks",
              floorpat="flags", light=(420, 40))


def jar(shape, marks, c="#c8d8c0"):
    """A jar with its shape; its marks (0: none, as seen from across the room) painted below in fives."""
    s = T.pot(c, 100, 130, kind="jar")
    ink = "#2a3a2a"
    if shape == "circle":
        s.circle(50, 52, 12, fill="none", stroke=ink, sw=4)
    elif shape == "square":
        s.rect(38, 40, 24, 24, fill="none", stroke=ink, sw=4)
    else:
        s.poly([(50, 38), (64, 64), (36, 64)], fill="none", stroke=ink, sw=4)
    # the marks to count, in fives
    x = 22
    for k in range(marks):
        if k and k % 5 == 0:
            x += 8
        if k % 5 == 4:
            s.line(x - 30, 96, x + 2, 80, stroke=ink, sw=3)
        else:
            s.line(x, 78, x, 100, stroke=ink, sw=3)
        x += 8
    return s


def umbrella_pot():
    s = S(70, 120)
    s.path("M22 70 L14 6 Q10 0 4 4", stroke="#2a3a6a", sw=4, lc="round")
    s.path("M40 70 L44 10 Q46 2 54 6", stroke="#6a2a2a", sw=4, lc="round")
    s.path("M20 70 L16 30 L26 26 Z", fill="#3a4a7a", stroke=OUT, sw=1.5)
    body = T.pot("#3f5f6f", 70, 70)
    embed(s, body, 0, 50, 1.0)
    return s


def chart():
    s = T.note("#f4ecd8", "#3a6ab0", 90, 100, lines=False, tilt=2)
    s.circle(26, 44, 10, fill="none", stroke="#2a1d12", sw=3)
    s.rect(40, 34, 20, 20, fill="none", stroke="#2a1d12", sw=3)
    s.poly([(72, 34), (84, 54), (62, 54)], fill="none", stroke="#2a1d12", sw=3)
    s.path("M20 70 H74", stroke="#8a7a6a", sw=2)
    return s


def book(c="#3f9f4f", w=60, h=90):
    s = S(w, h)
    s.shadow(w / 2, h - 3, w / 2 - 4, 4)
    s.rect(6, 4, w - 12, h - 10, rx=3, fill=s.grad([(0, shade(c, 1.2)), (1, shade(c, 0.75))], x2=1, y2=0), stroke=OUT)
    s.rect(6, 4, 10, h - 10, fill=shade(c, 0.6), stroke=OUT, sw=2)
    s.rect(22, 16, w - 34, 14, rx=2, fill="#e8d8a0", stroke=OUT, sw=1.5)
    return s


def paint_box(open_=False):
    s = T.box("#8a5a2a", 130, 80, band=None)
    for i, c in enumerate(("#d03a3a", "#e8c830", "#3f6fd0", "#3f9f4f")):
        s.circle(24 + i * 27, 22, 7, fill=c, stroke=OUT, sw=1.5)
    return s


def big_tile(kind, c):
    """The clue's thing, large: its number is written over it by the game."""
    s = S(200, 200, keep=False)
    if kind == "tile":
        s.rect(4, 4, 192, 192, rx=10, fill=s.grad([(0, shade(c, 1.3)), (1, shade(c, 0.8))], x2=1, y2=1), stroke=OUT, sw=3)
        s.rect(18, 18, 164, 164, rx=6, fill="#ffffff", fo=0.55)
        s.path("M20 40 Q30 20 60 18", stroke="#ffffff", sw=5, so=0.8, lc="round")
    elif kind == "book":
        s.rect(10, 6, 180, 188, rx=6, fill=s.grad([(0, shade(c, 1.2)), (1, shade(c, 0.75))], x2=1, y2=0), stroke=OUT, sw=3)
        s.rect(10, 6, 24, 188, fill=shade(c, 0.6), stroke=OUT, sw=2)
        s.rect(50, 40, 124, 120, rx=6, fill="#f4ecd0", stroke=OUT, sw=2)
    elif kind == "vase":
        s.path("M70 6 H130 L124 40 C196 70 190 150 150 194 H50 C10 150 4 70 76 40 Z",
               fill=s.grad([(0, shade(c, 0.7)), (0.4, shade(c, 1.25)), (1, shade(c, 0.7))], x2=1, y2=0), stroke=OUT, sw=3)
        s.ellipse(100, 118, 48, 40, fill="#f4ecd0", fo=0.9, stroke=OUT, sw=2)
    elif kind == "box":
        s.rect(8, 30, 184, 164, rx=6, fill=s.grad([(0, shade(c, 1.2)), (1, shade(c, 0.75))]), stroke=OUT, sw=3)
        s.rect(2, 12, 196, 30, rx=5, fill=shade(c, 1.1), stroke=OUT, sw=3)
        s.rect(44, 66, 112, 104, rx=6, fill="#f4ecd0", stroke=OUT, sw=2)
    elif kind in ("moon", "sun", "star"):
        p = T.picture(kind, "#b08a40", 200, 200, bgc="#2a3050" if kind != "sun" else "#7ab0e0")
        s.defs, s.body, s.n = p.defs, p.body, p.n
        s.circle(100, 100, 48, fill="#f4ecd0", fo=0.85, stroke=OUT, sw=2)
    return s


def build():
    save(F + "hall", T.room(dict(HALL, extras=[T.hanging_lamp(400), T.rug_prop(400, 360, 150, 24, "#3a4a6a")])))
    def worktable(s):
        s.rect(232, 256, 12, 84, fill="#6a4a2a", stroke=OUT, sw=2)
        s.rect(436, 256, 12, 84, fill="#6a4a2a", stroke=OUT, sw=2)
        s.rect(216, 248, 248, 12, rx=3, fill="#8a6a40", stroke=OUT, sw=2.5)
    save(F + "studio", T.room(dict(STUDIO, extras=[T.window_prop(290, 50, 220, 120, frame="#f4f0e8"), worktable,
                                                   lambda s: s.rect(0, 0, 800, 400, fill="#fff8e8", fo=0.08)])))
    save(F + "cellar", T.room(dict(CELLAR, extras=[T.beam_prop("#3a2a1a"), T.hanging_lamp(420, "#c8a050"),
                                                   lambda s: s.rect(0, 0, 800, 400, fill=s.rgrad([(0.5, "#000000", 0), (1, "#000000", 0.45)], r=0.7))])))
    save(F + "hall-close", T.closebg(HALL))
    save(F + "studio-close", T.closebg(STUDIO))
    save(F + "cellar-close", T.closebg(CELLAR))
    save(F + "tile", T.tile(HALL, [lambda s: s.rect(62, 34, 36, 52, fill="#5a3410", stroke=OUT, sw=2),
                                   lambda s: s.poly(T.star_pts(80, 52, 9, 4), fill="#f4e070", stroke=OUT, sw=1),
                                   lambda s: s.rect(20, 40, 24, 24, rx=3, fill="#d03a3a", stroke=OUT, sw=1.5),
                                   lambda s: s.poly([(128, 50), (142, 64), (128, 78), (114, 64)], fill="#a8e8f8", stroke=OUT, sw=1.5)]))
    # hall
    red_tile = S(60, 60)
    red_tile.rect(4, 4, 52, 52, rx=5, fill=red_tile.grad([(0, "#e86a5a"), (1, "#a02a2a")], x2=1, y2=1), stroke=OUT)
    red_tile.rect(12, 12, 36, 36, rx=3, fill="#ffffff", fo=0.25)
    save(F + "red-tile", red_tile)
    save(F + "hall-stand", T.stand("#6a4a2a", 80, 210, kind="coat"))
    save(F + "umbrella-pot", umbrella_pot())
    save(F + "shape-lock", T.lockplate("#4f6a4a", 3, w=100, h=66))
    save(F + "moon-picture", T.picture("moon", w=100, h=84))
    save(F + "circle-jar", jar("circle", 0))  # the marks are read up close
    save(F + "shape-chart", chart())
    save(F + "long-note", T.note("#f4ecd8", "#c03030", 64, 110, tilt=4))
    save(F + "exit-door", T.door("#5a3410", 110, 210, emblem="star"))
    save(F + "exit-door-open", T.door("#5a3410", 110, 210, open_=True))
    # studio
    save(F + "green-book", book())
    save(F + "blue-vase", T.pot("#3f6fd0", 70, 110, kind="vase"))
    save(F + "colour-strip", T.picture("strip", "#8a6a40", 140, 70, bgc="#f4f0e4"))
    save(F + "easel", T.stand("#8a6a40", 120, 200, kind="easel"))
    save(F + "paint-box", paint_box())
    save(F + "red-board", board_with("#6b4f2e", 6, T.it_redpiece(), w=120, h=90))
    save(F + "sun-picture", T.picture("sun", w=100, h=84, bgc="#7ab0e0"))
    save(F + "colour-lock", T.lockplate("#5a3f6f", 4, w=110, h=70))
    save(F + "square-jar", jar("square", 0))
    save(F + "wall-panel", T.panel("#8a6a40", w=150, h=125, hole=(50, 45, 50, 35)))
    # cellar
    save(F + "yellow-box", T.box("#e8c830", 110, 80, band="#a08020"))
    save(F + "sky-lock", T.lockplate("#2a3a6a", 3, w=100, h=66))
    save(F + "barrel", T.pot("#8a5a30", 110, 130, kind="barrel"))
    save(F + "star-picture", T.picture("star", w=100, h=84))
    save(F + "triangle-jar", jar("triangle", 0))
    save(F + "lock-six", T.lockplate("#6a6e74", 6, w=130, h=70))
    save(F + "wood-pile", T.woodpile("#8a5a30", 160, 100))
    save(F + "diamond-board", board_with("#5a4026", 6, T.it_gem("#a8e8f8"), w=120, h=90))
    # close-ups
    save(F + "big-red-tile", big_tile("tile", "#d03a3a"))
    save(F + "big-green-book", big_tile("book", "#3f9f4f"))
    save(F + "big-blue-vase", big_tile("vase", "#3f6fd0"))
    save(F + "big-yellow-box", big_tile("box", "#e8c830"))
    for k in ("moon", "sun", "star"):
        save(F + "big-" + k, big_tile(k, ""))
    for shape, n in (("circle", 7), ("square", 6), ("triangle", 5)):
        j = jar(shape, n)
        j.keep = False
        save(F + "big-%s-jar" % shape, j)
    chip = S(110, 160, keep=False)
    chip.rect(4, 6, 104, 152, rx=6, fill="#000000", fo=0.25)
    chip.rect(2, 2, 104, 152, rx=6, fill=chip.grad([(0, "#ffffff"), (1, "#c8c8c8")]), stroke=OUT, sw=2.5)
    chip.path("M10 14 Q14 8 30 8", stroke="#ffffff", sw=4, lc="round")
    save(F + "paint-chip", chip)
    save(F + "panel", T.panel("#8a6a40"))
    save(F + "panel-open", T.panel("#8a6a40", open_=True))
    save(F + "red", T.it_redpiece())

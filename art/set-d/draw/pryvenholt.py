from svg import save, S, OUT, shade
import things as T
from setd import embed, board_with

F = "pryvenholt/"
HALL = dict(wall="#3f6a6a", wall2="#2c4c4e", floor="#8a6440", floor2="#5a3e24", skirt="#2a1c10", pattern="panels",
            light=(400, 70))
STUDY = dict(wall="#5a3a24", wall2="#3e2616", floor="#3f5a3a", floor2="#2a3e28", skirt="#2a180c", pattern="planks",
             floorpat=None, light=(560, 120))
SHOP = dict(wall="#8a9490", wall2="#6a7470", floor="#8a8478", floor2="#5e5a52", skirt="#4a4a46", pattern="bricks",
            floorpat="flags", light=(400, 40))


def keyplate(w=40, h=56, key=False):
    s = S(w, h)
    s.rect(4, 3, w - 8, h - 6, rx=8, fill=s.grad([(0, "#f0d070"), (1, "#a07a20")]), stroke=OUT, sw=2)
    s.circle(w / 2, h * 0.42, w * 0.11, fill="#1a1008")
    s.path("M%g %g L%g %g L%g %g Z" % (w / 2 - 3, h * 0.45, w / 2 + 3, h * 0.45, w / 2, h * 0.66), fill="#1a1008")
    if key:
        s.rect(w / 2 - 3, h * 0.1, 6, h * 0.35, fill="#d8b040", stroke=OUT, sw=1)
    return s


def big_lock(open_=False):
    """The front door's lock up close: a brass plate with its keyhole; the key in it once turned."""
    s = S(220, 272, keep=False)
    s.rect(0, 0, 220, 272, fill=s.grad([(0, "#5a3416"), (0.5, "#7a4a22"), (1, "#4a2a12")], x2=1, y2=0), stroke=OUT, sw=3)
    s.rect(20, 16, 180, 90, rx=5, fill="none", stroke="#3a200c", sw=4)
    s.rect(40, 120, 140, 140, rx=18, fill=s.grad([(0, "#f4d878"), (1, "#9a7420")]), stroke=OUT, sw=3)
    s.rect(50, 130, 120, 120, rx=12, fill="none", stroke="#fff4c0", sw=2, so=0.6)
    s.circle(110, 176, 13, fill="#1a1008")
    s.path("M102 180 L118 180 L112 220 L108 220 Z", fill="#1a1008")
    if open_:
        s.add('<g transform="rotate(90 110 180)">')
        s.rect(104, 100, 12, 80, rx=2, fill="#d8b040", stroke=OUT, sw=2)
        s.circle(110, 96, 22, fill="#e8c050", stroke=OUT, sw=2.5)
        s.circle(110, 96, 8, fill="#7a4a22")
        s.add("</g>")
        s.rect(0, 0, 220, 272, fill="#fff4c0", fo=0.12)
    return s


def bookcase(open_=False):
    s = S(280, 230, keep=False)
    s.rect(10, 4, 260, 222, rx=4, fill=T.wood_grad(s, "#6a4424", False), stroke=OUT, sw=3)
    cols = ["#a83a3a", "#3a5a9a", "#d0a040", "#3a7a4a", "#7a4a8a", "#c86a3a"]
    for r, y in enumerate((30, 100, 170)):
        s.rect(24, y - 12, 232, 62, fill="#2a1a0c")
        x, k = 28, r * 2
        while x < 244:
            bw = 12 + (k * 5) % 9
            if r == 0 and 100 <= x <= 150:
                if not open_:
                    s.rect(x - 6, y - 6, 24, 56, rx=2, fill="#e0b040", stroke=OUT, sw=2)
                else:
                    s.rect(x, y + 4, 24, 40, fill="#120a04")
                x += 26
                continue
            s.rect(x, y + 50 - (46 - (k * 3) % 10), bw, 46 - (k * 3) % 10, rx=1, fill=cols[k % 6], stroke=OUT, sw=1.2)
            x += bw + 1
            k += 1
        s.rect(20, y + 48, 240, 8, fill="#8a6a40", stroke=OUT, sw=1.5)
    if open_:
        s.path("M150 84 L200 110 L206 60 L156 36 Z", fill="#e0b040", stroke=OUT, sw=2)
    return s


def desk_drawer(open_=False):
    """The desk's top drawer, shut or pulled out towards the viewer with what it holds on its floor."""
    s = S(280, 230, keep=False)
    s.rect(0, 0, 280, 26, rx=3, fill=T.wood_grad(s, "#8a5a30"), stroke=OUT, sw=3)
    s.rect(10, 24, 260, 200, fill=T.wood_grad(s, "#6a4424", False), stroke=OUT, sw=3)
    s.rect(54, 140, 172, 70, rx=4, fill="#7a4a28", stroke=OUT, sw=2.5)
    s.rect(124, 170, 32, 10, rx=4, fill="#e0c060", stroke=OUT, sw=1.5)
    if open_:
        s.rect(54, 36, 172, 88, fill="#1a1008")
        s.path("M54 100 H226 L252 150 H28 Z", fill="#b08050", stroke=OUT, sw=2.5)
        s.rect(28, 150, 224, 50, rx=3, fill=T.wood_grad(s, "#8a5a30"), stroke=OUT, sw=2.5)
        s.rect(120, 168, 40, 12, rx=5, fill="#e0c060", stroke=OUT, sw=1.5)
    else:
        s.rect(54, 36, 172, 88, rx=4, fill=T.wood_grad(s, "#8a5a30"), stroke=OUT, sw=2.5)
        s.rect(120, 74, 40, 12, rx=5, fill="#e0c060", stroke=OUT, sw=1.5)
    return s


def build():
    save(F + "hall", T.room(dict(HALL, extras=[T.rug_prop(400, 350, 150, 26, "#7a3a2a"), T.hanging_lamp(600, "#e0c060"),
                                               T.frame_prop(620, 70, 90, 60, "#6a8aa0")])))
    save(F + "study", T.room(dict(STUDY, extras=[T.window_prop(560, 70, 120, 90, sky=("#2a3a6a", "#6a7aa0"), frame="#8a6a40", hill="#1a2a3a"),
                                                 T.rug_prop(360, 350, 200, 30, "#6a2a2a"),
                                                 lambda s: s.rect(0, 0, 800, 400, fill=s.rgrad([(0.5, "#000000", 0), (1, "#000000", 0.4)], r=0.7))])))
    save(F + "workshop", T.room(dict(SHOP, extras=[T.beam_prop("#4a4a46"), T.hanging_lamp(420, "#d0d0c0"),
                                                   T.shelf_prop(600, 250, 130, "#6a5030", ("#7a7a7a", "#c04a30", "#3a5a8a", "#e0b040"))])))
    save(F + "hall-close", T.closebg(HALL))
    save(F + "study-close", T.closebg(STUDY))
    save(F + "workshop-close", T.closebg(SHOP))
    save(F + "tile", T.tile(HALL, [lambda s: s.rect(62, 30, 36, 56, fill="#6a3a16", stroke=OUT, sw=2),
                                   lambda s: s.rect(88, 56, 6, 9, rx=2, fill="#e0c060"),
                                   lambda s: s.rect(18, 44, 26, 20, rx=3, fill="#a08030", stroke=OUT, sw=1.5),
                                   lambda s: s.circle(128, 60, 8, fill="#d8b040", stroke=OUT, sw=1.5),
                                   lambda s: s.rect(134, 57, 16, 5, fill="#d8b040", stroke=OUT, sw=1)]))
    # hall
    save(F + "front-door", T.door("#6a3a16", 124, 206, emblem="key"))
    save(F + "front-door-open", T.door("#6a3a16", 124, 206, open_=True))
    save(F + "door-lock", keyplate())
    save(F + "coat-rack", T.stand("#5a3a1e", 76, 200, kind="coat"))
    # study
    save(F + "bookcase", T.cabinet("#6a4424", 150, 200, kind="books", n=4))
    save(F + "desk", T.desk("#7a4a28", 200, 130))
    # workshop
    save(F + "workbench", T.table("#8a6a40", 230, 105))
    save(F + "tool-chest", T.cabinet("#9a3a3a", 110, 102, kind="drawers", n=3, knob="#c0c0c0"))
    save(F + "piece-board", board_with("#6b4f2e", 9, T.it_piece(), w=130, h=90))
    save(F + "star-board", board_with("#6b4f2e", 3, T.it_star(), w=110, h=70))
    gp = T.picture("none", "#8a6a40", 90, 70, bgc="#f4f0e4")
    for i in range(35):  # a grid of cells; which are on is read up close
        r, c = divmod(i, 7)
        gp.rect(16 + c * 8.4, 16 + r * 8, 7, 6.5, fill="#ffffff", stroke="#8a7a6a", sw=0.6)
    save(F + "grid-picture", gp)
    # close-ups
    save(F + "door-lock-big", big_lock())
    save(F + "door-lock-big-open", big_lock(True))
    save(F + "bookcase-big", bookcase())
    save(F + "bookcase-big-open", bookcase(True))
    save(F + "desk-drawer", desk_drawer())
    save(F + "desk-drawer-open", desk_drawer(True))

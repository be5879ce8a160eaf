from svg import save, S, OUT, shade
import things as T
from setd import embed, board_with

F = "quelbarrow/"
HALL = dict(wall="#c8a040", wall2="#9a7a2a", floor="#7a5034", floor2="#4e321e", skirt="#3a2412", pattern="dots",
            light=(400, 80))
KITCHEN = dict(wall="#e4ecf0", wall2="#b8c8d4", floor="#c8b89a", floor2="#8a7a60", skirt="#5a6a7a", pattern="tiles",
               floorpat="checks", light=(420, 60))
LARDER = dict(wall="#8a8070", wall2="#5e564a", floor="#5a5246", floor2="#3a342c", skirt="#3a3228", pattern="bricks",
              floorpat="flags", light=(380, 40))


def larder_shelf(w=150, h=200):
    s = T.cabinet("#7a5a36", w, h, kind="shelves", n=3)
    cols = ["#c86a3a", "#e0c060", "#8a3a4a", "#6a8a4a"]
    ih = (h - 34) / 3
    for r in range(3):
        y = 18 + (r + 1) * ih - 6
        for i in range(3):
            x = 22 + i * (w - 44) / 3
            if r == 1 and i == 1:
                continue
            s.rect(x, y - 26, 26, 26, rx=6, fill=cols[(r + i) % 4], stroke=OUT, sw=1.5)
            s.rect(x + 3, y - 32, 20, 7, rx=2, fill="#a08060", stroke=OUT, sw=1)
    return s


def bread_bin(w=100, h=70):
    s = S(w, h)
    s.shadow(w / 2, h - 3, w / 2 - 4, 4)
    s.path("M6 %g V30 Q6 6 %g 6 H%g Q%g 6 %g 30 V%g Z" % (h - 6, 30, w - 30, w - 6, w - 6, h - 6),
           fill=s.grad([(0, "#f0e0c0"), (1, "#b89a6a")]), stroke=OUT)
    s.path("M10 34 Q%g 18 %g 34" % (w / 2, w - 10), stroke="#8a6a40", sw=2)
    s.rect(w / 2 - 12, 38, 24, 6, rx=3, fill="#8a6a40", stroke=OUT, sw=1.5)
    return s


def paper_box():
    """The box carried in the bar, seen from above, open."""
    s = S(380, 260, keep=False)
    s.rect(4, 8, 376, 252, rx=8, fill="#000000", fo=0.3)
    s.rect(0, 0, 376, 252, rx=8, fill=s.grad([(0, "#b08a5a"), (1, "#7a5a34")]), stroke=OUT, sw=3)
    s.rect(14, 34, 348, 206, rx=4, fill="#4a3420", stroke=OUT, sw=2)
    s.path("M14 34 L34 54 H342 L362 34", stroke="#2a1a0c", sw=2, so=0.6)
    return s


def box_item():
    s = S(60, 60)
    s.rect(6, 18, 48, 36, rx=3, fill=s.grad([(0, "#c8a06a"), (1, "#8a6a40")]), stroke=OUT, sw=2)
    s.rect(3, 12, 54, 10, rx=2, fill="#d8b07a", stroke=OUT, sw=2)
    s.rect(26, 12, 8, 42, fill="#8a5a30")
    return s


def build():
    save(F + "hall", T.room(dict(HALL, extras=[T.hanging_lamp(400, "#e8d090"), T.frame_prop(700, 60, 44, 56, "#6a8a5a")])))
    save(F + "kitchen", T.room(dict(KITCHEN, extras=[T.shelf_prop(560, 270, 170, "#7a5a36", ("#c04a30", "#3a6ab0", "#e0b040", "#6a8a4a", "#c86a3a")),
                                                     lambda s: s.rect(0, 0, 800, 24, fill="#8a6a40")])))
    save(F + "larder", T.room(dict(LARDER, extras=[T.beam_prop("#4a3a28"), T.hanging_lamp(380, "#c8a050"),
                                                   lambda s: s.rect(0, 0, 800, 400, fill=s.rgrad([(0.5, "#000000", 0), (1, "#000000", 0.45)], r=0.7))])))
    save(F + "hall-close", T.closebg(HALL))
    save(F + "kitchen-close", T.closebg(KITCHEN))
    save(F + "larder-close", T.closebg(LARDER))
    save(F + "table-top", T.tabletop("#8a6a40"))
    save(F + "tile", T.tile(KITCHEN, [lambda s: s.rect(14, 44, 40, 40, rx=3, fill="#3a3a3a", stroke=OUT, sw=2),
                                      lambda s: s.rect(20, 52, 28, 24, rx=2, fill="#e08a30", fo=0.8),
                                      lambda s: s.rect(80, 24, 36, 36, rx=4, fill="#50565e", stroke=OUT, sw=2),
                                      lambda s: [s.rect(84 + (i % 4) * 8, 28 + (i // 4) * 8, 6, 6, fill="#e8e4d8") for i in range(16)],
                                      lambda s: s.circle(134, 92, 9, fill="#d83a2a", stroke=OUT, sw=1.5)]))
    # hall
    save(F + "hat-stand", T.stand("#6a4a2a", 70, 200, kind="hat"))
    save(F + "mirror", T.mirror("#b08a40", 100, 140))
    save(F + "diamond-board", board_with("#6b4f2e", 6, T.it_gem("#a8e8f8"), w=120, h=90))
    save(F + "rug", T.rug("#8a3a3a", 260, 64))
    # kitchen
    save(F + "stove", T.cabinet("#3a3a3a", 150, 150, kind="stove", top="#5a5a5a"))
    save(F + "cupboard", T.cabinet("#7a9aa8", 120, 130, kind="doors", top="#c8b89a"))
    save(F + "bread-bin", bread_bin())
    save(F + "fruit-board", board_with("#6b4f2e", 4, T.it_fruit(), w=110, h=80))
    # larder
    save(F + "shelf", larder_shelf())
    save(F + "sack", T.pot("#b09a70", 100, 120, kind="sack"))
    save(F + "exit-door", T.door("#5a4a3a", 104, 198, emblem="icon"))
    save(F + "exit-door-open", T.door("#5a4a3a", 104, 198, open_=True))
    # close-ups and items
    save(F + "paper-box", paper_box())
    save(F + "box", box_item())

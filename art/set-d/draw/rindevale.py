from svg import save, S, OUT, shade
import things as T
from setd import embed, board_with

F = "rindevale/"
PORCH = dict(wall="#9ab0b8", wall2="#7a9098", floor="#9a7a56", floor2="#6a5236", skirt="#e8e4d8", pattern="planks",
             light=(400, 60))
PARLOUR = dict(wall="#c88a8a", wall2="#a06a6a", floor="#7a5034", floor2="#4e321e", skirt="#f0e4d8", pattern="stripes",
               light=(420, 90))
GREEN = dict(wall="#a8c8a0", wall2="#7aa070", floor="#8a7a60", floor2="#5a4e3c", skirt="#4a5a3a", pattern="glass",
             floorpat="flags", light=(400, 40))


def seed_tray(w=130, h=44):
    s = S(w, h)
    s.shadow(w / 2, h - 3, w / 2 - 4, 4)
    s.path("M4 10 H%g L%g %g H12 Z" % (w - 4, w - 12, h - 6), fill=T.wood_grad(s, "#6a4a2a"), stroke=OUT)
    s.rect(8, 8, w - 16, 8, rx=2, fill="#4a3420", stroke=OUT, sw=1.5)
    for i in range(5):
        x = 18 + i * (w - 36) / 4
        s.path("M%g 10 Q%g 0 %g -2 M%g 8 Q%g 2 %g 2" % (x, x - 4, x - 8, x, x + 4, x + 8), stroke="#4a9a3a", sw=3, lc="round")
    return s


def fruit_bowl(w=120, h=56):
    s = S(w, h)
    s.shadow(w / 2, h - 3, w / 2 - 10, 4)
    for x, c in ((36, "#d83a2a"), (60, "#e8c830"), (84, "#f08a30"), (48, "#7a3a8a"), (72, "#4a9a3a")):
        s.circle(x, 22 if x in (48, 72) else 26, 13, fill=c, stroke=OUT, sw=1.5)
    s.path("M4 28 H%g Q%g %g %g %g H%g Q12 %g 4 28 Z" % (w - 4, w - 8, h - 10, w * 0.65, h - 8, w * 0.35, h - 10),
           fill=s.grad([(0, "#f0e0c0"), (1, "#b89a6a")]), stroke=OUT)
    return s


def shoe_rack(w=140, h=80):
    s = T.cabinet("#8a6a40", w, h, kind="shelves", n=2)
    for i, (x, y, c) in enumerate(((24, 42, "#3a2a1a"), (62, 42, "#8a3a2a"), (96, 74, "#2a3a5a"))):
        s.path("M%g %g V%g H%g Q%g %g %g %g Z" % (x, y, y - 14, x + 12, x + 30, y - 6, x + 30, y), fill=c, stroke=OUT, sw=1.5)
    return s


def double_door(open_=False):
    s = S(320, 276, keep=False)
    s.rect(0, 0, 320, 276, rx=4, fill="#4a3018", stroke=OUT, sw=3)
    if open_:
        s.rect(12, 12, 296, 264, fill=s.grad([(0, "#f4f8e0"), (1, "#c8e0a0")]))
        s.ellipse(160, 150, 150, 130, fill=s.rgrad([(0, "#ffffff", 0.8), (1, "#ffffff", 0)]))
        s.path("M12 12 L70 30 V262 L12 276 Z", fill="#5a3a1e", stroke=OUT, sw=2)
        s.path("M308 12 L250 30 V262 L308 276 Z", fill="#5a3a1e", stroke=OUT, sw=2)
        return s
    for x0 in (12, 162):
        s.rect(x0, 12, 146, 264, fill=s.grad([(0, "#6a4424"), (0.5, "#8a5a30"), (1, "#5e3a1c")], x2=1, y2=0), stroke=OUT, sw=2)
        s.rect(x0 + 12, 24, 122, 90, rx=4, fill="none", stroke="#4a2c12", sw=3)
    s.circle(150, 140, 6, fill="#e0b84a", stroke=OUT, sw=1.5)
    s.circle(170, 140, 6, fill="#e0b84a", stroke=OUT, sw=1.5)
    s.path("M160 30 Q200 60 160 108 Q120 60 160 30 Z", fill="#4f9a3a", stroke=OUT, sw=2)
    s.path("M160 36 V104", stroke="#2f6a20", sw=2)
    return s


def build():
    save(F + "porch", T.room(dict(PORCH, extras=[T.plant_prop(716, 300),
                                                 lambda s: s.rect(320, 78, 168, 214, fill="#5a6a70", stroke=OUT, sw=2),
                                                 T.hanging_lamp(250, "#f0d080")])))
    save(F + "parlour", T.room(dict(PARLOUR, extras=[T.window_prop(530, 70, 150, 90),
                                                     T.shelf_prop(580, 202, 130, "#7a5230", ()),
                                                     T.rug_prop(420, 352, 200, 28, "#5a6a8a")])))
    save(F + "greenhouse", T.room(dict(GREEN, extras=[T.plant_prop(740, 292), T.plant_prop(60, 292),
                                                      lambda s: s.rect(0, 0, 800, 300, fill="#fffff0", fo=0.12)])))
    save(F + "porch-close", T.closebg(PORCH))
    save(F + "parlour-close", T.closebg(PARLOUR))
    save(F + "greenhouse-close", T.closebg(GREEN))
    save(F + "tile", T.tile(PORCH, [lambda s: s.rect(60, 34, 40, 52, fill="#6a4424", stroke=OUT, sw=2),
                                    lambda s: s.path("M80 40 Q92 50 80 64 Q68 50 80 40 Z", fill="#4f9a3a", stroke=OUT, sw=1),
                                    lambda s: s.circle(28, 70, 9, fill="#3f6fd0", stroke=OUT, sw=1.5),
                                    lambda s: s.path("M130 80 C118 70 116 62 122 58 C127 54 130 58 130 60 C130 58 133 54 138 58 C144 62 142 70 130 80 Z",
                                                     fill="#e05a8a", stroke=OUT, sw=1.5)]))
    # porch
    save(F + "leaf-door", T.door("#6a4424", 124, 206, emblem="leaf"))
    save(F + "bench", T.bench("#8a6a40", 220, 90))
    save(F + "coat-hook", T.stand("#6a4a2a", 90, 70, kind="hook"))
    save(F + "shoe-rack", shoe_rack())
    # parlour
    save(F + "armchair", T.armchair("#5a7a5a"))
    save(F + "side-table", T.table("#7a4a28", 120, 80))
    save(F + "vase", T.pot("#3f6f9f", 60, 100, kind="vase"))
    save(F + "fruit-bowl", fruit_bowl())
    save(F + "sewing-box", T.box("#8a5a7a", 120, 80, kind="chest", band="#e0c060"))
    save(F + "ball-board", board_with("#6b4f2e", 4, T.it_ball("#3f6fd0"), w=110, h=80))
    # greenhouse
    save(F + "flower-pot", T.pot("#a0522d", 90, 110, plant="#3a8a3a"))
    save(F + "watering-can", T.pot("#5a8a5a", 100, 80, kind="can"))
    save(F + "seed-tray", seed_tray())
    save(F + "potting-bench", T.table("#7a5a36", 230, 110))
    save(F + "heart-board", board_with("#6b4f2e", 6, T.it_heart(), w=120, h=90))
    # close-ups and items
    save(F + "double-door", double_door())
    save(F + "double-door-open", double_door(True))
    save(F + "ball", T.it_ball("#3f6fd0"))

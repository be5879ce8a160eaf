from svg import save, S, OUT, shade
import things as T
from setd import embed, board_with

F = "nolvaric/"
PARLOUR = dict(wall="#3f5a44", wall2="#2c4232", floor="#8a5a34", floor2="#5a3a20", skirt="#3a2412", pattern="stripes",
               light=(380, 120))
BAY = dict(wall="#e6dcc4", wall2="#c8b894", floor="#7a5a3a", floor2="#4a321e", skirt="#6a4a2a", pattern="panels",
           light=(400, 150))
WORK = dict(wall="#c8a060", wall2="#9a7440", floor="#7a6448", floor2="#4a3a28", skirt="#4a3018", pattern="planks",
            light=(420, 80))


def pink_flower():
    s = S(60, 60)
    import math
    s.path("M30 34 Q28 48 32 58", stroke="#3a7a3a", sw=3, lc="round")
    s.ellipse(40, 50, 7, 3, fill="#4a8a3a")
    for k in range(6):
        a = k * math.pi / 3
        s.ellipse(30 + 11 * math.cos(a), 26 + 11 * math.sin(a), 10, 10, fill="#f0a0c0", stroke=OUT, sw=1.5)
    s.circle(30, 26, 9, fill="#f8c0d4", stroke=OUT, sw=1.5)
    s.circle(27, 23, 2.5, fill="#ffffff", fo=0.7)
    return s


def build():
    # views
    p1 = dict(PARLOUR, extras=[T.rug_prop(400, 350, 230, 34, "#7a2a30"), T.hanging_lamp(400)])
    save(F + "parlour", T.room(p1))
    bay = T.room(dict(BAY, extras=[T.window_prop(250, 70, 300, 170, frame="#f4f0e4")]))
    save(F + "bay", bay)
    save(F + "workroom", T.room(dict(WORK, extras=[T.beam_prop("#5a3a1e"), T.window_prop(560, 130, 60, 70)])))
    save(F + "parlour-close", T.closebg(PARLOUR))
    save(F + "bay-close", T.closebg(BAY))
    save(F + "workroom-close", T.closebg(WORK))
    save(F + "table-top", T.tabletop("#7a4a2a", "#a84a5a"))
    save(F + "tile", T.tile(PARLOUR, [lambda s: s.rect(60, 40, 36, 48, fill="#3a2410", stroke=OUT, sw=2),
                                      lambda s: s.poly(T.star_pts(78, 56, 9, 4), fill="#f4e070", stroke=OUT, sw=1),
                                      lambda s: s.rect(18, 62, 36, 24, rx=6, fill="#8a3a4a", stroke=OUT, sw=1.5),
                                      lambda s: s.rect(110, 30, 34, 28, fill="#bfe0f4", stroke="#f0ece0", sw=3)]))
    # parlour things
    save(F + "sofa", T.sofa("#8a3a4a"))
    save(F + "tea-table", T.table("#7a4a2a", w=120, h=70))
    save(F + "fireplace", T.fireplace("#8a7a6a", w=170, h=150))
    save(F + "lamp", T.lamp("#e8c070", w=60, h=170))
    w = S(180, 150)
    T.window_prop(12, 12, 156, 118, frame="#f0ece0")(w)
    save(F + "window", w)
    save(F + "paper-board", board_with("#6b4f2e", 9, T.it_paper(), w=130, h=90))
    save(F + "orange-board", board_with("#6b4f2e", 4, T.it_orange(), w=110, h=80))
    save(F + "blueball-board", board_with("#5a4026", 3, T.it_ball("#3a6ad0"), w=120, h=80))
    save(F + "wheel-lock", T.lockplate("#50565e", 8, w=120, h=70))
    save(F + "star-door", T.door("#6a3e1a", 100, 210, emblem="star"))
    save(F + "star-door-open", T.door("#6a3e1a", 100, 210, open_=True))
    # bay window things
    save(F + "window-seat", T.bench("#8a3a4a", w=280, h=80))
    save(F + "curtain", T.curtain("#8a2f3a", 110, 230))
    save(F + "plant-pot", T.pot("#b0603a", 70, 90, plant="#3a7a3a"))
    save(F + "sill", T.sill("#f0ece0", 300, 46))
    save(F + "cushion", T.cushion("#c05a6a", 110, 60))
    save(F + "lock-four", T.lockplate("#50565e", 4, w=100, h=64))
    cap_stand = T.stand("#6a4a2a", 50, 190, kind="hat")
    save(F + "cap-stand", cap_stand)
    save(F + "pink-board", board_with("#6b4f2e", 4, pink_flower(), w=100, h=72))
    # workroom things
    save(F + "desk", T.desk("#7a4a2a", 200, 120))
    save(F + "shelf", T.cabinet("#7a5230", 150, 44, kind="books", n=1))
    save(F + "drawer", T.cabinet("#8a5a30", 110, 140, kind="drawers", n=3))
    save(F + "basket", T.pot("#c09050", 80, 66, kind="basket"))
    save(F + "toolbox", T.box("#3a5a8a", 100, 64, band="#c0c0c0"))
    save(F + "calendar", T.picture("calendar", "#f4f0e4", 62, 78, bgc="#f4f0e4"))
    save(F + "chalkboard", T.picture("chalk", "#8a6a40", 130, 84, bgc="#2a3a30"))
    save(F + "crate", T.crate("#a07a48", 95, 88))
    save(F + "hat-box", T.box("#5a4a7a", 90, 76, kind="round", band="#e0c060"))
    save(F + "icon-board", board_with("#6b4f2e", 3, T.it_icon(), w=110, h=70))
    save(F + "music-box", T.box("#8a5a2a", 76, 50, kind="chest", band=None))
    # close-up things, large
    save(F + "big-lamp", T.lamp("#e8c070", 120, 260))
    save(F + "big-curtain", T.curtain("#8a2f3a", 200, 300))
    save(F + "music-box-big", T.musicbox("#8a5a2a"))
    save(F + "music-box-big-open", T.musicbox("#8a5a2a", open_=True))
    save(F + "gift-box", T.giftbox())
    save(F + "gift-box-open", T.giftbox(open_=True))
    stand = S(300, 220, keep=False)
    stand.rect(140, 10, 20, 190, fill=T.wood_grad(stand, "#6a4a2a", False), stroke=OUT)
    stand.path("M150 190 L80 214 M150 190 L220 214", stroke="#5a3a20", sw=10, lc="round")
    stand.path("M150 40 Q190 30 200 10", stroke="#b0a080", sw=7, lc="round")
    stand.circle(150, 12, 12, fill="#8a6a40", stroke=OUT)
    save(F + "cap-stand-big", stand)
    stand2 = S(300, 220, keep=False)
    stand2.defs, stand2.body, stand2.n = list(stand.defs), list(stand.body), stand.n
    embed(stand2, T.it_cap(), 168, -6, 1.1)
    save(F + "cap-stand-big-open", stand2)
    # items
    save(F + "orange", T.it_orange())
    save(F + "pink", pink_flower())
    save(F + "blueball", T.it_ball("#3a6ad0"))
    save(F + "cap", T.it_cap())
    save(F + "gift", T.it_gift())
    build_clues()


def build_clues():
    cal = S(480, 230, keep=False)
    cal.rect(6, 14, 474, 216, fill="#000000", fo=0.25)
    cal.rect(2, 8, 472, 216, rx=4, fill=cal.grad([(0, "#ffffff"), (1, "#ece6d8")]), stroke="#6a5a4a", sw=2)
    cal.rect(2, 8, 472, 44, rx=4, fill="#c03a3a", fo=0.25)
    for x in range(40, 460, 60):
        cal.rect(x, 0, 8, 22, rx=4, fill="#8a8a8a", stroke=OUT, sw=1.5)
    for x in range(20, 470, 64):
        cal.line(x, 150, x, 220, stroke="#c8c0b0", sw=1.5)
    cal.line(8, 150, 468, 150, stroke="#c8c0b0", sw=1.5)
    cal.line(8, 185, 468, 185, stroke="#c8c0b0", sw=1.5)
    save(F + "calendar-page", cal)
    ch = S(480, 230, keep=False)
    ch.rect(0, 0, 480, 230, rx=4, fill=T.wood_grad(ch, "#8a6a40"), stroke=OUT, sw=3)
    ch.rect(14, 14, 452, 202, fill=ch.grad([(0, "#3a4a3e"), (1, "#24302a")]))
    ch.path("M40 200 Q120 190 180 204", stroke="#e8e8e0", sw=3, so=0.25)
    ch.rect(380, 206, 40, 8, rx=2, fill="#f4f0e4")
    save(F + "chalkboard-big", ch)

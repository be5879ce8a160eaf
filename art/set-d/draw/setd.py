# Art shared by levels 16-20: items, notes, cards, wall locks.
from svg import save, S, OUT, shade
import things as T


def embed(dst, src, x, y, scale):
    """Draws picture src into dst at (x, y), scaled; gradient ids renamed."""
    dst.n += 1
    pre = "e%d" % dst.n
    for d in src.defs:
        dst.defs.append(d.replace('id="g', 'id="%sg' % pre))
    dst.add('<g transform="translate(%g %g) scale(%g)">' % (x, y, scale))
    for b in src.body:
        dst.add(b.replace("url(#g", "url(#%sg" % pre))
    dst.add("</g>")


def board_with(c, slots, emblem, w=150, h=110):
    """A wall board with the picture of what goes on it at its top."""
    s = S(w, h)
    s.rect(4, 10, w - 4, h - 8, rx=6, fill="#000000", fo=0.25)
    s.rect(2, 6, w - 6, h - 10, rx=6, fill=T.wood_grad(s, c), stroke=OUT)
    s.rect(9, 13, w - 20, h - 24, rx=4, fill="none", stroke=shade(c, 1.4), sw=1.5, so=0.6)
    s.ellipse(w / 2 - 2, 26, 20, 16, fill="#f4ecd8", fo=0.25)
    embed(s, emblem, w / 2 - 18, 8, 0.6)
    cols = 3 if slots == 6 else min(slots, 5)
    rows = (slots + cols - 1) // cols
    sw_ = (w - 30) / cols
    sh = (h - 56) / rows
    sz = min(sw_, sh) - 4
    for i in range(slots):
        r, cc = divmod(i, cols)
        s.rect(15 + cc * sw_ + (sw_ - sz) / 2, 46 + r * sh + (sh - sz) / 2, sz, sz, rx=3, fill=shade(c, 0.55), stroke="#c8b48a", sw=1.5)
    return s


def big_note(c, pin):
    """A note up close (480 x 230): its writing is the game's, over it."""
    s = S(480, 230, keep=False)
    s.path("M6 10 L478 6 L476 228 L8 230 Z", fill="#000000", fo=0.25)
    s.path("M2 4 L472 2 L474 222 L4 224 Z", fill=s.grad([(0, shade(c, 1.06)), (1, shade(c, 0.9))], x2=1, y2=1), stroke="#8a6a3a", sw=2)
    s.path("M440 2 L472 2 L473 34 Z", fill=shade(c, 0.82))
    s.circle(26, 22, 9, fill=pin, stroke=OUT, sw=2)
    s.circle(23, 19, 3, fill="#ffffff", fo=0.6)
    return s


def big_card(mark):
    s = S(480, 230, keep=False)
    s.rect(6, 8, 474, 222, rx=14, fill="#000000", fo=0.25)
    s.rect(2, 2, 474, 222, rx=14, fill=s.grad([(0, "#fbf6ea"), (1, "#eadfc8")]), stroke="#6a5030", sw=2.5)
    s.rect(8, 8, 462, 210, rx=10, fill="none", stroke=mark, sw=3)
    for x, y in ((24, 24), (454, 24), (24, 202), (454, 202)):
        s.circle(x, y, 5, fill=mark, fo=0.6)
    return s


def build():
    save("set-d/paper", T.it_paper())
    save("set-d/star", T.it_star())
    save("set-d/diamond", T.it_gem("#a8e8f8"))
    save("set-d/key", T.it_key())
    save("set-d/piece", T.it_piece())
    save("set-d/fruit", T.it_fruit("#f4f4f4", edge=0.8))  # light: tinted by each fruit's colour
    save("set-d/heart", T.it_heart())
    save("set-d/leaf", T.it_leaf())
    save("set-d/icon", T.it_icon())
    for name, c in (("white", "#f4ecd8"), ("red", "#f4d8d0"), ("blue", "#d8e4f4"), ("green", "#dcecd0"), ("brown", "#e8d4b0"),
                    ("grey", "#e4e4e0"), ("yellow", "#f4ecb0")):
        pin = {"white": "#c03030", "red": "#c03030", "blue": "#3050b0", "green": "#3a8a3a", "brown": "#7a5230",
               "grey": "#6a6e74", "yellow": "#c0a020"}[name]
        save("set-d/note-" + name, T.note(c, pin))
        save("set-d/note-big-" + name, big_note(c, pin))
    save("set-d/card", T.card())
    save("set-d/card-big", big_card("#3a3a6a"))
    save("set-d/letter-card-big", big_card("#7a3a3a"))
    save("set-d/letter-card", T.card("#f4ecd8", "#7a3a3a"))
    # wall locks, as many dials as the lock has wheels
    locks = {"iron": ("#50565e", 3), "brass": ("#a08030", 4), "copper": ("#b06a3a", 3), "silver": ("#9aa0a8", 3),
             "red": ("#9a3a3a", 3), "blue": ("#3a5a9a", 3), "green": ("#3f7f4f", 3), "brown": ("#7a5a30", 4),
             "grey": ("#6a6e74", 4), "wood": ("#8a6a40", 4)}
    for name, (c, n) in locks.items():
        save("set-d/lock-" + name, T.lockplate(c, n))
    save("set-d/lock-word", T.lockplate("#5a3f6f", 4, face="#f4e8c8"))
    save("set-d/lock-word5", T.lockplate("#5a3f6f", 5, face="#f4e8c8"))
    save("set-d/grid-lock", T.lockplate("#50565e", 16, w=110, h=110, kind="grid"))
    save("set-d/grid-lock-wide", T.lockplate("#50565e", 35, w=150, h=110, kind="grid"))
    save("set-d/key-box", T.lockplate("#6a5a3a", 3, w=130, h=90, kind="keys"))

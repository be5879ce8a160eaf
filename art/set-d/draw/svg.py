# A small SVG drawing kit: the pictures of Nolvaric, Orsendale, Pryvenholt, Quelbarrow and Rindevale
# are drawn by these scripts (run.py); each file they write can be replaced by hand.
import os

OUT = "#2a1d12"
ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


def hx(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def rgb(t):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in t)


def shade(c, f):
    """f < 1 darker, f > 1 lighter (towards white)."""
    r = hx(c)
    if f <= 1:
        return rgb(v * f for v in r)
    k = f - 1
    return rgb(v + (255 - v) * k for v in r)


def mix(a, b, t):
    A, B = hx(a), hx(b)
    return rgb(A[i] + (B[i] - A[i]) * t for i in range(3))


class S:
    """One picture."""

    def __init__(self, w, h, keep=True):
        self.w, self.h, self.keep = w, h, keep
        self.defs = []
        self.body = []
        self.n = 0

    def grad(self, stops, x2=0, y2=1, x1=0, y1=0):
        self.n += 1
        gid = "g%d" % self.n
        st = "".join('<stop offset="%g" stop-color="%s"/>' % (o, c) for o, c in stops)
        self.defs.append('<linearGradient id="%s" x1="%g" y1="%g" x2="%g" y2="%g">%s</linearGradient>' % (gid, x1, y1, x2, y2, st))
        return "url(#%s)" % gid

    def rgrad(self, stops, cx=0.5, cy=0.5, r=0.5):
        self.n += 1
        gid = "g%d" % self.n
        st = "".join('<stop offset="%g" stop-color="%s" stop-opacity="%g"/>' % s if len(s) == 3 else
                     '<stop offset="%g" stop-color="%s"/>' % s for s in stops)
        self.defs.append('<radialGradient id="%s" cx="%g" cy="%g" r="%g">%s</radialGradient>' % (gid, cx, cy, r, st))
        return "url(#%s)" % gid

    def add(self, s):
        self.body.append(s)

    @staticmethod
    def attrs(fill=None, stroke=None, sw=None, op=None, fo=None, so=None, lc=None, extra=""):
        a = ""
        a += ' fill="%s"' % (fill if fill else "none")
        if stroke:
            a += ' stroke="%s" stroke-width="%g"' % (stroke, sw if sw is not None else 2.5)
        if op is not None:
            a += ' opacity="%g"' % op
        if fo is not None:
            a += ' fill-opacity="%g"' % fo
        if so is not None:
            a += ' stroke-opacity="%g"' % so
        if lc:
            a += ' stroke-linecap="%s" stroke-linejoin="round"' % lc
        return a + extra

    def rect(self, x, y, w, h, rx=0, **k):
        self.add('<rect x="%g" y="%g" width="%g" height="%g"%s%s/>' % (x, y, w, h, (' rx="%g"' % rx) if rx else "", self.attrs(**k)))

    def circle(self, cx, cy, r, **k):
        self.add('<circle cx="%g" cy="%g" r="%g"%s/>' % (cx, cy, r, self.attrs(**k)))

    def ellipse(self, cx, cy, rx, ry, **k):
        self.add('<ellipse cx="%g" cy="%g" rx="%g" ry="%g"%s/>' % (cx, cy, rx, ry, self.attrs(**k)))

    def path(self, d, **k):
        self.add('<path d="%s"%s/>' % (d, self.attrs(**k)))

    def line(self, x1, y1, x2, y2, stroke=OUT, sw=2, **k):
        self.add('<line x1="%g" y1="%g" x2="%g" y2="%g"%s/>' % (x1, y1, x2, y2, self.attrs(stroke=stroke, sw=sw, **k)))

    def poly(self, pts, **k):
        self.add('<polygon points="%s"%s/>' % (" ".join("%g,%g" % p for p in pts), self.attrs(**k)))

    def shadow(self, cx, cy, rx, ry, o=0.3):
        self.ellipse(cx, cy, rx, ry, fill="#000000", fo=o)

    def svg(self):
        keep = ' preserveAspectRatio="xMidYMax meet"' if self.keep else ""
        d = "<defs>%s</defs>" % "".join(self.defs) if self.defs else ""
        return '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 %g %g"%s>\n%s\n%s\n</svg>\n' % (
            self.w, self.h, keep, d, "\n".join(self.body))


WRITTEN = []


def save(name, s):
    p = os.path.join(ROOT, name + ".svg")
    os.makedirs(os.path.dirname(p), exist_ok=True)
    txt = s.svg()
    with open(p, "w") as f:
        f.write(txt)
    WRITTEN.append((name, len(txt)))
    return name

#include <png.h>
#include <unistd.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cwchar>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/window_sdl.h"

namespace esc::sdl {

namespace {

constexpr double kPi = 3.14159265358979323846;

SDL_Color withAlpha(Color c, double alpha) {
    return SDL_Color{c.r, c.g, c.b, uint8_t(std::lround(std::clamp(c.a * alpha, 0.0, 255.0)))};
}

// The boundary of a shape in pixels, `seg` points per curve so that an inset copy has the
// same number of points and an outline can pair them up.
void boundary(Shape s, double x, double y, double w, double h, double radius, int seg,
              std::vector<SDL_FPoint>& out) {
    out.clear();
    double cx = x + w / 2, cy = y + h / 2;
    auto add = [&](double px, double py) { out.push_back({float(px), float(py)}); };
    switch (s) {
        case Shape::None:
        case Shape::Rect:
            add(x, y), add(x + w, y), add(x + w, y + h), add(x, y + h);
            break;
        case Shape::RoundRect: {
            double r = std::clamp(radius, 0.0, std::min(w, h) / 2);
            const double corners[4][3] = {{x + w - r, y + r, -90}, {x + w - r, y + h - r, 0},
                                          {x + r, y + h - r, 90}, {x + r, y + r, 180}};
            for (auto& c : corners)
                for (int i = 0; i <= seg; ++i) {
                    double a = (c[2] + 90.0 * i / seg) * kPi / 180;
                    add(c[0] + r * std::cos(a), c[1] + r * std::sin(a));
                }
            break;
        }
        case Shape::Ellipse:
            for (int i = 0; i < seg; ++i) {
                double a = 2 * kPi * i / seg;
                add(cx + w / 2 * std::cos(a), cy + h / 2 * std::sin(a));
            }
            break;
        case Shape::Triangle: add(cx, y), add(x + w, y + h), add(x, y + h); break;
        case Shape::Diamond: add(cx, y), add(x + w, cy), add(cx, y + h), add(x, cy); break;
        case Shape::Star:
            for (int i = 0; i < 10; ++i) {
                double a = (-90 + 36.0 * i) * kPi / 180, k = i % 2 ? 0.4 : 1.0;
                add(cx + w / 2 * k * std::cos(a), cy + h / 2 * k * std::sin(a));
            }
            break;
    }
}

// Enough points a curve that no facet is seen: under a tenth of a pixel from the true curve.
int segmentsFor(Shape s, double w, double h, double radius) {
    auto per = [](double r, double turn) { return int(std::ceil(turn / std::acos(std::max(0.0, 1 - 0.1 / std::max(r, 0.2))))); };
    if (s == Shape::Ellipse) return std::clamp(per(std::max(w, h) / 2, 2 * kPi), 16, 512);
    if (s == Shape::RoundRect) return std::clamp(per(std::min(radius, std::min(w, h) / 2), kPi / 2), 2, 64);
    return 1;
}

SDL_Rect pixelRect(const Rect& b, const Fit& f) {
    int x0 = int(std::lround(b.x * f.sx())), y0 = int(std::lround(b.y * f.sy()));
    int x1 = int(std::lround((b.x + b.w) * f.sx())), y1 = int(std::lround((b.y + b.h) * f.sy()));
    return {x0, y0, x1 - x0, y1 - y0};
}

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool empty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }
bool contains(const SDL_Rect& outer, const SDL_Rect& in) {
    return in.x >= outer.x && in.y >= outer.y && in.x + in.w <= outer.x + outer.w && in.y + in.h <= outer.y + outer.h;
}
SDL_Rect meet(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect r{};
    if (!SDL_IntersectRect(&a, &b, &r)) return SDL_Rect{0, 0, 0, 0};
    return r;
}
SDL_Rect join(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect r{};
    SDL_UnionRect(&a, &b, &r);
    return r;
}
long area(const SDL_Rect& r) { return empty(r) ? 0 : long(r.w) * long(r.h); }

// `r` less `hole`: at most four rectangles into `out`; returns how many.
int around(const SDL_Rect& r, const SDL_Rect& hole, SDL_Rect out[4]) {
    SDL_Rect m = meet(r, hole);
    if (empty(m)) return out[0] = r, 1;
    int n = 0;
    if (m.y > r.y) out[n++] = {r.x, r.y, r.w, m.y - r.y};
    if (m.y + m.h < r.y + r.h) out[n++] = {r.x, m.y + m.h, r.w, r.y + r.h - m.y - m.h};
    if (m.x > r.x) out[n++] = {r.x, m.y, m.x - r.x, m.h};
    if (m.x + m.w < r.x + r.w) out[n++] = {m.x + m.w, m.y, r.x + r.w - m.x - m.w, m.h};
    return n;
}

// The rectangles `from` less `hole`, into `out`.
void cutOut(const std::vector<SDL_Rect>& from, const SDL_Rect& hole, std::vector<SDL_Rect>& out) {
    out.clear();
    SDL_Rect parts[4];
    for (const SDL_Rect& r : from) out.insert(out.end(), parts, parts + around(r, hole, parts));
}

// For tools/perf_figures.sh: one byte to ESCAPE_FRAME_FD when the first frame is on screen.
void markFirstFrame() {
    if (const char* fd = std::getenv("ESCAPE_FRAME_FD")) {
        char c = 'f';
        if (write(std::atoi(fd), &c, 1) != 1) std::perror("escape: frame mark");
    }
}

// A picture's tint and opacity as factors out of 256 for blue, green, red and alpha (the order
// of a 0xAARRGGBB pixel's bytes).
struct Modulation {
    uint16_t k[4];
};

inline uint32_t modulate(uint32_t s, const Modulation& m) {
    uint32_t out = 0;
    for (int c = 0; c < 4; ++c) out |= ((s >> (8 * c) & 255) * m.k[c] + 128) >> 8 << (8 * c);
    return out;
}

// A premultiplied pixel over another: its colour plus what its alpha leaves of the one below,
// out of 256, rounded (exact where it is opaque or transparent, and never past 255).
inline uint32_t blendPixel(uint32_t s, uint32_t d, uint32_t amask) {
    const uint32_t a = s >> 24, keep = 256 - (a + (a >> 7));
    const uint32_t rb = (((d & 0xff00ff) * keep + 0x800080) >> 8) & 0xff00ff,
                   g = (((d & 0xff00) * keep + 0x8000) >> 8) & 0xff00;
    return ((s & 0xffffff) + rb + g) | amask;
}

// The same over premultiplied pixels that keep their alpha (a cached layer's): the alpha too is
// its own plus what it leaves of the one below.
inline uint32_t blendKeepingAlpha(uint32_t s, uint32_t d) {
    const uint32_t a = s >> 24, keep = 256 - (a + (a >> 7));
    return blendPixel(s, d, 0) | std::min(255u, a + (((d >> 24) * keep + 128) >> 8)) << 24;
}

// A run of a picture over the window's pixels, modulated or not (m null); `over`: blended,
// else its pixels are opaque after modulating and replace what is there. Four pixels at a time
// where SSE2 is there, with the same bytes as one at a time: a run cut anywhere by the damage
// gives the pixels it gives whole.
template <bool Modulated, bool Over>
void drawRunAs(const uint32_t* src, uint32_t* out, int n, uint32_t amask, const Modulation& m, bool alpha) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), k256 = _mm_set1_epi16(256), half256 = _mm_set1_epi16(128),
                  colour = _mm_set1_epi32(alpha ? int(0xffffffffu) : 0xffffff), am = _mm_set1_epi32(alpha ? 0 : int(amask));
    const __m128i k = _mm_set_epi16(short(m.k[3]), short(m.k[2]), short(m.k[1]), short(m.k[0]), short(m.k[3]),
                                    short(m.k[2]), short(m.k[1]), short(m.k[0]));
    auto half = [&](__m128i s, __m128i d) {  // two pixels, a channel a 16-bit lane
        if (Modulated) s = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(s, k), half256), 8);
        if (!Over) return s;
        __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xff), 0xff);
        __m128i keep = _mm_sub_epi16(k256, _mm_add_epi16(a, _mm_srli_epi16(a, 7)));
        return _mm_add_epi16(s, _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(d, keep), half256), 8));
    };
    for (; x + 4 <= n; x += 4) {
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
        __m128i d = Over ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + x)) : zero;
        __m128i lo = half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
        __m128i hi = half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
        __m128i r = _mm_or_si128(_mm_and_si128(_mm_packus_epi16(lo, hi), colour), am);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), r);
    }
#endif
    for (; x < n; ++x) {
        uint32_t s = Modulated ? modulate(src[x], m) : src[x];
        if (alpha)
            out[x] = Over ? blendKeepingAlpha(s, out[x]) : s;
        else
            out[x] = Over ? blendPixel(s, out[x], amask) : (s & 0xffffff) | amask;
    }
}

// alpha: the target keeps premultiplied alpha (a cached layer's tiles), amask unused
void drawRun(const uint32_t* src, uint32_t* out, int n, uint32_t amask, const Modulation* m, bool over, bool alpha) {
    static constexpr Modulation kNone{{256, 256, 256, 256}};
    if (!m)
        return over ? drawRunAs<false, true>(src, out, n, amask, kNone, alpha)
                    : drawRunAs<false, false>(src, out, n, amask, kNone, alpha);
    return over ? drawRunAs<true, true>(src, out, n, amask, *m, alpha) : drawRunAs<true, false>(src, out, n, amask, *m, alpha);
}

// Premultiplied pixels over what is below them, every byte alike: src + below x (255 - alpha) / 255,
// rounded, at most 255. Opaque and clear runs of four are the same sum, only quicker.
inline uint32_t overOne(uint32_t p, uint32_t d) {
    uint32_t k = 255 - (p >> 24), out = 0;
    for (int sh = 0; sh < 32; sh += 8) {
        uint32_t t = ((d >> sh) & 255) * k + 128;
        out |= std::min(((p >> sh) & 255) + ((t + (t >> 8)) >> 8), 255u) << sh;
    }
    return out;
}

void overBelow(uint32_t* out, const uint32_t* src, const uint32_t* below, int n) {
    int i = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128(), alpha = _mm_set1_epi32(int(0xff000000u)), full = _mm_set1_epi32(255),
                  half = _mm_set1_epi16(128);
    for (; i + 4 <= n; i += 4) {
        __m128i l = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(l, alpha), alpha)) == 0xffff) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), l);
            continue;
        }
        __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(below + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(l, zero)) == 0xffff) {
            if (out + i != below + i) _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), b);
            continue;
        }
        __m128i k = _mm_sub_epi32(full, _mm_srli_epi32(l, 24));
        k = _mm_or_si128(k, _mm_slli_epi32(k, 16));
        auto scale = [&](__m128i bytes, __m128i kk) {
            __m128i t = _mm_add_epi16(_mm_mullo_epi16(bytes, kk), half);
            return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
        };
        __m128i lo = scale(_mm_unpacklo_epi8(b, zero), _mm_unpacklo_epi32(k, k));
        __m128i hi = scale(_mm_unpackhi_epi8(b, zero), _mm_unpackhi_epi32(k, k));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_adds_epu8(l, _mm_packus_epi16(lo, hi)));
    }
#endif
    for (; i < n; ++i) out[i] = overOne(src[i], below[i]);
}

}  // namespace

bool SdlRenderer::Step::sameAs(const Step& o) const {
    if (kind != o.kind || !sameRect(clip, o.clip) || !sameRect(box, o.box) || color.r != o.color.r ||
        color.g != o.color.g || color.b != o.color.b || color.a != o.color.a)
        return false;
    if (kind == Fill) return spansKey == o.spansKey && ox == o.ox && oy == o.oy;
    if (kind == Layer) return ox == o.ox && oy == o.oy;  // its content is compared by its own steps
    return textId == o.textId && dst.x == o.dst.x && dst.y == o.dst.y && dst.w == o.dst.w && dst.h == o.dst.h;
}

SdlRenderer::SdlRenderer(SDL_Renderer* r, const std::string& fontPath) : r_(r), fontPath_(fontPath) {
    if (!std::filesystem::exists(fontPath_)) {
        error_ = "the font " + fontPath_ + " is missing (Debian package fonts-dejavu-core)";
        return;
    }
    if (TTF_Init() != 0) {
        error_ = std::string("SDL_ttf does not start: ") + TTF_GetError();
        return;
    }
    if (!font(14)) {
        error_ = "the font " + fontPath_ + " cannot be read: " + TTF_GetError();
        TTF_Quit();
    }
    // The caption cache's table and nodes, made once: a steady frame allocates nothing of ours.
    texts_.reserve(kTextCount * 2);
    spare_.reserve(kTextCount + 64);
    while (spare_.size() < kTextCount) spare_.push_back(makeNode());
    evictOrder_.reserve(kTextCount * 2);
    // Only the software renderer draws into a buffer that keeps last frame's pixels.
    SDL_RendererInfo info{};
    keepsPixels_ = SDL_GetRendererInfo(r_, &info) == 0 && info.name && std::string(info.name) == "software";
    partialOk_ = keepsPixels_;
}

SdlRenderer::~SdlRenderer() {
    if (band_) SDL_FreeSurface(band_);
    for (auto& [k, t] : texts_) {
        if (t.tex) SDL_DestroyTexture(t.tex);
        SDL_FreeSurface(t.surf);
    }
    for (auto& [px, f] : fonts_) TTF_CloseFont(f.first);
    if (ok()) TTF_Quit();
}

Fit SdlRenderer::fit() const {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(r_, &w, &h) != 0 || w <= 0 || h <= 0) return Fit{};
    return Fit{double(w), double(h)};
}

void SdlRenderer::draw(Stage& stage) {
    if (!render(stage)) return;
    present();
    if (++presented_ == 1) markFirstFrame();
}

SDL_Surface* SdlRenderer::directTarget() const {
    // The software renderer of a window draws into the window's surface; fills go there
    // directly when its pixels are 32 bits of 8-bit channels.
    SDL_Window* win = keepsPixels_ && direct_ ? SDL_RenderGetWindow(r_) : nullptr;
    SDL_Surface* s = win ? SDL_GetWindowSurface(win) : nullptr;
    if (!s || !s->pixels || s->format->BytesPerPixel != 4 || s->format->Rloss || s->format->Gloss ||
        s->format->Bloss || s->w != full_.w || s->h != full_.h)
        return nullptr;
    return s;
}

void SdlRenderer::present() {
    // The software renderer draws into the window's surface: only the damage goes up.
    SDL_Window* win = keepsPixels_ ? SDL_RenderGetWindow(r_) : nullptr;
    if (win && !damage_.empty() && SDL_RenderFlush(r_) == 0 &&
        SDL_UpdateWindowSurfaceRects(win, damage_.data(), int(damage_.size())) == 0)
        return;
    SDL_RenderPresent(r_);
}

bool SdlRenderer::render(Stage& stage) {
    fit_ = fit();
    full_ = {0, 0, int(fit_.w), int(fit_.h)};
    ++frame_;
    steps_.clear();
    hover_ = stage.hovered();
    press_ = stage.pressed();
    // A clip is cached as a layer only where its pixels can be copied straight into the window's.
    SDL_Surface* direct = directTarget();
    layering_ = !layerFailed_ && direct && (direct->format->format == SDL_PIXELFORMAT_RGB888 ||
                           direct->format->format == SDL_PIXELFORMAT_ARGB8888);
    layerClip_ = nullptr;
    layerIndex_ = kNoLayer;
    layerSteps_.clear();
    lastWindow_ = lastLayerIndex_ == kNoLayer ? SDL_Rect{0, 0, 0, 0} : window_;
    layoutClip(stage.root(), 1, full_, nullptr);
    if (layerIndex_ == kNoLayer) layerClip_ = nullptr;  // nothing of it on the output
    if (!haveLast_ || !sameRect(lastFull_, full_) || !layerClip_) resetLayer(!layerClip_);
    cull(steps_, occluders_);
    if (layerClip_) cull(layerSteps_, layerOccluders_);
    findDamage();
    if (layerClip_) prepareTiles();
    if (layerFailed_ && layerClip_) {
        // no offscreen tiles here: this frame again, drawn whole without them
        haveLast_ = false;
        return render(stage);
    }
    lastFull_ = full_;
    std::swap(steps_, last_);  // last_ is this frame's now
    std::swap(layerSteps_, layerLast_);
    lastLayerIndex_ = layerIndex_;
    long drawn = 0;
    if (!damage_.empty()) {
        target_ = directTarget();
        copiesDirect_ = target_ && target_->format->Rshift == 16 && target_->format->Gshift == 8 &&
                          target_->format->Bshift == 0;
        queued_ = false;
        if (target_ && SDL_MUSTLOCK(target_)) SDL_LockSurface(target_);
        for (const SDL_Rect& d : damage_) {
            paintDamage(d);
            drawn += area(d);
        }
        if (target_ && SDL_MUSTLOCK(target_)) SDL_UnlockSurface(target_);
        target_ = nullptr;
        copiesDirect_ = false;
        SDL_RenderSetClipRect(r_, nullptr);
        clip_ = full_;
    }
    lastDamage_ = double(drawn) / double(std::max(1L, area(full_)));
    evict();
    art_.endFrame();
    return !damage_.empty();
}

// ---- layout: the frame as a list of steps ----

void SdlRenderer::layoutClip(Clip& c, double alpha, SDL_Rect clip, const Glow* halo) {
    if (!c.visible() || c.isMask()) return;
    alpha *= std::clamp(c.alpha(), 0.0, 1.0);
    if (alpha <= 0) return;
    if (Clip* m = c.mask()) {
        SDL_Rect mr = pixelRect(boundsOf(*m), fit_);
        if (!SDL_IntersectRect(&clip, &mr, &clip)) return;
    }
    // A glow lies under the whole subtree, so it goes down before anything of it.
    if (!halo) {
        for (const Glow& g : c.filters()) layoutBody(c, alpha, clip, &g);
        if (&c == hover_ && c.filters().empty()) layoutHover(c, alpha, clip);  // a glowing one shows already
    }
    if (&c != press_) return layoutBody(c, alpha, clip, halo);
    // Pressed: darker and a little lower, with everything in it.
    double nudge = nudge_, shade = shade_;
    nudge_ += std::max(1.0, std::round(kPressNudge * fit_.sy()));
    shade_ *= kPressShade;
    layoutBody(c, alpha, clip, halo);
    nudge_ = nudge, shade_ = shade;
}

void SdlRenderer::layoutHover(Clip& c, double alpha, const SDL_Rect& clip) {
    // A warm light line just outside the control, and a fainter one outside that.
    Rect b = boundsOf(c);
    double tx = std::max(1.0, std::round(2 * fit_.sx())), ty = std::max(1.0, std::round(2 * fit_.sy()));
    double x = b.x * fit_.sx(), y = b.y * fit_.sy() + nudge_, w = b.w * fit_.sx(), h = b.h * fit_.sy();
    Shape s = c.look().shape == Shape::None || c.look().shape == Shape::Rect ? Shape::RoundRect : c.look().shape;
    for (int i = 2; i >= 1; --i)
        layoutShape(s, x - i * tx, y - i * ty, w + 2 * i * tx, h + 2 * i * ty, Color{},
                    Color::rgb(kHoverLight, i == 1 ? 235 : 110), alpha, tx, ty, clip);
}

Color SdlRenderer::shaded(Color c) const {
    if (shade_ >= 1) return c;
    auto f = [this](uint8_t v) { return uint8_t(std::lround(v * shade_)); };
    return Color{f(c.r), f(c.g), f(c.b), c.a};
}

void SdlRenderer::layoutBody(Clip& c, double alpha, const SDL_Rect& clip, const Glow* halo) {
    if (!halo && c.cacheAsBitmap() && layering_ && !layerClip_) return layoutLayer(c, alpha, clip);
    const Look& look = c.look();
    Rect b = boundsOf(c);
    double x = b.x * fit_.sx(), y = b.y * fit_.sy() + nudge_, w = b.w * fit_.sx(), h = b.h * fit_.sy();
    bool pictured = !halo && layoutArt(look, c.currentFrame(), x, y, w, h, alpha, clip);
    if (!pictured && look.shape != Shape::None && (look.fill.visible() || look.outline.visible())) {
        if (halo)
            layoutHalo(look.shape, x, y, w, h, *halo, alpha, clip);
        else
            layoutShape(look.shape, x, y, w, h, shaded(look.fill), shaded(look.outline), alpha, std::max(1.0, std::round(2 * fit_.sx())),
                        std::max(1.0, std::round(2 * fit_.sy())), clip);
    }
    if (!halo && look.textColor.visible()) {
        const std::string& t = look.captionAt(c.currentFrame());
        if (!t.empty()) layoutCaption(t, look, x, y, w, h, alpha, clip);
    }
    for (size_t i = 0; i < c.numChildren(); ++i) layoutClip(*c.childAt(i), alpha, clip, halo);
}

Rect SdlRenderer::boundsOf(const Clip& c) const {
    // Inside a layer: from the clip's own position up to the layer's top-left, never through
    // the stage, so that the layer's own position takes no part (not even in rounding).
    if (!layerRoot_) return c.stageBounds();
    if (&c == layerRoot_) return Rect{0, 0, c.width(), c.height()};
    Point a{c.x(), c.y()}, b{c.x() + c.width(), c.y() + c.height()};
    for (const Clip* k = c.parent(); k; k = k->parent()) {
        if (k == layerRoot_) {
            a = {a.x * k->scaleX(), a.y * k->scaleY()}, b = {b.x * k->scaleX(), b.y * k->scaleY()};
            return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
        }
        a = {k->x() + a.x * k->scaleX(), k->y() + a.y * k->scaleY()};
        b = {k->x() + b.x * k->scaleX(), k->y() + b.y * k->scaleY()};
    }
    // outside the layer (a mask elsewhere): where it is from the layer's top-left
    Rect s = c.stageBounds(), l = layerRoot_->stageBounds();
    return {s.x - l.x, s.y - l.y, s.w, s.h};
}

void SdlRenderer::layoutLayer(Clip& c, double alpha, const SDL_Rect& clip) {
    // Its content is laid out in its own pixels, from its top-left at whole pixels: moving it
    // changes none of its steps. Only what can reach the output is laid out, out to whole tiles.
    Rect b = c.stageBounds();
    if (std::abs(b.x) > 1e7 || std::abs(b.y) > 1e7) return;
    int ox = int(std::lround(b.x * fit_.sx())), oy = int(std::lround(b.y * fit_.sy() + nudge_));
    auto down = [](int v) { return v >= 0 ? v / kTile * kTile : -((-v + kTile - 1) / kTile) * kTile; };
    int x0 = down(clip.x - ox), y0 = down(clip.y - oy);
    int x1 = down(clip.x + clip.w - ox + kTile - 1), y1 = down(clip.y + clip.h - oy + kTile - 1);
    window_ = SDL_Rect{x0, y0, x1 - x0, y1 - y0};
    if (empty(window_) || empty(clip)) return;
    layerClip_ = layerRoot_ = &c;
    double nudge = nudge_;
    nudge_ = 0;
    // Its steps are clipped by nothing of the frame's (else moving the window would change them
    // all), only left out where they miss the window.
    cull_ = window_;
    std::swap(steps_, layerSteps_);  // what is laid out now goes into the layer
    layoutBody(c, alpha, kEverywhere, nullptr);
    std::swap(steps_, layerSteps_);
    cull_ = kEverywhere;
    nudge_ = nudge;
    layerRoot_ = nullptr;
    SDL_Rect bounds{0, 0, 0, 0};
    for (const Step& s : layerSteps_) bounds = empty(bounds) ? s.box : join(bounds, s.box);
    if (empty(bounds)) return;
    Step st;
    st.kind = Step::Layer;
    st.ox = ox;
    st.oy = oy;
    st.clip = clip;
    st.box = meet(SDL_Rect{bounds.x + ox, bounds.y + oy, bounds.w, bounds.h}, clip);
    if (empty(st.box)) return;
    layerIndex_ = steps_.size();
    steps_.push_back(st);
}

void SdlRenderer::layoutShape(Shape s, double x, double y, double w, double h, Color fill, Color outline,
                              double alpha, double tx, double ty, const SDL_Rect& clip) {
    if (w <= 0 || h <= 0) return;
    double radius = std::min(std::min(w, h) * 0.25, 10 * std::min(fit_.sx(), fit_.sy()));
    if (fill.visible()) addFill(s, x, y, w, h, radius, 0, 0, false, withAlpha(fill, alpha), clip);
    if (outline.visible()) {
        bool ring = w > 2 * tx && h > 2 * ty;
        addFill(s, x, y, w, h, radius, ring ? tx : 0, ring ? ty : 0, ring, withAlpha(outline, alpha), clip);
    }
}

void SdlRenderer::addFill(Shape s, double x, double y, double w, double h, double radius, double tx, double ty,
                          bool ring, SDL_Color c, const SDL_Rect& clip) {
    if (c.a == 0) return;
    // The box is set at whole pixels, so that straight sides stay crisp and the spans, cut once
    // for a shape's size, are only moved.
    if (std::abs(x) > 1e7 || std::abs(y) > 1e7 || std::abs(w) > 1e7 || std::abs(h) > 1e7) return;
    int x0 = int(std::lround(x)), y0 = int(std::lround(y));
    int bw = int(std::lround(x + w)) - x0, bh = int(std::lround(y + h)) - y0;
    if (bw < 1 || bh < 1) return;
    Step st;
    st.kind = Step::Fill;
    st.color = c;
    st.ox = x0;
    st.oy = y0;
    st.clip = clip;
    if (empty(meet(SDL_Rect{x0, y0, bw, bh}, meet(clip, cull_)))) return;  // nothing of it on the screen
    st.spans = &spansFor(s, bw, bh, radius, tx, ty, ring, st.spansKey);
    if (empty(st.spans->box)) return;
    SDL_Rect bx = st.spans->box;
    bx.x += st.ox;
    bx.y += st.oy;
    st.box = meet(bx, clip);
    if (empty(st.box)) return;
    steps_.push_back(st);
}

void SdlRenderer::layoutHalo(Shape s, double x, double y, double w, double h, const Glow& g, double alpha,
                             const SDL_Rect& clip) {
    // Rings of the shape, each a little larger: where they overlap near the edge the glow is
    // strongest, and it fades out over half the blur.
    int rings = std::clamp(2 * g.quality + 2, 3, 8);
    double ex = g.blurX / 2 * fit_.sx(), ey = g.blurY / 2 * fit_.sy();
    double total = std::clamp(g.alpha * (0.4 + 0.2 * g.strength), 0.0, 0.9) * alpha;
    double each = 1 - std::pow(1 - total, 1.0 / rings);
    Color c = Color::rgb(g.color, uint8_t(std::lround(each * 255)));
    for (int i = rings; i >= 1; --i) {
        double dx = ex * i / rings, dy = ey * i / rings;
        Shape ring = s == Shape::Rect ? Shape::RoundRect : s;
        layoutShape(ring, x - dx, y - dy, w + 2 * dx, h + 2 * dy, c, Color{}, 1, 0, 0, clip);
    }
}

bool SdlRenderer::layoutArt(const Look& look, int frame, double x, double y, double w, double h, double alpha,
                            const SDL_Rect& clip) {
    // The picture at whole pixels and the size it is drawn, so that it is copied one to one.
    const std::string& name = look.artAt(frame);
    if (name.empty() || art_.folder().empty()) return false;
    int x0 = int(std::lround(x)), y0 = int(std::lround(y));
    SDL_Rect box{x0, y0, int(std::lround(x + w)) - x0, int(std::lround(y + h)) - y0};
    if (box.w < 1 || box.h < 1 || empty(meet(box, meet(clip, cull_)))) return true;  // nothing of it shows
    const ArtCache::Picture* p = art_.get(name, box.w, box.h);
    if (!p) return false;
    // Its opacity is the fill's (a faint look is a faint picture), its colour the fill's if tinted.
    double a = alpha * (look.fill.visible() ? look.fill.a / 255.0 : 1.0);
    Color tint = shaded(look.tint ? look.fill : Color::rgb(0xffffff));
    Step st;
    st.kind = Step::Copy;
    st.color = SDL_Color{tint.r, tint.g, tint.b, uint8_t(std::lround(std::clamp(a, 0.0, 1.0) * 255))};
    if (st.color.a == 0) return true;
    st.pic = p;
    st.textId = p->id | kArtId;
    st.artCore = SDL_Rect{box.x + p->core.x, box.y + p->core.y, p->core.w, p->core.h};
    st.dst = SDL_FRect{float(box.x), float(box.y), float(box.w), float(box.h)};
    st.clip = clip;
    st.box = meet(box, clip);
    steps_.push_back(st);
    return true;
}

void SdlRenderer::layoutCaption(const std::string& s, const Look& look, double x, double y, double w, double h,
                                double alpha, const SDL_Rect& clip) {
    // Type is set at the vertical scale and stretched across, as the rest of the screen is.
    int px = std::max(1, int(std::lround(look.fontSize * fit_.sy())));
    int wrap = w > 0 ? int(std::lround(w * fit_.sy() / fit_.sx())) : 0;
    if (wrap < px) wrap = 0;
    float tw0 = float(fit_.sx() / fit_.sy());
    // A caption that cannot reach its clip on the output is not even set (a parked panel's).
    Point over = captionOverhang(look, s, w / fit_.sx(), h / fit_.sy());
    SDL_Rect reach{int(std::floor(x - over.x * fit_.sx())) - 2, int(std::floor(y - over.y * fit_.sy())) - 2, 0, 0};
    reach.w = int(std::ceil(x + w + over.x * fit_.sx())) + 2 - reach.x;
    reach.h = int(std::ceil(y + h + over.y * fit_.sy())) + 2 - reach.y;
    if (empty(meet(reach, meet(clip, cull_)))) return;
    // Set in its colour and stretched once, the caption is copied one to one at whole pixels:
    // the software renderer's fastest copy, the same however it is clipped.
    SDL_Color tc = withAlpha(look.textColor, alpha);
    if (tc.a == 0) return;
    Text* t = text(TextKeyView{px, wrap, int(std::lround(tw0 * 4096)),
                               uint32_t(tc.r) << 16 | uint32_t(tc.g) << 8 | tc.b, s});
    if (!t) return;
    Step st;
    st.kind = Step::Copy;
    Color mod = shaded(Color::rgb(0xffffff));  // darker inside a pressed control, the same texture
    st.color = SDL_Color{mod.r, mod.g, mod.b, tc.a};
    st.text = t;
    st.textId = t->id;
    int tx = int(std::lround(x + (w - t->w) / 2)), ty = int(std::lround(y + (h - t->h) / 2));
    st.dst = SDL_FRect{float(tx), float(ty), float(t->w), float(t->h)};
    st.clip = clip;
    st.box = meet(SDL_Rect{tx, ty, t->w, t->h}, clip);
    if (empty(st.box)) return;
    steps_.push_back(st);
}

// ---- shape spans ----

const SdlRenderer::Spans& SdlRenderer::spansFor(Shape s, int w, int h, double radius, double tx, double ty, bool ring,
                                                uint64_t& key) {
    uint64_t hsh = uint64_t(s) * 131 + (ring ? 7 : 0) + (uint64_t(uint32_t(w)) << 20) + (uint64_t(uint32_t(h)) << 40);
    for (double v : {radius, tx, ty}) {
        uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        hsh ^= bits + 0x9E3779B97F4A7C15ull + (hsh << 6) + (hsh >> 2);
    }
    // doubles of whole pixels have empty low bits: mixed so that every bit counts
    hsh ^= hsh >> 30;
    hsh *= 0xBF58476D1CE4E5B9ull;
    hsh ^= hsh >> 27;
    hsh *= 0x94D049BB133111EBull;
    hsh ^= hsh >> 31;
    Spans* set = &spans_[(hsh % kSpanSets) * kSpanWays];
    Spans* victim = nullptr;
    for (size_t i = 0; i < kSpanWays; ++i) {
        Spans& e = set[i];
        if (e.id && e.shape == s && e.ring == ring && e.w == w && e.h == h && e.radius == radius && e.tx == tx &&
            e.ty == ty) {
            e.used = frame_;
            key = e.id;
            return e;
        }
        // the least recently used way, never one that a step of this frame points at
        if (e.used != frame_ && (!victim || e.used < victim->used)) victim = &e;
    }
    if (!victim) {
        // every way taken this frame: a spare kept for this frame only
        if (overflowUsed_ == overflow_.size()) overflow_.push_back(std::make_unique<Spans>());
        victim = overflow_[overflowUsed_++].get();
    }
    Spans& e = *victim;
    e.shape = s, e.ring = ring, e.w = w, e.h = h, e.radius = radius, e.tx = tx, e.ty = ty;
    e.used = frame_;
    e.id = ++lastSpansId_;
    cutSpans(e);
    key = e.id;
    return e;
}

void SdlRenderer::cutSpans(Spans& sp) {
    // Each pixel's coverage, even-odd over the outer boundary (and the inner one, for a ring),
    // from kSubRows sample lines a pixel row with exact coverage along each line; then runs
    // of one coverage level a row, grown down while the rows below repeat them. Full pixels
    // are filled opaque, the edge's pixels blended by their coverage: smooth edges, and every
    // pixel covered once, so that translucent fills blend evenly.
    int seg = segmentsFor(sp.shape, sp.w, sp.h, sp.radius);
    boundary(sp.shape, 0, 0, sp.w, sp.h, sp.radius, seg, outer_);
    if (sp.ring)
        boundary(sp.shape, sp.tx, sp.ty, sp.w - 2 * sp.tx, sp.h - 2 * sp.ty,
                 std::max(0.0, sp.radius - std::min(sp.tx, sp.ty)), seg, inner_);
    edges_.clear();
    auto addEdges = [&](const std::vector<SDL_FPoint>& poly) {
        for (size_t i = 0, n = poly.size(); i < n; ++i) {
            SDL_FPoint a = poly[i], b = poly[(i + 1) % n];
            if (a.y == b.y) continue;
            if (a.y > b.y) std::swap(a, b);
            edges_.push_back({a.y, b.y, a.x, (b.x - a.x) / double(b.y - a.y)});
        }
    };
    addEdges(outer_);
    if (sp.ring) addEdges(inner_);
    std::sort(edges_.begin(), edges_.end(), [](const Edge& a, const Edge& b) { return a.top < b.top; });
    const int W = sp.w;
    cover_.assign(size_t(W) + 2, 0.f);
    runs_.assign(size_t(W) + 2, 0.f);
    for (auto& l : sp.levels) l.clear();
    active_.clear();
    crossing_.clear();
    size_t nextEdge = 0;
    const float share = 1.f / float(kSubRows);
    for (int y = 0; y < sp.h; ++y) {
        int lo = W, hi = 0;  // the pixels this row touches
        bool any = false;
        for (int k = 0; k < kSubRows; ++k) {
            double yc = y + (k + 0.5) / kSubRows;
            while (nextEdge < edges_.size() && edges_[nextEdge].top <= yc) crossing_.push_back(nextEdge++);
            std::erase_if(crossing_, [&](size_t e) { return edges_[e].bottom <= yc; });
            xs_.clear();
            for (size_t e : crossing_) xs_.push_back(edges_[e].x + (yc - edges_[e].top) * edges_[e].dxdy);
            std::sort(xs_.begin(), xs_.end());
            for (size_t i = 0; i + 1 < xs_.size(); i += 2) {
                double xa = std::clamp(xs_[i], 0.0, double(W)), xb = std::clamp(xs_[i + 1], 0.0, double(W));
                if (xb <= xa) continue;
                any = true;
                int ia = int(xa), ib = int(xb);
                lo = std::min(lo, ia);
                hi = std::max(hi, ib + 1);
                if (ia == ib) {
                    cover_[size_t(ia)] += float(xb - xa) * share;
                    continue;
                }
                cover_[size_t(ia)] += float(ia + 1 - xa) * share;
                runs_[size_t(ia) + 1] += share;  // whole pixels ia+1 .. ib-1, summed below
                runs_[size_t(ib)] -= share;
                cover_[size_t(ib)] += float(xb - ib) * share;
            }
        }
        next_.clear();
        if (any) {
            float run = 0;
            int from = 0, level = 0;
            auto close = [&](int to) {
                if (level == 0 || to <= from) return;
                // straight sides repeat a run row after row: grow the rectangle above instead
                auto& lv = sp.levels[size_t(level - 1)];
                auto same = std::find_if(active_.begin(), active_.end(), [&](const RunRef& r) {
                    return r.level == level && lv[r.index].x == from && lv[r.index].w == to - from;
                });
                if (same != active_.end()) {
                    ++lv[same->index].h;
                    next_.push_back(*same);
                } else {
                    next_.push_back({level, uint32_t(lv.size())});
                    lv.push_back({from, y, to - from, 1});
                }
            };
            hi = std::min(hi, W);
            for (int x = lo; x <= hi; ++x) {
                int lvl = 0;
                if (x < hi) {
                    run += runs_[size_t(x)];
                    lvl = int(std::clamp(run + cover_[size_t(x)], 0.f, 1.f) * kLevels + 0.5f);
                    runs_[size_t(x)] = cover_[size_t(x)] = 0;  // clean for the next row
                }
                if (lvl != level) {
                    close(x);
                    from = x, level = lvl;
                }
            }
            runs_[size_t(hi)] = cover_[size_t(hi)] = 0;
        }
        active_.swap(next_);
    }
    sp.box = SDL_Rect{0, 0, 0, 0};
    sp.solid = false;
    size_t count = 0;
    for (auto& lv : sp.levels) {
        count += lv.size();
        for (auto& r : lv) sp.box = empty(sp.box) ? r : join(sp.box, r);
    }
    sp.solid = count == 1 && sp.levels[kLevels - 1].size() == 1;
    sp.core = SDL_Rect{0, 0, 0, 0};
    for (auto& r : sp.levels[kLevels - 1])
        if (area(r) > area(sp.core)) sp.core = r;
}

// ---- what to draw ----

void SdlRenderer::cull(std::vector<Step>& steps, std::vector<Occluder>& found) {
    // A step wholly under a later opaque rectangle (inside its clip) leaves no pixel: skipped.
    // The largest few such rectangles, from the top down, are enough for screens and panels;
    // what they cover of the steps below them is not drawn either (paint).
    found.clear();
    for (size_t i = steps.size(); i-- > 0;) {
        Step& s = steps[i];
        for (const Occluder& o : found)
            if (contains(o.rect, s.box)) {
                s.culled = true;
                break;
            }
        if (s.culled) continue;
        Occluder cover{s.core(), i};  // inside its clip, every pixel of it painted opaque
        if (area(cover.rect) < 64) continue;
        if (found.size() < kOccluders) {
            found.push_back(cover);
        } else {
            auto least = std::min_element(found.begin(), found.end(), [](const Occluder& a, const Occluder& b) {
                return area(a.rect) < area(b.rect);
            });
            if (area(least->rect) < area(cover.rect)) *least = cover;
        }
    }
}

template <class F>
void SdlRenderer::diffSteps(const std::vector<Step>& now, const std::vector<Step>& before, F&& differs) {
    // Steps that differ: differs(box, index, of this frame). Steps alike in both frames, in the
    // same order, leave every pixel outside those boxes as it was.
    size_t n = now.size(), m = before.size(), head = 0, tail = 0;
    while (head < n && head < m && now[head].sameAs(before[head])) ++head;
    if (n == m) {
        for (size_t i = head; i < n; ++i)
            if (!now[i].sameAs(before[i])) differs(now[i].box, i, true), differs(before[i].box, i, false);
        return;
    }
    while (tail < n - head && tail < m - head && now[n - 1 - tail].sameAs(before[m - 1 - tail])) ++tail;
    for (size_t i = head; i < n - tail; ++i) differs(now[i].box, i, true);
    for (size_t i = head; i < m - tail; ++i) differs(before[i].box, i, false);
}

void SdlRenderer::diffLayer() {
    // As the layer scrolls, steps come into its window and go out of it, in the middle of its
    // list. One that misses the last frame's window touches no tile kept from it, and one that
    // misses this frame's touches no tile now kept: both are passed over. The others are
    // paired in order; a pair that differs is damage where either drew.
    const std::vector<Step>& now = layerSteps_;
    const std::vector<Step>& before = layerLast_;
    size_t i = 0, j = 0;
    auto add = [&](const SDL_Rect& r) {
        if (!empty(r)) layerDamage_.push_back(r);
    };
    while (i < now.size() && j < before.size()) {
        if (now[i].sameAs(before[j])) {
            ++i, ++j;
        } else if (!SDL_HasIntersection(&now[i].box, &lastWindow_)) {
            ++i;
        } else if (!SDL_HasIntersection(&before[j].box, &window_)) {
            ++j;
        } else {
            add(now[i++].box), add(before[j++].box);
        }
    }
    for (; i < now.size(); ++i)
        if (SDL_HasIntersection(&now[i].box, &lastWindow_)) add(now[i].box);
    for (; j < before.size(); ++j)
        if (SDL_HasIntersection(&before[j].box, &window_)) add(before[j].box);
}

void SdlRenderer::findDamage() {
    damage_.clear();
    layerDamage_.clear();
    if (!haveLast_ || !sameRect(lastFull_, full_)) {
        damage_.push_back(full_);
        haveLast_ = true;
        return;
    }
    // The layer's own steps that differ: its tiles there are drawn again, and so is the output
    // where they show, if the layer stayed where it was (else the whole of it is damage below).
    if (layerClip_) diffLayer();
    if (!partialOk_) {
        // the whole output, unless nothing at all changed
        bool same = last_.size() == steps_.size() && layerDamage_.empty();
        for (size_t i = 0; same && i < steps_.size(); ++i) same = steps_[i].sameAs(last_[i]);
        if (!same) damage_.push_back(full_);
        return;
    }
    const bool aligned = steps_.size() == last_.size();
    diffSteps(steps_, last_, [&](const SDL_Rect& r, size_t i, bool now) {
        if (empty(r)) return;
        // What lies below the layer is no longer known there: a step below it changed, or one
        // above it, which may have hidden what was below it when it was kept.
        if (layerClip_ && (now ? steps_[i] : last_[i]).kind != Step::Layer) markBelow(r, false);
        // Nothing changes under an opaque step above it that is the same in both frames (the
        // header a scrolled strip passes under): cut out of the damage.
        cut_.assign(1, r);
        if (aligned)
            for (const Occluder& o : occluders_) {
                if (o.step <= i || !steps_[o.step].sameAs(last_[o.step])) continue;
                cutOut(cut_, o.rect, pieces_);
                cut_.swap(pieces_);
            }
        for (const SDL_Rect& c : cut_) addDamage(c);
    });
    if (layerClip_ && lastLayerIndex_ != kNoLayer && steps_[layerIndex_].sameAs(last_[lastLayerIndex_]) &&
        sameRect(steps_[layerIndex_].box, last_[lastLayerIndex_].box)) {
        const Step& l = steps_[layerIndex_];
        for (const SDL_Rect& r : layerDamage_) addDamage(meet(SDL_Rect{r.x + l.ox, r.y + l.oy, r.w, r.h}, l.box));
    }
    if (damage_.empty()) return;
    // Every copy is one to one at whole pixels, so a copy cut by the damage gives the pixels of a
    // whole frame: the damage need not grow to the captions and pictures it touches. Damage that
    // overlaps is one area.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < damage_.size(); ++i)
            for (size_t j = i + 1; j < damage_.size();)
                if (SDL_HasIntersection(&damage_[i], &damage_[j])) {
                    damage_[i] = join(damage_[i], damage_[j]);
                    damage_.erase(damage_.begin() + long(j));
                    j = i + 1;
                    merged = true;
                } else {
                    ++j;
                }
    }
    for (SDL_Rect& d : damage_) d = meet(d, full_);
    std::erase_if(damage_, [](const SDL_Rect& d) { return empty(d); });
    long total = 0;
    for (auto& d : damage_) total += area(d);
    // most of it in several areas: one pass is cheaper
    if (damage_.size() > 1 && total * 10 > area(full_) * 7) damage_.assign(1, full_);
}

void SdlRenderer::addDamage(SDL_Rect r) {
    if (empty(r)) return;
    for (SDL_Rect& d : damage_)
        if (SDL_HasIntersection(&d, &r) || contains(d, r)) {
            d = join(d, r);
            return;
        }
    if (damage_.size() < 8) {
        damage_.push_back(r);
        return;
    }
    // too many areas: the one that grows least takes it
    size_t best = 0;
    long growth = -1;
    for (size_t i = 0; i < damage_.size(); ++i) {
        long g = area(join(damage_[i], r)) - area(damage_[i]);
        if (growth < 0 || g < growth) growth = g, best = i;
    }
    damage_[best] = join(damage_[best], r);
}

// ---- drawing ----

void SdlRenderer::setClip(const SDL_Rect& r) {
    if (sameRect(r, clip_)) return;
    clip_ = r;
    SDL_RenderSetClipRect(r_, &r);
}

SDL_Rect SdlRenderer::Step::core() const {
    if (kind == Layer) return SDL_Rect{0, 0, 0, 0};  // its pixels are not known here
    if (kind == Copy) return (textId & kArtId) && color.a == 255 ? meet(artCore, box) : SDL_Rect{0, 0, 0, 0};
    if (color.a != 255) return SDL_Rect{0, 0, 0, 0};
    SDL_Rect c = spans->core;
    c.x += ox;
    c.y += oy;
    return meet(c, box);
}

void SdlRenderer::uncovered(size_t above) {
    // moved_ less what the occluders of steps after `above` paint over
    for (const Occluder& o : occluders_) {
        if (o.step <= above && above != kBelowAll) continue;
        cutOut(moved_, o.rect, pieces_);
        moved_.swap(pieces_);
        if (moved_.empty()) return;
    }
}

void SdlRenderer::paint(const SDL_Rect& area) {
    // White below everything, as captions are black unless a look says otherwise; not where
    // opaque rectangles cover it.
    moved_.assign(1, area);
    uncovered(kBelowAll);
    if (!moved_.empty()) {
        fill(SDL_Color{255, 255, 255, 255}, area);
    }
    for (size_t i = 0; i < last_.size(); ++i) {
        const Step& s = last_[i];
        if (s.culled || !SDL_HasIntersection(&s.box, &area)) continue;
        if (s.kind == Step::Layer)
            drawLayer(s, i, area);
        else
            drawStep(s, i, area);
    }
}

void SdlRenderer::paintDamage(const SDL_Rect& d) {
    // Where the layer lies and what was below it is kept, only the layer and what lies above
    // it are drawn; elsewhere everything.
    if (lastLayerIndex_ == kNoLayer || last_[lastLayerIndex_].culled || !target_ || below_.empty()) return paint(d);
    const SDL_Rect in = meet(d, last_[lastLayerIndex_].box);
    if (empty(in)) return paint(d);
    SDL_Rect parts[4];
    for (int i = 0, n = around(d, in, parts); i < n; ++i) paint(parts[i]);
    // block rows: runs of kept blocks and of the others, each run grown down while the rows
    // below repeat it
    SDL_Rect open[2] = {{0, 0, 0, 0}, {0, 0, 0, 0}};  // the run being grown: kept, not kept
    auto flush = [&](int k) {
        if (empty(open[k])) return;
        if (k == 0)
            paintOverBelow(open[k]);
        else
            paint(open[k]);
        open[k] = SDL_Rect{0, 0, 0, 0};
    };
    for (int by = in.y / kBlock; by * kBlock < in.y + in.h; ++by) {
        int y0 = std::max(in.y, by * kBlock), y1 = std::min(in.y + in.h, (by + 1) * kBlock);
        int bx = in.x / kBlock, last = (in.x + in.w - 1) / kBlock;
        // a row of one kind only (the usual case) grows the run above it
        bool kept = belowValid_[size_t(by) * size_t(blocksX_) + size_t(bx)] != 0, uniform = true;
        for (int x = bx; x <= last && uniform; ++x) uniform = (belowValid_[size_t(by) * size_t(blocksX_) + size_t(x)] != 0) == kept;
        if (uniform) {
            int k = kept ? 0 : 1;
            flush(1 - k);
            SDL_Rect row{in.x, y0, in.w, y1 - y0};
            if (!empty(open[k]) && open[k].x == row.x && open[k].w == row.w && open[k].y + open[k].h == y0)
                open[k].h += row.h;
            else
                flush(k), open[k] = row;
            continue;
        }
        flush(0), flush(1);
        for (int x = bx; x <= last;) {
            bool k = belowValid_[size_t(by) * size_t(blocksX_) + size_t(x)] != 0;
            int e = x;
            while (e <= last && (belowValid_[size_t(by) * size_t(blocksX_) + size_t(e)] != 0) == k) ++e;
            int x0 = std::max(in.x, x * kBlock), x1 = std::min(in.x + in.w, e * kBlock);
            SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
            if (k)
                paintOverBelow(r);
            else
                paint(r);
            x = e;
        }
    }
    flush(0), flush(1);
}

void SdlRenderer::paintOverBelow(const SDL_Rect& area) {
    // What lies below the layer is kept here: the layer over it, then what lies above.
    const Step& l = last_[lastLayerIndex_];
    moved_.assign(1, meet(area, l.box));
    uncovered(lastLayerIndex_);
    if (queued_) SDL_RenderFlush(r_), queued_ = false;
    for (const SDL_Rect& piece : moved_)
        composite(l, piece, below_.data() + size_t(piece.y) * size_t(full_.w) + size_t(piece.x), size_t(full_.w));
    for (size_t i = lastLayerIndex_ + 1; i < last_.size(); ++i) {
        const Step& s = last_[i];
        if (!s.culled && SDL_HasIntersection(&s.box, &area)) drawStep(s, i, area);
    }
}

void SdlRenderer::drawLayer(const Step& s, size_t index, const SDL_Rect& area) {
    if (!target_) return;
    // What is below it is all drawn here: kept for the frames in which only the layer moves
    // (not what opaque steps above it cover, as nothing below is drawn there).
    moved_.assign(1, meet(area, s.box));
    uncovered(index);
    if (queued_) SDL_RenderFlush(r_), queued_ = false;
    auto* base = static_cast<uint8_t*>(target_->pixels);
    const size_t pitch = size_t(target_->pitch) / 4;
    for (const SDL_Rect& piece : moved_) {
        uint32_t* at = reinterpret_cast<uint32_t*>(base) + size_t(piece.y) * pitch + size_t(piece.x);
        if (!below_.empty()) {
            for (int y = 0; y < piece.h; ++y)
                std::memcpy(&below_[size_t(piece.y + y) * size_t(full_.w) + size_t(piece.x)], at + size_t(y) * pitch,
                            size_t(piece.w) * 4);
            markBelow(piece, true);
        }
        composite(s, piece, at, pitch);
    }
}

void SdlRenderer::markBelow(const SDL_Rect& r, bool valid) {
    // valid: the blocks wholly inside r; not valid: every block r touches
    if (belowValid_.empty()) return;
    SDL_Rect m = meet(r, full_);
    if (empty(m)) return;
    int bx0 = m.x / kBlock, by0 = m.y / kBlock, bx1 = (m.x + m.w - 1) / kBlock, by1 = (m.y + m.h - 1) / kBlock;
    for (int by = by0; by <= by1; ++by)
        for (int bx = bx0; bx <= bx1; ++bx) {
            if (valid) {
                SDL_Rect b = meet(SDL_Rect{bx * kBlock, by * kBlock, kBlock, kBlock}, full_);
                if (!contains(m, b)) continue;
            }
            belowValid_[size_t(by) * size_t(blocksX_) + size_t(bx)] = valid;
        }
}

void SdlRenderer::composite(const Step& s, const SDL_Rect& r, const uint32_t* below, size_t belowPitch) {
    // The layer's premultiplied pixels over what is below them: opaque rows copied, clear ones
    // leave what is below, the others blended, a run of tiles of one kind at a time. Tiles not
    // kept are clear.
    auto* base = static_cast<uint8_t*>(target_->pixels);
    const size_t pitch = size_t(target_->pitch) / 4, ringPitch = size_t(ringCols_) * kTile;
    constexpr uint8_t kBelow = 255;  // nothing of the layer there
    for (int y = r.y; y < r.y + r.h; ++y) {
        uint32_t* out = reinterpret_cast<uint32_t*>(base) + size_t(y) * pitch;
        const uint32_t* under = below + size_t(y - r.y) * belowPitch - r.x;  // indexed by output x
        const int ly = y - s.oy;
        if (ly < window_.y || ly >= window_.y + window_.h) {
            if (under != out) std::memcpy(out + r.x, under + r.x, size_t(r.w) * 4);
            continue;
        }
        const int ty = window_.y + (ly - window_.y) / kTile * kTile, line = ly - ty, sr = slotRow(ty);
        const Tile* slots = &tiles_[size_t(sr) * size_t(ringCols_)];
        const uint32_t* ringRow = ring_.data() + (size_t(sr) * kTile + size_t(line)) * ringPitch;
        auto kindAt = [&](int slot, int tx) {
            const Tile& t = slots[slot];
            return t.valid && t.tx == tx && t.ty == ty ? t.line[line] : kBelow;
        };
        for (int x = r.x; x < r.x + r.w;) {
            const int lx = x - s.ox;
            if (lx < window_.x || lx >= window_.x + window_.w) {
                int end = lx < window_.x ? std::min(r.x + r.w, window_.x + s.ox) : r.x + r.w;
                if (under != out) std::memcpy(out + x, under + x, size_t(end - x) * 4);
                x = end;
                continue;
            }
            // tiles of one kind that lie side by side in the ring
            const int tx = window_.x + (lx - window_.x) / kTile * kTile, sc = slotCol(tx);
            const uint8_t kind = kindAt(sc, tx);
            int next = tx + kTile, nextSlot = sc + 1;
            while (next < window_.x + window_.w && next + s.ox < r.x + r.w && nextSlot < ringCols_ &&
                   kindAt(nextSlot, next) == kind)
                next += kTile, ++nextSlot;
            const int end = std::min(r.x + r.w, next + s.ox), n = end - x;
            const uint32_t* src = ringRow + size_t(sc) * kTile + size_t(lx - tx);
            if (kind == kOpaqueLine)
                std::memcpy(out + x, src, size_t(n) * 4);
            else if (kind == kClearLine || kind == kBelow) {
                if (under != out) std::memcpy(out + x, under + x, size_t(n) * 4);
            } else
                overBelow(out + x, src, under + x, n);
            x = end;
        }
    }
}

void SdlRenderer::fill(SDL_Color c, const SDL_Rect& clip) {
    if (!target_) {
        setClip(clip);
        // An opaque fill needs no blending, and the software renderer fills much faster without.
        SDL_SetRenderDrawBlendMode(r_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRects(r_, moved_.data(), int(moved_.size()));
        return;
    }
    // Straight into the window's pixels, after whatever the renderer still holds: SDL's own fill
    // writes past the cache, and what is drawn next reads those pixels back.
    if (queued_) SDL_RenderFlush(r_), queued_ = false;
    const SDL_PixelFormat& f = *target_->format;
    const uint32_t solid = SDL_MapRGB(&f, c.r, c.g, c.b), a = c.a, keep = 255 - a;
    const uint32_t sr = c.r * a + 128, sg = c.g * a + 128, sb = c.b * a + 128;
    auto* base = static_cast<uint8_t*>(target_->pixels);
    // Channels in the low three bytes (in any order): blended two at a time, alpha out of 256.
    auto low = [](uint32_t sh) { return sh == 0 || sh == 8 || sh == 16; };
    const bool packed = low(f.Rshift) && low(f.Gshift) && low(f.Bshift) && f.Gshift == 8;
    const uint32_t a256 = a + (a >> 7), keep256 = 256 - a256;
    const uint32_t srb = (solid & 0xff00ff) * a256 + 0x800080, sgg = (solid & 0x00ff00) * a256 + 0x008000;
    for (const SDL_Rect& r : moved_) {
        SDL_Rect m = meet(r, clip);
        for (int y = m.y; y < m.y + m.h; ++y) {
            uint32_t* row = reinterpret_cast<uint32_t*>(base + size_t(y) * size_t(target_->pitch)) + m.x;
            if (a == 255) {
                // a 32-bit pattern fill, which the C library has vectorised
                static_assert(sizeof(wchar_t) == sizeof(uint32_t));
                std::wmemset(reinterpret_cast<wchar_t*>(row), wchar_t(solid), size_t(m.w));
                continue;
            }
            if (packed) {
                // two channels a multiply: red and blue, then green
                for (int x = 0; x < m.w; ++x) {
                    uint32_t d = row[x];
                    uint32_t rb = (((d & 0xff00ff) * keep256 + srb) >> 8) & 0xff00ff;
                    uint32_t g = (((d & 0x00ff00) * keep256 + sgg) >> 8) & 0x00ff00;
                    // a layer's tiles keep their alpha: its own plus what it leaves of the one below
                    row[x] = rb | g | (keepAlpha_ ? std::min(255u, a + (((d >> 24) * keep256 + 128) >> 8)) << 24 : f.Amask);
                }
                continue;
            }
            for (int x = 0; x < m.w; ++x) {
                uint32_t d = row[x];
                auto mix = [&](uint32_t src, uint32_t shift) {
                    uint32_t v = src + ((d >> shift) & 255) * keep;
                    return ((v + (v >> 8)) >> 8) << shift;  // v / 255, rounded
                };
                row[x] = mix(sr, f.Rshift) | mix(sg, f.Gshift) | mix(sb, f.Bshift) | f.Amask;
            }
        }
    }
}

void SdlRenderer::drawPixmap(const Step& s, const Pixmap& p, size_t index, const SDL_Rect& area) {
    // Straight into the window's pixels, run by run: opaque runs copied, the rest blended from
    // premultiplied pixels; only what the damage holds and the occluders above leave uncovered
    // (exact: every copy is one to one).
    if (queued_) SDL_RenderFlush(r_), queued_ = false;
    ++directCopies_;
    const SDL_Rect dst{int(s.dst.x), int(s.dst.y), p.w, p.h};
    moved_.assign(1, meet(dst, meet(s.clip, area)));
    uncovered(index);
    if (moved_.empty()) return;
    const uint32_t amask = target_->format->Amask;
    auto* base = static_cast<uint8_t*>(target_->pixels);
    const size_t pitch = size_t(target_->pitch);
    // Modulated (a fade, a pressed control's shade, a tint): each channel scaled, out of 256.
    const bool plain = s.color.r == 255 && s.color.g == 255 && s.color.b == 255 && s.color.a == 255;
    const uint32_t ka = s.color.a + (s.color.a >> 7);
    auto scale = [ka](uint8_t m) { return uint16_t((uint32_t(m) * ka + 127) / 255); };
    const Modulation mod{{scale(s.color.b), scale(s.color.g), scale(s.color.r), uint16_t(ka)}};
    const Modulation* m = plain ? nullptr : &mod;
    for (const SDL_Rect& piece : moved_) {
        const int left = piece.x - dst.x, right = left + piece.w;
        for (int y = piece.y; y < piece.y + piece.h; ++y) {
            const int py = y - dst.y;
            const uint32_t* src = p.pixels + size_t(py) * p.stride;
            uint32_t* out = reinterpret_cast<uint32_t*>(base + size_t(y) * pitch) + dst.x;
            const Raster::Run whole{0, uint16_t(p.w), false};
            const Raster::Run* run = p.runs ? p.runs + p.rows[py] : &whole;
            const Raster::Run* end = p.runs ? p.runs + p.rows[py + 1] : &whole + 1;
            for (; run != end && run->x < right; ++run) {
                const int a = std::max(left, int(run->x)), b = std::min(right, int(run->x) + int(run->n));
                if (a >= b) continue;
                if (plain && run->opaque)
                    std::memcpy(out + a, src + a, size_t(b - a) * 4);
                else
                    drawRun(src + a, out + a, b - a, amask, m, !run->opaque || ka < 256, keepAlpha_);
            }
        }
    }
}

void SdlRenderer::drawStep(const Step& s, size_t index, const SDL_Rect& area) {
    if (s.kind == Step::Copy) {
        if (copiesDirect_) {
            Pixmap px{};
            if (s.pic) {
                px = {s.pic->pixels.data(), size_t(s.pic->w), s.pic->w, s.pic->h, s.pic->runs.data(), s.pic->rows.data()};
            } else {
                const SDL_Surface& t = *s.text->surf;
                px = {static_cast<const uint32_t*>(t.pixels), size_t(t.pitch) / 4, t.w, t.h, nullptr, nullptr};
            }
            return drawPixmap(s, px, index, area);
        }
        SDL_Texture* tex = s.pic ? art_.texture(*s.pic) : texture(*s.text);
        if (!tex) return;
        setClip(meet(s.clip, area));
        queued_ = true;
        SDL_SetTextureColorMod(tex, s.color.r, s.color.g, s.color.b);
        SDL_SetTextureAlphaMod(tex, s.color.a);
        SDL_Rect core = s.core();
        if (!s.pic || empty(core)) {
            if (s.pic) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
            SDL_RenderCopyF(r_, tex, nullptr, &s.dst);
            return;
        }
        // A picture is copied one to one: its opaque core without blending (the software
        // renderer's fastest copy), the border around it blended.
        // Only what the occluders above it leave uncovered, piece by piece (exact: one to one).
        SDL_Rect dst{int(s.dst.x), int(s.dst.y), int(s.dst.w), int(s.dst.h)};
        moved_.assign(1, meet(dst, meet(s.clip, area)));
        uncovered(index);
        for (const SDL_Rect& piece : moved_) {
            auto part = [&](SDL_Rect d, SDL_BlendMode mode) {
                d = meet(d, piece);
                if (empty(d)) return;
                SDL_Rect src{d.x - dst.x, d.y - dst.y, d.w, d.h};
                SDL_SetTextureBlendMode(tex, mode);
                SDL_RenderCopy(r_, tex, &src, &d);
            };
            part(core, SDL_BLENDMODE_NONE);
            part({dst.x, dst.y, dst.w, core.y - dst.y}, SDL_BLENDMODE_BLEND);
            part({dst.x, core.y + core.h, dst.w, dst.y + dst.h - core.y - core.h}, SDL_BLENDMODE_BLEND);
            part({dst.x, core.y, core.x - dst.x, core.h}, SDL_BLENDMODE_BLEND);
            part({core.x + core.w, core.y, dst.x + dst.w - core.x - core.w, core.h}, SDL_BLENDMODE_BLEND);
        }
        return;
    }
    // Level by level: the full pixels, then the edge's at their coverage.
    for (int level = kLevels; level >= 1; --level) {
        const auto& rects = s.spans->levels[size_t(level - 1)];
        if (rects.empty()) continue;
        moved_.clear();
        for (SDL_Rect r : rects) {
            r.x += s.ox;
            r.y += s.oy;
            moved_.push_back(r);
        }
        uncovered(index);
        if (moved_.empty()) continue;
        auto a = uint8_t((s.color.a * level + kLevels / 2) / kLevels);
        if (a == 0) continue;
        fill(SDL_Color{s.color.r, s.color.g, s.color.b, a}, meet(s.clip, area));
    }
}

// ---- the cached layer ----

void SdlRenderer::resetLayer(bool release) {
    for (Tile& t : tiles_) t.valid = false;
    std::fill(belowValid_.begin(), belowValid_.end(), uint8_t(0));
    if (!release || (ring_.empty() && below_.empty() && !band_)) return;
    // no layer on the output: its memory goes
    tiles_.clear();
    tiles_.shrink_to_fit();
    ring_.clear();
    ring_.shrink_to_fit();
    ringCols_ = ringRows_ = 0;
    below_.clear();
    below_.shrink_to_fit();
    belowValid_.clear();
    belowValid_.shrink_to_fit();
    if (band_) SDL_FreeSurface(band_);
    band_ = nullptr;
}

size_t SdlRenderer::layerBytes() const {
    return ring_.capacity() * 4 + tiles_.capacity() * sizeof(Tile) + below_.capacity() * 4 + belowValid_.capacity() +
           (band_ ? size_t(band_->pitch) * kTile : 0);
}

void SdlRenderer::prepareTiles() {
    const size_t n = size_t(full_.w) * size_t(full_.h);
    if (below_.size() != n) {
        below_.assign(n, 0);
        blocksX_ = (full_.w + kBlock - 1) / kBlock;
        blocksY_ = (full_.h + kBlock - 1) / kBlock;
        belowValid_.assign(size_t(blocksX_) * size_t(blocksY_), 0);
    }
    // The ring holds any window over the output (a span of w pixels meets at most w / kTile + 2
    // tiles), so that it keeps its slots as the window moves.
    const int cols = window_.w / kTile, rows = window_.h / kTile;
    if (cols > ringCols_ || rows > ringRows_ || ringCols_ > full_.w / kTile + 2 || ringRows_ > full_.h / kTile + 2) {
        ringCols_ = std::max(cols, full_.w / kTile + 2), ringRows_ = std::max(rows, full_.h / kTile + 2);
        tiles_.assign(size_t(ringCols_) * size_t(ringRows_), Tile{});
        ring_.assign(size_t(ringCols_) * size_t(ringRows_) * kTile * kTile, 0);
    }
    // A slot holding a tile out of the window now takes the one that came in its place; tiles
    // that the layer's changes touch are drawn again, and so are new ones, a row at a time.
    for (int r = 0; r < rows && !layerFailed_; ++r) {
        int from = -1, to = -1;
        for (int c = 0; c < cols; ++c) {
            const int tx = window_.x + c * kTile, ty = window_.y + r * kTile;
            Tile& t = tiles_[size_t(slotRow(ty)) * size_t(ringCols_) + size_t(slotCol(tx))];
            if (t.tx != tx || t.ty != ty) {
                t.tx = tx, t.ty = ty;
                t.valid = false;
            } else if (t.valid) {
                const SDL_Rect tr{tx, ty, kTile, kTile};
                for (const SDL_Rect& d : layerDamage_)
                    if (SDL_HasIntersection(&d, &tr)) {
                        t.valid = false;
                        break;
                    }
            }
            if (!t.valid) {
                if (from < 0) from = c;
                to = c;
            }
        }
        if (from >= 0) drawTiles(r, from, to);
    }
}

void SdlRenderer::drawTiles(int row, int from, int to) {
    // The layer's steps drawn into a row of tiles of our own, from nothing (clear), as they are
    // drawn into the window but keeping premultiplied alpha; then put in the ring.
    const SDL_Rect band{window_.x + from * kTile, window_.y + row * kTile, (to - from + 1) * kTile, kTile};
    if (!band_ || band_->w < band.w) {
        if (band_) SDL_FreeSurface(band_);
        band_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(band.w, window_.w), kTile, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!band_) {
            layerFailed_ = true;
            return;
        }
    }
    const SDL_Rect local{0, 0, band.w, band.h};
    auto* base = static_cast<uint8_t*>(band_->pixels);
    for (int y = 0; y < kTile; ++y) std::memset(base + size_t(y) * size_t(band_->pitch), 0, size_t(band.w) * 4);
    // the layer's own opaque rectangles, moved with its steps, stand for the frame's
    saved_.swap(occluders_);
    occluders_.clear();
    for (const Occluder& o : layerOccluders_)
        occluders_.push_back({SDL_Rect{o.rect.x - band.x, o.rect.y - band.y, o.rect.w, o.rect.h}, o.step});
    SDL_Surface* target = target_;
    const bool direct = copiesDirect_;
    target_ = band_, copiesDirect_ = true, keepAlpha_ = true;
    auto shift = [&](SDL_Rect& r) { r.x -= band.x, r.y -= band.y; };
    for (size_t i = 0; i < layerSteps_.size(); ++i) {
        const Step& s = layerSteps_[i];
        if (s.culled || !SDL_HasIntersection(&s.box, &band)) continue;
        Step t = s;
        t.ox -= band.x, t.oy -= band.y;
        t.dst.x -= float(band.x), t.dst.y -= float(band.y);
        shift(t.box), shift(t.clip), shift(t.artCore);
        drawStep(t, i, local);
    }
    target_ = target, copiesDirect_ = direct, keepAlpha_ = false;
    occluders_.swap(saved_);
    const size_t ringPitch = size_t(ringCols_) * kTile;
    const int sr = slotRow(band.y);
    for (int c = from; c <= to; ++c) {
        const int sc = slotCol(band.x + (c - from) * kTile);
        Tile& t = tiles_[size_t(sr) * size_t(ringCols_) + size_t(sc)];
        for (int y = 0; y < kTile; ++y) {
            uint32_t* p = &ring_[(size_t(sr) * kTile + size_t(y)) * ringPitch + size_t(sc) * kTile];
            std::memcpy(p, base + size_t(y) * size_t(band_->pitch) + size_t(c - from) * kTile * 4, kTile * 4);
            // what rounding left a level or two short of opaque is opaque, so that it is copied;
            // rows wholly opaque or clear are copied from one source, not blended
            uint32_t all = 0xffffffffu, any = 0;
            for (int x = 0; x < kTile; ++x) {
                if (p[x] >= 0xfd000000u) p[x] |= 0xff000000u;
                all &= p[x], any |= p[x];
            }
            t.line[y] = any == 0 ? kClearLine : all >= 0xff000000u ? kOpaqueLine : kMixedLine;
        }
        t.valid = true;
        ++tilesDrawn_;
    }
}

// ---- text and fonts ----

SdlRenderer::Text* SdlRenderer::text(const TextKeyView& key) {
    auto it = texts_.find(key);
    if (it != texts_.end()) {
        it->second.used = frame_;
        return &it->second;
    }
    TTF_Font* f = font(key.px);
    if (!f) return nullptr;
    // A node of an evicted caption is reused, its key's string too: a new caption (the clock's)
    // costs no allocation of ours once the cache has made its nodes.
    TextMap::node_type node;
    if (!spare_.empty()) {
        node = std::move(spare_.back());
        spare_.pop_back();
    } else {
        node = makeNode();
    }
    TextKey& k = node.key();
    k.px = key.px, k.wrap = key.wrap, k.stretch = key.stretch, k.rgb = key.rgb;
    k.s.assign(key.s);
    auto giveBack = [&] {
        if (spare_.size() < spare_.capacity()) spare_.push_back(std::move(node));
    };
    SDL_Color c{uint8_t(key.rgb >> 16), uint8_t(key.rgb >> 8), uint8_t(key.rgb), 255};
    SDL_Surface* surf = TTF_RenderUTF8_Blended_Wrapped(f, k.s.c_str(), c, uint32_t(key.wrap));
    if (!surf) return giveBack(), nullptr;
    int sw = std::max(1, int(std::lround(surf->w * (key.stretch / 4096.0))));
    if (sw != surf->w) {
        // stretched across once, smoothly, rather than at every copy
        SDL_Surface* wide = SDL_CreateRGBSurfaceWithFormat(0, sw, surf->h, 32, surf->format->format);
        if (wide && SDL_SoftStretchLinear(surf, nullptr, wide, nullptr) == 0) {
            SDL_FreeSurface(surf);
            surf = wide;
        } else if (wide) {
            SDL_FreeSurface(wide);
        }
    }
    if (surf->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surf);
        if (!(surf = argb)) return giveBack(), nullptr;
    }
    // Premultiplied in place, as pictures are: the window blends them alike.
    SDL_LockSurface(surf);
    for (int y = 0; y < surf->h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surf->pixels) + size_t(y) * size_t(surf->pitch));
        for (int x = 0; x < surf->w; ++x) row[x] = premultiplied(row[x]);
    }
    SDL_UnlockSurface(surf);
    Text t;
    t.surf = surf;
    t.w = surf->w;
    t.h = surf->h;
    t.used = frame_;
    t.id = ++lastTextId_;
    textBytes_ += size_t(t.w) * size_t(t.h) * 4;
    node.mapped() = t;
    return &texts_.insert(std::move(node)).position->second;
}

SDL_Texture* SdlRenderer::texture(Text& t) {
    if (t.tex) return t.tex;
    SDL_LockSurface(t.surf);
    t.tex = straightTexture(r_, static_cast<const uint32_t*>(t.surf->pixels), size_t(t.surf->pitch) / 4, t.w, t.h);
    SDL_UnlockSurface(t.surf);
    if (!t.tex) return nullptr;
    textBytes_ += size_t(t.w) * size_t(t.h) * 4;
    return t.tex;
}

SdlRenderer::TextMap::node_type SdlRenderer::makeNode() {
    // made through the map, the only way to a node; the key is unique while it is in
    TextMap::node_type n = texts_.extract(texts_.emplace(TextKey{-1, -1, -1, 0, {}}, Text{}).first);
    n.key().s.reserve(32);  // most captions fit: assigned later without growing
    return n;
}

TTF_Font* SdlRenderer::font(int px) {
    auto it = fonts_.find(px);
    if (it != fonts_.end()) {
        it->second.second = frame_;
        return it->second.first;
    }
    TTF_Font* f = TTF_OpenFont(fontPath_.c_str(), px);
    if (!f) return nullptr;
    TTF_SetFontWrappedAlign(f, TTF_WRAPPED_ALIGN_CENTER);
    fonts_[px] = {f, frame_};
    return f;
}

void SdlRenderer::evict() {
    // Captions are bounded by their bytes (and their number), least recently used first;
    // what this frame drew stays, however large. Fonts are few: what this frame did not use goes past eight.
    overflowUsed_ = 0;
    auto over = [&] { return textBytes_ > kTextBudget || texts_.size() > kTextCount; };
    if (over()) {
        evictOrder_.clear();
        for (auto& [k, t] : texts_)
            if (t.used < frame_) evictOrder_.emplace_back(t.used, &k);
        std::sort(evictOrder_.begin(), evictOrder_.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& [used, key] : evictOrder_) {
            if (!over()) break;
            auto it = texts_.find(TextEq::v(*key));
            Text& t = it->second;
            textBytes_ -= size_t(t.w) * size_t(t.h) * 4 * (t.tex ? 2 : 1);
            if (t.tex) SDL_DestroyTexture(t.tex);
            SDL_FreeSurface(t.surf);
            auto node = texts_.extract(it);
            if (spare_.size() < spare_.capacity()) spare_.push_back(std::move(node));
        }
    }
    if (fonts_.size() > 8) {
        for (auto it = fonts_.begin(); it != fonts_.end();) {
            if (it->second.second < frame_) {
                TTF_CloseFont(it->second.first);
                it = fonts_.erase(it);
            } else {
                ++it;
            }
        }
    }
}

bool SdlRenderer::readPixels(std::vector<uint8_t>& rgba, int& w, int& h) {
    if (SDL_GetRendererOutputSize(r_, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    rgba.assign(size_t(w) * size_t(h) * 4, 0);
    SDL_RenderSetClipRect(r_, nullptr);
    clip_ = full_;
    return SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4) == 0;
}

bool SdlRenderer::shot(Stage& stage, const std::string& file) {
    // The back buffer must hold the whole frame: drawn from nothing where it keeps no pixels.
    if (!keepsPixels_) forget();
    bool drew = render(stage);
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    bool read = readPixels(rgba, w, h);
    if (drew) SDL_RenderPresent(r_);
    if (!read) return false;
    std::vector<uint8_t> rgb(size_t(w) * size_t(h) * 3);
    for (size_t i = 0, j = 0; i < rgba.size(); i += 4, j += 3) std::copy_n(&rgba[i], 3, &rgb[j]);
    return writePng(file, rgb, w, h);
}

bool writePng(const std::string& file, const std::vector<uint8_t>& rgb, int w, int h) {
    if (w < 1 || h < 1 || rgb.size() < size_t(w) * size_t(h) * 3) return false;
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    img.width = png_uint_32(w);
    img.height = png_uint_32(h);
    img.format = PNG_FORMAT_RGB;
    bool ok = png_image_write_to_file(&img, file.c_str(), 0, rgb.data(), w * 3, nullptr) != 0;
    png_image_free(&img);
    return ok;
}

}  // namespace esc::sdl

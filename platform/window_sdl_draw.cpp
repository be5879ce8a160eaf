#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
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

int segmentsFor(Shape s, double w, double h) {
    if (s == Shape::Ellipse) return std::clamp(int((w + h) / 4), 16, 96);
    if (s == Shape::RoundRect) return 6;
    return 1;
}

// For tools/perf_figures.sh: one byte to ESCAPE_FRAME_FD when the first frame is on screen.
void markFirstFrame() {
    if (const char* fd = std::getenv("ESCAPE_FRAME_FD")) {
        char c = 'f';
        if (write(std::atoi(fd), &c, 1) != 1) std::perror("escape: frame mark");
    }
}

SDL_Rect pixelRect(const Rect& b, const Fit& f) {
    int x0 = int(std::lround(b.x * f.sx())), y0 = int(std::lround(b.y * f.sy()));
    int x1 = int(std::lround((b.x + b.w) * f.sx())), y1 = int(std::lround((b.y + b.h) * f.sy()));
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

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
}

SdlRenderer::~SdlRenderer() {
    for (auto& [k, t] : texts_) SDL_DestroyTexture(t.tex);
    for (auto& [px, f] : fonts_) TTF_CloseFont(f.first);
    if (ok()) TTF_Quit();
}

Fit SdlRenderer::fit() const {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(r_, &w, &h) != 0 || w <= 0 || h <= 0) return Fit{};
    return Fit{double(w), double(h)};
}

void SdlRenderer::draw(Stage& stage) {
    render(stage);
    SDL_RenderPresent(r_);
    if (++presented_ == 1) markFirstFrame();
}

size_t SdlRenderer::cachedTextBytes() const {
    size_t n = 0;
    for (auto& [k, t] : texts_) n += size_t(t.w) * size_t(t.h) * 4;
    return n;
}

void SdlRenderer::render(Stage& stage) {
    fit_ = fit();
    full_ = {0, 0, int(fit_.w), int(fit_.h)};
    ++frame_;
    SDL_RenderSetClipRect(r_, nullptr);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    // White, as captions are black unless a look says otherwise.
    SDL_SetRenderDrawColor(r_, 255, 255, 255, 255);
    SDL_RenderClear(r_);
    clip_ = full_;
    drawClip(stage.root(), 1, full_, nullptr);
    SDL_RenderSetClipRect(r_, nullptr);
    evict();
}

void SdlRenderer::setClip(const SDL_Rect& r) {
    if (r.x == clip_.x && r.y == clip_.y && r.w == clip_.w && r.h == clip_.h) return;
    clip_ = r;
    SDL_RenderSetClipRect(r_, &r);
}

void SdlRenderer::drawClip(Clip& c, double alpha, SDL_Rect clip, const Glow* halo) {
    if (!c.visible() || c.isMask()) return;
    alpha *= std::clamp(c.alpha(), 0.0, 1.0);
    if (alpha <= 0) return;
    if (Clip* m = c.mask()) {
        SDL_Rect mr = pixelRect(m->stageBounds(), fit_);
        if (!SDL_IntersectRect(&clip, &mr, &clip)) return;
    }
    // A glow lies under the whole subtree, so it goes down before anything of it.
    if (!halo)
        for (const Glow& g : c.filters()) drawBody(c, alpha, clip, &g);
    drawBody(c, alpha, clip, halo);
}

void SdlRenderer::drawBody(Clip& c, double alpha, const SDL_Rect& clip, const Glow* halo) {
    setClip(clip);
    const Look& look = c.look();
    Rect b = c.stageBounds();
    double x = b.x * fit_.sx(), y = b.y * fit_.sy(), w = b.w * fit_.sx(), h = b.h * fit_.sy();
    if (look.shape != Shape::None && (look.fill.visible() || look.outline.visible())) {
        if (halo)
            drawHalo(look.shape, x, y, w, h, *halo, alpha);
        else
            drawShape(look.shape, x, y, w, h, look.fill, look.outline, alpha, std::max(1.0, std::round(2 * fit_.sx())),
                      std::max(1.0, std::round(2 * fit_.sy())));
    }
    if (!halo && look.textColor.visible()) {
        const std::string& t = look.captionAt(c.currentFrame());
        if (!t.empty()) drawCaption(t, look, x, y, w, h, alpha);
    }
    for (size_t i = 0; i < c.numChildren(); ++i) drawClip(*c.childAt(i), alpha, clip, halo);
}

void SdlRenderer::drawShape(Shape s, double x, double y, double w, double h, Color fill, Color outline,
                            double alpha, double tx, double ty) {
    if (w <= 0 || h <= 0) return;
    int seg = segmentsFor(s, w, h);
    double radius = std::min(std::min(w, h) * 0.25, 10 * std::min(fit_.sx(), fit_.sy()));
    boundary(s, x, y, w, h, radius, seg, outer_);
    if (fill.visible()) fillPolygons(false, withAlpha(fill, alpha));
    if (outline.visible()) {
        if (w > 2 * tx && h > 2 * ty) {
            boundary(s, x + tx, y + ty, w - 2 * tx, h - 2 * ty, std::max(0.0, radius - std::min(tx, ty)), seg, inner_);
            fillPolygons(true, withAlpha(outline, alpha));
        } else {
            fillPolygons(false, withAlpha(outline, alpha));
        }
    }
}

void SdlRenderer::fillPolygons(bool withHole, SDL_Color c) {
    // Scanline spans, even-odd over the outer boundary (and the inner one, for a ring): each
    // pixel whose centre is inside is covered once, so translucent fills blend evenly. (The
    // software renderer's own triangle path merges some triangle pairs into wrong rectangles.)
    float top = outer_[0].y, bottom = outer_[0].y;
    for (auto& p : outer_) top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    int y0 = std::max(int(std::ceil(top - 0.5f)), clip_.y);
    int y1 = std::min(int(std::ceil(bottom - 0.5f)), clip_.y + clip_.h);
    rects_.clear();
    active_.clear();
    // Edges sorted by their top, and the ones the current row crosses: each row costs only those.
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
    if (withHole) addEdges(inner_);
    std::sort(edges_.begin(), edges_.end(), [](const Edge& a, const Edge& b) { return a.top < b.top; });
    crossing_.clear();
    size_t nextEdge = 0;
    for (int y = y0; y < y1; ++y) {
        double yc = y + 0.5;
        while (nextEdge < edges_.size() && edges_[nextEdge].top <= yc) crossing_.push_back(nextEdge++);
        crossing_.erase(std::remove_if(crossing_.begin(), crossing_.end(),
                                       [&](size_t e) { return edges_[e].bottom <= yc; }),
                        crossing_.end());
        xs_.clear();
        for (size_t e : crossing_) xs_.push_back(edges_[e].x + (yc - edges_[e].top) * edges_[e].dxdy);
        std::sort(xs_.begin(), xs_.end());
        next_.clear();
        for (size_t i = 0; i + 1 < xs_.size(); i += 2) {
            int a = int(std::ceil(xs_[i] - 0.5)), b = int(std::ceil(xs_[i + 1] - 0.5));
            if (b <= a) continue;
            // Straight sides repeat a span row after row: grow the rectangle above instead.
            auto same = std::find_if(active_.begin(), active_.end(),
                                     [&](size_t k) { return rects_[k].x == a && rects_[k].w == b - a; });
            if (same != active_.end()) {
                ++rects_[*same].h;
                next_.push_back(*same);
            } else {
                next_.push_back(rects_.size());
                rects_.push_back({a, y, b - a, 1});
            }
        }
        active_.swap(next_);
    }
    if (rects_.empty()) return;
    // An opaque fill needs no blending, and the software renderer fills much faster without.
    SDL_SetRenderDrawBlendMode(r_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRects(r_, rects_.data(), int(rects_.size()));
}

void SdlRenderer::drawHalo(Shape s, double x, double y, double w, double h, const Glow& g, double alpha) {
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
        drawShape(ring, x - dx, y - dy, w + 2 * dx, h + 2 * dy, c, Color{}, 1, 0, 0);
    }
}

void SdlRenderer::drawCaption(const std::string& s, const Look& look, double x, double y, double w, double h,
                              double alpha) {
    // Type is set at the vertical scale and stretched across, as the rest of the screen is.
    int px = std::max(1, int(std::lround(look.fontSize * fit_.sy())));
    int wrap = w > 0 ? int(std::lround(w * fit_.sy() / fit_.sx())) : 0;
    if (wrap < px) wrap = 0;
    Text* t = text(s, px, wrap);
    if (!t) return;
    SDL_Color c = withAlpha(look.textColor, alpha);
    SDL_SetTextureColorMod(t->tex, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t->tex, c.a);
    float tw = float(t->w * fit_.sx() / fit_.sy()), th = float(t->h);
    SDL_FRect dst{float(x + (w - tw) / 2), float(y + (h - th) / 2), tw, th};
    SDL_RenderCopyF(r_, t->tex, nullptr, &dst);
}

SdlRenderer::Text* SdlRenderer::text(const std::string& s, int px, int wrap) {
    std::string key = std::to_string(px) + ':' + std::to_string(wrap) + ':' + s;
    auto it = texts_.find(key);
    if (it != texts_.end()) {
        it->second.used = frame_;
        return &it->second;
    }
    TTF_Font* f = font(px);
    if (!f) return nullptr;
    SDL_Surface* surf = TTF_RenderUTF8_Blended_Wrapped(f, s.c_str(), SDL_Color{255, 255, 255, 255}, uint32_t(wrap));
    if (!surf) return nullptr;
    Text t;
    t.tex = SDL_CreateTextureFromSurface(r_, surf);
    t.w = surf->w;
    t.h = surf->h;
    t.used = frame_;
    SDL_FreeSurface(surf);
    if (!t.tex) return nullptr;
    SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
    return &texts_.emplace(std::move(key), t).first->second;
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
    // Bounded caches: what this frame did not use goes once there is too much of it,
    // as after resizing through many sizes or a counter that keeps changing.
    if (texts_.size() > 256) {
        for (auto it = texts_.begin(); it != texts_.end();) {
            if (it->second.used < frame_) {
                SDL_DestroyTexture(it->second.tex);
                it = texts_.erase(it);
            } else {
                ++it;
            }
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
    return SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4) == 0;
}

bool SdlRenderer::shot(Stage& stage, const std::string& file) {
    render(stage);
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    bool read = readPixels(rgba, w, h);
    SDL_RenderPresent(r_);
    if (!read) return false;
    std::vector<uint8_t> rgb(size_t(w) * size_t(h) * 3);
    for (size_t i = 0, j = 0; i < rgba.size(); i += 4, j += 3) std::copy_n(&rgba[i], 3, &rgb[j]);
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

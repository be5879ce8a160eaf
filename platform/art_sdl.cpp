#include "platform/art_sdl.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/art.h"

namespace esc::sdl {

namespace {

// Where the attribute `name` of a start tag stands: from its first letter to its closing quote.
struct Attribute {
    size_t at = std::string::npos, open = 0, close = 0;  // the name, the opening and the closing quote
    bool found() const { return at != std::string::npos; }
};

Attribute findAttribute(const std::string& tag, const std::string& name) {
    for (size_t at = 0; (at = tag.find(name, at)) != std::string::npos; at += name.size()) {
        if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
        size_t eq = tag.find_first_not_of(" \t\r\n", at + name.size());
        if (eq == std::string::npos || tag[eq] != '=') continue;
        size_t q = tag.find_first_not_of(" \t\r\n", eq + 1);
        if (q == std::string::npos || (tag[q] != '"' && tag[q] != '\'')) continue;
        size_t end = tag.find(tag[q], q + 1);
        if (end == std::string::npos) return {};
        return {at, q, end};
    }
    return {};
}

// The attribute `name` of a start tag, removed; true when it was there.
bool removeAttribute(std::string& tag, const std::string& name) {
    Attribute a = findAttribute(tag, name);
    if (!a.found()) return false;
    tag.erase(a.at - 1, a.close + 2 - a.at);
    return true;
}

}  // namespace

std::string boundingBoxGradients(std::string svg) {
    static const char* kCoords[] = {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"};
    for (const char* kind : {"<linearGradient", "<radialGradient"}) {
        for (size_t at = 0; (at = svg.find(kind, at)) != std::string::npos;) {
            size_t end = svg.find('>', at);
            if (end == std::string::npos) break;
            std::string tag = svg.substr(at, end - at);
            if (tag.find("userSpaceOnUse") == std::string::npos) {
                for (const char* name : kCoords) {
                    Attribute a = findAttribute(tag, name);
                    if (!a.found()) continue;
                    std::string v = tag.substr(a.open + 1, a.close - a.open - 1);
                    char* stop = nullptr;
                    double n = std::strtod(v.c_str(), &stop);
                    if (v.empty() || !stop || *stop != 0) continue;  // "50%", "3px": already as meant
                    std::ostringstream pc;
                    pc << n * 100 << '%';
                    tag.replace(a.open + 1, a.close - a.open - 1, pc.str());
                }
                svg.replace(at, end - at, tag);
                end = at + tag.size();
            }
            at = end;
        }
    }
    return svg;
}

std::string sizedSvg(const std::string& svg, int w, int h) {
    size_t open = svg.find("<svg");
    while (open != std::string::npos && open + 4 < svg.size() && !std::isspace(static_cast<unsigned char>(svg[open + 4])) &&
           svg[open + 4] != '>')
        open = svg.find("<svg", open + 4);
    if (open == std::string::npos) return "";
    size_t close = svg.find('>', open);
    if (close == std::string::npos) return "";
    bool selfClosing = svg[close - 1] == '/';
    std::string tag = svg.substr(open + 4, close - open - 4 - (selfClosing ? 1 : 0));
    while (removeAttribute(tag, "width")) {}
    while (removeAttribute(tag, "height")) {}
    std::string keep = tag.find("preserveAspectRatio") == std::string::npos ? " preserveAspectRatio=\"none\"" : "";
    return svg.substr(0, open) + "<svg width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) + "\"" + keep +
           tag + (selfClosing ? "/>" : ">") + svg.substr(close + 1);
}

ArtCache::~ArtCache() {
    for (auto& [n, s] : sources_)
        for (auto& p : s.sizes) SDL_DestroyTexture(p.tex);
}

void ArtCache::setFolder(const std::string& dir, Trace* trace) {
    for (auto& [n, s] : sources_)
        for (auto& p : s.sizes) SDL_DestroyTexture(p.tex);
    sources_.clear();
    bytes_ = 0;
    dir_ = dir;
    trace_ = trace;
}

size_t ArtCache::count() const {
    size_t n = 0;
    for (auto& [name, s] : sources_) n += s.sizes.size();
    return n;
}

void ArtCache::fail(const std::string& name, Source& s, const std::string& why) {
    s.bad = true;
    s.svg.clear();
    if (trace_) (*trace_)("art " + name + ": " + why + "; its shape is drawn instead");
}

bool ArtCache::load(const std::string& name, Source& s) {
    if (!art::wellFormed(name)) {
        fail(name, s, "no art name");
        return false;
    }
    std::string file = art::fileOf(dir_, name);
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        fail(name, s, "no file " + file);
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    s.svg = boundingBoxGradients(text.str());
    if (s.svg.empty() || sizedSvg(s.svg, 1, 1).empty()) {
        fail(name, s, file + " holds no SVG picture");
        return false;
    }
    return true;
}

SDL_Texture* ArtCache::rasterise(const std::string& name, Source& s, int w, int h, SDL_Rect& core) {
    std::string sized = sizedSvg(s.svg, w, h);
    SDL_RWops* rw = SDL_RWFromConstMem(sized.data(), int(sized.size()));
    SDL_Surface* surf = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
    if (rw) SDL_RWclose(rw);
    ++made_;
    std::string file = art::fileOf(dir_, name);
    if (!surf) {
        fail(name, s, file + " is no picture SDL_image can read (" + IMG_GetError() + ")");
        return nullptr;
    }
    // A file nanosvg half understands gives a clear picture: as good as none.
    bool seen = false;
    core = SDL_Rect{0, 0, 0, 0};
    if (SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_RGBA32, 0)) {
        SDL_LockSurface(rgba);
        auto alpha = [&](int x, int y) {
            return static_cast<const uint8_t*>(rgba->pixels)[size_t(y) * size_t(rgba->pitch) + size_t(x) * 4 + 3];
        };
        for (int y = 0; y < rgba->h && !seen; ++y)
            for (int x = 0; x < rgba->w && !seen; ++x) seen = alpha(x, y) != 0;
        // The opaque core: the edges drawn in while they hold a pixel less than opaque (a
        // picture's soft border), then the inside checked whole.
        int x0 = 0, y0 = 0, x1 = rgba->w, y1 = rgba->h;  // [x0, x1) x [y0, y1)
        auto rowClear = [&](int y) {
            for (int x = x0; x < x1; ++x)
                if (alpha(x, y) != 255) return false;
            return true;
        };
        auto columnClear = [&](int x) {
            for (int y = y0; y < y1; ++y)
                if (alpha(x, y) != 255) return false;
            return true;
        };
        for (bool moved = true; moved && x0 < x1 && y0 < y1;) {
            moved = false;
            if (!rowClear(y0)) ++y0, moved = true;
            if (y0 < y1 && !rowClear(y1 - 1)) --y1, moved = true;
            if (y0 < y1 && !columnClear(x0)) ++x0, moved = true;
            if (y0 < y1 && x0 < x1 && !columnClear(x1 - 1)) --x1, moved = true;
        }
        bool whole = x0 < x1 && y0 < y1;
        for (int y = y0; whole && y < y1; ++y) whole = rowClear(y);
        if (whole) core = SDL_Rect{x0, y0, x1 - x0, y1 - y0};
        SDL_UnlockSurface(rgba);
        SDL_FreeSurface(rgba);
    }
    if (!seen) {
        SDL_FreeSurface(surf);
        fail(name, s, file + " draws nothing");
        return nullptr;
    }
    SDL_Texture* tex = SDL_CreateTextureFromSurface(r_, surf);
    SDL_FreeSurface(surf);
    if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    return tex;
}

const ArtCache::Picture* ArtCache::get(const std::string& name, int w, int h) {
    if (dir_.empty() || name.empty() || w < 1 || h < 1 || w > kMaxSide || h > kMaxSide) return nullptr;
    auto it = sources_.find(name);
    if (it == sources_.end()) it = sources_.emplace(name, Source{}).first;
    Source& s = it->second;
    if (s.bad) return nullptr;
    for (auto& p : s.sizes)
        if (p.w == w && p.h == h) {
            p.used = frame_;
            return &p;
        }
    if (s.svg.empty() && !load(name, s)) return nullptr;
    SDL_Rect core{};
    SDL_Texture* tex = rasterise(name, s, w, h, core);
    if (!tex) return nullptr;
    bytes_ += size_t(w) * size_t(h) * 4;
    s.sizes.push_back({tex, w, h, ++lastId_, frame_, core.w == w && core.h == h, core});
    return &s.sizes.back();
}

void ArtCache::drop(Picture& p) {
    SDL_DestroyTexture(p.tex);
    p.tex = nullptr;
    bytes_ -= size_t(p.w) * size_t(p.h) * 4;
}

void ArtCache::endFrame() {
    ++frame_;
    if (bytes_ <= budget_) return;
    std::vector<std::pair<uint64_t, Picture*>> order;
    for (auto& [n, s] : sources_)
        for (auto& p : s.sizes) order.push_back({p.used, &p});
    std::sort(order.begin(), order.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (auto& [used, p] : order) {
        // what the frame just drawn used stays, however large: else it is rasterised again next frame
        if (bytes_ <= budget_ || used + 1 >= frame_) break;
        drop(*p);
    }
    for (auto& [n, s] : sources_) s.sizes.remove_if([](const Picture& p) { return !p.tex; });
}

}  // namespace esc::sdl

#include "platform/art_sdl.h"

#include <SDL_image.h>
#include <dlfcn.h>
#include <endian.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <tuple>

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

namespace {

using SizedLoader = SDL_Surface* (*)(SDL_RWops*, int, int);

// SDL2_image, opened the first time a picture is rasterised: a start whose first screen comes
// from the store never maps it, nor the image libraries it brings (seven of them).
SizedLoader sizedLoader(std::string& why) {
    static std::string error;
    static SizedLoader fn = [] {
        void* lib = nullptr;
        for (const char* so : {"libSDL2_image-2.0.so.0", "libSDL2_image.so"})
            if ((lib = dlopen(so, RTLD_NOW | RTLD_LOCAL))) break;
        if (!lib) {
            const char* e = dlerror();
            error = std::string("SDL2_image does not open (") + (e ? e : "not found") + ")";
            return SizedLoader(nullptr);
        }
        auto f = reinterpret_cast<SizedLoader>(dlsym(lib, "IMG_LoadSizedSVG_RW"));
        if (!f) error = "SDL2_image has no IMG_LoadSizedSVG_RW";
        return f;
    }();
    why = error;
    return fn;
}

}  // namespace

uint64_t ArtCache::rasteriser() {
    static const uint64_t tag = [] {
        // Bump when what is done to the SVG text before rasterising changes.
        std::string id = "svg prepared 1; SDL2_image " + std::to_string(SDL_IMAGE_MAJOR_VERSION) + "." +
                         std::to_string(SDL_IMAGE_MINOR_VERSION) + "." + std::to_string(SDL_IMAGE_PATCHLEVEL);
#ifdef ESCAPE_SDL2_IMAGE_FILE
        // the library the build found, as installed now: an upgrade draws the first screen again
        std::error_code ec;
        std::filesystem::path lib = std::filesystem::canonical(ESCAPE_SDL2_IMAGE_FILE, ec);
        if (!ec) {
            id += "; " + lib.string() + " " + std::to_string(std::filesystem::file_size(lib, ec));
            auto when = std::filesystem::last_write_time(lib, ec);
            if (!ec) id += " " + std::to_string(when.time_since_epoch().count());
        }
#endif
        return ArtStore::hashOf(id);
    }();
    return tag;
}

ArtCache::~ArtCache() {
    for (auto& [n, s] : sources_)
        for (auto& p : s.sizes) p.release();
}

void ArtCache::setFolder(const std::string& dir, Trace* trace) {
    for (auto& [n, s] : sources_)
        for (auto& p : s.sizes) p.release();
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

void ArtCache::storeSays(const std::string& why) {
    if (trace_) (*trace_)("art cache " + storeFile_ + ": " + why);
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
    s.hash = ArtStore::hashOf(text.str());
    s.svg = boundingBoxGradients(text.str());
    if (s.svg.empty() || sizedSvg(s.svg, 1, 1).empty()) {
        fail(name, s, file + " holds no SVG picture");
        return false;
    }
    return true;
}

SDL_Surface* ArtCache::rasterise(const std::string& name, Source& s, int w, int h) {
    std::string why;
    SizedLoader load = sizedLoader(why);
    std::string file = art::fileOf(dir_, name);
    if (!load) {
        fail(name, s, why);
        return nullptr;
    }
    std::string sized = sizedSvg(s.svg, w, h);
    SDL_RWops* rw = SDL_RWFromConstMem(sized.data(), int(sized.size()));
    SDL_Surface* surf = rw ? load(rw, w, h) : nullptr;
    if (rw) SDL_RWclose(rw);
    ++made_;
    if (!surf) {
        fail(name, s, file + " is no picture SDL_image can read (" + SDL_GetError() + ")");
        return nullptr;
    }
    if (surf->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surf);
        surf = rgba;
        if (!surf) fail(name, s, file + " cannot be converted (" + SDL_GetError() + ")");
    }
    return surf;
}

namespace {

// Whether any of the w x h RGBA pixels shows, and the largest rectangle of them with no pixel less
// than opaque that is found by drawing in the edges while they hold one (a picture's soft border).
bool analyse(const uint8_t* px, int pitch, int w, int h, SDL_Rect& core) {
    core = SDL_Rect{0, 0, 0, 0};
    auto alpha = [&](int x, int y) { return px[size_t(y) * size_t(pitch) + size_t(x) * 4 + 3]; };
    bool seen = false;
    for (int y = 0; y < h && !seen; ++y)
        for (int x = 0; x < w && !seen; ++x) seen = alpha(x, y) != 0;
    if (!seen) return false;
    int x0 = 0, y0 = 0, x1 = w, y1 = h;  // [x0, x1) x [y0, y1)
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
    return true;
}

// A row's runs: transparent pixels skipped, opaque ones copied, the rest blended. Blending a
// pixel that is wholly opaque or transparent gives it exactly, so short runs of either are
// blended with their neighbours: fewer, longer runs.
void addRuns(const uint32_t* row, int w, std::vector<Raster::Run>& out) {
    enum Kind { Clear, Solid, Part };
    auto kind = [](uint32_t px) { return px >> 24 == 0 ? Clear : px >> 24 == 255 ? Solid : Part; };
    constexpr int kShortSolid = 8, kShortClear = 4;
    struct Raw {
        int x, n;
        Kind k;
    };
    static thread_local std::vector<Raw> raw;
    raw.clear();
    for (int x = 0; x < w;) {
        Kind k = kind(row[x]);
        int e = x + 1;
        while (e < w && kind(row[e]) == k) ++e;
        raw.push_back({x, e - x, k});
        x = e;
    }
    for (size_t i = 0; i < raw.size(); ++i) {
        Raw& r = raw[i];
        bool inside = i > 0 && i + 1 < raw.size();
        if ((r.k == Solid && r.n < kShortSolid && raw.size() > 1) || (r.k == Clear && r.n < kShortClear && inside))
            r.k = Part;
    }
    for (size_t i = 0; i < raw.size(); ++i) {
        Raw r = raw[i];
        while (i + 1 < raw.size() && raw[i + 1].k == r.k) r.n += raw[++i].n;
        if (r.k == Clear) continue;
        out.push_back({uint16_t(r.x), uint16_t(r.n), r.k == Solid});
    }
}

}  // namespace

void Raster::fromRgba(const uint8_t* rgba, int pitch, int width, int height) {
    w = width, h = height;
    uint32_t* own = pixels.resize(size_t(w) * size_t(h));  // the same size when rgba is these pixels: nothing moves
    // Premultiplied: a blend is then one multiply a pair of channels. Each pixel is read before
    // it is written, and never after, so the pixels may be turned in place.
    // A row is turned in two passes: the swap of red and blue, a loop the compiler vectorises, and
    // the premultiplying of the pixels that are not opaque (few in most pictures).
    for (int y = 0; y < h; ++y) {
        const uint8_t* in = rgba + size_t(y) * size_t(pitch);
        uint32_t* out = own + size_t(y) * size_t(w);
        uint32_t notOpaque = 0;
        for (int x = 0; x < w; ++x) {
            uint32_t v;
            std::memcpy(&v, in + size_t(x) * 4, 4);
            v = le32toh(v);  // A B G R, high to low
            uint32_t px = (v & 0xff00ff00u) | (v >> 16 & 0xffu) | (v & 0xffu) << 16;
            out[x] = px;
            notOpaque |= ~px;
        }
        if (notOpaque >> 24)
            for (int x = 0; x < w; ++x) out[x] = premultiplied(out[x]);
    }
    // gathered where they were last time, then kept in one allocation of their size
    static thread_local std::vector<Run> found;
    found.clear();
    rows.resize(size_t(h) + 1);
    for (int y = 0; y < h; ++y) {
        rows[size_t(y)] = uint32_t(found.size());
        addRuns(own + size_t(y) * size_t(w), w, found);
    }
    rows[size_t(h)] = uint32_t(found.size());
    runs.clear();
    runs.shrink_to_fit();
    runs.assign(found.begin(), found.end());
}

SDL_Texture* straightTexture(SDL_Renderer* r, const uint32_t* pixels, size_t stride, int w, int h) {
    std::vector<uint32_t> straight(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) straight[size_t(y) * size_t(w) + size_t(x)] = unpremultiplied(pixels[size_t(y) * stride + size_t(x)]);
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surf) return nullptr;
    SDL_Texture* tex = SDL_CreateTextureFromSurface(r, surf);
    SDL_FreeSurface(surf);
    if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    return tex;
}

SDL_Texture* Raster::texture(SDL_Renderer* r) {
    if (!tex) tex = straightTexture(r, pixels.data(), size_t(w), w, h);
    return tex;
}

size_t Raster::bytes() const {
    return pixels.bytes() + runs.capacity() * sizeof(Run) + rows.capacity() * 4 +
           (tex ? size_t(w) * size_t(h) * 4 : 0);
}

void Raster::release() {
    if (tex) SDL_DestroyTexture(tex);
    tex = nullptr;
    pixels = {};
    runs = {};
    rows = {};
}


bool ArtCache::fromStore(const std::string& name, const Source& s, Picture& p) {
    auto& stored = store_.entries();
    for (auto it = stored.begin(); it != stored.end(); ++it) {
        if (it->name != name || it->w != p.w || it->h != p.h) continue;
        ArtStore::Entry e = std::move(*it);
        stored.erase(it);
        if (e.source != s.hash) return false;  // the art file changed since: drawn again
        std::string why;
        if (!store_.unpack(e, p, p.core, why)) {
            storeSays(why + "; it is rasterised again");
            return false;
        }
        return true;
    }
    return false;
}

SDL_Texture* ArtCache::texture(const Picture& pic) {
    auto& p = const_cast<Picture&>(pic);  // every picture handed out is one of ours
    if (p.tex) return p.tex;
    if (!p.texture(r_)) return nullptr;
    bytes_ += size_t(p.w) * size_t(p.h) * 4;
    return p.tex;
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
    Picture p;
    p.w = w, p.h = h;
    if (storing_ && fromStore(name, s, p)) {
        ++decoded_;
    } else {
        storeChanged_ = storeChanged_ || storing_;
        SDL_Surface* surf = rasterise(name, s, w, h);
        if (!surf) return nullptr;
        SDL_LockSurface(surf);
        const auto* rgba = static_cast<const uint8_t*>(surf->pixels);
        bool seen = analyse(rgba, surf->pitch, w, h, p.core);
        if (seen) p.fromRgba(rgba, surf->pitch, w, h);
        SDL_UnlockSurface(surf);
        SDL_FreeSurface(surf);
        // A file nanosvg half understands gives a clear picture: as good as none.
        if (!seen) {
            fail(name, s, art::fileOf(dir_, name) + " draws nothing");
            return nullptr;
        }
    }
    return &keep(name, s, std::move(p), frame_);
}

const ArtCache::Picture& ArtCache::keep(const std::string& name, Source& s, Picture&& p, uint64_t used) {
    const int w = p.w, h = p.h;
    p.id = ++lastId_;
    p.used = used;
    p.opaque = p.core.w == w && p.core.h == h;
    bytes_ += p.bytes();
    s.sizes.push_back(std::move(p));
    if (storing_) made1_.push_back({lastId_, name});
    return s.sizes.back();
}

void ArtCache::preload() {
    if (!storing_ || dir_.empty()) return;
    // What the file says it holds, up to the budget: a file that lies about its sizes costs no more
    // than pictures of the cache's budget; the rest is unpacked only if a frame asks for it.
    std::vector<std::tuple<std::string, int, int>> wanted;
    size_t bytes = bytes_;
    for (const ArtStore::Entry& e : store_.entries())
        if ((bytes += size_t(e.w) * size_t(e.h) * 4) <= budget_) wanted.emplace_back(e.name, e.w, e.h);
    for (auto& [name, w, h] : wanted) {
        Source& s = sources_.try_emplace(name).first->second;
        bool have = false;
        for (auto& p : s.sizes) have = have || (p.w == w && p.h == h);
        if (have || s.bad || (s.svg.empty() && !load(name, s))) continue;
        Picture p;
        p.w = w, p.h = h;
        if (!fromStore(name, s, p)) {
            storeChanged_ = true;
            continue;
        }
        ++decoded_;
        keep(name, s, std::move(p), 0);  // used by no frame yet
    }
}

void ArtCache::useStore(const std::string& file, const std::string& seed) {
    storeFile_ = file;
    store_.close();
    storing_ = !file.empty();
    storeChanged_ = false;
    if (!storing_) return;
    std::string why;
    bool found = store_.open(file, rasteriser(), why);
    std::error_code ec;
    if (why.empty() && !found && !seed.empty() && !std::filesystem::exists(file, ec)) {
        store_.open(seed, rasteriser(), why);
        if (!why.empty()) why = seed + " " + why;  // the trace names the file
    }
    if (!why.empty()) {
        storeSays(why + "; the first screen is rasterised again");
        storeChanged_ = true;
    }
}

void ArtCache::storeFirstScreen() {
    if (!storing_) return;
    storing_ = false;
    // the pictures the last frame drew, in the order they were made
    std::vector<ArtStore::Item> keep;
    for (const Made& m : made1_) {
        auto s = sources_.find(m.name);
        const Picture* drawn = nullptr;
        if (s != sources_.end())
            for (auto& p : s->second.sizes)
                if (p.id == m.id && p.used + 1 == frame_) drawn = &p;
        if (!drawn) {
            storeChanged_ = true;
            continue;
        }
        keep.push_back({m.name, s->second.hash, drawn, drawn->core});
    }
    made1_.clear();
    bool unused = !store_.entries().empty();  // pictures of another first screen
    store_.close();
    if (!storeChanged_ && !unused) return;
    std::error_code ec;
    if (keep.empty() && !std::filesystem::exists(storeFile_, ec)) return;
    std::string why;
    if (!ArtStore::write(storeFile_, rasteriser(), keep, why)) storeSays(why);
}

void ArtCache::drop(Picture& p) {
    bytes_ -= p.bytes();
    p.release();
    p.w = 0;  // gone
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
    for (auto& [n, s] : sources_) s.sizes.remove_if([](const Picture& p) { return p.w == 0; });
}

}  // namespace esc::sdl

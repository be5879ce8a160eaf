#pragma once
// Art drawn in the window: SVG files rasterised by SDL2_image at the pixel size they are drawn,
// kept per size up to a budget of bytes, least recently used going first. SDL2_image is opened
// when the first picture is rasterised; the first screen's pictures can come from a file instead
// (art_store.h), so that a start after the first rasterises nothing before its first frame.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <list>
#include <unordered_map>
#include <vector>

#include "platform/art_store.h"
#include "platform/trace.h"

namespace esc::sdl {

// 0xAARRGGBB with its colour multiplied by its alpha, and back as near as 8 bits keep it.
inline uint32_t premultiplied(uint32_t px) {
    uint32_t a = px >> 24;
    if (a == 255) return px;
    auto pre = [a](uint32_t c) { return (c * a + 127) / 255; };
    return a << 24 | pre(px >> 16 & 255) << 16 | pre(px >> 8 & 255) << 8 | pre(px & 255);
}
inline uint32_t unpremultiplied(uint32_t px) {
    uint32_t a = px >> 24;
    if (a == 255 || a == 0) return px;
    auto un = [a](uint32_t c) { return c * 255 + a / 2 >= 255 * a ? 255u : (c * 255 + a / 2) / a; };
    return a << 24 | un(px >> 16 & 255) << 16 | un(px >> 8 & 255) << 8 | un(px & 255);
}

// Premultiplied 0xAARRGGBB pixels, rows `stride` pixels apart, as a texture of straight alpha
// that SDL blends; null when it cannot be made.
SDL_Texture* straightTexture(SDL_Renderer* r, const uint32_t* pixels, size_t stride, int w, int h);

// A picture as the window draws it itself (RasterPixels), and as SDL copies it.
struct Raster : RasterPixels {
    SDL_Texture* tex = nullptr;  // the same for SDL to copy, straight alpha: made when asked for

    // w x h RGBA pixels, rows `pitch` bytes apart; they may be this raster's own pixels (not
    // ones it views in the store's file), as many bytes as it has pixels, turned in place.
    void fromRgba(const uint8_t* rgba, int pitch, int w, int h);
    // The texture, made the first time; null when it cannot be made.
    SDL_Texture* texture(SDL_Renderer* r);
    size_t bytes() const;  // what it weighs, with its texture
    void release();        // pixels and texture gone
};

// The file in the data folder that keeps the first screen's pictures (ArtCache::useStore).
inline constexpr const char* kFirstScreenStore = "first-screen.pictures";

class ArtCache {
public:
    static constexpr size_t kBudget = 32u << 20;  // bytes of pictures kept for later frames
    static constexpr int kMaxSide = 8192;

    struct Picture : Raster {
        uint64_t id = 0, used = 0;  // id: this rasterisation, for telling frames apart
        bool opaque = false;        // no pixel less than opaque: copied, not blended
        SDL_Rect core{};            // a rectangle of it with no pixel less than opaque (maybe empty)
    };

    explicit ArtCache(SDL_Renderer* r, size_t budget = kBudget) : r_(r), budget_(budget) {}
    ~ArtCache();
    ArtCache(const ArtCache&) = delete;
    ArtCache& operator=(const ArtCache&) = delete;

    // The folder of the art files and the trace that hears of the ones that cannot be drawn; "" draws none.
    void setFolder(const std::string& dir, Trace* trace);
    const std::string& folder() const { return dir_; }
    // `name` at w x h pixels, or null when it cannot be drawn (no folder, no file, no picture in
    // the file, a size out of range): the caller draws the look's shape. A name that fails says
    // so once in the trace and is not tried again.
    const Picture* get(const std::string& name, int w, int h);
    // The picture as a texture, for renderers that copy it themselves; made the first time it is
    // asked for. Null when it cannot be made.
    SDL_Texture* texture(const Picture& p);
    // After a frame: what is kept shrinks to the budget, least recently used first; what this
    // frame used is kept whatever it weighs.
    void endFrame();

    // The file that keeps the first screen's pictures from one start to the next ("": none). Until
    // storeFirstScreen, a picture the file holds at the size asked, drawn from the same SVG file by
    // the same rasteriser, is taken instead of rasterised; a damaged one is rasterised. While there
    // is no such file, the pictures come from `seed` (the ones the build drew, installed beside the
    // executable), which is only read: what the first frame draws otherwise goes to `file`.
    void useStore(const std::string& file, const std::string& seed = "");
    // Every picture the file holds (normally just what the first frame will ask for) unpacked into
    // its pixels now, before the stage is ready to be drawn.
    void preload();
    // After the first frame: the pictures it drew go to the file, unless it holds just those
    // already; the file is not used again this run.
    void storeFirstScreen();
    uint64_t decoded() const { return decoded_; }  // pictures taken from the file
    // What draws the pictures (SDL2_image, its version and library file, and how we prepare the
    // SVG text): a file of pictures drawn by another is not used.
    static uint64_t rasteriser();

    size_t bytes() const { return bytes_; }
    size_t count() const;
    size_t budget() const { return budget_; }
    uint64_t rasterised() const { return made_; }

private:
    struct Source {
        bool bad = false;
        std::string svg;
        uint64_t hash = 0;         // of the file's bytes, as the store keys it
        std::list<Picture> sizes;  // a list: pictures handed out stay where they are all frame
    };
    // A picture made while the first screen is being drawn, for the store.
    struct Made {
        uint64_t id = 0;
        std::string name;
    };
    bool load(const std::string& name, Source& s);
    SDL_Surface* rasterise(const std::string& name, Source& s, int w, int h);  // RGBA32, or null (said)
    bool fromStore(const std::string& name, const Source& s, Picture& p);
    const Picture& keep(const std::string& name, Source& s, Picture&& p, uint64_t used);
    void fail(const std::string& name, Source& s, const std::string& why);
    void drop(Picture& p);
    void storeSays(const std::string& why);

    SDL_Renderer* r_;
    size_t budget_, bytes_ = 0;
    std::string dir_;
    Trace* trace_ = nullptr;
    std::unordered_map<std::string, Source> sources_;
    uint64_t frame_ = 1, lastId_ = 0, made_ = 0, decoded_ = 0;
    std::string storeFile_;
    bool storing_ = false, storeChanged_ = false;  // changed: the file is not what this run's first screen drew
    ArtStore store_;                               // the file, with its pictures not taken yet
    std::vector<Made> made1_;                      // the pictures made for the first screen
};

// The SVG text with the plain-number coordinates of its gradients in the element's box written as
// percentages, which is what they mean; SDL_image 2.6 would take them as pixels and draw one colour.
std::string boundingBoxGradients(std::string svg);

// The SVG text with its root sized w x h pixels: the view box then stretches over the whole
// picture, as the rest of the screen is stretched, unless the file asks to keep its proportions.
// Empty when the text has no <svg> element.
std::string sizedSvg(const std::string& svg, int w, int h);

}  // namespace esc::sdl

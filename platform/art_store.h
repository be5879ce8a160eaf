#pragma once
// The first screen's pictures as the window draws them, kept in one file so that a later start
// takes them instead of rasterising (which takes longer than the whole rest of the start).
// They are kept ready to draw (premultiplied, with their runs and opaque core) and unpacked, so
// that taking one reads its runs and leaves its pixels where they lie in the mapped file.
// Nothing in the file is trusted: each picture is keyed by its art name, its size and a hash of
// the SVG file it was drawn from, the list is checksummed, each picture's bytes have their own
// checksum, and its runs and core are checked to lie inside it. A file that is missing, foreign,
// damaged or made by another rasteriser gives no pictures, and the game rasterises them again.
#include <SDL_rect.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace esc::sdl {

// A picture's pixels: its own, or read-only ones in the mapped store file, which stays mapped
// while any picture uses it. Those are taken without a copy: a copy would first have to fault in
// fresh memory for them, page by page, which costs more than the rest of reading the file.
class PixelBuffer {
public:
    const uint32_t* data() const { return view_ ? view_ : own_.data(); }
    size_t size() const { return view_ ? n_ : own_.size(); }
    const uint32_t& operator[](size_t i) const { return data()[i]; }
    size_t bytes() const { return view_ ? n_ * 4 : own_.capacity() * 4; }
    // n pixels of its own to write, the old ones kept when it had as many of its own
    uint32_t* resize(size_t n) {
        if (view_) *this = PixelBuffer{};
        own_.resize(n);
        return own_.data();
    }
    // n pixels at `at`, inside what `keep` holds mapped
    void view(std::shared_ptr<const void> keep, const uint32_t* at, size_t n) {
        own_ = {};
        keep_ = std::move(keep);
        view_ = at, n_ = n;
    }
    bool operator==(const PixelBuffer& o) const {
        return size() == o.size() && (size() == 0 || std::memcmp(data(), o.data(), size() * 4) == 0);
    }

private:
    std::vector<uint32_t> own_;
    std::shared_ptr<const void> keep_;
    const uint32_t* view_ = nullptr;
    size_t n_ = 0;
};

// Pixels the window draws itself: premultiplied by their alpha, as 0xAARRGGBB, row after row,
// with each row's runs, runs[rows[y]] up to runs[rows[y + 1]]: opaque stretches are copied, the
// rest blended, and wholly transparent ones have none.
struct RasterPixels {
    struct Run {
        uint16_t x, n;
        bool opaque;
    };
    int w = 0, h = 0;
    PixelBuffer pixels;
    std::vector<Run> runs;
    std::vector<uint32_t> rows;
};

class ArtStore {
public:
    static constexpr uint32_t kVersion = 2;
    static constexpr uint32_t kMaxEntries = 256;
    static constexpr uint64_t kMaxFile = 256u << 20;
    static constexpr int kMaxSide = 8192;

    // One picture as the file lists it; its bytes stay in the mapped file until unpacked.
    struct Entry {
        std::string name;
        uint64_t source = 0;  // hashOf(the SVG file's bytes)
        int w = 0, h = 0;
        SDL_Rect core{};      // a rectangle of it with no pixel less than opaque (maybe empty)
        uint32_t runs = 0;
        uint64_t sum = 0;     // of `bytes`
        std::string_view bytes;
    };
    // One picture to write.
    struct Item {
        std::string name;
        uint64_t source = 0;
        const RasterPixels* raster = nullptr;
        SDL_Rect core{};
    };

    ArtStore() = default;
    ~ArtStore() { close(); }
    ArtStore(const ArtStore&) = delete;
    ArtStore& operator=(const ArtStore&) = delete;

    // XXH3, 64 bits: stable across builds and machines, unlike std::hash, and quick over pixels.
    static uint64_t hashOf(std::string_view bytes);

    // Maps `file` and reads its list: true when it has entries to use; `why` says what was wrong
    // with a file that exists ("" when there is none). `rasteriser` names what drew the pictures:
    // a file of another gives nothing. The entries' bytes are checked only when unpacked.
    bool open(const std::string& file, uint64_t rasteriser, std::string& why);
    // The file's entries not taken yet (the caller takes them out as it uses them).
    std::vector<Entry>& entries() { return entries_; }
    void close();  // the entries gone, the file unmapped

    // The entry's picture into `out` (its pixels left where they lie in the file), its core into
    // `core`: false, with `why` and both left as they were, unless its bytes are whole and its runs
    // and core lie inside it.
    bool unpack(const Entry& e, RasterPixels& out, SDL_Rect& core, std::string& why) const;
    // Written whole beside `file`, then renamed over it: a reader never sees half a file.
    static bool write(const std::string& file, uint64_t rasteriser, const std::vector<Item>& items, std::string& why);

private:
    std::vector<Entry> entries_;
    std::shared_ptr<const void> map_;  // the file, mapped
    size_t mapped_ = 0;
};

}  // namespace esc::sdl

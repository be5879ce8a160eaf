#pragma once
// The first screen's pictures as they were rasterised, kept in one small file so that a later
// start decodes them instead of rasterising (which takes longer than the whole rest of the start).
// Nothing in the file is trusted: each picture is keyed by its art name, its size and a hash of
// the SVG file it was drawn from, the list is checksummed, and each picture's pixels are a zstd
// frame with its own checksum and size. A file that is missing, foreign, damaged or made by
// another rasteriser gives no pictures, and the game rasterises them again.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace esc::sdl {

class ArtStore {
public:
    static constexpr uint32_t kVersion = 1;
    static constexpr uint32_t kMaxEntries = 256;
    static constexpr uint64_t kMaxFile = 256u << 20;
    static constexpr int kMaxSide = 8192;

    struct Entry {
        std::string name;
        uint64_t source = 0;  // hashOf(the SVG file's bytes)
        int w = 0, h = 0;
        std::string packed;  // the RGBA rows, one zstd frame
    };

    // FNV-1a, 64 bits: stable across builds and machines, unlike std::hash.
    static uint64_t hashOf(std::string_view bytes, uint64_t h = 0xcbf29ce484222325ull);

    // The entries of `file`, empty when there are none to use; `why` says what was wrong with a file
    // that exists ("" when there is no file). `rasteriser` names what drew the pictures: a file of
    // another gives nothing. The entries' pixels are checked only when unpacked.
    static std::vector<Entry> read(const std::string& file, uint64_t rasteriser, std::string& why);
    // Written whole beside `file`, then renamed over it: a reader never sees half a file.
    static bool write(const std::string& file, uint64_t rasteriser, const std::vector<Entry>& entries,
                      std::string& why);

    // w x h RGBA pixels, rows `pitch` bytes apart, into one zstd frame with its checksum.
    static bool pack(const uint8_t* rgba, int w, int h, int pitch, std::string& packed);
    // The entry's pixels into `rgba` (w x h, rows w * 4 bytes apart): false unless they are one
    // whole checksummed frame of exactly that size.
    static bool unpack(const Entry& e, uint8_t* rgba, size_t size, std::string& why);
};

}  // namespace esc::sdl

#include "platform/art_store.h"

#include <unistd.h>
#include <zstd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/art.h"

namespace esc::sdl {

namespace {

namespace fs = std::filesystem;

// The file: the magic, then the list (version, count, rasteriser, and per picture its name,
// source hash, size and packed length) and its checksum, then the packed pictures in list order,
// nothing after them. Numbers are little-endian.
constexpr char kMagic[8] = {'E', 'S', 'C', 'P', 'I', 'X', '\r', '\n'};
// zstd's default: packing once (after a first frame) at 5 ms for the hall; unpacking at every
// start, a tenth faster than at level 1.
constexpr int kLevel = 3;

void put32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(char(v >> (8 * i)));
}
void put64(std::string& out, uint64_t v) {
    for (int i = 0; i < 8; ++i) out.push_back(char(v >> (8 * i)));
}

// Reads the file's numbers in order; any read past its end fails it, and every later read.
struct Reader {
    std::string_view s;
    size_t at = 0;
    bool ok = true;
    bool take(size_t n) {
        ok = ok && n <= s.size() - at;
        return ok;
    }
    uint64_t num(int bytes) {
        if (!take(size_t(bytes))) return 0;
        uint64_t v = 0;
        for (int i = 0; i < bytes; ++i) v |= uint64_t(uint8_t(s[at + size_t(i)])) << (8 * i);
        at += size_t(bytes);
        return v;
    }
    std::string_view bytes(size_t n) {
        if (!take(n)) return {};
        std::string_view v = s.substr(at, n);
        at += n;
        return v;
    }
};

}  // namespace

uint64_t ArtStore::hashOf(std::string_view bytes, uint64_t h) {
    for (char c : bytes) h = (h ^ uint8_t(c)) * 0x100000001b3ull;
    return h;
}

std::vector<ArtStore::Entry> ArtStore::read(const std::string& file, uint64_t rasteriser, std::string& why) {
    why.clear();
    std::error_code ec;
    auto size = fs::file_size(file, ec);
    if (ec) {
        if (fs::exists(file, ec)) why = "cannot be read";
        return {};
    }
    if (size > kMaxFile) {
        why = "too large to be ours";
        return {};
    }
    std::string data(size_t(size), '\0');
    std::ifstream in(file, std::ios::binary);
    if (!in || !in.read(data.data(), std::streamsize(data.size())) || in.gcount() != std::streamsize(data.size())) {
        why = "cannot be read";
        return {};
    }
    Reader r{data};
    if (r.bytes(sizeof kMagic) != std::string_view(kMagic, sizeof kMagic)) {
        why = "is no picture cache";
        return {};
    }
    uint32_t version = uint32_t(r.num(4)), count = uint32_t(r.num(4));
    uint64_t tag = r.num(8);
    if (!r.ok || version != kVersion) {
        why = "is of another version";
        return {};
    }
    if (count > kMaxEntries) {
        why = "is damaged";
        return {};
    }
    std::vector<Entry> entries(count);
    std::vector<uint32_t> lengths(count);
    for (uint32_t i = 0; i < count && r.ok; ++i) {
        Entry& e = entries[i];
        e.name = std::string(r.bytes(size_t(r.num(4) & 0xffff)));
        e.source = r.num(8);
        e.w = int(r.num(4) & 0x7fffffff);
        e.h = int(r.num(4) & 0x7fffffff);
        lengths[i] = uint32_t(r.num(4));
    }
    size_t listEnd = r.at;
    uint64_t sum = r.num(8);
    if (!r.ok || sum != hashOf(std::string_view(data).substr(0, listEnd))) {
        why = "is damaged";
        return {};
    }
    if (tag != rasteriser) {
        why = "was drawn by another rasteriser";
        return {};
    }
    for (uint32_t i = 0; i < count; ++i) {
        Entry& e = entries[i];
        if (!art::wellFormed(e.name) || e.w < 1 || e.h < 1 || e.w > kMaxSide || e.h > kMaxSide) {
            why = "is damaged";
            return {};
        }
        e.packed = std::string(r.bytes(lengths[i]));
    }
    if (!r.ok || r.at != data.size()) {
        why = "is damaged";
        return {};
    }
    return entries;
}

bool ArtStore::write(const std::string& file, uint64_t rasteriser, const std::vector<Entry>& entries,
                     std::string& why) {
    if (entries.size() > kMaxEntries) {
        why = "too many pictures";
        return false;
    }
    std::string out(kMagic, sizeof kMagic);
    put32(out, kVersion);
    put32(out, uint32_t(entries.size()));
    put64(out, rasteriser);
    for (const Entry& e : entries) {
        put32(out, uint32_t(e.name.size()));
        out += e.name;
        put64(out, e.source);
        put32(out, uint32_t(e.w));
        put32(out, uint32_t(e.h));
        put32(out, uint32_t(e.packed.size()));
    }
    put64(out, hashOf(out));
    for (const Entry& e : entries) out += e.packed;
    std::error_code ec;
    fs::path target(file);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    std::string temp = file + ".new-" + std::to_string(getpid());
    {
        std::ofstream o(temp, std::ios::binary | std::ios::trunc);
        if (!o || !o.write(out.data(), std::streamsize(out.size())) || !o.flush()) {
            why = "cannot be written";
            fs::remove(temp, ec);
            return false;
        }
    }
    fs::rename(temp, target, ec);
    if (ec) {
        why = "cannot be written (" + ec.message() + ")";
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

bool ArtStore::pack(const uint8_t* rgba, int w, int h, int pitch, std::string& packed) {
    size_t row = size_t(w) * 4;
    std::string raw;
    const void* src = rgba;
    if (size_t(pitch) != row) {
        raw.resize(row * size_t(h));
        for (int y = 0; y < h; ++y) std::memcpy(&raw[row * size_t(y)], rgba + size_t(pitch) * size_t(y), row);
        src = raw.data();
    }
    size_t n = row * size_t(h);
    ZSTD_CCtx* cx = ZSTD_createCCtx();
    if (!cx) return false;
    ZSTD_CCtx_setParameter(cx, ZSTD_c_compressionLevel, kLevel);
    ZSTD_CCtx_setParameter(cx, ZSTD_c_checksumFlag, 1);
    ZSTD_CCtx_setParameter(cx, ZSTD_c_contentSizeFlag, 1);
    packed.resize(ZSTD_compressBound(n));
    size_t got = ZSTD_compress2(cx, packed.data(), packed.size(), src, n);
    ZSTD_freeCCtx(cx);
    if (ZSTD_isError(got)) return false;
    packed.resize(got);
    return true;
}

bool ArtStore::unpack(const Entry& e, uint8_t* rgba, size_t size, std::string& why) {
    size_t want = size_t(e.w) * size_t(e.h) * 4;
    // One zstd frame (its magic, then the frame header's descriptor, whose bit 2 says that a
    // checksum of the content ends it) of exactly the picture's size, nothing after it.
    const auto* p = reinterpret_cast<const uint8_t*>(e.packed.data());
    bool frame = e.packed.size() > 5 && p[0] == 0x28 && p[1] == 0xb5 && p[2] == 0x2f && p[3] == 0xfd && (p[4] & 4);
    if (size != want || !frame || ZSTD_getFrameContentSize(p, e.packed.size()) != want ||
        ZSTD_findFrameCompressedSize(p, e.packed.size()) != e.packed.size()) {
        why = "its picture " + e.name + " is damaged";
        return false;
    }
    size_t got = ZSTD_decompress(rgba, size, e.packed.data(), e.packed.size());
    if (ZSTD_isError(got) || got != want) {
        why = "its picture " + e.name + " is damaged (" + (ZSTD_isError(got) ? ZSTD_getErrorName(got) : "short") + ")";
        return false;
    }
    return true;
}

}  // namespace esc::sdl

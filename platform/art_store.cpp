#include "platform/art_store.h"

#include <endian.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/art.h"

#define XXH_INLINE_ALL  // the one hash we need, compiled in: no library more to load at start
#include <xxhash.h>

namespace esc::sdl {

namespace {

namespace fs = std::filesystem;

// The file: the magic, then the list (version, count, rasteriser, and per picture its name,
// source hash, size, core, number of runs and checksum of its bytes), zeros up to where its
// checksum ends on a multiple of 16, the checksum, then each picture's bytes in list order,
// nothing after them. A picture's bytes: its pixels (w x h, 0xAARRGGBB premultiplied), its
// rows (h + 1 numbers), its runs (x, n, opaque: 16 bits each), zeros up to a multiple of 16,
// so that every picture's pixels start aligned in the mapped file and are drawn where they lie.
// Numbers are little-endian; every checksum is hashOf.
constexpr char kMagic[8] = {'E', 'S', 'C', 'P', 'I', 'X', '\r', '\n'};
constexpr size_t kAlign = 16;

size_t bytesOf(int w, int h, uint32_t runs) {
    size_t n = size_t(w) * size_t(h) * 4 + (size_t(h) + 1) * 4 + size_t(runs) * 6;
    return (n + kAlign - 1) / kAlign * kAlign;
}

void put16(std::string& out, uint32_t v) {
    for (int i = 0; i < 2; ++i) out.push_back(char(v >> (8 * i)));
}
void put32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(char(v >> (8 * i)));
}
void put64(std::string& out, uint64_t v) {
    for (int i = 0; i < 8; ++i) out.push_back(char(v >> (8 * i)));
}
// What open() takes of an entry's list line, and unpack() relies on: a picture's size within
// bounds (so that its bytes' length cannot overflow) and at most every pixel starting a run.
bool plausible(const ArtStore::Entry& e) {
    return art::wellFormed(e.name) && e.w >= 1 && e.h >= 1 && e.w <= ArtStore::kMaxSide && e.h <= ArtStore::kMaxSide &&
           uint64_t(e.runs) <= uint64_t(e.w) * uint64_t(e.h);
}

uint32_t get(const uint8_t* p, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= uint32_t(p[i]) << (8 * i);
    return v;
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

uint64_t ArtStore::hashOf(std::string_view bytes) { return XXH3_64bits(bytes.data(), bytes.size()); }

void ArtStore::close() {
    entries_.clear();
    map_.reset();
    mapped_ = 0;
}

bool ArtStore::open(const std::string& file, uint64_t rasteriser, std::string& why) {
    close();
    why.clear();
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) why = "cannot be read";
        return false;
    }
    struct stat st {};
    bool regular = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (!regular || uint64_t(st.st_size) > kMaxFile) {
        ::close(fd);
        why = regular ? "too large to be ours" : "cannot be read";
        return false;
    }
    // Mapped, not read: a picture's pixels are drawn from the page cache where they lie. The
    // file is only ever replaced by a rename, never cut short under a reader.
    size_t size = size_t(st.st_size);
    void* map = size ? mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0) : nullptr;
    ::close(fd);
    if (size && map == MAP_FAILED) {
        why = "cannot be read";
        return false;
    }
    if (size) map_ = std::shared_ptr<const void>(map, [size](const void* at) { munmap(const_cast<void*>(at), size); });
    mapped_ = size;
    std::string_view data(static_cast<const char*>(map), size);
    auto refuse = [&](const char* what) {
        why = what;
        close();
        return false;
    };
    Reader r{data};
    if (r.bytes(sizeof kMagic) != std::string_view(kMagic, sizeof kMagic)) return refuse("is no picture cache");
    uint32_t version = uint32_t(r.num(4)), count = uint32_t(r.num(4));
    uint64_t tag = r.num(8);
    if (!r.ok || version != kVersion) return refuse("is of another version");
    if (count > kMaxEntries) return refuse("is damaged");
    std::vector<Entry> entries(count);
    for (uint32_t i = 0; i < count && r.ok; ++i) {
        Entry& e = entries[i];
        e.name = std::string(r.bytes(size_t(r.num(4) & 0xffff)));
        e.source = r.num(8);
        e.w = int(r.num(4) & 0x7fffffff);
        e.h = int(r.num(4) & 0x7fffffff);
        e.core.x = int(r.num(4) & 0x7fffffff);
        e.core.y = int(r.num(4) & 0x7fffffff);
        e.core.w = int(r.num(4) & 0x7fffffff);
        e.core.h = int(r.num(4) & 0x7fffffff);
        e.runs = uint32_t(r.num(4));
        e.sum = r.num(8);
    }
    while (r.ok && (r.at + 8) % kAlign) r.ok = r.num(1) == 0;
    size_t listEnd = r.at;
    uint64_t sum = r.num(8);
    if (!r.ok || sum != hashOf(data.substr(0, listEnd))) return refuse("is damaged");
    if (tag != rasteriser) return refuse("was drawn by another rasteriser");
    for (Entry& e : entries) {
        if (!plausible(e)) return refuse("is damaged");
        e.bytes = r.bytes(bytesOf(e.w, e.h, e.runs));
    }
    if (!r.ok || r.at != data.size()) return refuse("is damaged");
    entries_ = std::move(entries);
    return !entries_.empty();
}

bool ArtStore::unpack(const Entry& e, RasterPixels& out, SDL_Rect& core, std::string& why) const {
    why = "its picture " + e.name + " is damaged";
    const auto* p = reinterpret_cast<const uint8_t*>(e.bytes.data());
    const char* file = static_cast<const char*>(map_.get());
    bool inFile = file && e.bytes.data() >= file && e.bytes.data() + e.bytes.size() <= file + mapped_;
    if (!inFile || !plausible(e) || e.bytes.size() != bytesOf(e.w, e.h, e.runs) ||
        reinterpret_cast<uintptr_t>(p) % alignof(uint32_t) || hashOf(e.bytes) != e.sum)
        return false;
    const size_t w = size_t(e.w), h = size_t(e.h), n = w * h;
    // rows and runs first: a picture whose runs leave its rows or its width is not taken
    const uint8_t* rowAt = p + n * 4;
    const uint8_t* runAt = rowAt + (h + 1) * 4;
    std::vector<uint32_t> rows(h + 1);
    for (size_t y = 0; y <= h; ++y) rows[y] = get(rowAt + y * 4, 4);
    if (rows[0] != 0 || rows[h] != e.runs) return false;
    std::vector<RasterPixels::Run> runs(e.runs);
    for (size_t y = 0; y < h; ++y) {
        if (rows[y + 1] < rows[y]) return false;
        uint32_t from = 0;  // a row's runs in order, none over another
        for (uint32_t i = rows[y]; i < rows[y + 1]; ++i) {
            const uint8_t* q = runAt + size_t(i) * 6;
            uint32_t x = get(q, 2), len = get(q + 2, 2), opaque = get(q + 4, 2);
            if (x < from || len < 1 || x + len > w || opaque > 1) return false;
            runs[i] = {uint16_t(x), uint16_t(len), opaque == 1};
            from = x + len;
        }
    }
    const SDL_Rect c = e.core;
    bool none = c.x == 0 && c.y == 0 && c.w == 0 && c.h == 0;
    if (!none && (c.w < 1 || c.h < 1 || size_t(c.x) + size_t(c.w) > w || size_t(c.y) + size_t(c.h) > h)) return false;
    if (runs.empty()) {
        why = "its picture " + e.name + " is empty";  // the file's word is not taken for it
        return false;
    }
    const auto* px = reinterpret_cast<const uint32_t*>(p);
    if constexpr (std::endian::native == std::endian::little) {
        out.pixels.view(map_, px, n);
    } else {
        uint32_t* to = out.pixels.resize(n);
        for (size_t i = 0; i < n; ++i) to[i] = le32toh(px[i]);
    }
    out.w = e.w, out.h = e.h;
    out.rows = std::move(rows);
    out.runs = std::move(runs);
    core = c;
    why.clear();
    return true;
}

bool ArtStore::write(const std::string& file, uint64_t rasteriser, const std::vector<Item>& items, std::string& why) {
    if (items.size() > kMaxEntries) {
        why = "too many pictures";
        return false;
    }
    std::vector<std::string> bytes;
    for (const Item& it : items) {
        const RasterPixels& r = *it.raster;
        if (r.w < 1 || r.h < 1 || r.pixels.size() != size_t(r.w) * size_t(r.h) || r.rows.size() != size_t(r.h) + 1) {
            why = "the picture " + it.name + " is not whole";
            return false;
        }
        std::string b;
        b.reserve(bytesOf(r.w, r.h, uint32_t(r.runs.size())));
        if constexpr (std::endian::native == std::endian::little) {
            b.append(reinterpret_cast<const char*>(r.pixels.data()), r.pixels.size() * 4);
        } else {
            for (size_t i = 0; i < r.pixels.size(); ++i) put32(b, r.pixels[i]);
        }
        for (uint32_t v : r.rows) put32(b, v);
        for (const RasterPixels::Run& run : r.runs) {
            put16(b, run.x);
            put16(b, run.n);
            put16(b, run.opaque ? 1 : 0);
        }
        b.resize(bytesOf(r.w, r.h, uint32_t(r.runs.size())), '\0');
        bytes.push_back(std::move(b));
    }
    std::string out(kMagic, sizeof kMagic);
    put32(out, kVersion);
    put32(out, uint32_t(items.size()));
    put64(out, rasteriser);
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& it = items[i];
        put32(out, uint32_t(it.name.size()));
        out += it.name;
        put64(out, it.source);
        put32(out, uint32_t(it.raster->w));
        put32(out, uint32_t(it.raster->h));
        for (int v : {it.core.x, it.core.y, it.core.w, it.core.h}) put32(out, uint32_t(v));
        put32(out, uint32_t(it.raster->runs.size()));
        put64(out, hashOf(bytes[i]));
    }
    while ((out.size() + 8) % kAlign) out.push_back('\0');
    put64(out, hashOf(out));
    std::error_code ec;
    fs::path target(file);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    std::string temp = file + ".new-" + std::to_string(getpid());
    {
        std::ofstream o(temp, std::ios::binary | std::ios::trunc);
        bool ok = bool(o.write(out.data(), std::streamsize(out.size())));
        for (const std::string& b : bytes) ok = ok && o.write(b.data(), std::streamsize(b.size()));
        if (!ok || !o.flush()) {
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

}  // namespace esc::sdl

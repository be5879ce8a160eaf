// The file of the first screen's pictures: what it gives back is what was put in, and a file that
// is damaged, cut short, foreign, of another rasteriser, or whole but wrong inside gives nothing
// wrong: a picture comes back exactly, or not at all (and is then rasterised again).
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/art_sdl.h"
#include "platform/art_store.h"
#include "tests/window/window_helpers.h"

namespace esc::testing {
namespace {

namespace fs = std::filesystem;
using sdl::ArtStore;

constexpr uint64_t kTag = 0x1234abcd5678ef00ull;

std::string slurp(const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}
void spit(const fs::path& f, const std::string& bytes) { std::ofstream(f, std::ios::binary | std::ios::trunc) << bytes; }

// w x h RGBA pixels that differ from one another, so that any pixel moved or changed shows, with
// every kind of run: clear, partly clear and opaque stretches.
std::vector<uint8_t> pattern(int w, int h, int seed) {
    std::vector<uint8_t> px(size_t(w) * size_t(h) * 4);
    for (size_t i = 0; i < px.size(); ++i) px[i] = uint8_t(i * 7 + size_t(seed) * 31 + i / 5);
    for (size_t p = 0; p < px.size() / 4; ++p) {
        size_t x = p % size_t(w);
        px[p * 4 + 3] = x < size_t(w) / 4 ? 0 : x < size_t(w) / 2 ? px[p * 4 + 3] : 255;
    }
    return px;
}

struct Made {
    std::string name;
    sdl::Raster raster;
    SDL_Rect core;
};

Made made(const std::string& name, int w, int h, int seed, SDL_Rect core = {0, 0, 0, 0}) {
    Made m{name, {}, core};
    auto px = pattern(w, h, seed);
    m.raster.fromRgba(px.data(), w * 4, w, h);
    return m;
}

std::vector<ArtStore::Item> items(const std::vector<Made>& made) {
    std::vector<ArtStore::Item> out;
    for (const Made& m : made) out.push_back({m.name, ArtStore::hashOf(m.name), &m.raster, m.core});
    return out;
}

bool sameRuns(const sdl::RasterPixels& a, const sdl::RasterPixels& b) {
    if (a.runs.size() != b.runs.size() || a.rows != b.rows) return false;
    for (size_t i = 0; i < a.runs.size(); ++i)
        if (a.runs[i].x != b.runs[i].x || a.runs[i].n != b.runs[i].n || a.runs[i].opaque != b.runs[i].opaque) return false;
    return true;
}

class ArtStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("escape_art_store_test_" + std::to_string(getpid()));
        fs::create_directories(dir);
        file = (dir / "first.pictures").string();
    }
    void TearDown() override { fs::remove_all(dir); }
    // Every entry the file gives either unpacks to exactly the picture it was made from, or not
    // at all. Returns how many came back whole.
    size_t checkedBack(const std::vector<Made>& made, std::string& why) {
        size_t whole = 0;
        ArtStore store;
        store.open(file, kTag, why);
        for (const ArtStore::Entry& e : store.entries()) {
            size_t k = 0;
            while (k < made.size() && made[k].name != e.name) ++k;
            if (k == made.size()) {
                ADD_FAILURE() << "an entry that was never written: " << e.name;
                continue;
            }
            sdl::RasterPixels back;
            SDL_Rect core{};
            std::string no;
            if (!store.unpack(e, back, core, no)) {
                EXPECT_NE(no, "");
                continue;
            }
            const Made& m = made[k];
            EXPECT_EQ(e.source, ArtStore::hashOf(m.name));
            EXPECT_TRUE(back.w == m.raster.w && back.h == m.raster.h) << e.name;
            EXPECT_TRUE(back.pixels == m.raster.pixels) << e.name << " came back with other pixels";
            EXPECT_TRUE(sameRuns(back, m.raster)) << e.name << " came back with other runs";
            EXPECT_TRUE(core.x == m.core.x && core.y == m.core.y && core.w == m.core.w && core.h == m.core.h) << e.name;
            ++whole;
        }
        return whole;
    }
    fs::path dir;
    std::string file;
};

TEST_F(ArtStoreTest, WhatIsWrittenComesBackExactly) {
    std::string why;
    ArtStore store;
    EXPECT_FALSE(store.open(file, kTag, why));
    EXPECT_EQ(why, "") << "no file is no fault";
    std::vector<Made> pics;
    pics.push_back(made("hub/hall", 40, 24, 0, {20, 2, 20, 20}));
    pics.push_back(made("hub/title", 30, 7, 1));
    ASSERT_TRUE(ArtStore::write(file, kTag, items(pics), why)) << why;
    EXPECT_EQ(checkedBack(pics, why), 2u);
    EXPECT_EQ(why, "");
    // the pixels are taken where they lie in the file, and stay there as long as a picture uses
    // them, after the store is closed and after the file is replaced
    sdl::RasterPixels kept;
    SDL_Rect core{};
    ASSERT_TRUE(store.open(file, kTag, why));
    ASSERT_TRUE(store.unpack(store.entries()[0], kept, core, why)) << why;
    store.close();
    ASSERT_TRUE(ArtStore::write(file, kTag, items({made("hub/hall", 40, 24, 5)}), why));
    EXPECT_TRUE(kept.pixels == pics[0].raster.pixels);
    // a large picture costs its pixels, rows and runs, and little more
    std::vector<Made> large;
    large.push_back(made("hub/large", 800, 480, 2, {400, 0, 400, 480}));
    ASSERT_TRUE(ArtStore::write(file, kTag, items(large), why));
    const sdl::Raster& r = large[0].raster;
    EXPECT_LE(fs::file_size(file), r.pixels.size() * 4 + r.rows.size() * 4 + r.runs.size() * 6 + 128);
    EXPECT_EQ(checkedBack(large, why), 1u);
}

TEST_F(ArtStoreTest, ADamagedOrCutFileGivesNoWrongPicture) {
    std::vector<Made> pics;
    pics.push_back(made("hub/hall", 12, 5, 0, {9, 0, 3, 5}));
    pics.push_back(made("kit/lock", 8, 4, 1));
    std::string why;
    ASSERT_TRUE(ArtStore::write(file, kTag, items(pics), why));
    const std::string good = slurp(file);
    // every byte changed in turn, three ways
    for (size_t at = 0; at < good.size(); ++at)
        for (uint8_t flip : {uint8_t(0x01), uint8_t(0x80), uint8_t(0xff)}) {
            std::string bad = good;
            bad[at] = char(uint8_t(bad[at]) ^ flip);
            spit(file, bad);
            size_t whole = checkedBack(pics, why);
            EXPECT_LT(whole, 2u) << "byte " << at << " changed, yet both pictures came back";
        }
    // cut short at every length, and grown
    for (size_t n = 0; n < good.size(); ++n) {
        spit(file, good.substr(0, n));
        EXPECT_EQ(checkedBack(pics, why), 0u) << "cut at " << n;
        EXPECT_NE(why, "") << "cut at " << n;
    }
    spit(file, good + "x");
    EXPECT_EQ(checkedBack(pics, why), 0u);
    EXPECT_EQ(why, "is damaged");
}

TEST_F(ArtStoreTest, AForeignFileOrAnotherRasterisersGivesNothing) {
    std::vector<Made> pics;
    pics.push_back(made("hub/hall", 6, 6, 0));
    std::string why;
    ASSERT_TRUE(ArtStore::write(file, kTag, items(pics), why));
    ArtStore store;
    EXPECT_FALSE(store.open(file, kTag + 1, why));
    EXPECT_EQ(why, "was drawn by another rasteriser");
    std::string zeros(4096, '\0');
    auto version = [&](uint32_t v) {
        std::string s = "ESCPIX\r\n";
        for (int i = 0; i < 4; ++i) s.push_back(char(v >> (8 * i)));
        return s + zeros;
    };
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"text", "first screen\n"},
        {"a PNG", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
        {"zeros", zeros},
        {"the magic alone", "ESCPIX\r\n"},
        {"an older version", version(ArtStore::kVersion - 1)},
        {"a later version", version(ArtStore::kVersion + 1)},
    };
    for (const Case& c : cases) {
        spit(file, c.bytes);
        EXPECT_FALSE(store.open(file, kTag, why)) << c.what;
        EXPECT_TRUE(store.entries().empty()) << c.what;
        EXPECT_NE(why, "") << c.what;
    }
    // a folder where the file should be, and a file larger than any store
    fs::remove(file);
    fs::create_directories(file);
    EXPECT_FALSE(store.open(file, kTag, why));
    EXPECT_NE(why, "");
    fs::remove(file);
    { std::ofstream(file, std::ios::binary).seekp(std::streamoff(ArtStore::kMaxFile) + 1) << 'x'; }
    EXPECT_FALSE(store.open(file, kTag, why));
    EXPECT_EQ(why, "too large to be ours");
}

// Written whole, with every checksum right, but wrong inside: runs or a core that leave the
// picture, or no runs at all. The picture is not taken.
TEST_F(ArtStoreTest, APictureIsTakenOnlyWhenItsRunsAndCoreLieInsideIt) {
    using Run = sdl::RasterPixels::Run;
    struct Case {
        const char* what;
        std::function<void(Made&)> spoil;
    } cases[] = {
        {"nothing wrong", [](Made&) {}},
        {"a run past the edge", [](Made& m) { m.raster.runs.back().n = uint16_t(m.raster.runs.back().n + 1); }},
        {"a run of no pixels", [](Made& m) { m.raster.runs.front().n = 0; }},
        {"runs over one another", [](Made& m) { m.raster.runs[1].x = uint16_t(m.raster.runs[0].x); }},
        {"rows out of order", [](Made& m) { std::swap(m.raster.rows[1], m.raster.rows[2]); }},
        {"rows that end short", [](Made& m) { m.raster.runs.push_back(Run{0, 1, false}); }},
        {"a core past the edge", [](Made& m) { m.core = {30, 0, 11, 5}; }},
        {"a core of no size", [](Made& m) { m.core = {2, 1, 0, 3}; }},
        {"no runs", [](Made& m) {
             m.raster.runs.clear();
             std::fill(m.raster.rows.begin(), m.raster.rows.end(), 0u);
         }},
    };
    for (const Case& c : cases) {
        std::vector<Made> pics;
        pics.push_back(made("t/p", 40, 5, 0, {20, 0, 20, 5}));
        ASSERT_GE(pics[0].raster.rows[1], 2u) << "two runs a row";
        c.spoil(pics[0]);
        std::string why;
        ASSERT_TRUE(ArtStore::write(file, kTag, items(pics), why)) << c.what;
        ArtStore store;
        ASSERT_TRUE(store.open(file, kTag, why)) << c.what << ": " << why;
        sdl::RasterPixels back;
        SDL_Rect core{};
        bool ok = store.unpack(store.entries()[0], back, core, why);
        EXPECT_EQ(ok, c.what == std::string("nothing wrong")) << c.what;
        if (!ok) {
            EXPECT_NE(why, "") << c.what;
            EXPECT_TRUE(back.pixels.size() == 0 && back.runs.empty()) << c.what << ": half taken";
        }
    }
    std::string why;
    Made whole = made("t/p", 12, 5, 0);
    whole.raster.rows.pop_back();
    EXPECT_FALSE(ArtStore::write(file, kTag, {{"t/p", 1, &whole.raster, {}}}, why)) << "a picture not whole is not written";
}

}  // namespace
}  // namespace esc::testing

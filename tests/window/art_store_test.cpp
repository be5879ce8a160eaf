// The file of the first screen's pictures: what it gives back is what was put in, and a file that
// is damaged, cut short, foreign, of another rasteriser or about another art file gives nothing
// wrong: a picture comes back exactly, or not at all (and is then rasterised again).
#include <unistd.h>
#include <zstd.h>

#include <filesystem>
#include <fstream>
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

// w x h RGBA pixels that differ from one another, so that any pixel moved or changed shows.
std::vector<uint8_t> pattern(int w, int h, int seed) {
    std::vector<uint8_t> px(size_t(w) * size_t(h) * 4);
    for (size_t i = 0; i < px.size(); ++i) px[i] = uint8_t(i * 7 + size_t(seed) * 31 + i / 5);
    return px;
}

ArtStore::Entry entry(const std::string& name, int w, int h, int seed) {
    ArtStore::Entry e{name, ArtStore::hashOf(name), w, h, {}};
    auto px = pattern(w, h, seed);
    EXPECT_TRUE(ArtStore::pack(px.data(), w, h, w * 4, e.packed));
    return e;
}

class ArtStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("escape_art_store_test_" + std::to_string(getpid()));
        fs::create_directories(dir);
        file = (dir / "first.pictures").string();
    }
    void TearDown() override { fs::remove_all(dir); }
    // Every entry the file gives either unpacks to exactly the pixels it was made from, or not at all.
    // Returns how many came back whole.
    size_t checkedBack(const std::vector<ArtStore::Entry>& made, std::string& why) {
        size_t whole = 0;
        for (const ArtStore::Entry& e : ArtStore::read(file, kTag, why)) {
            size_t k = 0;
            while (k < made.size() && made[k].name != e.name) ++k;
            if (k == made.size()) {
                ADD_FAILURE() << "an entry that was never written: " << e.name;
                continue;
            }
            std::vector<uint8_t> px(size_t(e.w) * size_t(e.h) * 4);
            std::string no;
            if (!ArtStore::unpack(e, px.data(), px.size(), no)) continue;
            EXPECT_EQ(e.w, made[k].w);
            EXPECT_EQ(e.h, made[k].h);
            EXPECT_EQ(e.source, made[k].source);
            EXPECT_TRUE(px == pattern(made[k].w, made[k].h, int(k))) << e.name << " came back with other pixels";
            ++whole;
        }
        return whole;
    }
    fs::path dir;
    std::string file;
};

TEST_F(ArtStoreTest, WhatIsWrittenComesBackExactly) {
    std::string why;
    EXPECT_TRUE(ArtStore::read(file, kTag, why).empty());
    EXPECT_EQ(why, "") << "no file is no fault";
    std::vector<ArtStore::Entry> made = {entry("hub/hall", 40, 24, 0), entry("hub/title", 30, 7, 1)};
    ASSERT_TRUE(ArtStore::write(file, kTag, made, why)) << why;
    EXPECT_EQ(checkedBack(made, why), 2u);
    EXPECT_EQ(why, "");
    // the packing is worth it on a picture of few colours, and the file holds nothing else
    std::vector<uint8_t> flat(size_t(800) * 480 * 4, 0x40);
    ArtStore::Entry big{"hub/flat", 1, 800, 480, {}};
    ASSERT_TRUE(ArtStore::pack(flat.data(), 800, 480, 800 * 4, big.packed));
    EXPECT_LT(big.packed.size(), flat.size() / 100);
    // rows further apart than the picture is wide are packed without the gap
    std::vector<uint8_t> padded(size_t(5) * 3 * 4 + 3 * 8, 0);
    auto px = pattern(5, 3, 0);
    for (int y = 0; y < 3; ++y) std::copy_n(&px[size_t(y) * 20], 20, &padded[size_t(y) * 28]);
    ArtStore::Entry gap{"t/gap", 0, 5, 3, {}};
    ASSERT_TRUE(ArtStore::pack(padded.data(), 5, 3, 28, gap.packed));
    std::vector<uint8_t> back(px.size());
    ASSERT_TRUE(ArtStore::unpack(gap, back.data(), back.size(), why));
    EXPECT_TRUE(back == px);
}

TEST_F(ArtStoreTest, ADamagedOrCutFileGivesNoWrongPicture) {
    std::vector<ArtStore::Entry> made = {entry("hub/hall", 12, 5, 0), entry("kit/lock", 3, 4, 1)};
    std::string why;
    ASSERT_TRUE(ArtStore::write(file, kTag, made, why));
    const std::string good = slurp(file);
    // every byte changed in turn, three ways
    for (size_t at = 0; at < good.size(); ++at)
        for (uint8_t flip : {uint8_t(0x01), uint8_t(0x80), uint8_t(0xff)}) {
            std::string bad = good;
            bad[at] = char(uint8_t(bad[at]) ^ flip);
            spit(file, bad);
            size_t whole = checkedBack(made, why);
            EXPECT_LT(whole, 2u) << "byte " << at << " changed, yet both pictures came back";
        }
    // cut short at every length, and grown
    for (size_t n = 0; n < good.size(); ++n) {
        spit(file, good.substr(0, n));
        EXPECT_EQ(checkedBack(made, why), 0u) << "cut at " << n;
        EXPECT_NE(why, "") << "cut at " << n;
    }
    spit(file, good + "x");
    EXPECT_EQ(checkedBack(made, why), 0u);
    EXPECT_EQ(why, "is damaged");
}

TEST_F(ArtStoreTest, AForeignFileOrAnotherRasterisersGivesNothing) {
    std::vector<ArtStore::Entry> made = {entry("hub/hall", 6, 6, 0)};
    std::string why;
    ASSERT_TRUE(ArtStore::write(file, kTag, made, why));
    EXPECT_TRUE(ArtStore::read(file, kTag + 1, why).empty());
    EXPECT_EQ(why, "was drawn by another rasteriser");
    std::string zeros(4096, '\0');
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"text", "first screen\n"},
        {"a PNG", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
        {"zeros", zeros},
        {"the magic alone", "ESCPIX\r\n"},
        {"another version", std::string("ESCPIX\r\n\x02\0\0\0", 12) + zeros},
    };
    for (const Case& c : cases) {
        spit(file, c.bytes);
        EXPECT_TRUE(ArtStore::read(file, kTag, why).empty()) << c.what;
        EXPECT_NE(why, "") << c.what;
    }
    // a folder where the file should be, and a file larger than any store
    fs::remove(file);
    fs::create_directories(file);
    EXPECT_TRUE(ArtStore::read(file, kTag, why).empty());
    EXPECT_NE(why, "");
    fs::remove(file);
    { std::ofstream(file, std::ios::binary).seekp(std::streamoff(ArtStore::kMaxFile) + 1) << 'x'; }
    EXPECT_TRUE(ArtStore::read(file, kTag, why).empty());
    EXPECT_EQ(why, "too large to be ours");
}

// Written by us but wrong inside: a list that is consistent, with pictures that are not what it says.
TEST_F(ArtStoreTest, APictureIsTakenOnlyAsOneChecksummedFrameOfItsSize) {
    auto px = pattern(4, 3, 0);
    std::string why;
    ArtStore::Entry e = entry("t/p", 4, 3, 0);
    std::vector<uint8_t> out(px.size());
    auto unpacks = [&](const ArtStore::Entry& x, size_t size) {
        std::vector<uint8_t> buf(size);
        return ArtStore::unpack(x, buf.data(), buf.size(), why);
    };
    EXPECT_TRUE(unpacks(e, px.size()));
    ArtStore::Entry wider = e;
    wider.w = 5;
    EXPECT_FALSE(unpacks(wider, size_t(5) * 3 * 4)) << "a size the frame does not hold";
    EXPECT_FALSE(unpacks(e, px.size() + 4)) << "a buffer of another size";
    ArtStore::Entry twice = e;
    twice.packed += e.packed;
    EXPECT_FALSE(unpacks(twice, px.size())) << "two frames";
    // the same pixels packed without the content checksum are not taken
    ArtStore::Entry bare = e;
    bare.packed.resize(ZSTD_compressBound(px.size()));
    bare.packed.resize(ZSTD_compress(bare.packed.data(), bare.packed.size(), px.data(), px.size(), 1));
    EXPECT_FALSE(unpacks(bare, px.size()));
    ArtStore::Entry none = e;
    none.packed.clear();
    EXPECT_FALSE(unpacks(none, px.size()));
    EXPECT_NE(why, "");
}

}  // namespace
}  // namespace esc::testing

// The hub's pictures: every art name it draws with has its file, no screen is left as bare
// boxes, and a tile shows its own room in the state its level is in.
#include <gtest/gtest.h>

#include <deque>

#include "hub/screens/kit.h"
#include "hub/screens/shipped.h"
#include "platform/art.h"
#include "tests/hub/screen_walk.h"

using namespace esc;
using namespace esc::hub;

namespace {

// Visible clips on the screen now that fill or outline a shape with no picture over it; the
// level in the host draws its own art, and the placeholder ads are not the hub's screens.
void bareShapes(Clip& c, const std::string& path, std::vector<std::string>& out) {
    if (!c.visible()) return;
    for (const char* skip : {"Main.mc", "Main.adBanner", "Main.adInterstitial", "Main.adVideo"})
        if (path == skip) return;
    const Look& l = c.look();
    bool shape = l.shape != Shape::None && (l.fill.visible() || l.outline.visible());
    if (shape && l.artAt(c.currentFrame()).empty() && c.stageBounds().overlaps(Rect{0, 0, Stage::kWidth, Stage::kHeight}))
        out.push_back(path);
    for (size_t i = 0; i < c.numChildren(); ++i) bareShapes(*c.childAt(i), path + "." + c.childAt(i)->name(), out);
}

}  // namespace

TEST(HubArt, AnArtNameWithoutItsFileStopsTheScreensBeingBuilt) {
    std::deque<ClipDef> defs;
    Kit k{defs, nullptr};
    EXPECT_THROW(k.picture("hub/no-such-picture", 10, 10), std::out_of_range);
    EXPECT_THROW(drawn(Look{}, "hub/no-such-picture"), std::out_of_range);
    EXPECT_THROW(k.background(0xffffff, "no-such-folder/hall"), std::out_of_range);
    EXPECT_NO_THROW(k.picture("hub/coin", 10, 10));
}

TEST(HubArt, EveryArtNameOfEveryDefinitionHasItsFile) {
    HubRoom r;
    size_t named = 0;
    auto check = [&](const Look& l, const std::string& where) {
        std::vector<std::string> names = l.frameArt;
        names.push_back(l.art);
        for (const std::string& n : names) {
            if (n.empty()) continue;
            ++named;
            EXPECT_TRUE(art::known(n)) << where << ": art " << n << " has no file art/" << n << ".svg";
        }
    };
    for (const ClipDef& d : r.hub->definitions()) {
        check(d.look, d.kind);
        for (const Placement& pl : d.placements)
            if (pl.props.hasLook) check(pl.props.look, d.kind + " " + pl.name);
    }
    EXPECT_GT(named, 100u) << "the hub's screens name their pictures";
}

TEST(HubArt, EveryScreenAndPanelIsDrawnFromPictures) {
    HubRoom r;
    everyScreen(r, [&](const std::string& where) {
        std::vector<std::string> bare;
        bareShapes(*r.hub->main(), "Main", bare);
        for (auto& b : bare) ADD_FAILURE() << where << ": " << b << " is drawn as a bare shape";
    });
}

TEST(HubArt, ATileShowsItsRoomLockedOpenedOrEscaped) {
    HubRoom r;
    r.progress->levelopen_[2] = true;
    r.progress->levelopens_[2] = true;  // level 1 escaped; level 1 is open from the first start
    r.run("tap play_btnm");
    auto tile = [&](int n) { return r.find("comm1.commonlevel1.S" + std::to_string(n)); };
    struct Case {
        int level;
        bool locked, escaped;
    };
    for (Case c : {Case{1, false, true}, Case{2, false, false}, Case{3, true, false}}) {
        Clip* t = tile(c.level);
        ASSERT_TRUE(t) << c.level;
        EXPECT_EQ(t->currentFrame(), c.locked ? 1 : 2) << c.level;
        // locked: veiled with its padlock, the price with a coin beside it
        for (const char* part : {"veil_pic", "coin25", "coin25_coin_pic"}) {
            Clip* p = t->child(part);
            EXPECT_EQ(p && p->visible(), c.locked) << "level " << c.level << " " << part;
        }
        Clip* ribbon = t->child("completed");
        EXPECT_EQ(ribbon && ribbon->visible(), c.escaped) << c.level;
        if (ribbon) {
            EXPECT_EQ(ribbon->look().art, "hub/ribbon");
        }
    }
    // each registered room's own picture where its folder has one, else the hub's room
    for (int n = 1; n <= kLevelCount; ++n) {
        std::string want = "hub/room";
        for (const ShippedLevel& s : shippedLevels())
            if (s.number == n && art::known(std::string(s.folder) + "/tile")) want = std::string(s.folder) + "/tile";
        Clip* pic = tile(n) ? tile(n)->child("room_pic") : nullptr;
        ASSERT_TRUE(pic) << n;
        EXPECT_EQ(pic->look().art, want) << "tile " << n;
    }
}

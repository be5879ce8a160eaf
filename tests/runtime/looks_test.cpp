// What a room shows of its items, mirrors, places, lamps and faces: drawn from its art, never its names.
#include <gtest/gtest.h>

#include "runtime/looks.h"
#include "runtime/validate.h"
#include "tests/runtime/room.h"

namespace esc::rt::test {
namespace {

// The two lists run by member number: gem1 takes mark A on 0xd03a30, and gem2 takes mark B on
// 0x181818. The lens row has a picture and no lists, so one level covers both a family of items
// and a single item.
LevelData pictured() {
    return variant([](LevelData& d) {
        d.itemArt = {{.item = "gem", .art = "kit/item", .marks = {"A", "B"}, .colours = {0xd03a30, 0x181818}},
                     {.item = "lens", .art = "kit/piece"}};
    });
}

TEST(ItemLooks, PicturesMarksAndColoursNeverNames) {
    Room r(pictured());
    r.toP1();
    Clip* gem = r.vis("gem2_clip.gem2");
    ASSERT_TRUE(gem);
    EXPECT_EQ(gem->look().art, "kit/item");
    EXPECT_EQ(gem->text(), "B");
    EXPECT_TRUE(gem->look().tint);
    EXPECT_EQ(gem->look().fill, Color::rgb(0x181818));
    EXPECT_EQ(gem->look().textColor, Color::rgb(0xfaf6ec)) << "a dark gem gets a light mark";
    r.go(3);
    Clip* chip = r.vis("chip1_clip.chip1");  // a family with no picture of its own: its number
    ASSERT_TRUE(chip);
    EXPECT_EQ(chip->text(), "1");
    r.go(2);
    Clip* lens = r.vis("lens_clip.lens");  // a single item: its picture, no mark
    ASSERT_TRUE(lens);
    EXPECT_EQ(lens->look().art, "kit/piece");
    EXPECT_EQ(lens->text(), "");
    // the board's places show the same picture once placed, and an outline before
    r.var().set("gem1_hitted");
    // The first flag is set before this view is entered, so this part checks a board drawn with
    // gem1 already in place. The second flag is set while the board is showing, and the count has
    // to follow from 1 / 2 to 2 / 2 without entering the view again.
    r.go(6);
    Clip* placed = r.vis("door1.gem1");
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->look().art, "kit/item");
    EXPECT_EQ(placed->text(), "A");
    // A lookup by path finds visible clips, so this pair reads as: the outline for the missing gem
    // shows, and the gem itself does not.
    EXPECT_TRUE(r.vis("door1.place2"));
    EXPECT_FALSE(r.vis("door1.gem2"));
    EXPECT_EQ(r.vis("door1.count")->text(), "1 / 2");
    r.var().set("gem2_hitted");  // as a drop sets it, with the board in view
    EXPECT_EQ(r.vis("door1.count")->text(), "2 / 2");
}

TEST(ItemLooks, AMirrorIsTheItemBehindGlassAndTakesNoTaps) {
    Room r(pictured());
    r.toP1();
    r.go(2);
    Clip* m = r.vis("gem2_mirror");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->look().art, "kit/mirror");
    Clip* pic = r.vis("gem2_mirror.picture");
    ASSERT_TRUE(pic);
    EXPECT_EQ(pic->look().art, "kit/item");
    EXPECT_LT(pic->look().fill.a, 255) << "dimmed behind its glass";
    EXPECT_EQ(pic->text(), "") << "no mark on a mirror picture";
    EXPECT_TRUE(r.vis("gem2_mirror.glass"));
    // One switch turned off is enough to pass: either the mirror refuses the pointer or its
    // children do.
    EXPECT_FALSE(m->takesPointer() && m->mouseChildren());
}

TEST(LockLooks, TheLampLightsWhenTheGatesHoldEvenWhileInView) {
    Room r;
    r.toP1();
    r.go(5);
    Clip* lamp = r.vis("lock1.lamp");
    ASSERT_TRUE(lamp);
    EXPECT_EQ(lamp->currentFrame(), 1);
    // The lamp pointer was taken before this set and no tick follows, so frame 2 has to come from
    // the flag change itself. Leaving for view 1 and returning then checks the lamp as drawn on
    // entry.
    r.var().set("check1");
    EXPECT_EQ(lamp->currentFrame(), 2);
    r.go(1);
    r.go(5);
    EXPECT_EQ(r.vis("lock1.lamp")->currentFrame(), 2);
    r.go(10);  // two gates: dark until both
    r.var().set("lens_hitted");
    EXPECT_EQ(r.vis("keys.lamp")->currentFrame(), 1);
    r.var().set("hit1");
    EXPECT_EQ(r.vis("keys.lamp")->currentFrame(), 2);
}

TEST(LockLooks, FacesOfColoursAndShapesArePicturesDigitsStayText) {
    Room r(variant([](LevelData& d) {
        // std::get throws when the first clip of view 5 is some other kind of piece, so a
        // reordered fixture stops the test here instead of changing the wrong clip.
        auto& lock = std::get<LockPiece>(viewOf(d, 5).clips[0]);
        lock.symbols = {{"red", "star", "7", "X", "Bell"}};
    }));
    r.toP1();
    r.go(5);
    Clip* w = r.vis("lock1.b1");
    ASSERT_TRUE(w);
    std::vector<std::pair<std::string, std::string>> seen;
    // Frames count from 1, so frame f shows symbol f - 1 of the list: frame 1 is red with a
    // picture and no text, frame 3 is the plain wheel with the text 7. Bell also shows that the
    // picture name is lower-cased.
    for (int f = 1; f <= 5; ++f) {
        w->gotoAndStop(f);
        seen.push_back({w->look().artAt(f), w->text()});
    }
    std::vector<std::pair<std::string, std::string>> want{
        {"kit/face-red", ""}, {"kit/face-star", ""}, {"kit/wheel", "7"}, {"kit/wheel", "X"}, {"kit/face-bell", ""}};
    EXPECT_EQ(seen, want);
}

TEST(StateLooks, ArtShowsItsOpenPictureInsteadOfWords) {
    Room r(variant([](LevelData& d) {
        auto& drawer = std::get<ClickPiece>(viewOf(d, 7).clips[0]);
        // One base name gives both pictures: frame 1 shows kit/door and frame 8 shows
        // kit/door-open.
        drawer.look = looks::pictured(looks::make(Shape::Rect, 0xffffff, 0), "door");
    }));
    r.toP1();
    r.go(7);
    Clip* drawer = r.vis("drawer");
    ASSERT_TRUE(drawer);
    EXPECT_EQ(drawer->look().artAt(1), "kit/door");
    EXPECT_EQ(drawer->look().artAt(8), "kit/door-open");
    for (int f = 1; f <= 8; ++f) EXPECT_EQ(drawer->look().captionAt(f), "") << "frame " << f;
}

TEST(ArtNames, HotspotAndItemPicturesMustExist) {
    // Three separate faults go into one level, because validate returns a list and has to report
    // them all: a hotspot picture without a file, an item picture without a file, and an item row
    // that names no picture.
    LevelData d = variant([](LevelData& d) {
        viewOf(d, 1).hotspots[0].art = "kit/no-such";
        d.itemArt = {{.item = "gem", .art = "kit/nothing"}, {.item = "lens"}};
    });
    auto problems = validate(d);
    // Matches part of a message, so the wording around the expected text may change without
    // breaking the test.
    auto has = [&](const std::string& s) {
        for (auto& p : problems)
            if (p.find(s) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("hotspot mv1: art kit/no-such has no file"));
    EXPECT_TRUE(has("item art row gem: item gem: art kit/nothing has no file"));
    EXPECT_TRUE(has("item art row lens: no picture"));
}

}  // namespace
}  // namespace esc::rt::test

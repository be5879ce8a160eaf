// The inventory bar: pick-up flight, scrolling, removal and the strip's easing.
#include <gtest/gtest.h>

#include "tests/runtime/room.h"

namespace esc::rt::test {
namespace {

// The tests build a room from a level, enter it with toP1, drive it with script lines or raw
// pointer calls, and then read the bar. A script run returns an empty string on success, so that
// is what the tests compare with. Two numbers matter for anything that slides: x() is where a clip
// is drawn now, and "vx" is the target it eases towards. Slots are 100 apart with the newest item
// at 75, so older items have larger x. Since flights, gap closing and easing take time, the order
// of ticks and waits before a reading is part of what is tested.
std::string t(int k) { return "t" + std::to_string(k); }

// Nine items on the floor of the hall.
LevelData manyItems() {
    return variant([](LevelData& d) {
        std::vector<std::string> items;
        for (int k = 1; k <= 9; ++k) items.push_back(t(k));
        // An item needs its flags declared in the record: a press on one without them makes its
        // sounds but puts nothing in the bar.
        for (auto& f : takenAndHitted(items)) d.flags.push_back(f);
        auto& p1 = viewOf(d, 1);
        p1.clips = {LinkPiece{"linkbtn", 0, {600, 60, 120, 36}}};
        // Steps of 85 keep the 40-wide items apart: t1 starts at 20, t2 at 105 and t9 at 700.
        for (int k = 1; k <= 9; ++k) p1.clips.push_back(ItemPiece{t(k), {20 + 85.0 * (k - 1), 300, 40, 40}});
    });
}

// Each wait of 400 ms outlasts the flight of about 301 ms, so one item has landed and input is
// back before the next tap. A failed ASSERT leaves this helper but not the test that called it.
void pickUp(Room& r, int n) {
    for (int k = 1; k <= n; ++k) ASSERT_EQ(r.run("tap " + t(k) + "\nwait 400"), "");
}

TEST(Bar, PickUpWithThreeInTheBar) {
    Room r(manyItems());
    r.toP1();
    pickUp(r, 3);
    ASSERT_EQ(r.bar(), (std::vector<std::string>{"t1", "t2", "t3"}));
    // With three items the oldest is two slots from the newest: 75 + 2 * 100 = 275.
    EXPECT_EQ(r.inStrip("t1")->x(), 275);
    EXPECT_EQ(r.inStrip("t3")->x(), 75);
    // The strip is pushed off its origin by hand, both position and target, to show that a pick-up
    // snaps both back to 0 at once instead of easing there.
    r.strip()->setX(-37);
    r.strip()->setNum("vx", -37);
    Clip* t4 = r.vis("t4");
    ASSERT_NE(t4, nullptr);
    Point c = t4->stageBounds().centre();
    r.p.stage.pointerMove(c.x, c.y);
    r.p.stage.pointerDown(c.x, c.y);
    r.tick();
    double t0 = r.p.stage.now();
    EXPECT_EQ(r.strip()->x(), 0);
    EXPECT_EQ(r.strip()->num("vx"), 0);
    EXPECT_FALSE(r.inputOn());
    // During the flight the item hangs on invMc, outside the strip, and is not yet counted in the
    // bar.
    EXPECT_EQ(t4->parent(), r.ctl("invMc"));
    EXPECT_EQ(r.bar().size(), 3u);
    r.p.stage.pointerUp(c.x, c.y);
    r.wait(150);
    double mid = r.inStrip("t1")->x();
    EXPECT_GT(mid, 275);
    EXPECT_LT(mid, 375);
    // Waits only for what is left of the 300 ms since t0, because the 150 ms wait above has used
    // part of it.
    r.wait(t0 + 300 - r.p.stage.now());  // the last frame before 301 ms
    EXPECT_EQ(r.inStrip("t1")->x(), 375);
    EXPECT_EQ(r.inStrip("t2")->x(), 275);
    EXPECT_EQ(r.inStrip("t3")->x(), 175);
    EXPECT_EQ(r.bar().size(), 3u);  // not landed before 301 ms
    EXPECT_FALSE(r.inputOn());
    r.tick();
    // Items start at index 1 of invArr, so four items make a size of 5 and t4 sits at index 4.
    ASSERT_EQ(r.gm->invArr.size(), 5u);
    EXPECT_TRUE(r.gm->invArr[4].is(t4));
    EXPECT_EQ(t4->parent(), r.strip());
    EXPECT_EQ(t4->x(), 75);
    EXPECT_EQ(t4->y(), 0);
    EXPECT_EQ(t4->width(), 50);
    EXPECT_EQ(t4->alpha(), 1);
    EXPECT_TRUE(r.inputOn());
    EXPECT_EQ(r.p.stage.hitTest(t4->stageBounds().centre()), t4);
}

// The flight's tweens end on the frame the item lands, or one frame after, depending on where the
// pick-up falls between frames: whichever comes last, the item rests at full alpha in its slot.
TEST(Bar, ItemLandsWholeWhereverThePickUpFallsBetweenFrames) {
    Room r(manyItems());
    r.toP1();
    for (int k = 1; k <= 9; ++k) {
        // Waiting k frames before tap k shifts the moment of each pick-up, so the nine flights
        // start at different points between frames.
        ASSERT_EQ(r.run("frames " + std::to_string(k) + "\ntap " + t(k) + "\nwait 400"), "");
        Clip* it = r.inStrip(t(k));
        ASSERT_NE(it, nullptr) << t(k);
        EXPECT_EQ(it->alpha(), 1) << t(k);
        EXPECT_EQ(it->y(), 0) << t(k);
        EXPECT_EQ(it->width(), 50) << t(k);
    }
}

// The strip's target on each frame while an arrow is hovered.
std::vector<double> hover(Room& r, const std::string& arrow, int frames) {
    // Entry 0 is the target before the pointer moves, entry 1 the target right after the move, and
    // one entry per tick follows.
    std::vector<double> out{r.strip()->num("vx")};
    EXPECT_EQ(r.run("move invMc." + arrow), "");
    out.push_back(r.strip()->num("vx"));
    for (int i = 0; i < frames; ++i) {
        r.tick();
        out.push_back(r.strip()->num("vx"));
    }
    return out;
}

TEST(Bar, SixOrFewerOnlyGlow) {
    Room r(manyItems());
    r.toP1();
    pickUp(r, 6);
    // Six items fill the window, so hovering lights the arrow but must leave the target at 0 on
    // every frame.
    for (double vx : hover(r, "Lbtn", 20)) EXPECT_EQ(vx, 0);
    EXPECT_FALSE(r.ctl("invMc")->child("Lbtn")->filters().empty());
    for (double vx : hover(r, "Rbtn", 5)) EXPECT_EQ(vx, 0);
    EXPECT_TRUE(r.ctl("invMc")->child("Lbtn")->filters().empty());
    EXPECT_FALSE(r.ctl("invMc")->child("Rbtn")->filters().empty());
    EXPECT_EQ(r.strip()->x(), 0);
}

// The window shows the six newest items whole and nothing of a seventh.
TEST(Bar, WindowShowsSixSlotsWhole) {
    Room r(manyItems());
    r.toP1();
    pickUp(r, 7);
    Rect win = r.ctl("invMc")->child("win")->stageBounds();
    for (int k = 2; k <= 7; ++k) {
        Rect b = r.inStrip(t(k))->stageBounds();
        // An overlap as wide as the item itself means that nothing of it is cut off at the sides.
        EXPECT_EQ(b.intersect(win).w, b.w) << t(k);
    }
    Rect oldest = r.inStrip(t(1))->stageBounds();
    EXPECT_EQ(oldest.intersect(win).w, 0);
}

TEST(Bar, NineScrollBetweenMinusThreeHundredAndZero) {
    Room r(manyItems());
    r.toP1();
    pickUp(r, 9);
    // Nine items are three more than the window holds, which gives a range of 3 * 100 = 300. At 10
    // per frame that takes 30 steps, so 40 frames also cover the rest at the end.
    auto left = hover(r, "Lbtn", 40);
    EXPECT_EQ(left[0], 0);
    double prev = left[1];
    EXPECT_LT(left[1], 0);
    // The first two entries are skipped because the size of the step made during the move itself
    // is not fixed here. After that the target drops by exactly 10 or stays at -300.
    for (double vx : std::vector<double>(left.begin() + 2, left.end())) {
        EXPECT_TRUE(vx == prev - 10 || (vx == -300 && prev == -300)) << prev << " then " << vx;
        prev = vx;
    }
    EXPECT_EQ(left.back(), -300);
    r.wait(1000);
    EXPECT_NEAR(r.strip()->x(), -300, 0.01);
    auto right = hover(r, "Rbtn", 40);
    EXPECT_EQ(right[0], -300);
    prev = right[1];
    EXPECT_GT(prev, -300);
    for (double vx : std::vector<double>(right.begin() + 2, right.end())) {
        EXPECT_TRUE(vx == prev + 10 || (vx == 0 && prev == 0)) << prev << " then " << vx;
        prev = vx;
    }
    EXPECT_EQ(right.back(), 0);
}

// Five items start at 475, 375, 275, 175 and 75. Taking out t3 moves the older t1 and t2 down by
// 100, to 375 and 275, while the newer t4 and t5 stay.
TEST(Bar, RemovalClosesTheGapFromTheOlderSide) {
    struct Case {
        const char* removed;
        std::vector<std::pair<std::string, double>> after;  // item, x
    } cases[] = {
        {"t5", {{"t1", 375}, {"t2", 275}, {"t3", 175}, {"t4", 75}}},
        {"t1", {{"t2", 375}, {"t3", 275}, {"t4", 175}, {"t5", 75}}},
        {"t3", {{"t1", 375}, {"t2", 275}, {"t4", 175}, {"t5", 75}}},
    };
    for (auto& c : cases) {
        Room r(manyItems());
        r.toP1();
        pickUp(r, 5);
        r.gm->remove_inv_item(c.removed);
        EXPECT_EQ(r.inStrip(c.removed), nullptr);
        r.wait(520);
        std::vector<std::string> names;
        for (auto& [name, x] : c.after) {
            names.push_back(name);
            ASSERT_NE(r.inStrip(name), nullptr) << c.removed;
            EXPECT_EQ(r.inStrip(name)->x(), x) << c.removed << ": " << name;
            EXPECT_EQ(r.inStrip(name)->num("vx"), x) << c.removed << ": " << name;
        }
        EXPECT_EQ(r.bar(), names) << c.removed;
    }
}

// A strip scrolled away from 0 has its target raised by 100, even past 0: -50 becomes 50. A strip
// already at 0 stays there.
TEST(Bar, StripMovesBackOneSlotAfterARemoval) {
    struct Case {
        double before, after;
    } cases[] = {{-300, -200}, {-50, 50}, {0, 0}};
    for (auto c : cases) {
        Room r(manyItems());
        r.toP1();
        pickUp(r, 9);
        r.strip()->setNum("vx", c.before);
        r.gm->remove_inv_item("t9");
        r.wait(490);
        EXPECT_EQ(r.strip()->num("vx"), c.before);
        r.wait(70);  // the first frame after 501 ms
        EXPECT_EQ(r.strip()->num("vx"), c.after) << c.before;
        r.wait(2000);
        EXPECT_NEAR(r.strip()->x(), c.after, 0.01) << c.before;
    }
    // past 0 it rests until an arrow is hovered
    Room r(manyItems());
    r.toP1();
    pickUp(r, 9);
    r.strip()->setNum("vx", -50);
    r.gm->remove_inv_item("t1");
    r.wait(2000);
    EXPECT_EQ(r.strip()->num("vx"), 50);
    // Hovering the right arrow brings the target from 50 straight to its limit of 0, already on
    // the move.
    EXPECT_EQ(hover(r, "Rbtn", 1)[1], 0);
}

// The strip's every-frame easing asks for frames only while it moves: a loop that waits for
// input may sleep once it rests.
TEST(Bar, TheStripAsksForFramesOnlyWhileItMoves) {
    Room r(manyItems());
    r.toP1();
    pickUp(r, 9);
    Stage& st = r.p.stage;
    // The stage wants every frame exactly when its next wake-up is the very next tick.
    auto everyFrame = [&] { return st.nextWake() == st.nextTickTime(); };
    r.wait(2000);
    EXPECT_FALSE(everyFrame()) << "a resting room asks for every frame";
    hover(r, "Lbtn", 5);
    EXPECT_TRUE(everyFrame()) << "the strip would stop while its arrow is held";
    ASSERT_EQ(r.run("move @400,200"), "");
    ASSERT_NE(r.strip()->x(), r.strip()->num("vx"));
    // The cap of 300 turns a strip that never rests into a failed check instead of an endless
    // loop.
    int frames = 0;
    while (everyFrame() && frames < 300) r.tick(), ++frames;
    EXPECT_EQ(r.strip()->x(), r.strip()->num("vx")) << "it rested before the strip did";
    EXPECT_GT(frames, 5);
}

TEST(Bar, TwoQuickTapsPickUpOnce) {
    Room r;
    r.toP1();
    size_t m = r.mark();
    ASSERT_EQ(r.run("press gem2\nrelease\ntap time_txt\nwait 400"), "");
    Point c{585, 275};  // where the gem lay
    r.p.stage.pointerMove(c.x, c.y);
    r.p.stage.pointerDown(c.x, c.y);
    r.tick();
    r.p.stage.pointerUp(c.x, c.y);
    r.wait(400);
    EXPECT_EQ(r.count("click", m), 1);
    EXPECT_EQ(r.count("collect", m), 1);
    EXPECT_EQ(r.bar(), std::vector<std::string>{"gem2"});
    // and while it flies, the second press reaches nothing
    Room q;
    q.toP1();
    m = q.mark();
    // "catch" is the sound of lifting an item from the bar, so its absence shows that the second
    // press did not grab the flying gem.
    ASSERT_EQ(q.run("press gem2\nrelease\npress gem2\nrelease\nwait 400"), "");
    EXPECT_EQ(q.count("click", m), 1);
    EXPECT_EQ(q.count("catch", m), 0);
    EXPECT_EQ(q.bar(), std::vector<std::string>{"gem2"});
}

TEST(Bar, RemoveByNameTakesTheOneLeastRecentlyPutInTheStrip) {
    Room r;
    r.toP1();
    ASSERT_EQ(r.run("tap gem2\nwait 400\ntap right_btn\ntap lens\nwait 400"), "");
    Clip* first = r.inStrip("lens");
    r.go(9);
    r.ctl("door1")->gotoAndPlay(2);  // the lamp hands a second lens to the bar
    r.wait(1000);
    ASSERT_EQ(r.bar(), (std::vector<std::string>{"gem2", "lens", "lens"}));
    Clip* second = r.gm->invArr[3].get();
    ASSERT_NE(second, first);
    // Holding both clips keeps them alive after removal, so that dead() can still be asked.
    ClipPtr keep1 = first->shared_from_this(), keep2 = second->shared_from_this();  // to ask them after
    // the older lens is lifted and put back: now it is the latest in the strip
    r.p.stage.pointerMove(400, 20);
    r.tick();
    r.gm->press_fun(*first);
    r.gm->reles_fun();
    EXPECT_EQ(first->parent(), r.strip());
    // In invArr the first lens still comes before the second, yet the second goes, because it has
    // now been in the strip longest.
    r.gm->remove_inv_item("lens");
    EXPECT_TRUE(second->dead());
    EXPECT_FALSE(first->dead());
    EXPECT_EQ(r.bar(), (std::vector<std::string>{"gem2", "lens"}));
    EXPECT_TRUE(r.gm->invArr[2].is(first));
    r.gm->remove_inv_item("nothing");
    EXPECT_EQ(r.bar().size(), 2u);
}

}  // namespace
}  // namespace esc::rt::test

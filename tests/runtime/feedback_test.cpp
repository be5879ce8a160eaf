// What the game shows of the player's actions: hover and pressed controls, refused drops, and
// the bar's arrows lit while items lie beyond its window.
#include <gtest/gtest.h>

#include <map>

#include "tests/runtime/room.h"

namespace esc::rt::test {
namespace {

// Every kind of thing that takes the pointer shows hover and pressed, and nothing else does.
TEST(Feedback, EveryKindOfControlShowsHoverAndPressed) {
    struct Case {
        int view;
        const char* clip;
        bool control;
        bool pressedShows;  // false: its press takes it away (a pick-up, a drag)
    } cases[] = {
        {1, "mv1", true, true},                // hotspot
        {1, "gem2", true, false},              // item in the view: the press picks it up
        {1, "linkbtn", true, true},            // link button
        {1, "right_btn", true, true},          // arrows, back, top bar
        {5, "back_btn", true, true},
        {1, "pauseBtn", true, true},
        {1, "mute", true, true},
        {1, "walkthrough", true, true},
        {5, "lock1.b1", true, true},           // wheel
        {10, "keys.mc1", true, true},          // counter lock key
        {7, "drawer.hit1", true, true},        // click clip's tap area
        {1, "invMc.Lbtn", true, true},         // the bar's arrows
        {1, "invMc.mc.lens", true, false},     // an item in the bar: the press lifts it
        {2, "gem2_mirror", false, false},      // a mirror picture ignores taps
        {4, "clue", false, false},             // a clue
        {5, "time_txt", false, false},         // the clock
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.clip);
        Room r;
        r.toP1();
        r.go(2);
        ASSERT_EQ(r.run("tap lens\nwait 400"), "");
        r.go(c.view);
        Clip* k = r.vis(c.clip);
        ASSERT_NE(k, nullptr);
        ASSERT_EQ(r.run(std::string("move ") + c.clip), "");
        EXPECT_EQ(r.p.stage.hovered(), c.control ? k : nullptr);
        EXPECT_EQ(r.p.stage.pressed(), nullptr);
        ASSERT_EQ(r.run(std::string("press ") + c.clip), "");
        EXPECT_EQ(r.p.stage.pressed(), c.pressedShows ? k : nullptr);
        EXPECT_EQ(r.p.stage.hovered(), nullptr) << "no hover while the pointer is down";
        ASSERT_EQ(r.run("release"), "");
        EXPECT_EQ(r.p.stage.pressed(), nullptr);
    }
}

// Both gems and the lens in the bar, standing in the hall.
void threeInHand(Room& r) {
    r.toP1();
    r.var().set("check2");
    ASSERT_EQ(r.run("tap gem2\nwait 400\ntap mv2\ntap gem1\nwait 400\ntap back_btn\ntap right_btn\ntap lens\nwait 400"), "");
    ASSERT_EQ(r.bar(), (std::vector<std::string>{"gem2", "gem1", "lens"}));
}

bool reddened(const Look& l) { return l.tint && l.fill.r > 2 * l.fill.g && l.fill.r > 2 * l.fill.b; }

// A refused drop flashes its item red twice, then the item shows its own look; a drop a rule
// takes shows no refusal, nor does anything else in the bar.
TEST(Feedback, ARefusedDropFlashesRedAGoodOneDoesNot) {
    struct Case {
        const char* what;
        int view;
        const char* item;
        const char* onto;
        bool refused;
    } cases[] = {
        {"not of the board's family", 6, "lens", "door1", true},
        {"beside the board", 6, "gem2", "time_txt", true},
        {"no rule on the view", 1, "gem2", "mv1", true},
        {"a member on its board", 6, "gem2", "door1", false},
        {"the lens in the lamp", 9, "lens", "door1", false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        Room r;
        threeInHand(r);
        r.go(c.view);
        std::map<std::string, Look> own;
        for (auto& n : r.bar()) own[n] = r.inStrip(n)->look();
        size_t m = r.mark();
        ASSERT_EQ(r.run(std::string("drag invMc.mc.") + c.item + " " + c.onto), "");
        EXPECT_EQ(r.count("dropfail", m), c.refused ? 1 : 0);
        for (auto& n : r.bar()) {
            Clip* it = r.inStrip(n);
            bool flashes = c.refused && n == c.item;
            EXPECT_EQ(r.gm->refusing(*it), flashes) << n;
            EXPECT_EQ(reddened(it->look()), flashes) << n;
            if (!flashes) {
                EXPECT_EQ(it->look(), own[n]) << n;
            }
        }
        if (!c.refused) continue;
        Clip* it = r.inStrip(c.item);
        std::vector<bool> red;  // frame by frame until it is over
        for (double t = 0; t < Game::kRefusalMs + 100; t += 1000.0 / 30) {
            r.tick();
            red.push_back(reddened(it->look()));
        }
        int flips = 0;
        for (size_t i = 1; i < red.size(); ++i) flips += red[i] != red[i - 1];
        EXPECT_TRUE(red.front());
        EXPECT_EQ(flips, 3) << "red, its own, red, its own";
        EXPECT_FALSE(red.back());
        EXPECT_EQ(it->look(), own[c.item]) << "its own look again, whole";
        EXPECT_FALSE(r.gm->refusing(*it));
        EXPECT_EQ(it->x(), it->num("vx"));
    }
}

// A second refusal while the first still flashes keeps the item's own look to come back to.
TEST(Feedback, ARefusalDuringAFlashEndsOnTheItemsOwnLook) {
    Room r;
    threeInHand(r);
    r.go(6);
    Look own = r.inStrip("lens")->look();
    ASSERT_EQ(r.run("drag invMc.mc.lens door1"), "");
    ASSERT_TRUE(reddened(r.inStrip("lens")->look()));
    ASSERT_EQ(r.run("drag invMc.mc.lens time_txt"), "");
    r.wait(Game::kRefusalMs + 100);
    EXPECT_EQ(r.inStrip("lens")->look(), own);
    EXPECT_FALSE(r.gm->refusing(*r.inStrip("lens")));
}

std::string tn(int k) { return "t" + std::to_string(k); }

// The arrows are lit while an item lies beyond the window on the side each brings into view
// (Lbtn moves the strip left: the older items past the right edge), by count and scroll.
TEST(Feedback, ArrowsLitWhileItemsLieBeyondTheWindow) {
    struct Case {
        int items;
        double vx;  // the strip's target
        bool left, right;
    } cases[] = {
        {0, 0, false, false},    {1, 0, false, false},     {6, 0, false, false},
        {7, 0, true, false},     {7, -100, false, true},   {7, -50, true, true},
        {9, 0, true, false},     {9, -150, true, true},    {9, -300, false, true},
        {6, 50, true, false},    // past its start after a removal: the last slot is cut off
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.items) + " items, strip at " + std::to_string(c.vx));
        Room r(variant([](LevelData& d) {
            std::vector<std::string> items;
            for (int k = 1; k <= 9; ++k) items.push_back(tn(k));
            for (auto& f : takenAndHitted(items)) d.flags.push_back(f);
            auto& p1 = viewOf(d, 1);
            for (int k = 1; k <= 9; ++k) p1.clips.push_back(ItemPiece{tn(k), {20 + 85.0 * (k - 1), 300, 40, 40}});
        }));
        r.toP1();
        Clip* l = r.ctl("invMc")->child("Lbtn");
        Clip* rt = r.ctl("invMc")->child("Rbtn");
        for (int k = 1; k <= c.items; ++k) ASSERT_EQ(r.run("tap " + tn(k) + "\nwait 400"), "");
        r.strip()->setNum("vx", c.vx);
        r.tick();
        EXPECT_EQ(l->alpha(), c.left ? 1 : Game::kArrowDim);
        EXPECT_EQ(rt->alpha(), c.right ? 1 : Game::kArrowDim);
    }
}

// Hovering an arrow to the end of the strip dims it and lights the other.
TEST(Feedback, ScrollingToTheEndDimsTheArrow) {
    Room r(variant([](LevelData& d) {
        std::vector<std::string> items;
        for (int k = 1; k <= 8; ++k) items.push_back(tn(k));
        for (auto& f : takenAndHitted(items)) d.flags.push_back(f);
        auto& p1 = viewOf(d, 1);
        for (int k = 1; k <= 8; ++k) p1.clips.push_back(ItemPiece{tn(k), {20 + 85.0 * (k - 1), 300, 40, 40}});
    }));
    r.toP1();
    for (int k = 1; k <= 8; ++k) ASSERT_EQ(r.run("tap " + tn(k) + "\nwait 400"), "");
    Clip* l = r.ctl("invMc")->child("Lbtn");
    Clip* rt = r.ctl("invMc")->child("Rbtn");
    EXPECT_EQ(l->alpha(), 1);
    EXPECT_EQ(rt->alpha(), Game::kArrowDim);
    ASSERT_EQ(r.run("move invMc.Lbtn\nwait 1000"), "");
    EXPECT_EQ(r.strip()->num("vx"), -200);
    EXPECT_EQ(l->alpha(), Game::kArrowDim);
    EXPECT_EQ(rt->alpha(), 1);
    ASSERT_EQ(r.run("move invMc.Rbtn\nwait 1000"), "");
    EXPECT_EQ(l->alpha(), 1);
    EXPECT_EQ(rt->alpha(), Game::kArrowDim);
    r.gm->remove_inv_item("t1");
    r.gm->remove_inv_item("t2");
    r.wait(600);
    EXPECT_EQ(l->alpha(), Game::kArrowDim) << "six left: all in the window";
}

}  // namespace
}  // namespace esc::rt::test

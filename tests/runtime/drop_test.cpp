// Dragging items out of the bar and the drop rules.
#include <gtest/gtest.h>

#include "tests/runtime/room.h"

namespace esc::rt::test {
namespace {

// Returns the flag states in the order of names(), so two snapshots of the same room compare
// position by position and one changed flag is enough to make them differ.
std::vector<bool> flags(Room& r) {
    std::vector<bool> out;
    for (auto& n : r.var().names()) out.push_back(r.var().isSet(n));
    return out;
}

// Both gems and the lens in the bar, standing in the study.
void gemsInHand(Room& r) {
    // The order of the taps fixes the order in the bar, which later checks compare exactly. An
    // ASSERT in a helper returns only from the helper, so a failed pick-up is reported but the
    // calling test still runs on.
    r.toP1();
    r.var().set("check2");
    ASSERT_EQ(r.run("tap gem2\nwait 400\ntap mv2\ntap gem1\nwait 400\ntap back_btn\ntap right_btn\ntap lens\nwait 400"), "");
    ASSERT_EQ(r.bar(), (std::vector<std::string>{"gem2", "gem1", "lens"}));
}

// Each case gets a fresh room and must leave the flags, the bar, the item's place and the board's
// frame as they were, with "dropfail" as the only sound after "catch".
TEST(Drop, RefusedDropsChangeNothing) {
    struct Case {
        const char* what;
        int view;
        const char* item;
        const char* onto;
        bool boardOffFrameOne;
    } cases[] = {
        {"not of the family", 6, "lens", "door1", false},
        {"board has left frame 1", 6, "gem2", "door1", true},
        {"outside the board", 6, "gem2", "time_txt", false},
        {"another view", 5, "gem2", "lock1", false},
    };
    for (auto& c : cases) {
        Room r;
        gemsInHand(r);
        r.go(c.view);
        // This comes before the snapshots below, so in that case the frame to be kept is 4, not 1.
        if (c.boardOffFrameOne) r.ctl("door1")->gotoAndStop(4);
        auto before = flags(r);
        // The last case runs in view 5, where lock1 is watched instead of door1.
        int frame = r.ctl(c.view == 6 ? "door1" : "lock1")->currentFrame();
        size_t m = r.mark();
        ASSERT_EQ(r.run(std::string("drag invMc.mc.") + c.item + " " + c.onto), "") << c.what;
        EXPECT_EQ(r.soundsSince(m), (std::vector<std::string>{"catch", "dropfail"})) << c.what;
        EXPECT_EQ(flags(r), before) << c.what;
        EXPECT_EQ(r.bar(), (std::vector<std::string>{"gem2", "gem1", "lens"})) << c.what;
        Clip* it = r.inStrip(c.item);
        ASSERT_NE(it, nullptr) << c.what;
        // vx and vy hold the item's resting place in the strip; equality means it is fully back,
        // not still on its way.
        EXPECT_EQ(it->x(), it->num("vx")) << c.what;
        EXPECT_EQ(it->y(), it->num("vy")) << c.what;
        EXPECT_EQ(r.ctl(c.view == 6 ? "door1" : "lock1")->currentFrame(), frame) << c.what;
        // A refusal ends the drag and empties tempMc but leaves curMc on the item, whereas a
        // pointer leaving the stage clears curMc too.
        EXPECT_FALSE(r.gm->draged);
        EXPECT_FALSE(r.gm->tempMc);
        EXPECT_TRUE(r.gm->curMc.is(it)) << c.what;
    }
}

// The result is the member's number, or 0 for no member. The stem must open the name and be
// followed by digits alone, without a leading zero: "sangu12" gives 12, while "sangu03" and
// "blueball1" give 0.
TEST(Drop, FamilyMembership) {
    struct Case {
        const char* name;
        const char* stem;
        int k;
    } cases[] = {{"sangu3", "sangu", 3}, {"sangu12", "sangu", 12}, {"sangu", "sangu", 0},
                 {"sangu03", "sangu", 0}, {"blueball1", "ball", 0}, {"ball1x", "ball", 0}, {"sangu0", "sangu", 0}};
    for (auto c : cases) EXPECT_EQ(Game::memberOf(c.name, c.stem), c.k) << c.name << " of " << c.stem;
}

TEST(Drop, MembersPastTheCountAreRefused) {
    // gem3 belongs to the gem stem by its name, but the board's family is gem 1 to 2
    Room r(variant([](LevelData& d) {
        for (auto& f : takenAndHitted({"gem3"})) d.flags.push_back(f);
        viewOf(d, 6).clips.push_back(ItemPiece{"gem3", {600, 300, 50, 50}});
        // This rule is for view 8, so it cannot take the drop made in view 6.
        d.rules.push_back({.view = 8, .item = "gem3", .effect = {.play = true}});
    }));
    r.toP1();
    r.go(6);
    size_t m = r.mark();
    ASSERT_EQ(r.run("tap gem3\nwait 400\ndrag invMc.mc.gem3 door1"), "");
    EXPECT_EQ(r.count("dropfail", m), 1);
    // Sounds are counted by whole name, so the "dropfail" above does not count as a "drop".
    EXPECT_EQ(r.count("drop", m), 0);
    EXPECT_TRUE(r.var().isClear("gem3_hitted"));
    EXPECT_EQ(r.bar(), std::vector<std::string>{"gem3"});
}

TEST(Drop, FamilyFillsTheBoardAndTheLastOnePlaysIt) {
    Room r;
    gemsInHand(r);
    r.go(6);
    size_t m = r.mark();
    // One gem of two only shows its picture on the board, which stays on frame 1 until the family
    // is complete.
    ASSERT_EQ(r.run("expect hidden door1.gem1\ndrag invMc.mc.gem1 door1\nexpect visible door1.gem1\nexpect hidden door1.gem2"),
              "");
    EXPECT_EQ(r.soundsSince(m), (std::vector<std::string>{"catch", "drop"}));
    EXPECT_TRUE(r.var().isSet("gem1_hitted"));
    EXPECT_EQ(r.ctl("door1")->currentFrame(), 1);
    EXPECT_EQ(r.bar(), (std::vector<std::string>{"gem2", "lens"}));
    ASSERT_EQ(r.run("drag invMc.mc.gem2 door1"), "");
    EXPECT_FALSE(r.inputOn());
    // A range, because the board is already playing when the drag script returns; only its having
    // left frame 1 matters.
    EXPECT_GE(r.ctl("door1")->currentFrame(), 2);
    EXPECT_LE(r.ctl("door1")->currentFrame(), 3);
    EXPECT_EQ(r.bar(), std::vector<std::string>{"lens"});
}

TEST(Drop, FamilyThatChangesTheView) {
    // Assigning a whole effect resets its other fields to their defaults, so the completed family
    // changes the view and does not also play the board. It relies on the gem family's rule being
    // first in the fixture.
    Room r(variant([](LevelData& d) { d.rules[0].effect = {.go = 3}; }));
    gemsInHand(r);
    r.go(6);
    ASSERT_EQ(r.run("drag invMc.mc.gem1 door1\nexpect label p6"), "");
    // Taken after the first gem's drop, so that only the second drag's sounds are compared.
    size_t m = r.mark();
    ASSERT_EQ(r.run("drag invMc.mc.gem2 door1\nexpect label p3\nexpect visible mv5"), "");
    EXPECT_EQ(r.soundsSince(m), (std::vector<std::string>{"catch", "drop"}));
    EXPECT_TRUE(r.var().isSet("gem2_hitted"));
    EXPECT_EQ(r.bar(), std::vector<std::string>{"lens"});
}

TEST(Drop, PointerLeavingTheStageReturnsTheItemSilently) {
    Room r;
    gemsInHand(r);
    r.go(6);
    ASSERT_EQ(r.run("press invMc.mc.gem2\nmove door1"), "");
    ASSERT_TRUE(r.gm->draged);
    // Marked after the press, so its "catch" is left out and an empty list means the return itself
    // was silent.
    size_t m = r.mark();
    r.p.stage.pointerLeave();
    r.tick();
    EXPECT_TRUE(r.soundsSince(m).empty());
    Clip* gem = r.inStrip("gem2");
    ASSERT_NE(gem, nullptr);
    EXPECT_EQ(gem->x(), gem->num("vx"));
    EXPECT_EQ(r.p.stage.dragged(), nullptr);
    EXPECT_FALSE(r.gm->draged);
    EXPECT_FALSE(r.gm->tempMc);
    EXPECT_FALSE(r.gm->curMc);
    EXPECT_TRUE(r.var().isClear("gem2_hitted"));
    ASSERT_EQ(r.run("drag invMc.mc.gem2 door1"), "");
    // Still counted from the mark before the pointer left: the two sounds belong to this new drag,
    // which shows that the interrupted one left nothing blocking it.
    EXPECT_EQ(r.soundsSince(m), (std::vector<std::string>{"catch", "drop"}));
}

TEST(Drop, ASecondPressWhileHoldingIsIgnored) {
    Room r;
    gemsInHand(r);
    r.go(6);
    ASSERT_EQ(r.run("press invMc.mc.gem2"), "");
    Clip* gem1 = r.inStrip("gem1");
    ASSERT_NE(gem1, nullptr);
    size_t m = r.mark();
    Point c = gem1->stageBounds().centre();
    r.p.stage.pointerDown(c.x, c.y, 1);  // a second finger
    r.tick();
    // Called directly, past the stage's own pointer handling, so the game's check for an item
    // already held is tested by itself.
    r.gm->press_fun(*gem1);  // and the press itself, should it get through
    EXPECT_TRUE(r.soundsSince(m).empty());
    EXPECT_EQ(gem1->parent(), r.strip());
    EXPECT_EQ(r.gm->tempMc.get()->name(), "gem2");
    ASSERT_EQ(r.run("move door1\nrelease"), "");
    // No "catch" here: gem2's came before the mark, and gem1 must not add one.
    EXPECT_EQ(r.soundsSince(m), std::vector<std::string>{"drop"});
    EXPECT_TRUE(r.var().isSet("gem2_hitted"));
    EXPECT_TRUE(r.var().isClear("gem1_hitted"));
}

}  // namespace
}  // namespace esc::rt::test

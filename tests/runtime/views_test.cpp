// Views: arrows, back, hotspots, clue flags and clips made anew on every entry.
#include <gtest/gtest.h>

#include "tests/runtime/room.h"

namespace esc::rt::test {
namespace {

// The tests drive a fresh Room from p1, either by calling its navigation functions or by running
// short scripts of taps and expectations, where an empty result means that every step held. A mark
// taken before an action limits the sound checks to what that action played. The last test plays a
// whole script from the title to the escape.
TEST(Views, ArrowSteps) {
    struct Case {
        int from;
        bool right;
        const char* to;
    } cases[] = {{1, true, "p2"}, {2, true, "p3"}, {3, false, "p2"}, {2, false, "p1"},
                 {3, true, "p3"}, {1, false, "p1"}, {4, true, "p4"}};
    for (auto c : cases) {
        // A new room for each step, so that no case starts from where another ended. The row of
        // views does not wrap: right from p3 and left from p1 stay put, as does right from p4, yet
        // each press still sounds once.
        Room r;
        r.toP1();
        r.go(c.from);
        // Taken after the move to the starting view, so that only the arrow's own sound is
        // counted.
        size_t m = r.mark();
        if (c.right) r.gm->goto_right_fun();
        else r.gm->goto_left_fun();
        EXPECT_EQ(r.label(), c.to) << c.from << (c.right ? " right" : " left");
        EXPECT_EQ(r.soundsSince(m), std::vector<std::string>{"button"});
    }
    Room r;
    r.toP1();
    EXPECT_EQ(r.run("tap right_btn\nexpect label p2\ntap left_btn\nexpect label p1\nexpect hidden left_btn\n"
                    "expect hidden back_btn\nexpect visible right_btn"),
              "");
}

TEST(Views, BackWithoutABackEntryOnlySounds) {
    Room r(variant([](LevelData& d) { viewOf(d, 14).backTo = 0; }));
    r.toP1();
    r.go(14);
    size_t m = r.mark();
    ASSERT_EQ(r.run("expect visible back_btn\ntap back_btn\nexpect label p14"), "");
    EXPECT_EQ(r.soundsSince(m), std::vector<std::string>{"button"});
}

TEST(Views, HotspotWorksAgainAfterBack) {
    Room r;
    r.toP1();
    EXPECT_EQ(r.run("tap mv1\nexpect label p4\nexpect hidden right_btn\ntap back_btn\nexpect label p1\n"
                    "tap mv1\nexpect label p4\ntap back_btn\ntap mv2\nexpect label p5"),
              "");
}

TEST(Views, ClueSetTwiceStaysAndGatesALockLater) {
    Room r;
    r.toP1();
    // The second visit must neither clear nor toggle check1, and leaving the view must keep it.
    ASSERT_EQ(r.run("tap mv1\ntap back_btn\ntap mv1\nexpect flag check1 set\ntap back_btn\nexpect flag check1 set"), "");
    EXPECT_EQ(r.run("tap mv2\ntap b1\ntap b1\ntap b2\nexpect flag check2 set\nexpect sound dooropen"), "");
}

TEST(Views, WheelsStartOverOnReentryUnlessSolved) {
    Room r;
    r.toP1();
    // The same wheel taps as in the clue test, but without visiting p4 first: the wheels stand at
    // 3 and 2, the lock stays shut, and coming back puts both at 1.
    ASSERT_EQ(r.run("tap mv2\ntap b1\ntap b1\ntap b2\nexpect frame b1 3\nexpect frame b2 2\ntap back_btn\ntap mv2\n"
                    "expect frame lock1 1\nexpect frame b1 1\nexpect frame b2 1"),
              "");
    // Setting the flag directly skips the opening itself, so what follows shows only how re-entry
    // draws a solved lock: at frame 18, without replaying "dooropen" and with input on.
    r.var().set("check2");
    size_t m = r.mark();
    ASSERT_EQ(r.run("tap back_btn\ntap mv2\nexpect frame lock1 18\nexpect hidden b1\nexpect visible gem1"), "");
    EXPECT_EQ(r.count("dooropen", m), 0);
    EXPECT_TRUE(r.inputOn());
}

TEST(Road, TheFixtureRoomFromItsTitleToItsEscape) {
    Room r;
    ScriptError err;
    auto s = parseScript(FIXTURE_ROAD, err);
    // The script is dereferenced below, so a failed parse must end the test here.
    ASSERT_TRUE(s) << err.message;
    std::ostringstream out;
    std::string msg;
    EXPECT_EQ(ScriptRunner(r.p, r, out).run(*s, msg), 0) << msg;
}

}  // namespace
}  // namespace esc::rt::test

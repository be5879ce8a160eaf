// What the game shows of the player's actions: hover and pressed controls, refused drops, and
// the bar's arrows lit while items lie beyond its window.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace esc::rt::test

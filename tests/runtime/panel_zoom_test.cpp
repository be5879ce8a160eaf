// The walkthrough panel, zoom views and container zooms.
#include <gtest/gtest.h>

#include "tests/runtime/room.h"

namespace esc::rt::test {
namespace {

// The number of lines sets the height of the content, which lets a test make it taller or shorter
// than the panel's window.
LevelData walkthroughOf(int lines) {
    return variant([lines](LevelData& d) {
        d.walkthrough.clear();
        for (int i = 1; i <= lines; ++i) d.walkthrough.push_back("step " + std::to_string(i));
    });
}

// Looks its clips up by name on each call and keeps no pointers to them. It holds a reference to
// the room, so the room has to outlive it.
struct Panel {
    Room& r;
    Clip* walk() { return r.ctl("walk"); }
    Clip* part(const char* name) { return walk()->child(name); }
    // How far the content can scroll: positive when it is taller than the window, negative when it
    // is shorter.
    double range() { return part("content")->height() - part("window")->height(); }
    // Presses the thumb at its centre and moves the pointer to stage y.
    void drag(double stageY, bool release = true) {
        // The centre is read once, before the press, because the thumb moves during the drag. The
        // pointer keeps this x throughout, so only the vertical movement counts. The ticks let the
        // stage handle the press before the move, and the move before the release.
        Point c = part("thumb")->stageBounds().centre();
        r.p.stage.pointerMove(c.x, c.y);
        r.p.stage.pointerDown(c.x, c.y);
        r.tick();
        r.p.stage.pointerMove(c.x, stageY);
        r.tick();
        // With release set to false the button stays down, and the caller has to send the release
        // itself.
        if (release) {
            r.p.stage.pointerUp(c.x, stageY);
            r.tick();
        }
    }
};

TEST(Walkthrough, ThumbAndContent) {
    struct Case {
        const char* what;
        int lines;
        double to;       // pointer's stage y; the thumb's top follows it less the press offset
        double percent;  // where the thumb ends on its track
    } cases[] = {{"pinned at the top", 20, -100, 0},   {"pinned at the bottom", 20, 2000, 1},
                 {"halfway", 20, 46 + 50 + 140 + 10, 0.5}, {"shorter content, halfway", 3, 46 + 50 + 140 + 10, 0.5},
                 {"shorter content, bottom", 3, 2000, 1}};
    for (auto& c : cases) {
        Room r(walkthroughOf(c.lines));
        r.toP1();
        ASSERT_EQ(r.run("tap walkthrough\nwait 600"), "");
        Panel pn{r};
        ASSERT_EQ(pn.walk()->x(), 0);
        // Makes sure each case tests what it claims: three lines must fall short of the window and
        // twenty must overflow it. Otherwise the sign of the range would go untested.
        if (c.lines < 5) ASSERT_LT(pn.range(), 0) << c.what;
        else ASSERT_GT(pn.range(), 0) << c.what;
        double top = pn.part("track")->y(), travel = pn.part("track")->height();
        pn.drag(c.to);
        EXPECT_DOUBLE_EQ(pn.part("thumb")->y(), top + c.percent * travel) << c.what;
        // The same formula serves both signs. With a range of 300, the bottom of the track moves
        // the content up by 300. With a range of -100 it moves the content down by 100, which puts
        // its last line at the bottom edge of the window.
        EXPECT_DOUBLE_EQ(pn.part("content")->y(), pn.part("window")->y() - c.percent * pn.range()) << c.what;
    }
}

TEST(Walkthrough, OpenTwiceCloseAndReopenKeepsTheScroll) {
    Room r(walkthroughOf(20));
    r.toP1();
    Panel pn{r};
    ASSERT_EQ(r.run("tap walkthrough\nwait 600\nexpect trace in the function"), "");
    pn.drag(200);
    double thumb = pn.part("thumb")->y(), content = pn.part("content")->y();
    // The thumb must have left the top of the track, or the comparison after reopening would also
    // hold for a panel that forgets its scroll.
    ASSERT_GT(thumb, pn.part("track")->y());
    // The second tap comes while the panel is open. Its position is read after 100 ms and again
    // after 500 ms more, so neither a slide in progress nor a finished one goes unnoticed.
    ASSERT_EQ(r.run("tap walkthrough\nwait 100"), "");
    EXPECT_EQ(pn.walk()->x(), 0);
    r.wait(500);
    EXPECT_EQ(pn.walk()->x(), 0);
    ASSERT_EQ(r.run("tap walk.closeBtn\nwait 600"), "");
    // Closed, the panel sits at x -700; open, it sits at 0.
    EXPECT_EQ(pn.walk()->x(), -700);
    ASSERT_EQ(r.run("tap walkthrough\nwait 600"), "");
    EXPECT_EQ(pn.walk()->x(), 0);
    EXPECT_EQ(pn.part("thumb")->y(), thumb);
    EXPECT_EQ(pn.part("content")->y(), content);
}

TEST(Walkthrough, TheOpenPanelTakesTheTapsThatLandOnIt) {
    Room r;
    r.toP1();
    ASSERT_EQ(r.run("tap walkthrough\nwait 600"), "");
    // a hotspot and an item of the room lie under the open panel
    Point hotspot = r.vis("mv1")->stageBounds().centre(), item = r.vis("gem2")->stageBounds().centre();
    size_t m = r.mark();
    // Raw pointer events go to the stage points themselves, so whatever lies on top there receives
    // them. The 400 ms after each release leave time for an item's flight to end, so a gem taken
    // by mistake would show in its flag.
    for (Point p : {hotspot, item}) {
        r.p.stage.pointerMove(p.x, p.y);
        r.p.stage.pointerDown(p.x, p.y);
        r.tick();
        r.p.stage.pointerUp(p.x, p.y);
        r.wait(400);
    }
    // Three signs that nothing under the panel answered: the view did not change, the gem was not
    // taken, and no sound was played.
    EXPECT_EQ(r.label(), "p1");
    EXPECT_TRUE(r.var().isClear("gem2_taken"));
    EXPECT_TRUE(r.soundsSince(m).empty());
    // closed, the room answers again
    ASSERT_EQ(r.run("tap walk.closeBtn\nwait 600\ntap gem2\nwait 400\nexpect flag gem2_taken set\ntap mv1\nexpect label p4"), "");
}

TEST(Walkthrough, AReleaseAnywhereEndsTheDrag) {
    Room r(walkthroughOf(20));
    r.toP1();
    Panel pn{r};
    ASSERT_EQ(r.run("tap walkthrough\nwait 600"), "");
    // Leaves the button down, so the drag is still running when the pointer leaves the panel.
    pn.drag(150, false);
    double thumb = pn.part("thumb")->y();
    r.p.stage.pointerMove(400, 450);  // over the bar, outside the panel
    r.tick();
    // The thumb still follows outside the panel, because the drag listens for moves on the stage
    // and not on the thumb.
    EXPECT_GT(pn.part("thumb")->y(), thumb);
    r.p.stage.pointerUp(400, 450);
    r.tick();
    // A release outside the panel has to remove the move handler. If it stayed, the next move,
    // made with no button down, would scroll the text.
    EXPECT_FALSE(r.p.stage.hasHandler(EventType::StageMove, "walk.stage_onMouseMove"));
    thumb = pn.part("thumb")->y();
    double content = pn.part("content")->y();
    r.p.stage.pointerMove(400, 120);
    r.tick();
    EXPECT_EQ(pn.part("thumb")->y(), thumb);
    EXPECT_EQ(pn.part("content")->y(), content);
}

// The bag in the bar, standing by the open drawer.
void bagInHand(Room& r) {
    // Sets hit1 directly instead of playing up to it. The ASSERT macros need a function that
    // returns void, and a failure in here returns from this helper, not from the test that called
    // it.
    r.toP1();
    r.var().set("hit1");
    r.go(7);
    ASSERT_EQ(r.run("tap bag\nwait 400"), "");
    ASSERT_EQ(r.bar(), std::vector<std::string>{"bag"});
}

TEST(Zoom, PressOpensTheZoomViewAndTheCloseShowsTheBagAgain) {
    Room r;
    bagInHand(r);
    // The frame of the drawer's view is kept to compare with cframe, which the press fills in. The
    // close later leads back to that same view, p7.
    int frame = r.game().currentFrame();
    size_t m = r.mark();
    ASSERT_EQ(r.run("press invMc.mc.bag\nexpect label p12\nexpect visible closebtn\nexpect hidden back_btn"), "");
    EXPECT_EQ(r.soundsSince(m), std::vector<std::string>{"catch"});
    EXPECT_EQ(r.var().cframe, frame);
    ASSERT_EQ(r.run("release"), "");
    EXPECT_EQ(r.soundsSince(m), (std::vector<std::string>{"catch", "dropfail"}));
    Clip* bag = r.inStrip("bag");
    ASSERT_NE(bag, nullptr);
    // The bag is still a child of the strip and is merely hidden, which is how the close can show
    // it again. The second check, 500 ms later, catches anything that would bring it back while
    // the zoom view is open.
    EXPECT_FALSE(bag->visible());
    EXPECT_FALSE(r.gm->draged);
    r.wait(500);
    EXPECT_FALSE(bag->visible());
    m = r.mark();
    ASSERT_EQ(r.run("tap closebtn\nexpect label p7"), "");
    EXPECT_EQ(r.soundsSince(m), std::vector<std::string>{"button"});
    EXPECT_TRUE(bag->visible());
    EXPECT_EQ(r.bar(), std::vector<std::string>{"bag"});
}

TEST(Zoom, CloseWithTheContentTakenSpendsTheBag) {
    Room r;
    bagInHand(r);
    // The same path as the test above, except that the coin is taken while the view is open. The
    // close then removes the bag from the strip instead of showing it.
    ASSERT_EQ(r.run("press invMc.mc.bag\nrelease\ntap coin\nwait 400\ntap closebtn\nexpect label p7"), "");
    EXPECT_EQ(r.inStrip("bag"), nullptr);
    EXPECT_EQ(r.bar(), std::vector<std::string>{"coin"});
}

TEST(Zoom, ACloseRunsOnlyTheCloseOfTheViewShown) {
    // a second zoom item: the lens, whose close spends it once gem1 is taken
    Room r(variant([](LevelData& d) {
        d.views.push_back(ViewRow{.view = 15, .kind = ViewKind::Zoom, .close = CloseOp::Zoom, .caption = "Lens"});
        // The close of view 15 uses up the lens when gem1_taken is set, and the bag's own view
        // knows nothing of that flag.
        d.zooms.push_back({.item = "lens", .view = 15, .contentFlag = "gem1_taken"});
    }));
    bagInHand(r);
    r.go(2);
    ASSERT_EQ(r.run("tap lens\nwait 400"), "");
    // Set before the bag is opened, so the lens already meets its condition when p12 closes. If
    // that close went through every zoom item, the lens would vanish here. It has to stay until
    // its own view, p15, is closed.
    r.var().set("gem1_taken");
    ASSERT_EQ(r.run("press invMc.mc.bag\nrelease\nexpect label p12\ntap closebtn\nexpect label p2"), "");
    EXPECT_EQ(r.bar(), (std::vector<std::string>{"bag", "lens"}));
    EXPECT_TRUE(r.inStrip("bag")->visible());
    ASSERT_EQ(r.run("press invMc.mc.lens\nrelease\nexpect label p15\ntap closebtn\nexpect label p2"), "");
    EXPECT_EQ(r.bar(), std::vector<std::string>{"bag"});
    EXPECT_TRUE(r.inStrip("bag")->visible());
}

TEST(Container, BoxNotFullLeavesTheBarAndComesBackByAFlight) {
    Room r;
    r.toP1();
    r.go(3);
    // Pressing a chip opens the box's view, and closing that view with the box not yet full sends
    // the box to the bar.
    ASSERT_EQ(r.run("tap chip1\nwait 400\npress invMc.mc.chip1\nexpect label p13\nrelease\ntap closebtn\nwait 400"), "");
    ASSERT_EQ(r.bar(), (std::vector<std::string>{"chip1", "boxmc"}));
    size_t m = r.mark();
    ASSERT_EQ(r.run("press invMc.mc.boxmc\nexpect label p13"), "");
    // Both sounds come with the press, and the box leaves the bar at once. The hold is therefore
    // over before the button goes up, and the release must add no sound and find nothing to drop.
    EXPECT_EQ(r.soundsSince(m), (std::vector<std::string>{"catch", "dropfail"}));
    EXPECT_EQ(r.bar(), std::vector<std::string>{"chip1"});
    EXPECT_FALSE(r.gm->draged);
    EXPECT_FALSE(r.gm->tempMc);
    ASSERT_EQ(r.run("release"), "");
    EXPECT_EQ(r.soundsSince(m), (std::vector<std::string>{"catch", "dropfail"}));
    ASSERT_EQ(r.run("tap closebtn\nexpect label p3"), "");
    EXPECT_EQ(r.bar(), std::vector<std::string>{"chip1"});  // in flight
    r.wait(400);
    EXPECT_EQ(r.bar(), (std::vector<std::string>{"chip1", "boxmc"}));
    EXPECT_TRUE(r.inStrip("boxmc")->visible());
    // The box is not full, so it may come and go without being marked as taken.
    EXPECT_TRUE(r.var().isClear("boxmcTaken"));
}

TEST(Container, FullBoxIsHandedBackOnceThenOnlyShown) {
    Room r;
    r.toP1();
    r.var().set("hammer_hitted");
    ASSERT_EQ(r.run("tap gem2\nwait 400"), "");
    r.go(8);
    ASSERT_EQ(r.run("tap chip2\nwait 400\ntap back_btn\ntap chip1\nwait 400"), "");
    // Both chips go into the box. The wait lets the board run on to frame 5, where check5 is set,
    // and the close after it marks the box as taken.
    ASSERT_EQ(r.run("press invMc.mc.chip1\nrelease\nexpect label p13\ndrag invMc.mc.chip1 board6.boxmc\n"
                    "drag invMc.mc.chip2 board6.boxmc\nwait 300\nexpect flag check5 set\nexpect frame board6 5"),
              "");
    ASSERT_EQ(r.run("tap closebtn\nexpect label p3\nwait 400\nexpect flag boxmcTaken set"), "");
    ASSERT_EQ(r.bar(), (std::vector<std::string>{"gem2", "boxmc"}));
    Clip* box = r.inStrip("boxmc");
    size_t m = r.mark();
    ASSERT_EQ(r.run("press invMc.mc.boxmc\nexpect label p13"), "");
    // A full box gives just the catch on the press, where the unfilled one also gave a dropfail.
    // It is hidden in the strip and does not leave the bar.
    EXPECT_EQ(r.soundsSince(m), std::vector<std::string>{"catch"});
    EXPECT_FALSE(box->visible());
    ASSERT_EQ(r.run("release\ndrag invMc.mc.gem2 board6"), "");
    // One for releasing the box and one for the gem, which does not belong on this board. Neither
    // may bring the box back into sight or move it out of the strip while its view is open.
    EXPECT_EQ(r.count("dropfail", m), 2);
    EXPECT_FALSE(box->visible());
    EXPECT_EQ(box->parent(), r.strip());
    ASSERT_EQ(r.run("tap closebtn\nexpect label p3\nwait 400"), "");
    EXPECT_TRUE(box->visible());
    EXPECT_EQ(r.bar(), (std::vector<std::string>{"gem2", "boxmc"}));
}

// The close shows the box by its name: the pointer leaving the stage forgets the item last pressed.
TEST(Container, FullBoxComesBackAfterThePointerLeftTheStage) {
    Room r;
    r.toP1();
    r.var().set("hammer_hitted");
    r.go(8);
    ASSERT_EQ(r.run("tap chip2\nwait 400\ntap back_btn\ntap chip1\nwait 400\npress invMc.mc.chip1\nrelease\n"
                    "drag invMc.mc.chip1 board6.boxmc\ndrag invMc.mc.chip2 board6.boxmc\nwait 300\ntap closebtn\nwait 400"),
              "");
    Clip* box = r.inStrip("boxmc");
    ASSERT_TRUE(box);
    ASSERT_EQ(r.run("press invMc.mc.boxmc\nexpect label p13"), "");
    EXPECT_FALSE(box->visible());
    r.p.stage.pointerLeave();
    r.tick();
    // The item last pressed is now forgotten while the box is still hidden, so the close cannot
    // rely on curMc to find it.
    EXPECT_FALSE(r.gm->curMc);
    ASSERT_EQ(r.run("release\ntap closebtn\nexpect label p3\nwait 400"), "");
    EXPECT_TRUE(box->visible());
    EXPECT_EQ(r.bar(), std::vector<std::string>{"boxmc"});
}

TEST(Container, OnlyMembersOneToNOpenIt) {
    // chip3 is named like the family, but the box takes chip 1 to 2
    Room r(variant([](LevelData& d) {
        // Flags, a piece in view 3 and a rule in view 8 make chip3 an item that can be taken and
        // held like the others.
        for (auto& f : takenAndHitted({"chip3"})) d.flags.push_back(f);
        viewOf(d, 3).clips.push_back(ItemPiece{"chip3", {600, 330, 40, 40}});
        d.rules.push_back({.view = 8, .item = "chip3", .effect = {.play = true}});
    }));
    r.toP1();
    r.go(3);
    ASSERT_EQ(r.run("tap chip3\nwait 400\npress invMc.mc.chip3\nexpect label p3"), "");
    // An ordinary hold: the stage drags tempMc and the view stays p3. cframe is still 0
    // afterwards, since no view was opened that needs a way back.
    EXPECT_EQ(r.p.stage.dragged(), r.gm->tempMc.get());
    ASSERT_EQ(r.run("release\nexpect label p3"), "");
    EXPECT_EQ(r.var().cframe, 0);
    ASSERT_EQ(r.run("tap chip1\nwait 400\npress invMc.mc.chip1\nexpect label p13"), "");
}

TEST(Container, ClosedDuringTheBoxOpeningTheBoxStillFillsLater) {
    for (int frame = 3; frame <= 5; ++frame) {  // the release frame already shows frame 3
        Room r;
        r.toP1();
        r.var().set("hammer_hitted");
        r.go(8);
        ASSERT_EQ(r.run("tap chip2\nwait 400\ntap back_btn\ntap chip1\nwait 400\npress invMc.mc.chip1\nrelease\n"
                        "drag invMc.mc.chip1 board6.boxmc\ndrag invMc.mc.chip2 board6.boxmc"),
                  "");
        // Steps one tick at a time to stop exactly on the wanted frame. The limit of ten ticks
        // makes a board that has stopped moving fail the next check instead of looping forever.
        for (int i = 0; i < 10 && r.ctl("board6")->currentFrame() < frame; ++i) r.tick();
        ASSERT_EQ(r.ctl("board6")->currentFrame(), frame);
        ASSERT_EQ(r.run("tap closebtn\nexpect label p3\nwait 400"), "") << frame;
        ASSERT_EQ(r.bar(), std::vector<std::string>{"boxmc"}) << frame;
        // Closing early can leave check5 clear. Opening the box again must then show frame 5
        // straight away, and the next close completes it. If check5 was already set, the first
        // close was enough. Both ways have to end in the same state.
        if (r.var().isClear("check5")) {
            ASSERT_EQ(r.run("press invMc.mc.boxmc\nrelease\nexpect label p13\nexpect frame board6 5\ntap closebtn\nwait 400"), "")
                << frame;
        }
        EXPECT_TRUE(r.var().isSet("check5")) << frame;
        EXPECT_TRUE(r.var().isSet("boxmcTaken")) << frame;
        EXPECT_EQ(r.bar(), std::vector<std::string>{"boxmc"}) << frame;
        EXPECT_TRUE(r.inStrip("boxmc")->visible()) << frame;
    }
}

}  // namespace
}  // namespace esc::rt::test

/*
 * Feeds pointer and key input to a stage and checks which handlers hear it, in what order, and
 * which clip shows as hovered or pressed. Input calls wait in the stage until the next tick
 * delivers them, so a test feeds input, ticks, and then reads a log, a counter or the stage
 * itself. The recording helpers write to one log shared by the whole test. The later tests build
 * on the same fixture with a button, a face inside it and a clip bound to nothing, and step
 * through one input and one tick at a time.
 */
#include <gtest/gtest.h>

#include "tests/platform/helpers.h"

using namespace esc;
using namespace esc::test;

namespace {

struct Input : ::testing::Test {
    Trace trace;
    Stage st{trace};
    Log log;
    ClipDef big = boxDef(200, 200);
    ClipDef box = boxDef(50, 50);

    void tapAt(double x, double y) {
        // The three calls are queued together and one tick delivers them, so the press, the
        // release and the click all come out of that tick.
        st.pointerMove(x, y);
        st.pointerDown(x, y);
        st.pointerUp(x, y);
        st.tick();
    }
    // Records every clip event of c as "type:name(target)".
    void watch(Clip& c) {
        static const std::pair<EventType, const char*> kinds[] = {
            {EventType::Press, "press"},       {EventType::Release, "release"}, {EventType::Click, "click"},
            {EventType::RollOver, "over"},     {EventType::RollOut, "out"},     {EventType::AddedToStage, "added"}};
        for (auto& [type, tag] : kinds) {
            // Before C++20 a lambda cannot capture a structured binding, so the tag is copied to a
            // string that it can own.
            std::string t = tag;
            // The kinds share one key because a binding is found by type and key together.
            // currentTarget is the clip whose handler runs and target the one the event began at,
            // so a press on b heard by outer reads press:outer(b).
            c.on(type, "watch", [this, t](const Event& e) {
                log(t + ":" + e.currentTarget->name() + "(" + e.target->name() + ")");
            });
        }
    }
    void watchStage() {
        static const std::pair<EventType, const char*> kinds[] = {
            {EventType::StagePress, "stage-press"}, {EventType::StageRelease, "stage-release"},
            {EventType::StageMove, "stage-move"},   {EventType::StageLeave, "stage-leave"},
            {EventType::KeyDown, "key"}};
        for (auto& [type, tag] : kinds) {
            std::string t = tag;
            st.on(type, "watch", [this, t](const Event& e) {
                log(t + (e.type == EventType::KeyDown ? (e.key == Key::Back ? "(back)" : "(other)") : ""));
            }, 0);
        }
    }
};

TEST_F(Input, APressGoesToTheTopmostClipThenEachAncestor) {
    Clip& outer = addBox(st, st.root(), big, "outer", 0, 0);
    Clip& a = addBox(st, outer, box, "a", 10, 10);
    Clip& b = addBox(st, outer, box, "b", 30, 30);  // over a where they meet
    watch(outer);
    watch(a);
    watch(b);
    // The boxes meet in 30..60, so (40, 40) is in both and b, added last, takes it. a is a sibling
    // rather than an ancestor and hears nothing.
    st.pointerDown(40, 40);
    st.tick();
    std::vector<std::string> presses;
    // The log can hold other kinds too, so only lines that start with press: are kept; rfind from
    // position 0 can match nowhere else.
    for (auto& l : log.lines)
        if (l.rfind("press:", 0) == 0) presses.push_back(l);
    EXPECT_EQ(presses, (std::vector<std::string>{"press:b(b)", "press:outer(b)"}));
}

TEST_F(Input, ClickNeedsPressAndReleaseOnTheSameClip) {
    Clip& a = addBox(st, st.root(), box, "a", 0, 0);
    Clip& b = addBox(st, st.root(), box, "b", 100, 0);
    int clicksA = 0, clicksB = 0, releasesB = 0;
    a.on(EventType::Click, "k", [&](const Event&) { ++clicksA; });
    b.on(EventType::Click, "k", [&](const Event&) { ++clicksB; });
    b.on(EventType::Release, "k", [&](const Event&) { ++releasesB; });
    tapAt(10, 10);
    EXPECT_EQ(clicksA, 1);
    st.pointerDown(10, 10);
    st.pointerMove(110, 10);
    st.pointerUp(110, 10);
    st.tick();
    EXPECT_EQ(clicksA, 1);
    EXPECT_EQ(clicksB, 0);
    EXPECT_EQ(releasesB, 1) << "the release goes to the clip under the pointer";
}

TEST_F(Input, RollOverAndOutFollowThePointer) {
    Clip& outer = addBox(st, st.root(), big, "outer", 0, 0);
    Clip& a = addBox(st, outer, box, "a", 0, 0);
    watch(outer);
    watch(a);
    st.pointerMove(10, 10);
    st.tick();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"over:outer(outer)", "over:a(a)"}));
    log.clear();
    st.pointerMove(150, 150);  // still on outer, off a
    st.tick();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"out:a(a)"}));
    log.clear();
    st.pointerLeave();
    st.tick();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"out:outer(outer)"}));
}

TEST_F(Input, StageEventsFireAnywhereInOrder) {
    // There are no clips here, which shows that stage handlers need nothing under the pointer.
    // What was queued comes out in the order it was fed.
    watchStage();
    st.pointerMove(5, 5);
    st.pointerDown(5, 5);
    st.pointerUp(6, 6);
    st.keyDown(Key::Back);
    st.keyDown(Key::Other);
    st.pointerLeave();
    EXPECT_TRUE(log.lines.empty()) << "input waits for the tick";
    st.tick();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"stage-move", "stage-press", "stage-release", "key(back)",
                                                   "key(other)", "stage-leave"}));
    // Leaving keeps the last known position, that of the release.
    EXPECT_DOUBLE_EQ(st.pointer().x, 6);
}

TEST_F(Input, AddedToStageFiresWhenAClipJoinsTheStageTree) {
    auto parent = st.create(box, "parent", 0);
    auto kid = st.create(box, "kid", 0);
    parent->addChild(kid);
    watch(*parent);
    watch(*kid);
    EXPECT_TRUE(log.lines.empty()) << "not on the stage yet";
    // The events come from addChild itself, before any tick, and the parent hears before its kid.
    st.root().addChild(parent);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"added:parent(parent)", "added:kid(kid)"}));
    log.clear();
    Clip& other = addBox(st, st.root(), box, "other", 0, 0);
    other.addChild(kid);  // on the stage already
    EXPECT_TRUE(log.lines.empty());
    // Only a clip that has left the tree joins it anew, so it has to be taken off before the event
    // fires again.
    kid->removeFromParent();
    other.addChild(kid);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"added:kid(kid)"}));
}

TEST_F(Input, OneBindingPerKeyAndUnbindingByKey) {
    Clip& a = addBox(st, st.root(), box, "a", 0, 0);
    int runs = 0, stageRuns = 0;
    a.on(EventType::Press, "k", [&](const Event&) { ++runs; });
    // The same type and key again replaces the binding, so a press counts 1, not 2.
    a.on(EventType::Press, "k", [&](const Event&) { ++runs; });
    st.on(EventType::StagePress, "k", [&](const Event&) { ++stageRuns; }, 0);
    st.on(EventType::StagePress, "k", [&](const Event&) { ++stageRuns; }, 0);
    tapAt(10, 10);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(stageRuns, 1);
    EXPECT_TRUE(a.hasHandler(EventType::Press, "k"));
    EXPECT_FALSE(a.hasHandler(EventType::Click, "k"));
    a.off(EventType::Press, "k");
    st.off(EventType::StagePress, "k");
    EXPECT_FALSE(a.hasHandler(EventType::Press, "k"));
    EXPECT_FALSE(st.hasHandler(EventType::StagePress, "k"));
    tapAt(10, 10);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(stageRuns, 1);
}

// Handlers change the bindings, the frames and the tree while they are dispatched.
TEST_F(Input, DispatchRunsOnASnapshot) {
    Clip& outer = addBox(st, st.root(), big, "outer", 0, 0);
    Clip& a = addBox(st, outer, box, "a", 0, 0);
    a.on(EventType::Press, "1", [&](const Event&) {
        log("1");
        // Binding 3 is removed before its turn and must not run, although it was there when the
        // dispatch began.
        a.off(EventType::Press, "3");
        // A binding added during a dispatch waits for the next one. On the second press this line
        // binds the same key again, and new still runs once.
        a.on(EventType::Press, "new", [&](const Event&) { log("new"); });
    });
    a.on(EventType::Press, "2", [&](const Event&) { log("2"); });
    a.on(EventType::Press, "3", [&](const Event&) { log("3"); });
    st.on(EventType::StagePress, "s1", [&](const Event&) {
        log("s1");
        st.off(EventType::StagePress, "s2");
    }, 0);
    st.on(EventType::StagePress, "s2", [&](const Event&) { log("s2"); }, 0);
    st.pointerDown(10, 10);
    st.tick();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"1", "2", "s1"}));
    log.clear();
    st.pointerUp(10, 10);
    st.pointerDown(10, 10);
    st.tick();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"1", "2", "new", "s1"}));
}

TEST_F(Input, AHandlerMayDestroyItsOwnClip) {
    Clip& outer = addBox(st, st.root(), big, "outer", 0, 0);
    Clip& a = addBox(st, outer, box, "a", 0, 0);
    ClipRef ra = a.ref();
    a.on(EventType::Press, "1", [&](const Event& e) {
        log("a1");
        // a is gone while the event is still on its way: binding 2 is skipped, the release in the
        // same tap makes no click, and outer still hears the press, with a target that tests
        // false.
        e.currentTarget->destroy();
    });
    a.on(EventType::Press, "2", [&](const Event&) { log("a2"); });
    a.on(EventType::Click, "c", [&](const Event&) { log("click"); });
    outer.on(EventType::Press, "o", [&](const Event& e) { log(e.target ? "outer(live)" : "outer(gone)"); });
    tapAt(10, 10);
    EXPECT_FALSE(ra);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"a1", "outer(gone)"}));
}

TEST_F(Input, AHandlerMayChangeFrames) {
    ClipDef kid = boxDef(50, 50);
    ClipDef d = boxDef(200, 200);
    d.frames = 2;
    // The kid is placed in frame 1 only, so going to frame 2 removes the very clip whose handler
    // is running.
    d.place({"kid", &kid, 1, 1, {}});
    d.script(2, [&](Clip&) { log("two"); });
    Clip& c = addBox(st, st.root(), d, "c", 0, 0);
    c.child("kid")->on(EventType::Press, "go", [&](const Event&) {
        // The frame script runs inside gotoAndStop, so "two" is logged before the handler's own
        // line. The handler goes on through c, as the kid is no longer there.
        c.gotoAndStop(2);
        log(c.child("kid") ? "kid still there" : "kid gone");
    });
    st.pointerDown(10, 10);
    st.tick();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"two", "kid gone"}));
}

// What each switch does to a clip on top of another one, at the point where they overlap.
TEST_F(Input, PointerSwitchesMakeClipsTransparent) {
    struct Case {
        const char* name;
        void (*set)(Clip& topParent, Clip& top);
        const char* hit;
        bool topTakesPointer;  // the switches alone, whatever the shape
    } cases[] = {
        {"all on", [](Clip&, Clip&) {}, "top", true},
        {"top off", [](Clip&, Clip& t) { t.setMouseEnabled(false); }, "below", false},
        {"parent's children off", [](Clip& p, Clip&) { p.setMouseChildren(false); }, "below", false},
        {"parent off, children on", [](Clip& p, Clip&) { p.setMouseEnabled(false); }, "top", true},
        {"top hidden", [](Clip&, Clip& t) { t.setVisible(false); }, "below", false},
        {"parent hidden", [](Clip& p, Clip&) { p.setVisible(false); }, "below", false},
        {"top has no shape",
         [](Clip&, Clip& t) {
             Look l = t.look();
             l.shape = Shape::None;
             t.setLook(l);
         },
         "below", true},
        {"the stage's children off", [](Clip& p, Clip&) { p.parent()->setMouseChildren(false); }, "", false},
    };
    // The holder has no shape, so it is never hit itself. When top lets the pointer through, the
    // hit goes on to below and not to the holder.
    ClipDef holder = boxDef(200, 200, Shape::None);
    for (auto& c : cases) {
        Trace tr;
        Stage s(tr);
        Clip& below = addBox(s, s.root(), box, "below", 0, 0);
        Clip& parent = addBox(s, s.root(), holder, "parent", 0, 0);
        Clip& top = addBox(s, parent, box, "top", 0, 0);
        c.set(parent, top);
        std::string hit, stagePress;
        for (Clip* k : {&below, &parent, &top})
            k->on(EventType::Press, "k", [&](const Event& e) {
                // The parent hears a press on top as well, with the same target, so the first name
                // heard is enough.
                if (hit.empty()) hit = e.target->name();
            });
        s.on(EventType::StagePress, "k", [&](const Event&) { stagePress = "yes"; }, 0);
        s.pointerDown(10, 10);
        s.tick();
        EXPECT_EQ(hit, c.hit) << c.name;
        EXPECT_EQ(stagePress, "yes") << c.name << ": stage handlers still fire";
        // hitTest has to agree with the dispatch, with null read as the empty name of the row
        // where nothing is hit.
        Clip* t = s.hitTest({10, 10});
        EXPECT_EQ(t ? t->name() : "", c.hit) << c.name;
        EXPECT_EQ(top.takesPointer(), c.topTakesPointer) << c.name;
    }
}

TEST_F(Input, ADragLocksTheCentreToThePointer) {
    ClipDef scaledDef = boxDef(100, 100);
    Clip& holder = addBox(st, st.root(), scaledDef, "holder", 100, 50);
    holder.setWidth(200);  // the dragged clip lives in a scaled space
    Clip& a = addBox(st, holder, box, "a", 0, 0);
    Clip& b = addBox(st, st.root(), box, "b", 600, 300);
    a.on(EventType::Press, "drag", [&](const Event&) { st.startDrag(a); });
    st.on(EventType::StageRelease, "drop", [&](const Event&) { st.stopDrag(); }, 0);
    st.pointerDown(110, 60);
    st.tick();
    ASSERT_EQ(st.dragged(), &a);
    for (Point p : {Point{300, 200}, Point{420, 333}}) {
        st.pointerMove(p.x, p.y);
        st.tick();
        // At (300, 200) the drag has to put a at x (300 - 100) / 2 - 25 = 75 and y (200 - 50) - 25
        // = 125 in the holder, since the holder starts at (100, 50), is scaled by 2 across, and a
        // is 50 by 50. The press at (110, 60) was off a's centre, and that distance is not kept.
        Point ctr = a.stageBounds().centre();
        EXPECT_NEAR(ctr.x, p.x, 1e-9);
        EXPECT_NEAR(ctr.y, p.y, 1e-9);
    }
    st.startDrag(b);  // one drag at a time: b replaces a
    Point aAt = a.stageBounds().centre();
    st.pointerMove(500, 400);
    st.tick();
    EXPECT_EQ(st.dragged(), &b);
    EXPECT_DOUBLE_EQ(a.stageBounds().centre().x, aAt.x);
    EXPECT_NEAR(b.stageBounds().centre().x, 500, 1e-9);
    st.pointerUp(500, 400);
    st.tick();
    EXPECT_EQ(st.dragged(), nullptr);
    st.pointerMove(10, 10);
    st.tick();
    EXPECT_NEAR(b.stageBounds().centre().x, 500, 1e-9);
}

TEST_F(Input, OnlyTheFirstFingerCounts) {
    Clip& a = addBox(st, st.root(), box, "a", 0, 0);
    Clip& b = addBox(st, st.root(), box, "b", 100, 0);
    watch(a);
    watch(b);
    a.on(EventType::Press, "drag", [&](const Event&) { st.startDrag(a); });
    // This press is at a's centre, so the drag leaves it where it is, at 25. Had the second
    // finger's move counted, it would be at 300.
    st.pointerDown(25, 25, 0);
    st.pointerDown(125, 25, 1);  // a second finger: ignored
    st.pointerMove(300, 300, 1);
    st.pointerUp(125, 25, 1);
    st.tick();
    EXPECT_EQ(st.dragged(), &a);
    EXPECT_NEAR(a.stageBounds().centre().x, 25, 1e-9);
    EXPECT_TRUE(st.pointerIsDown());
    for (auto& l : log.lines) EXPECT_EQ(l.find(":b("), std::string::npos) << l;
    st.pointerMove(60, 70, 0);
    st.tick();
    EXPECT_NEAR(a.stageBounds().centre().x, 60, 1e-9);
    st.pointerUp(60, 70, 0);
    st.tick();
    EXPECT_FALSE(st.pointerIsDown());
}

TEST_F(Input, HitTestObjectComparesStageBoundsWhateverTheVisibility) {
    Clip& holder = addBox(st, st.root(), big, "holder", 300, 0);
    Clip& a = addBox(st, holder, box, "a", 0, 0);       // stage 300..350
    Clip& b = addBox(st, st.root(), box, "b", 320, 40);  // overlaps a
    Clip& c = addBox(st, st.root(), box, "c", 0, 0);     // would overlap a in a's own space
    a.setVisible(false);
    holder.setVisible(false);
    // On the stage a covers 300..350 by 0..50 and b 320..370 by 40..90, so they share 320..350 by
    // 40..50.
    EXPECT_TRUE(Stage::hitTestObject(a, b));
    EXPECT_TRUE(Stage::hitTestObject(b, a));
    EXPECT_FALSE(Stage::hitTestObject(a, c));
    Clip& touching = addBox(st, st.root(), box, "t", 350, 0);
    EXPECT_FALSE(Stage::hitTestObject(a, touching)) << "edges that only touch do not overlap";
}

// ---- hover and pressed feedback ----

struct Feedback : Input {
    Clip* button = nullptr;  // a control with a face inside it
    Clip* face = nullptr;
    Clip* plain = nullptr;  // takes the pointer, bound to nothing
    ClipDef faceDef = boxDef(20, 20);
    // The button is a control by button mode alone, with no handler. The face covers 10..30 of it
    // and plain starts at 100, so the tests can aim at each of them by position.
    void SetUp() override {
        Clip& outer = addBox(st, st.root(), big, "outer", 0, 0);
        button = &addBox(st, outer, box, "button", 0, 0);
        button->setButtonMode(true);
        face = &addBox(st, *button, faceDef, "face", 10, 10);
        plain = &addBox(st, outer, box, "plain", 100, 0);
    }
    // One input, then one tick, so the hovered and pressed state is up to date when this returns.
    // Finger 0 plays the mouse and finger 1 a touch; leave ignores the position and the finger.
    void at(double x, double y, const char* what, int finger = 0) {
        std::string w = what;
        if (w == "move") st.pointerMove(x, y, finger);
        if (w == "down") st.pointerDown(x, y, finger);
        if (w == "up") st.pointerUp(x, y, finger);
        if (w == "leave") st.pointerLeave();
        st.tick();
    }
};

TEST_F(Feedback, HoverAndPressFollowTheMouse) {
    struct Case {
        const char* what;
        double x, y;
        const char* hovered;  // the clip shown hovered, the one shown pressed ("": none)
        const char* pressed;
    } cases[] = {
        {"move", 15, 15, "button", ""},   // over the face: its control shows
        {"move", 110, 10, "", ""},        // a clip bound to nothing is no control
        {"move", 5, 5, "button", ""},
        {"down", 5, 5, "", "button"},     // pressed, not hovered
        {"move", 110, 10, "", ""},        // off it while down: neither
        {"move", 40, 40, "", "button"},   // back on it: pressed again
        {"up", 40, 40, "button", ""},     // released over it: hovered
        {"down", 110, 10, "", ""},        // a press on no control shows nothing,
        {"move", 20, 20, "", ""},         // nor on a control it was not begun on
        {"up", 20, 20, "button", ""},
        {"leave", 0, 0, "", ""},
    };
    auto name = [](Clip* c) { return c ? c->name() : std::string(); };
    int k = 0;
    // The rows are one continuous run, not separate cases: the press in step 3 is what makes step
    // 5 show pressed, and it lasts until step 6. A row put in between changes what the later ones
    // see.
    for (auto& c : cases) {
        at(c.x, c.y, c.what);
        EXPECT_EQ(name(st.hovered()), c.hovered) << "step " << k << ": " << c.what;
        EXPECT_EQ(name(st.pressed()), c.pressed) << "step " << k << ": " << c.what;
        ++k;
    }
}

TEST_F(Feedback, ATouchIsPressedButNeverHovers) {
    // Finger 1 counts here because no other finger is down; it is the order that makes a finger
    // the first, not its number.
    at(5, 5, "down", 1);
    EXPECT_EQ(st.pressed(), button);
    EXPECT_EQ(st.hovered(), nullptr);
    at(5, 5, "up", 1);
    EXPECT_EQ(st.pressed(), nullptr);
    EXPECT_EQ(st.hovered(), nullptr) << "a lifted finger leaves no hover behind";
    at(6, 6, "move");  // a mouse again
    EXPECT_EQ(st.hovered(), button);
}

TEST_F(Feedback, ControlsAreBoundOrButtonsNarrowerThanTheScreen) {
    plain->on(EventType::Click, "k", [](const Event&) {});
    at(110, 10, "move");
    EXPECT_EQ(st.hovered(), plain) << "a click binding makes a control";
    // a surface as wide as the screen that takes presses (a strip that flings) is no control,
    // but a control on it is
    ClipDef wide = boxDef(Stage::kWidth, 100);
    Clip& strip = addBox(st, st.root(), wide, "strip", 0, 300);
    strip.on(EventType::Press, "fling", [](const Event&) {});
    Clip& tile = addBox(st, strip, box, "tile", 10, 10);
    tile.on(EventType::Click, "open", [](const Event&) {});
    at(400, 350, "move");
    EXPECT_EQ(st.hovered(), nullptr);
    at(30, 330, "move");
    EXPECT_EQ(st.hovered(), &tile);
    at(30, 330, "down");
    EXPECT_EQ(st.pressed(), &tile);
}

TEST_F(Feedback, TheDraggedClipShowsNeither) {
    button->on(EventType::Press, "drag", [&](const Event&) { st.startDrag(*button); });
    st.on(EventType::StageRelease, "drop", [&](const Event&) { st.stopDrag(); }, 0);
    at(25, 25, "down");
    ASSERT_EQ(st.dragged(), button);
    // The press handler starts the drag within the same tick, so pressed is already empty when the
    // tick ends.
    EXPECT_EQ(st.pressed(), nullptr);
    at(300, 300, "move");
    EXPECT_EQ(st.hovered(), nullptr);
    EXPECT_EQ(st.pressed(), nullptr);
    // The release ends the drag before the hover is worked out. The button now lies at 275..325
    // both ways, outside the 200 by 200 outer, and is found all the same.
    at(300, 300, "up");
    EXPECT_EQ(st.hovered(), button) << "dropped under the pointer, it is hovered again";
}

// The state follows what moves under a resting pointer, and costs a redraw only when it changes.
TEST_F(Feedback, FollowsWhatMovesUnderARestingPointer) {
    struct Counting : Renderer {
        int draws = 0;
        void draw(Stage&) override { ++draws; }
        bool shot(Stage&, const std::string&) override { return false; }
    } r;
    st.setRenderer(&r);
    at(25, 25, "move");
    EXPECT_EQ(st.hovered(), button);
    // Taken once the hover is drawn, so the ticks after it must add nothing.
    int drawn = r.draws;
    ticks(st, 5);
    EXPECT_EQ(r.draws, drawn) << "a hover that stays draws nothing more";
    button->setX(300);  // moved away by code, not by the pointer
    st.tick();
    EXPECT_EQ(st.hovered(), nullptr);
    button->setX(0);
    st.tick();
    EXPECT_EQ(st.hovered(), button);
    button->destroy();
    st.tick();
    EXPECT_EQ(st.hovered(), nullptr);
    drawn = r.draws;
    ticks(st, 3);
    EXPECT_EQ(r.draws, drawn);
    // The renderer is a local of this test and the stage outlives it, so the stage lets go of it
    // first.
    st.setRenderer(nullptr);
}

}  // namespace

/*
 * Checks how clips move along their frames: finding labels, making and destroying the children
 * placed on spans of frames, and running frame scripts in a fixed order. Definitions describe the
 * frames, labels, placements and scripts; the stage makes clips from them, and scripts write to a
 * shared log whose order is compared. An arrival at a frame first settles which children exist,
 * then runs the new children's scripts, then the frame's own. Frames count from 1, and a span
 * includes both its first and its last frame.
 */
#include <gtest/gtest.h>

#include "tests/platform/helpers.h"

using namespace esc;
using namespace esc::test;

namespace {

TEST(Timeline, LabelIsLastAtOrBefore) {
    ClipDef d;
    d.frames = 10;
    d.label("a", 1).label("b", 5);
    EXPECT_EQ(d.labelAt(4), "a");
    EXPECT_EQ(d.labelAt(5), "b");
    EXPECT_EQ(d.labelAt(10), "b");
}

TEST(Timeline, LabelsAddedOutOfOrderStillGiveTheLastAtOrBefore) {
    ClipDef d;
    d.frames = 10;
    d.label("late", 7).label("early", 2);
    // No label at or before frame 1, so the answer is empty, even though "late" was added first.
    EXPECT_EQ(d.labelAt(1), "");
    EXPECT_EQ(d.labelAt(6), "early");
    EXPECT_EQ(d.labelAt(9), "late");
    EXPECT_EQ(d.frameOf("late"), 7);
    // Frames start at 1, so 0 can stand for a label that does not exist.
    EXPECT_EQ(d.frameOf("none"), 0);
}

struct TimelineF : ::testing::Test {
    Trace trace;
    Stage st{trace};
    Log log;
    // The script has its own copy of the tag and writes to the fixture's log.
    FrameScript say(const std::string& tag) {
        return [this, tag](Clip&) { log(tag); };
    }
    // A definition whose frame 1 script logs its tag, so each line in the log stands for one clip
    // made from it. Placements take the address of such a definition, so tests keep it in a named
    // local for as long as a clip may enter its span.
    ClipDef leaf(const std::string& tag) {
        ClipDef d = boxDef(10, 10);
        d.kind = tag;
        d.script(1, say(tag));
        return d;
    }
};

TEST_F(TimelineF, AChildLivesForItsSpanAndIsMadeFreshOnEachEntry) {
    ClipDef kid = leaf("kid");
    kid.frames = 3;
    kid.autoPlay = true;
    ClipDef d = boxDef(100, 100);
    d.frames = 5;
    Props pr = at(7, 8);
    d.place({"kid", &kid, 2, 3, pr});
    Clip& c = addBox(st, st.root(), d, "c", 0, 0);
    EXPECT_EQ(c.child("kid"), nullptr);

    c.gotoAndStop(2);
    // The reference turns false when its clip is destroyed, where a plain pointer would dangle.
    ClipRef first = c.child("kid")->ref();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->currentFrame(), 1);
    // Marks this clip: 50 at frame 3 shows that it was kept, and the placement's 7 after the
    // return to frame 2 shows that a new one was made.
    first->setX(50);
    st.tick();  // the kid shows its first frame
    EXPECT_EQ(first->currentFrame(), 1);
    st.tick();  // then plays on
    EXPECT_EQ(first->currentFrame(), 2);

    c.gotoAndStop(3);
    EXPECT_TRUE(first) << "inside its span the child persists";
    EXPECT_EQ(c.child("kid"), first.get());
    EXPECT_DOUBLE_EQ(first->x(), 50);

    c.gotoAndStop(5);
    EXPECT_FALSE(first) << "leaving its span destroys it";
    EXPECT_EQ(c.child("kid"), nullptr);

    c.gotoAndStop(2);
    Clip* second = c.child("kid");
    ASSERT_NE(second, nullptr);
    // The new child has the same name and definition, yet the old reference must not count it as
    // its own clip.
    EXPECT_FALSE(first.is(second));
    EXPECT_EQ(second->currentFrame(), 1);
    EXPECT_DOUBLE_EQ(second->x(), 7) << "made fresh with its placement's properties";
    // Two entries into the span, two runs: moving from frame 2 to 3 did not run the child's script
    // again.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"kid", "kid"}));
}

TEST_F(TimelineF, ArrivalReconcilesThenRunsNewChildrenDepthFirstThenItsOwnScript) {
    ClipDef a1 = leaf("a1"), a2 = leaf("a2"), b1 = leaf("b1");
    ClipDef a = leaf("a"), b = leaf("b");
    a.place({"a1", &a1, 1, 1, {}}).place({"a2", &a2, 1, 1, {}});
    b.place({"b1", &b1, 1, 1, {}});
    // On frame 1 alone, so going to frame 2 has to remove it. The scripts check that it is gone
    // before the first of them runs.
    ClipDef old = leaf("old");
    ClipDef p = boxDef(100, 100);
    p.place({"old", &old, 1, 1, {}}).place({"a", &a, 2, 2, {}}).place({"b", &b, 2, 2, {}});
    p.script(2, [&](Clip& c) {
        log("p2");
        EXPECT_EQ(c.child("old"), nullptr);
    });
    // every new clip exists, with its own frame-1 children, before any script runs
    a.scripts[0] = [&](Clip& c) {
        log("a");
        EXPECT_EQ(c.parent()->child("old"), nullptr);
        EXPECT_NE(c.parent()->child("b"), nullptr);
        EXPECT_NE(c.child("a2"), nullptr);
        EXPECT_NE(c.parent()->child("b")->child("b1"), nullptr);
    };
    Clip& c = addBox(st, st.root(), p, "p", 0, 0);
    // Making p already logged "old" from its first frame.
    log.clear();
    c.gotoAndStop(2);
    // Each new child's script comes before those of its own children, and a's whole branch comes
    // before b's. The frame's own script is last, so it can rely on children that have already set
    // themselves up.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"a", "a1", "a2", "b", "b1", "p2"}));
}

TEST_F(TimelineF, ACreatedClipRunsItsScriptBeforeItsChildren) {
    ClipDef k = leaf("kid");
    ClipDef p = leaf("parent");
    p.place({"kid", &k, 1, 1, {}});
    st.create(p, "p", 0);
    // The reverse of an arrival by goto: a newly made clip runs its own first script before its
    // children's. The same holds for the new children of an arrival, which are newly made as well.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"parent", "kid"}));
}

TEST_F(TimelineF, AGotoArrivesInsideTheCallEvenFromAScriptOrAHandler) {
    ClipDef k = leaf("kid3");
    ClipDef d = boxDef(10, 10);
    d.frames = 4;
    d.place({"kid3", &k, 3, 3, {}});
    d.script(1, [&](Clip& c) {
        log("one:before");
        c.gotoAndStop(3);
        log("one:after");
        EXPECT_NE(c.child("kid3"), nullptr);
    });
    d.script(3, say("three"));
    d.script(4, say("four"));
    Clip& c = addBox(st, st.root(), d, "c", 0, 0);
    // The goto inside frame 1's script does all its work before it returns: the child's script,
    // then frame 3's, then the rest of the script that called it.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"one:before", "kid3", "three", "one:after"}));
    EXPECT_EQ(c.currentFrame(), 3);

    log.clear();
    c.on(EventType::Press, "go", [&](const Event&) {
        c.gotoAndPlay(4);
        log("handler:after");
    });
    Event e;
    e.type = EventType::Press;
    // Dispatched directly with no tick, so the log can only come from work done inside the call.
    c.dispatch(e);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"four", "handler:after"}));
    EXPECT_TRUE(c.isPlaying());
    // Its span is frame 3 alone, so the move to frame 4 has removed it.
    EXPECT_EQ(c.child("kid3"), nullptr);
}

TEST_F(TimelineF, AGotoToTheShownFrameOnlySetsStopOrPlay) {
    ClipDef k = leaf("kid");
    ClipDef d = boxDef(10, 10);
    d.frames = 3;
    d.place({"kid", &k, 1, 3, {}});
    // Would log again if going to the shown frame counted as an arrival.
    d.script(2, say("two"));
    Clip& c = addBox(st, st.root(), d, "c", 0, 0);
    c.gotoAndStop(2);
    ClipRef kid = c.child("kid")->ref();
    log.clear();
    c.gotoAndPlay(2);
    EXPECT_TRUE(c.isPlaying());
    c.gotoAndStop(2);
    EXPECT_FALSE(c.isPlaying());
    // Added after the clip was made and still found, so the clip looks labels up in the definition
    // itself and not in a copy taken at the start.
    d.label("two", 2);
    c.gotoAndPlay("two");
    EXPECT_TRUE(c.isPlaying());
    EXPECT_TRUE(log.lines.empty()) << "no script ran again";
    EXPECT_TRUE(kid);
    EXPECT_EQ(c.currentFrame(), 2);
}

TEST_F(TimelineF, GotoByLabelAndAMissingLabelLeavesATraceLine) {
    ClipDef d = boxDef(10, 10);
    d.frames = 6;
    d.label("intro", 1).label("door", 4);
    Clip& c = addBox(st, st.root(), d, "c", 0, 0);
    c.gotoAndStop("door");
    EXPECT_EQ(c.currentFrame(), 4);
    EXPECT_EQ(c.currentLabel(), "door");
    // Frame 3 has no label of its own and takes the last one before it, from frame 1.
    c.gotoAndStop(3);
    EXPECT_EQ(c.currentLabel(), "intro");
    c.gotoAndPlay("nowhere");
    // A missing label changes nothing: the clip stays on its frame and does not start to play,
    // even though the call asked for play.
    EXPECT_EQ(c.currentFrame(), 3);
    EXPECT_FALSE(c.isPlaying());
    EXPECT_TRUE(trace.contains("nowhere"));
}

TEST_F(TimelineF, APlayingClipAdvancesOneFrameATickAndLoops) {
    ClipDef whole = leaf("whole"), late = leaf("late");
    ClipDef d = boxDef(10, 10);
    d.frames = 3;
    d.autoPlay = true;
    // One child spans the whole timeline, the other leaves when the clip loops back to frame 1.
    d.place({"whole", &whole, 1, 3, {}}).place({"late", &late, 2, 3, {}});
    d.script(1, say("f1"));
    d.script(3, say("f3"));
    Clip& c = addBox(st, st.root(), d, "c", 0, 0);
    ClipRef w = c.child("whole")->ref();
    log.clear();
    std::vector<int> frames;
    for (int i = 0; i < 5; ++i) {
        st.tick();
        frames.push_back(c.currentFrame());
    }
    // frame 1 is shown once, then one frame a tick, looping
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 1, 2}));
    // "late" appears twice because the loop destroyed it and the second visit to frame 2 made a
    // new one. "whole" is missing because it was kept, so its script did not run again.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"late", "f3", "f1", "late"}));
    EXPECT_TRUE(w) << "a span over the whole timeline survives the loop";
}

TEST_F(TimelineF, ADestroyedClipNeverRunsAScriptAgain) {
    ClipDef d = boxDef(10, 10);
    d.frames = 2;
    d.autoPlay = true;
    d.script(1, say("s1"));
    d.script(2, say("s2"));
    // The handle is kept so that methods can still be called on the clip after it is destroyed.
    auto c = st.create(d, "c", 0);
    st.root().addChild(c);
    log.clear();
    c->destroy();
    ticks(st, 3);
    // Calls on a destroyed clip must do nothing, and not just go unseen because the clip has left
    // the stage.
    c->gotoAndStop(2);
    c->nextFrame();
    EXPECT_TRUE(log.lines.empty());
    EXPECT_FALSE(c->isPlaying());
}

TEST_F(TimelineF, AChildDestroyedByAnEarlierSiblingNeverRunsItsFirstScript) {
    ClipDef first = leaf("first"), second = leaf("second");
    // Both siblings exist before either script runs, so first can find second and destroy it while
    // its script is still waiting. The pending script has to be dropped, and frame 2's own must
    // still run.
    first.scripts[0] = [&](Clip& c) {
        log("first");
        if (Clip* s = c.parent()->child("second")) s->destroy();
    };
    ClipDef d = boxDef(10, 10);
    d.frames = 2;
    d.place({"first", &first, 2, 2, {}}).place({"second", &second, 2, 2, {}});
    d.script(2, say("own"));
    Clip& c = addBox(st, st.root(), d, "c", 0, 0);
    c.gotoAndStop(2);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"first", "own"}));
}

TEST_F(TimelineF, PlayingClipsAdvanceParentsFirstInDrawingOrder) {
    auto playing = [&](const std::string& tag) {
        ClipDef d = boxDef(10, 10);
        d.kind = tag;
        d.frames = 2;
        d.autoPlay = true;
        d.script(2, say(tag));
        return d;
    };
    ClipDef inner = playing("inner"), second = playing("second");
    ClipDef outer = playing("outer");
    // The span covers both frames, so inner is kept when outer moves on and can advance in the
    // same tick.
    outer.place({"inner", &inner, 1, 2, {}});
    Clip& o = addBox(st, st.root(), outer, "outer", 0, 0);
    addBox(st, st.root(), second, "second", 0, 0);
    o.play();
    st.tick();  // each shows its first frame
    log.clear();
    st.tick();
    // A clip comes before its children, and its whole branch before the next sibling.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"outer", "inner", "second"}));
}

TEST_F(TimelineF, ChildrenMadeByAnAdvanceWaitAFrame) {
    ClipDef kid = boxDef(10, 10);
    kid.frames = 3;
    kid.autoPlay = true;
    ClipDef d = boxDef(10, 10);
    d.frames = 2;
    d.autoPlay = true;
    d.place({"kid", &kid, 2, 2, {}});
    Clip& c = addBox(st, st.root(), d, "c", 0, 0);
    c.play();
    st.tick();  // c shows its first frame
    st.tick();  // c reaches frame 2 and makes the kid
    ASSERT_NE(c.child("kid"), nullptr);
    // The kid plays by itself and was made while clips were advancing. If that same pass went on
    // to include it, it would already be at frame 2 and its first frame would never be seen.
    EXPECT_EQ(c.child("kid")->currentFrame(), 1);
}

TEST_F(TimelineF, AFrameReachedByInputIsShownBeforeTheClipMovesOn) {
    // A door played from its frame 2 by a press shows frame 2 on that tick's drawing,
    // so whatever frame 2 shows (a button still there) can be seen and tapped once.
    ClipDef d = boxDef(100, 100);
    d.frames = 4;
    d.autoPlay = false;
    Clip& c = addBox(st, st.root(), d, "c", 0, 0);
    // The press is handled before clips advance in the same tick, so without a rule to wait the
    // clip would go to 2 and on to 3 before anything was drawn.
    c.on(EventType::Press, "open", [&](const Event&) { c.gotoAndPlay(2); });
    st.tick();
    st.pointerDown(50, 50);
    st.tick();
    EXPECT_EQ(c.currentFrame(), 2);
    st.tick();
    EXPECT_EQ(c.currentFrame(), 3);
    // the same from a timer
    c.gotoAndStop(1);
    // Due within the next tick, and timers too fire before clips advance.
    st.setTimeout(1, [&] { c.gotoAndPlay(2); }, 0);
    st.tick();
    EXPECT_EQ(c.currentFrame(), 2);
    st.tick();
    EXPECT_EQ(c.currentFrame(), 3);
}

TEST_F(TimelineF, PlacementsKeepDrawingOrderAndCodeMadeChildrenStayAbove) {
    ClipDef a = boxDef(1, 1), b = boxDef(1, 1), c = boxDef(1, 1);
    ClipDef d = boxDef(10, 10);
    d.frames = 2;
    // b enters last, at frame 2, but is listed between a and c and must be drawn between them.
    // Children are therefore put in by the order of the placements and not by the time they were
    // made.
    d.place({"a", &a, 1, 2, {}}).place({"b", &b, 2, 2, {}}).place({"c", &c, 1, 2, {}});
    Clip& p = addBox(st, st.root(), d, "p", 0, 0);
    // Added by code while a and c are the placed children. When b comes in later it must go below
    // this one too.
    addBox(st, p, a, "code", 0, 0);
    p.gotoAndStop(2);
    std::vector<std::string> names;
    for (size_t i = 0; i < p.numChildren(); ++i) names.push_back(p.childAt(i)->name());
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c", "code"}));
}

}  // namespace

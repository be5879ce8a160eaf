/*
 * Checks the display tree by itself: where clips land on the stage, who owns them, what a dead
 * handle does, and how a definition turns into a clip. The fixture gives each of its tests a fresh
 * stage; clips are built on it and their state is read straight back. No test here calls tick, so
 * what is checked has to hold as soon as the call before it returns.
 */
#include <gtest/gtest.h>

#include "tests/platform/helpers.h"

using namespace esc;
using namespace esc::test;

namespace {

struct ClipTree : ::testing::Test {
    Trace trace;
    Stage st{trace};
    ClipDef box = boxDef(100, 50);
    ClipDef small = boxDef(10, 10);
};

TEST_F(ClipTree, ChildrenScaleWithTheParentsBoundsOverItsNaturalSize) {
    Clip& parent = addBox(st, st.root(), box, "parent", 10, 20);
    Clip& kid = addBox(st, parent, small, "kid", 10, 10);
    parent.setWidth(200);  // twice its natural width, natural height
    EXPECT_DOUBLE_EQ(parent.scaleX(), 2);
    EXPECT_DOUBLE_EQ(parent.scaleY(), 1);
    Rect b = kid.stageBounds();
    EXPECT_DOUBLE_EQ(b.x, 10 + 10 * 2);
    EXPECT_DOUBLE_EQ(b.y, 20 + 10);
    EXPECT_DOUBLE_EQ(b.w, 20);
    EXPECT_DOUBLE_EQ(b.h, 10);
    // The inverse undoes the parent first, then the kid's own offset: x is (35 - 10) / 2 - 10 =
    // 2.5 and y is (35 - 20) - 10 = 5.
    Point local = kid.stageToLocal({35, 35});
    EXPECT_DOUBLE_EQ(local.x, (35 - 10) / 2.0 - 10);
    EXPECT_DOUBLE_EQ(local.y, (35 - 20) / 1.0 - 10);
    Point back = kid.localToStage(local);
    EXPECT_DOUBLE_EQ(back.x, 35);
    EXPECT_DOUBLE_EQ(back.y, 35);
}

TEST_F(ClipTree, ChildrenAreInDrawingOrderAndFoundByName) {
    Clip& a = addBox(st, st.root(), box, "a", 0, 0);
    Clip& b = addBox(st, st.root(), box, "b", 0, 0);
    Clip& inner = addBox(st, b, small, "inner", 0, 0);
    ASSERT_EQ(st.root().numChildren(), 2u);
    EXPECT_EQ(st.root().childAt(0), &a);
    EXPECT_EQ(st.root().childAt(1), &b);
    EXPECT_EQ(st.root().childAt(2), nullptr);
    EXPECT_EQ(st.root().child("b"), &b);
    EXPECT_EQ(st.root().find("b.inner"), &inner);
    EXPECT_EQ(st.root().child("nobody"), nullptr);
    EXPECT_EQ(st.root().find("b.nobody"), nullptr);
    EXPECT_EQ(st.root().find("nobody.inner"), nullptr);

    // addChild of a present child moves it on top
    st.root().addChild(a.ref().lock());
    // Added a second time instead of moved, a would be at index 2 and b still at 1.
    EXPECT_EQ(st.root().childAt(1), &a);
    EXPECT_EQ(a.parent(), &st.root());
}

TEST_F(ClipTree, ParentsOwnTheirChildren) {
    ClipRef kid;
    {
        auto parent = st.create(box, "parent", 0);
        auto k = st.create(small, "kid", 0);
        kid = k;
        // Moving k away gives up the test's only owning pointer; kid is a handle that does not
        // keep its clip alive.
        parent->addChild(std::move(k));
        EXPECT_TRUE(kid) << "only the parent holds it";
    }
    EXPECT_FALSE(kid);

    auto parent = st.create(box, "parent", 0);
    auto k = st.create(small, "kid", 0);
    parent->addChild(k);
    ClipRef r = k;
    // With k dropped, the parent is the kid's only owner. The parent itself is still held here, so
    // it is destroy that lets the kid go, not the end of the parent's lifetime.
    k.reset();
    parent->destroy();
    EXPECT_FALSE(r) << "a destroyed parent takes its children with it";
}

TEST_F(ClipTree, EveryOperationThroughADeadHandleDoesNothing) {
    Clip& c = addBox(st, st.root(), box, "c", 5, 6);
    ClipRef r = c.ref();
    c.destroy();
    ASSERT_FALSE(r);
    // A dead handle still gives its arrow operator something to call on, although get and lock
    // return null.
    EXPECT_EQ(r.get(), nullptr);
    EXPECT_EQ(r.lock(), nullptr);
    // none of these may crash, and none may reach a live clip
    r->setX(40);
    r->setVisible(false);
    r->setText("x");
    r->gotoAndStop(2);
    r->play();
    r->on(EventType::Press, "k", [](const Event&) { FAIL(); });
    r->destroy();
    auto fresh = st.create(small, "fresh", 0);
    // fresh is live, so only the dead parent can be the reason that it stays without one.
    r->addChild(fresh);
    EXPECT_EQ(fresh->parent(), nullptr);
    EXPECT_EQ(r->child("anything"), nullptr);
    EXPECT_EQ(r->numChildren(), 0u);
    EXPECT_FALSE(r->ref());
    EXPECT_DOUBLE_EQ(ClipRef()->x(), 0);
    EXPECT_EQ(st.root().numChildren(), 0u);
}

TEST_F(ClipTree, ADestroyedClipNeverRejoinsTheTree) {
    auto c = st.create(box, "c", 0);
    // c still owns the object, so addChild gets a real pointer and has to turn it down because the
    // clip was destroyed.
    c->destroy();
    st.root().addChild(c);
    EXPECT_EQ(st.root().numChildren(), 0u);
    EXPECT_EQ(c->parent(), nullptr);
}

TEST_F(ClipTree, PropertiesAndFiltersAreKept) {
    Clip& c = addBox(st, st.root(), box, "c", 0, 0);
    c.setAlpha(0.25);
    c.setVisible(false);
    c.setButtonMode(true);
    c.setFilters({Glow{0xff0000, 0.5, 4, 4, 2, 1}});
    EXPECT_DOUBLE_EQ(c.alpha(), 0.25);
    EXPECT_FALSE(c.visible());
    EXPECT_TRUE(c.buttonMode());
    ASSERT_EQ(c.filters().size(), 1u);
    EXPECT_EQ(c.filters()[0].color, 0xff0000u);
    EXPECT_DOUBLE_EQ(c.naturalWidth(), 100);
}

TEST_F(ClipTree, AMaskLimitsHitsAndIsNeitherDrawnNorHit) {
    Clip& c = addBox(st, st.root(), box, "c", 0, 0);       // 0..100 x 0..50
    Clip& m = addBox(st, st.root(), small, "m", 0, 0);     // 0..10 x 0..10, on top
    c.setMask(&m);
    EXPECT_TRUE(m.isMask());
    EXPECT_EQ(c.mask(), &m);
    EXPECT_EQ(st.hitTest({5, 5}), &c) << "inside the mask: the masked clip, not the mask";
    EXPECT_EQ(st.hitTest({50, 25}), nullptr) << "outside the mask nothing of c is there";
    // Without the mask m is an ordinary clip again and takes (5, 5), being on top, and c gets its
    // full 100 by 50 back, (50, 25) included.
    c.setMask(nullptr);
    EXPECT_FALSE(m.isMask());
    EXPECT_EQ(st.hitTest({5, 5}), &m);
    EXPECT_EQ(st.hitTest({50, 25}), &c);
}

TEST_F(ClipTree, DefinitionsAndPropsGiveTheInitialState) {
    ClipDef generic;  // no size of its own
    generic.look = boxLook();
    Props pr = at(3, 4, 30, 40);
    pr.alpha = 0.5;
    pr.visible = false;
    auto c = st.create(generic, "g", 0, &pr);
    EXPECT_DOUBLE_EQ(c->x(), 3);
    EXPECT_DOUBLE_EQ(c->y(), 4);
    EXPECT_DOUBLE_EQ(c->width(), 30);
    EXPECT_DOUBLE_EQ(c->scaleX(), 1) << "the placement gives a generic definition its natural size";
    EXPECT_DOUBLE_EQ(c->alpha(), 0.5);
    EXPECT_FALSE(c->visible());

    // The same props on a definition with a size of its own become a scale: 30 wide over 100 is
    // 0.3.
    auto scaled = st.create(box, "s", 0, &pr);
    EXPECT_DOUBLE_EQ(scaled->scaleX(), 30.0 / 100);
}

// A definition filled in when first needed: nothing of it is made before a clip of it is, a clip
// placed deep inside another fills its own, and the filling runs once, however many clips follow.
TEST_F(ClipTree, ALateDefinitionIsFilledInBeforeItsFirstClip) {
    int fills = 0;
    ClipDef inner = boxDef(10, 10);
    inner.later = [&](ClipDef& d) {
        ++fills;
        d.frames = 3;
        d.label("end", 3);
        d.place({"dot", &small, 2, 3, at(1, 1, 5, 5)});
    };
    ClipDef outer = boxDef(100, 50);
    outer.place({"inner", &inner, 1, 1, at(0, 0)});
    EXPECT_EQ(fills, 0);
    EXPECT_TRUE(inner.placements.empty());
    // inner is placed on outer's frame 1, so making o makes a clip of inner as well and runs its
    // filling.
    auto o = st.create(outer, "o", 0);
    EXPECT_EQ(fills, 1);
    Clip* in = o->child("inner");
    ASSERT_TRUE(in);
    EXPECT_EQ(in->totalFrames(), 3);
    in->gotoAndStop("end");
    EXPECT_TRUE(in->child("dot")) << "its placements, filled in, are made";
    auto again = st.create(inner, "again", 0);
    inner.complete();
    EXPECT_EQ(fills, 1) << "filled once";
    EXPECT_EQ(again->totalFrames(), 3);
    EXPECT_DOUBLE_EQ(again->width(), 10) << "its size as it was made";
}

TEST(Look, CaptionPerFrameFallsBackToThePlainCaption) {
    Look l;
    l.caption = "plain";
    l.frameCaptions = {"one", "", "three"};
    struct Case {
        int frame;
        const char* text;
    } cases[] = {{1, "one"}, {2, "plain"}, {3, "three"}, {4, "plain"}, {0, "plain"}, {-1, "plain"}};
    // Frames count from 1, so frame 1 reads entry 0. Frame 2 finds an empty caption, 4 lies past
    // the list, 0 and -1 before it; all four fall back.
    for (auto& c : cases) EXPECT_EQ(l.captionAt(c.frame), c.text) << "frame " << c.frame;
}

TEST_F(ClipTree, TextFollowsTheFrameUntilCodeSetsIt) {
    ClipDef d = boxDef(10, 10);
    d.frames = 3;
    d.look.caption = "plain";
    d.look.frameCaptions = {"", "second"};
    Clip& c = addBox(st, st.root(), d, "c", 0, 0);
    EXPECT_EQ(c.text(), "plain");
    c.gotoAndStop(2);
    EXPECT_EQ(c.text(), "second");
    c.setText("set");
    EXPECT_EQ(c.text(), "set");
    // Frame 3 has no caption of its own and would show plain, had setText not taken over.
    c.gotoAndStop(3);
    EXPECT_EQ(c.text(), "set");
}

}  // namespace

/*
 * Drives a stage one tick at a time on its virtual clock and checks what runs, in which order and
 * when it ends. Handlers append words to a shared log, so most order checks compare that log with
 * a list. At the default 30 frames a second a tick is a thirtieth of a second, so 3 ticks make 100
 * ms and 30 make one second, and no test waits for real time. The later tests cover tweens, which
 * use the same clock and scopes as timers, and the rule that the stage asks its renderer to draw
 * only after a change that can be seen.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/platform/helpers.h"

using namespace esc;
using namespace esc::test;

namespace {

// Puts each draw into the same log as the handlers, so drawing can be placed among them. It keeps
// a reference, so the log must outlive it.
struct LogRenderer : Renderer {
    Log& log;
    explicit LogRenderer(Log& l) : log(l) {}
    void draw(Stage&) override { log("draw"); }
    bool shot(Stage&, const std::string&) override { return false; }
};

// Built anew for each test, so clocks start at zero and logs empty. trace must stay above st,
// because members are constructed in the order they are declared and st is given trace.
struct Ticks : ::testing::Test {
    Trace trace;
    Stage st{trace};
    Log log;
    // The returned function has its own copy of the text, so a temporary string may be passed in.
    // It also points to the fixture, whose log it writes to.
    std::function<void()> say(const std::string& s) {
        return [this, s] { log(s); };
    }
};

TEST_F(Ticks, OneTickRunsInputTimersClipsListenersThenDraws) {
    LogRenderer r(log);
    st.setRenderer(&r);
    ClipDef anim = boxDef(50, 50);
    anim.frames = 2;
    anim.autoPlay = true;
    // Frame 2's script is the sign that the clip has advanced. With two frames and one warm-up
    // tick, it runs during the tick under test.
    anim.script(2, [&](Clip&) { log("advance"); });
    Clip& a = addBox(st, st.root(), anim, "a", 0, 0);
    st.tick();  // a new clip shows its first frame once before it plays on
    // Drops what the warm-up tick logged, its draw included.
    log.clear();
    // The enter handler is registered before the timer is started, yet the timer is expected
    // first. The order therefore comes from the steps of a tick and not from the order of
    // registration.
    a.on(EventType::Press, "k", [&](const Event&) { log("input"); });
    st.on(EventType::EnterFrame, "k", [&](const Event&) { log("enter"); }, 0);
    // Due after 1 ms, well inside the next tick of about 33 ms.
    st.setTimeout(1, say("timer"), 0);
    st.pointerDown(10, 10);
    st.tick();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"input", "timer", "advance", "enter", "draw"}));
    // r is a local and st belongs to the fixture, so the stage outlives the renderer and must not
    // keep a pointer to it.
    st.setRenderer(nullptr);
}

TEST_F(Ticks, TheVirtualClockFollowsTheFrameRate) {
    EXPECT_DOUBLE_EQ(st.fps(), 30);
    EXPECT_EQ(st.millis(), 0);
    // Whole milliseconds must not be added up tick by tick: 30 steps of 33 would give 990, not
    // 1000.
    ticks(st, 30);
    EXPECT_EQ(st.millis(), 1000);
    EXPECT_EQ(st.tickCount(), 30u);

    // The rate in the settings reaches the platform's stage: at 60 frames a second, 3 ticks are 3
    // times 1000/60, or 50 ms.
    Settings s;
    s.set("frameRate", 60);
    Platform p(s);
    EXPECT_DOUBLE_EQ(p.stage.fps(), 60);
    ticks(p.stage, 3);
    EXPECT_DOUBLE_EQ(p.stage.now(), 50);
}

TEST_F(Ticks, TimersFireByDueTimeThenByStartOrder) {
    st.setTimeout(100, say("b@100"), 0);
    st.setTimeout(50, say("a@50"), 0);
    st.setTimeout(100, say("c@100"), 0);
    st.setInterval(50, say("every50"), 0);
    st.setTimeout(100, say("d@100"), 0);
    // The ticks end at about 33, 67 and 100 ms. The second fires a@50 and the first every50, in
    // start order. The third fires all that is due at 100: the interval's second run keeps its
    // place by when the interval was started, after c and before d, even though it was put back in
    // line later than d.
    ticks(st, 3);  // to 100 ms
    EXPECT_EQ(log.lines, (std::vector<std::string>{"a@50", "every50", "b@100", "c@100", "every50", "d@100"}));
}

TEST_F(Ticks, TimersHaveIdsAndCanBeCancelled) {
    TimerId once = st.setTimeout(40, say("once"), 0);
    TimerId rep = st.setInterval(100, say("rep"), 0);
    EXPECT_NE(once, rep);
    EXPECT_TRUE(st.timerPending(once));
    // Cancelled before its 40 ms are up, so the log below must hold nothing but "rep".
    st.clearTimer(once);
    EXPECT_FALSE(st.timerPending(once));
    ticks(st, 30);
    EXPECT_EQ(log.lines.size(), 10u) << "a repeating timer every 100 ms for one second";
    for (auto& l : log.lines) EXPECT_EQ(l, "rep");
    st.clearTimer(rep);
    ticks(st, 30);
    EXPECT_EQ(log.lines.size(), 10u);

    TimerId self = 0;
    int runs = 0;
    // The handler takes self by reference because the id exists only once setInterval has
    // returned; by the first tick it is filled in. Clearing a timer from inside its own run must
    // stop later runs without disturbing the current one.
    self = st.setInterval(10, [&] {
        if (++runs == 2) st.clearTimer(self);
    }, 0);
    ticks(st, 10);
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(st.timerPending(self));
}

TEST_F(Ticks, ATimerMayCancelOthersDueInTheSameTick) {
    ScopeId level = st.newScope();
    TimerId victim = 0;
    // All five timers are due at 10 ms, so one tick picks them up together and this one, started
    // first, runs first. The others are already due when they are cancelled, so the stage has to
    // check again before each run. victim is taken by reference, as it gets its value on a later
    // line.
    st.setTimeout(10, [&] {
        log("first");
        st.clearTimer(victim);
        st.cancelScope(level);
    }, 0);
    victim = st.setTimeout(10, say("cleared"), 0);
    st.setTimeout(10, say("scoped"), level);
    st.setInterval(10, say("scoped-rep"), level);
    st.setTimeout(10, say("last"), 0);
    ticks(st, 3);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"first", "last"}));
}

TEST_F(Ticks, AOneShotTimerIsGoneOnceFired) {
    TimerId t = st.setTimeout(10, say("t"), 0);
    // One tick is about 33 ms, past the 10 ms delay.
    st.tick();
    EXPECT_FALSE(st.timerPending(t));
    EXPECT_EQ(st.pendingTimers(), 0u);
    st.clearTimer(t);  // harmless
}

TEST_F(Ticks, ATimerWhoseClipIsGoneDoesNotRun) {
    ClipDef d = boxDef(10, 10);
    auto c = st.create(d, "c", 0);
    st.setTimeout(10, say("owned"), 0, c->ref());
    st.setInterval(10, say("owned-rep"), 0, c->ref());
    st.setTimeout(10, say("free"), 0);
    // The test still holds c, so the object is in memory, but a destroyed clip counts as gone for
    // the timers it owns. The timer without an owner is not affected.
    c->destroy();
    ticks(st, 3);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"free"}));

    // started for a clip that is already gone
    log.clear();
    st.setTimeout(10, say("late"), 0, c->ref());
    ClipRef gone;
    {
        // The second way for a clip to go: its handle d2 ends with the block, without a call to
        // destroy, and the reference left over must not keep it alive. A reference to a lost clip
        // also has to differ from no owner at all, or this timer would run as "free" did.
        auto d2 = st.create(d, "d2", 0);
        gone = d2;
    }
    st.setInterval(10, say("late-rep"), 0, gone);
    ticks(st, 3);
    EXPECT_TRUE(log.lines.empty());
}

// What a timer's handler holds goes when the timer ends, however it ends; a repeating timer keeps
// its handler while it runs and starts others, and each new timer runs its own.
TEST_F(Ticks, ATimersHandlerIsLetGoWhenItEnds) {
    // The use count tells who still holds the value: one for this variable and one for each stored
    // handler that captured it. With three timers that makes 4, which also shows that the stage
    // keeps no spare copies.
    auto held = std::make_shared<int>(0);
    ScopeId scope = st.newScope();
    TimerId fired = st.setTimeout(10, [held] {}, 0);
    TimerId cleared = st.setTimeout(500, [held] {}, 0);
    TimerId scoped = st.setInterval(500, [held] {}, scope);
    EXPECT_EQ(held.use_count(), 4);
    // Two ticks are about 67 ms: past the first timer's 10 ms, well short of the 500 ms of the
    // other two.
    ticks(st, 2);
    EXPECT_FALSE(st.timerPending(fired));
    EXPECT_EQ(held.use_count(), 3) << "fired";
    st.clearTimer(cleared);
    EXPECT_EQ(held.use_count(), 2) << "cleared";
    st.cancelScope(scope);
    EXPECT_FALSE(st.timerPending(scoped));
    EXPECT_EQ(held.use_count(), 1) << "its scope cancelled";

    int reps = 0;
    // held is captured by copy so that this handler counts as a holder, the rest by reference.
    // Starting timers from inside a handler may move the stage's own storage, and the running
    // handler has to survive that.
    TimerId rep = st.setInterval(10, [&, held] {
        ++reps;
        st.setTimeout(0, say("one of " + std::to_string(reps)), 0);
    }, 0);
    ticks(st, 4);  // once a tick; what each starts runs on the next
    EXPECT_EQ(reps, 4);
    // The one-shot started in the fourth run waits for a fifth tick, so three lines stand against
    // four runs.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"one of 1", "one of 2", "one of 3"}));
    st.clearTimer(rep);
    EXPECT_EQ(held.use_count(), 1);
}

// A timer that keeps restarting itself at no delay must not hold the tick forever.
TEST_F(Ticks, ATimerStartedWhileTimersFireWaitsForTheNextTick) {
    int runs = 0;
    std::function<void()> again = [&] {
        // Passing the function stores a copy, which calls again through the reference. The limit
        // of 1000 lets the test fail with a wrong count instead of hanging if such timers ran
        // within the same tick.
        if (++runs < 1000) st.setTimeout(0, again, 0);
    };
    st.setTimeout(0, again, 0);
    st.tick();
    EXPECT_EQ(runs, 1);
    st.tick();
    EXPECT_EQ(runs, 2);
}

TEST_F(Ticks, CancellingAScopeEndsItsTimersTweensStageHandlersAndSounds) {
    // A platform of its own instead of the fixture's bare stage, because cancelling a scope on the
    // stage must also reach the sound service, and the platform has both.
    Platform p;
    Stage& s = p.stage;
    ScopeId level = s.newScope(), other = s.newScope();
    ASSERT_NE(level, other);
    ClipDef d = boxDef(10, 10);
    Clip& c = addBox(s, s.root(), d, "c", 0, 0);
    int levelRuns = 0, otherRuns = 0;
    // Each kind of work is started twice, once per scope, so the checks show both that the level's
    // work ends and that the other scope's goes on.
    s.setTimeout(50, [&] { ++levelRuns; }, level);
    s.setInterval(50, [&] { ++levelRuns; }, level);
    s.setTimeout(50, [&] { ++otherRuns; }, other);
    s.on(EventType::EnterFrame, "lv", [&](const Event&) { ++levelRuns; }, level);
    s.on(EventType::EnterFrame, "ot", [&](const Event&) { ++otherRuns; }, other);
    s.tween(c, TweenProp::X, 100, 1000, Ease::Linear, level);
    s.tween(c, TweenProp::Y, 100, 1000, Ease::Linear, other);
    p.sound->play("music", 0, 999, level);
    p.sound->play("tick", 0, 1, other);
    EXPECT_EQ(p.sound->playing(), 2u);

    s.cancelScope(level);
    ticks(s, 3);
    EXPECT_EQ(levelRuns, 0);
    // The other scope's timeout ran once and its frame listener once in each of the 3 ticks, which
    // makes 4.
    EXPECT_EQ(otherRuns, 1 + 3);
    EXPECT_FALSE(s.tweening(c, TweenProp::X));
    EXPECT_TRUE(s.tweening(c, TweenProp::Y));
    // The cancelled tween leaves x where it was and does not jump to its target of 100. y has had
    // 100 of its 1000 ms, so it has begun to move.
    EXPECT_DOUBLE_EQ(c.x(), 0);
    EXPECT_GT(c.y(), 0);
    EXPECT_FALSE(s.hasHandler(EventType::EnterFrame, "lv"));
    EXPECT_EQ(p.sound->playing(), 1u);
}

// ---- tweens ----

TEST(Ease, EndsAndShapes) {
    for (Ease e : {Ease::Linear, Ease::QuadOut, Ease::CubicOut, Ease::QuintOut, Ease::CircIn, Ease::BounceIn}) {
        // Time outside 0 to 1 is held at the nearer end: -1 gives the start and 2 gives the
        // finish, so a late tick cannot carry a tween past its target.
        EXPECT_NEAR(applyEase(e, 0), 0, 1e-12) << int(e);
        EXPECT_NEAR(applyEase(e, 1), 1, 1e-12) << int(e);
        EXPECT_NEAR(applyEase(e, -1), 0, 1e-12) << int(e);
        EXPECT_NEAR(applyEase(e, 2), 1, 1e-12) << int(e);
    }
    // The ease-out curves are 1 - (1 - t)^n, so halfway they have covered 0.75, 0.875 and 0.96875
    // of the way for n of 2, 3 and 5. The circular ease-in is 1 - sqrt(1 - t * t), about 0.134 at
    // the same point.
    struct Case {
        Ease e;
        double t, want;
    } cases[] = {
        {Ease::Linear, 0.3, 0.3},
        {Ease::QuadOut, 0.5, 1 - 0.5 * 0.5},
        {Ease::CubicOut, 0.5, 1 - std::pow(0.5, 3)},
        {Ease::QuintOut, 0.5, 1 - std::pow(0.5, 5)},
        {Ease::CircIn, 0.5, 1 - std::sqrt(1 - 0.25)},
        // a bounce in touches the start where the bounce out reaches the end
        {Ease::BounceIn, 1 - 1 / 2.75, 0},
        {Ease::BounceIn, 1 - 2 / 2.75, 0},
        {Ease::BounceIn, 1 - 2.5 / 2.75, 0},
    };
    for (auto& c : cases) EXPECT_NEAR(applyEase(c.e, c.t), c.want, 1e-9) << int(c.e) << " at " << c.t;
    // The bounce must stay between start and end all along, apart from rounding, so a value
    // tweened with it does not overshoot either one.
    for (double t = 0; t <= 1; t += 0.01) {
        double b = applyEase(Ease::BounceIn, t);
        EXPECT_GE(b, -1e-12);
        EXPECT_LE(b, 1 + 1e-12);
    }
}

TEST_F(Ticks, EveryPropertyTweensOverItsDuration) {
    ClipDef d = boxDef(100, 100);
    struct Case {
        TweenProp prop;
        // A pointer to the getter of the property under test, so one loop can serve all the cases.
        double (Clip::*get)() const;
        double start, to;
    } cases[] = {
        {TweenProp::X, &Clip::x, 0, 300},      {TweenProp::Y, &Clip::y, 0, -60},
        {TweenProp::Width, &Clip::width, 100, 200}, {TweenProp::Height, &Clip::height, 100, 10},
        {TweenProp::Alpha, &Clip::alpha, 1, 0},
    };
    for (auto& c : cases) {
        // A new stage for each case, so its clock starts at zero and the count of running tweens
        // covers this tween alone.
        Trace tr;
        Stage s(tr);
        Clip& k = addBox(s, s.root(), d, "k", 0, 0);
        s.tween(k, c.prop, c.to, 1000, Ease::Linear, 0);
        ticks(s, 15);  // 500 ms
        // Halfway in time is halfway in value for a linear ease, counted from the clip's own
        // value: y goes from 0 to -30, width from 100 to 150, height from 100 to 55.
        EXPECT_NEAR((k.*c.get)(), c.start + (c.to - c.start) / 2, 1e-9) << int(c.prop);
        ticks(s, 15);
        // The end value is compared more strictly than the midpoint: a finished tween has to land
        // on its target without leftover rounding, and then be dropped from the running ones.
        EXPECT_DOUBLE_EQ((k.*c.get)(), c.to) << int(c.prop);
        EXPECT_EQ(s.runningTweens(), 0u);
    }
}

TEST_F(Ticks, ATweenFollowsItsEase) {
    ClipDef d = boxDef(10, 10);
    Clip& k = addBox(st, st.root(), d, "k", 0, 0);
    st.tween(k, TweenProp::X, 100, 1000, Ease::QuadOut, 0);
    ticks(st, 15);
    // At half the time the ease gives 0.75, so x is 75 where a linear tween would be at 50.
    EXPECT_NEAR(k.x(), 100 * applyEase(Ease::QuadOut, 0.5), 1e-9);
}

TEST_F(Ticks, ANewTweenOfAPropertyReplacesTheRunningOne) {
    ClipDef d = boxDef(10, 10);
    Clip& k = addBox(st, st.root(), d, "k", 0, 0);
    st.tween(k, TweenProp::X, 300, 1000, Ease::Linear, 0);
    st.tween(k, TweenProp::Alpha, 0, 1000, Ease::Linear, 0);
    ticks(st, 15);
    // 500 of 1000 ms on the way to 300, so about 150. The new tween then heads back to about 50
    // and ends at 1000 ms, the moment the old one would have reached 300, so a survivor would show
    // in x.
    double midway = k.x();
    st.tween(k, TweenProp::X, midway - 100, 500, Ease::Linear, 0);
    EXPECT_EQ(st.runningTweens(), 2u) << "one tween of x, one of alpha";
    ticks(st, 15);
    EXPECT_DOUBLE_EQ(k.x(), midway - 100);
    EXPECT_DOUBLE_EQ(k.alpha(), 0);
    ticks(st, 15);
    EXPECT_DOUBLE_EQ(k.x(), midway - 100) << "the replaced tween never comes back";

    st.tween(k, TweenProp::Y, 42, 0, Ease::Linear, 0);
    // Checked without a tick in between, so the value is set inside the call.
    EXPECT_DOUBLE_EQ(k.y(), 42) << "no duration: at once";
}

TEST_F(Ticks, ATweenWhoseClipIsGoneDoesNotRun) {
    ClipDef d = boxDef(10, 10);
    auto k = st.create(d, "k", 0);
    st.root().addChild(k);
    st.tween(*k, TweenProp::X, 100, 1000, Ease::Linear, 0);
    // The handle k stays valid after this, which lets the test read x from the destroyed clip and
    // see that the tween no longer moved it.
    k->destroy();
    ticks(st, 5);
    EXPECT_DOUBLE_EQ(k->x(), 0);
    EXPECT_EQ(st.runningTweens(), 0u);
}

TEST_F(Ticks, DeferredWorkRunsAfterTheTick) {
    st.on(EventType::EnterFrame, "k", [&](const Event&) {
        // Deferred before "enter" is logged but expected after it: the work is put in a queue
        // instead of being run on the spot. It still runs before tick returns, as the log is
        // checked right after one tick.
        st.defer(say("deferred"));
        log("enter");
    }, 0);
    st.tick();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"enter", "deferred"}));
}

}  // namespace

namespace {

// A renderer that only counts the frames it was asked for.
struct CountingRenderer : Renderer {
    // Set back to zero by the test once a clip has settled, so it counts the draws caused by the
    // change alone.
    int draws = 0;
    void draw(Stage&) override { ++draws; }
    bool shot(Stage&, const std::string&) override { return false; }
};

}  // namespace

// Each case puts one clip under a holder, lets it settle, applies one change and looks at whether
// the stage drew. What counts is the area a clip can paint, before as well as after the change:
// moving into or out of view needs a draw, moving about outside does not. That area includes
// children, captions and glows that reach beyond the clip's own box.
TEST_F(Ticks, OnlyChangesThatCanBeSeenAskForARedraw) {
    ClipDef box = boxDef(100, 50);
    ClipDef anim = boxDef(100, 50);
    anim.frames = 3;
    anim.autoPlay = true;
    ClipDef captioned = boxDef(100, 20);
    captioned.look.fontSize = 18;
    captioned.look.textColor = Color::rgb(0);
    // each case: where the clip is (x, y, hidden, in a hidden parent), then the change
    struct Case {
        // Printed with a failing check, to tell which row it belongs to.
        const char* what;
        const ClipDef* def;
        double x, y;
        bool hidden, parentHidden;
        std::function<void(Clip&)> change;
        bool redraws;
    };
    // For the playing clips, whose own advance is the change.
    auto none = [](Clip&) {};
    // In the child case the box sits at -500 and its child at 550, which puts the child at 50, in
    // view. In the glow cases a box 100 wide at -102 ends at -2, close enough for a blur of 10 to
    // cross the edge at 0, while one at -300 ends at -200 and cannot reach it.
    const std::vector<Case> cases = {
        {"on screen, moved", &box, 10, 10, false, false, [](Clip& c) { c.setX(20); }, true},
        {"moved from above the screen into it", &box, 10, -900, false, false, [](Clip& c) { c.setY(10); }, true},
        {"moved out of the screen", &box, 10, 10, false, false, [](Clip& c) { c.setY(-900); }, true},
        {"moved about above the screen", &box, 10, -900, false, false, [](Clip& c) { c.setY(-800); }, false},
        {"retitled above the screen", &box, 10, -900, false, false, [](Clip& c) { c.setText("new"); }, false},
        {"hidden, moved", &box, 10, 10, true, false, [](Clip& c) { c.setX(30); }, false},
        {"shown", &box, 10, 10, true, false, [](Clip& c) { c.setVisible(true); }, true},
        {"hidden", &box, 10, 10, false, false, [](Clip& c) { c.setVisible(false); }, true},
        {"in a hidden parent, retitled", &box, 10, 10, false, true, [](Clip& c) { c.setText("new"); }, false},
        {"in a hidden parent, playing", &anim, 10, 10, false, true, none, false},
        {"playing above the screen", &anim, 10, -900, false, false, none, false},
        {"playing on the screen", &anim, 10, 10, false, false, none, true},
        {"off the screen, given a child on it", &box, -500, 10, false, false,
         [&](Clip& c) { addBox(st, c, box, "k", 550, 0); }, true},
        {"off the screen, its caption reaching into it", &captioned, 810, 10, false, false,
         [](Clip& c) { c.setText("a caption far wider than its box, on one line"); }, true},
        {"off the screen, its glow reaching into it", &box, -102, 10, false, false,
         [](Clip& c) { c.setFilters({Glow{.blurX = 10, .blurY = 10}}); }, true},
        {"far off the screen, glowing", &box, -300, 10, false, false,
         [](Clip& c) { c.setFilters({Glow{.blurX = 10, .blurY = 10}}); }, false},
    };
    // The holder sits at 0, 0, so the positions in the table are also stage positions. It has no
    // shape and does not play, so it adds no visible change of its own.
    ClipDef holder = boxDef(800, 480, Shape::None);
    holder.autoPlay = false;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Clip& parent = addBox(st, st.root(), holder, "holder", 0, 0);
        Clip& c = addBox(st, parent, *k.def, "c", k.x, k.y);
        c.setVisible(!k.hidden);
        parent.setVisible(!k.parentHidden);
        CountingRenderer r;
        st.setRenderer(&r);
        st.tick();
        st.tick();  // a new clip shows its first frame once before it plays
        // Making and hiding clips may cause draws as well, so counting starts after the two
        // settling ticks.
        r.draws = 0;
        k.change(c);
        st.tick();
        st.tick();
        // Compares whether there was a draw, not how many: a playing clip changes in both ticks, a
        // moved one just once.
        EXPECT_EQ(r.draws > 0, k.redraws);
        // Taken off before r goes out of scope at the end of each round. The holder is destroyed
        // next and one more tick run, so its removal is dealt with before the next case counts.
        st.setRenderer(nullptr);
        parent.destroy();
        st.tick();
    }
}

// Scheduling: when the next tick has work, and the real-time loop that sleeps until then.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>

#include "tests/platform/fake_front_end.h"
#include "tests/platform/helpers.h"

using namespace esc;
using namespace esc::test;

namespace {

// Counts draws and hands the stage to onDraw, so a test can look at it at the moment of drawing. A
// stage is given a plain pointer to this, so tests that declare it after the stage must detach it
// before it dies.
struct CountingRenderer : Renderer {
    std::function<void(Stage&)> onDraw;
    int draws = 0;
    void draw(Stage& st) override {
        ++draws;
        if (onDraw) onDraw(st);
    }
    bool shot(Stage&, const std::string&) override { return false; }
};

// Time in ms of tick k at 30 ticks a second: tickAt(1) is 33.33 and tickAt(75) is 2500. Working
// from k instead of adding up steps keeps rounding errors from piling up.
double tickAt(int k) { return k * 1000.0 / 30; }

TEST(NextWake, ATableOfSituations) {
    ClipDef box = boxDef(50, 50);
    ClipDef anim = boxDef(50, 50);
    anim.frames = 2;
    anim.autoPlay = true;
    struct Case {
        const char* what;
        std::function<void(Stage&)> before;  // at 0 ms, before the first tick
        std::function<void(Stage&)> after;   // after it
        double wake;                         // expected after the first tick (at tick 1)
    };
    // The wake is read once tick 1 has run, so whatever has work at once is expected at tick 2,
    // 66.67 ms.
    const double next = tickAt(2);
    // Without this the clip made by create() would have no holder, and the case would not be about
    // a living clip off the stage.
    std::vector<ClipPtr> kept;  // clips held off the stage
    // Due times round up to a tick: a timer at 250 ms falls between tick 7 (233.33) and tick 8
    // (266.67), so the wake is tickAt(8). 1000 ms is exactly tick 30.
    std::vector<Case> cases = {
        {"nothing at all", {}, {}, Stage::kNever},
        {"an idle room's clock: its next second",
         [&](Stage& st) {
             Clip& clock = addBox(st, st.root(), box, "clock", 10, 10);
             ClipRef c = clock.ref();
             st.setInterval(1000, [c] { if (Clip* k = c.get()) k->setText(k->text() + "."); }, 0, c);
         },
         {}, 1000},
        {"a timer: the first tick at or after it", [](Stage& st) { st.setTimeout(250, [] {}, 0); }, {}, tickAt(8)},
        {"a timer started while timers fire, already due",
         [](Stage& st) { st.setTimeout(10, [&st] { st.setTimeout(0, [] {}, 0); }, 0); }, {}, next},
        {"a timer and a listener: the earlier",
         [](Stage& st) {
             st.setInterval(1000, [] {}, 0);
             // The last argument tells when the listener next has work. Its 500 comes before the
             // interval's 1000, and is exactly tick 15.
             st.onFrame("k", [](const Event&) {}, 0, [] { return 500.0; });
         },
         {}, tickAt(15)},
        {"a clip playing", [&](Stage& st) { addBox(st, st.root(), anim, "a", 0, 0); }, {}, next},
        {"a hidden clip playing: its frames' scripts run",
         [&](Stage& st) { addBox(st, st.root(), anim, "a", 0, 0).setVisible(false); }, {}, next},
        {"a playing clip off the stage waits", [&](Stage& st) { kept.push_back(st.create(anim, "a", 0)); }, {},
         Stage::kNever},
        {"a tween",
         [&](Stage& st) { st.tween(addBox(st, st.root(), box, "b", 0, 0), TweenProp::X, 300, 500, Ease::Linear, 0); },
         {}, next},
        {"an every-frame listener", [](Stage& st) { st.on(EventType::EnterFrame, "k", [](const Event&) {}, 0); }, {}, next},
        {"a listener that follows state, resting",
         [](Stage& st) { st.onFrame("k", [](const Event&) {}, 0, [] { return Stage::kNever; }); }, {}, Stage::kNever},
        {"a listener with work now", [](Stage& st) { st.onFrame("k", [](const Event&) {}, 0, [] { return 0.0; }); }, {},
         next},
        {"input waiting", {}, [](Stage& st) { st.pointerMove(10, 10); }, next},
        {"a redraw due", {}, [](Stage& st) { st.invalidate(); }, next},
        {"deferred work waiting", {}, [](Stage& st) { st.defer([] {}); }, next},
        {"the tick after deferred work: its listeners see what it did",
         [](Stage& st) { st.setTimeout(1, [&st] { st.defer([] {}); }, 0); }, {}, next},
        {"a change nobody can see", {}, [&](Stage& st) { st.create(box, "off", 0)->setX(5); }, Stage::kNever},
    };
    // Each case gets a fresh stage, so no timer or listener leaks into the next one.
    for (auto& c : cases) {
        Trace trace;
        Stage st(trace);
        CountingRenderer r;
        st.setRenderer(&r);
        EXPECT_DOUBLE_EQ(st.nextWake(), tickAt(1)) << c.what << ": the first tick always runs";
        if (c.before) c.before(st);
        st.tick();
        if (c.after) c.after(st);
        // Exact comparison, unlike the one above: the stage must arrive at the very same double as
        // tickAt, and kNever must come back unchanged.
        EXPECT_EQ(st.nextWake(), c.wake) << c.what;
        // r is declared after st and so destroyed first; the stage must not be left pointing at
        // it. The kept clips are likewise let go while their stage still lives.
        st.setRenderer(nullptr);
        kept.clear();
    }
}

// What every tick did, and when, as text.
struct Journal {
    std::ostringstream out;
    Stage& st;
    explicit Journal(Stage& s) : st(s) {}
    // Writes lines such as "frame 3@2500#75": what, stage time, tick number. Having both time and
    // tick in the text means that two runs compare equal only if things happened on the same tick.
    void operator()(const std::string& what) { out << what << "@" << st.now() << "#" << st.tickCount() << "\n"; }
};

// A room of sorts: a clock, a clip that plays a while when a timer starts it, a tween, deferred
// work, a listener with a due time and an input.
void scenario(Stage& st, Journal& j, CountingRenderer& r, const std::vector<ClipDef>& defs) {
    // The callbacks set here keep references to j, r and st, so all three must stay alive for as
    // long as the stage ticks.
    st.setRenderer(&r);
    r.onDraw = [&j](Stage&) { j("draw"); };
    Clip& clock = addBox(st, st.root(), defs[0], "clock", 10, 10);
    ClipRef c = clock.ref();
    st.setInterval(1000, [c, &j] {
        if (Clip* k = c.get()) k->setText(k->text() + ".");
        j("second");
    }, 0, c);
    // sent to a frame by a listener (after the tick's advance), then played after idle frames: it
    // moves on at once, as it would had every frame ticked
    Clip& a = addBox(st, st.root(), defs[1], "anim", 100, 100);
    ClipRef ar = a.ref();
    bool sent = false;
    // The flag sent is copied into this listener, so the due function cannot see it and goes by
    // the frame instead: 2100 while the clip rests on frame 1, never once it has moved on. 2100 ms
    // is exactly tick 63.
    st.onFrame("send", [&st, ar, sent](const Event&) mutable {
        if (Clip* k = ar.get(); k && !sent && st.now() >= 2100) sent = true, k->gotoAndStop(2);
    }, 0, [&st, ar] { return ar && ar->currentFrame() == 1 ? 2100.0 : Stage::kNever; });
    st.setTimeout(2500, [ar] { if (Clip* k = ar.get()) k->play(); }, 0);
    st.setTimeout(5000, [&st, ar] { if (Clip* k = ar.get()) st.tween(*k, TweenProp::X, 300, 300, Ease::QuadOut, 0); }, 0);
    st.setTimeout(7000, [&st, &j] { st.defer([&j] { j("deferred"); }); }, 0);
    double x = a.x();
    // Its due time is never, so it cannot wake the loop itself; it runs on ticks that other work
    // causes. Logging each new x makes the tween's steps part of the comparison.
    st.onFrame("watch", [&j, ar, x](const Event&) mutable {
        if (Clip* k = ar.get(); k && k->x() != x) x = k->x(), j("x " + std::to_string(x));
    }, 0, [] { return Stage::kNever; });
    // Shared, because the listener sets it and the due function reads it. With a copy in each, the
    // due time would stay at 9000 after the work was done.
    auto told = std::make_shared<bool>(false);
    st.onFrame("at9", [&j, &st, told](const Event&) {
        if (!*told && st.now() >= 9000) *told = true, j("nine");
    }, 0, [told] { return *told ? Stage::kNever : 9000.0; });
    a.on(EventType::Press, "press", [&j](const Event&) { j("press"); });
}

// The frame scripts hold a reference to the caller's pointer, not its value, so one set of
// definitions serves two stages and the journal can be switched between them. The pointer must
// outlive the definitions; while it is null the scripts write nothing.
std::vector<ClipDef> scenarioDefs(Journal*& journal) {
    std::vector<ClipDef> defs{boxDef(60, 20), boxDef(50, 50)};
    ClipDef& anim = defs[1];
    anim.frames = 4;
    for (int f = 1; f <= 4; ++f)
        anim.script(f, [&journal, f](Clip& c) {
            if (journal) (*journal)("frame " + std::to_string(f));
            // Stopping on the last frame brings the clip to rest; playing on, it would have work
            // at every tick and leave nothing to skip.
            if (f == 4) c.stop();
        });
    return defs;
}

// Plays the same scenario twice, once ticking all 360 ticks by hand and once through the front end
// that sleeps between wakes, then compares the journals as text.
TEST(RealTimeLoop, SkippingIdleTicksChangesNothingOnTheStagesClock) {
    Journal* current = nullptr;
    auto defs = scenarioDefs(current);
    const double end = 12000, pressAt = 3210;

    // one stage with the scenario on it, journalled
    struct Played {
        Trace trace;
        Stage st{trace};
        Journal j{st};
        CountingRenderer r;
        Played(Journal*& current, const std::vector<ClipDef>& defs) {
            // Building a second Played turns the frame scripts to its journal, so the first must
            // have finished ticking by then.
            current = &j;
            scenario(st, j, r, defs);
        }
        // r is destroyed before st, being declared after it, so the renderer is detached first.
        ~Played() { st.setRenderer(nullptr); }
    };
    Played a(current, defs);
    Stage& every = a.st;
    for (int k = 1; k <= 360; ++k) {
        // Sends the press just before the first tick at or after 3210 ms: tick 96 is at 3200, so
        // it goes in before tick 97 at 3233.33. The point is the centre of the 50x50 clip at
        // 100,100.
        if (tickAt(k) >= pressAt && tickAt(k - 1) < pressAt) every.pointerDown(125, 125), every.pointerUp(125, 125);
        every.tick();
    }

    Played b(current, defs);
    FakeFrontEnd fe(b.st);
    fe.tickMs = 0;  // a tick takes no time: inputs land on the frames they would every frame
    fe.inputs = {{pressAt - 1e-9, FakeFrontEnd::Input::Down, 125, 125}, {pressAt - 1e-9, FakeFrontEnd::Input::Up, 125, 125}};
    // The extra millisecond leaves room for the tick due at exactly 12000.
    fe.runUntil(end + 1);
    current = nullptr;

    const std::string& ja = a.j.out.str();
    EXPECT_EQ(b.j.out.str(), ja);
    EXPECT_GE(b.st.now(), end);
    EXPECT_EQ(b.r.draws, a.r.draws);
    EXPECT_LT(fe.tickedAt.size(), 60u) << "it ticked when nothing had work";
    // These two look for known events, since the journals would also be equal if both runs had
    // missed them.
    EXPECT_NE(ja.find("press@3233"), std::string::npos) << ja;
    EXPECT_NE(ja.find("frame 3@2500#75"), std::string::npos) << "the clip sent to a frame moves on when played";
}

TEST(RealTimeLoop, AnIdleRoomSleepsAndStillRedrawsItsClockEverySecond) {
    Trace trace;
    Stage st(trace);
    CountingRenderer r;
    st.setRenderer(&r);
    FakeFrontEnd fe(st);
    ClipDef box = boxDef(60, 20);
    Clip& clock = addBox(st, st.root(), box, "clock", 10, 10);
    ClipRef c = clock.ref();
    st.setInterval(1000, [c] { if (Clip* k = c.get()) k->setText(k->text() + "."); }, 0, c);
    std::vector<double> drawnAt;
    std::vector<std::string> shown;
    r.onDraw = [&](Stage&) {
        // Takes the loop's clock, not the stage's, as this is about when the loop really wakes.
        drawnAt.push_back(fe.clock);
        shown.push_back(c ? c->text() : "");
    };
    Clip& button = addBox(st, st.root(), box, "button", 300, 300);
    std::vector<double> pressed;
    button.on(EventType::Press, "k", [&](const Event&) { pressed.push_back(st.now()); });
    // Destroying the clock clip must end its interval too, as the checks after 11100 ms ask for no
    // ticks.
    st.setTimeout(10500, [c] { if (Clip* k = c.get()) k->destroy(); }, 0);

    fe.inputs = {{2510, FakeFrontEnd::Input::Down, 310, 310}, {2600, FakeFrontEnd::Input::Up, 310, 310}};
    fe.runUntil(15000);
    ASSERT_EQ(pressed.size(), 1u);
    // The press at 2510 ms misses tick 75 at 2500 and lands on tick 76 at 2533.33.
    EXPECT_DOUBLE_EQ(pressed[0], tickAt(76)) << "input goes to the first frame after it comes";

    // from 3.5 s to 10.5 s nothing happens but the clock
    EXPECT_EQ(FakeFrontEnd::within(fe.tickedAt, 3500, 10400), 7u) << "idle, it ticks once a second, for the clock";
    size_t first = 0;
    while (first < drawnAt.size() && drawnAt[first] <= 3500) ++first;
    // Fatal on a miss, because the loop below reads seven entries from first on. They are seconds
    // 4 to 10, showing 4 to 10 dots.
    ASSERT_EQ(FakeFrontEnd::within(drawnAt, 3500, 10400), 7u) << "the clock's every second is drawn";
    for (size_t i = 0; i < 7; ++i) EXPECT_EQ(shown[first + i], std::string(4 + i, '.'));
    size_t slept = 0;
    for (auto& w : fe.waits)
        if (w.at > 3000 && w.at <= 9500) {
            ++slept;
            // The margin under 1000 leaves up to 10 ms of the second for the tick itself.
            EXPECT_GT(w.ms, 990) << "a short sleep at " << w.at;
        }
    EXPECT_EQ(slept, 7u);

    // Nothing at all once the clock is gone: no tick; it wakes once a second to ask whether the
    // game has ended.
    EXPECT_LE(FakeFrontEnd::within(fe.tickedAt, 11100, 15000), 0u);
    size_t late = 0;
    for (auto& w : fe.waits) late += w.at > 11100;
    EXPECT_LE(late, 5u);
    st.setRenderer(nullptr);
}

TEST(RealTimeLoop, AStallIsNotCaughtUp) {
    Trace trace;
    Stage st(trace);
    // Gives every tick work, so the loop never has a reason to sleep past the next one.
    st.on(EventType::EnterFrame, "k", [](const Event&) {}, 0);
    FakeFrontEnd fe(st);
    fe.stallAt = 1000;
    fe.stallMs = 60000;  // the machine slept a minute
    fe.runUntil(61000 + 500);
    // Half a second at 30 ticks a second is about 15. Catching up a minute would take 1800 more.
    EXPECT_LT(FakeFrontEnd::within(fe.tickedAt, 61000, 61500), 20u) << "the clock raced through the minute it missed";
    // 1000 ms before the stall and 500 after it; the lost minute never enters the stage's time.
    EXPECT_NEAR(st.now(), 1500, 100) << "the stage's clock carries on from the stall";
}

// The function is taken before a callback is set, yet must reach the one set later and stay
// callable after the stage dies. Of four calls the first has no callback and the last no stage,
// which leaves two.
TEST(Waker, CallsTheLoopsWakeUpUntilTheStageIsGone) {
    int woken = 0;
    std::function<void()> wake;
    {
        Trace trace;
        Stage st(trace);
        wake = st.waker();
        wake();
        st.setWaker([&woken] { ++woken; });
        wake();
        wake();
    }
    wake();  // the stage is gone: nothing
    EXPECT_EQ(woken, 2);
}

}  // namespace

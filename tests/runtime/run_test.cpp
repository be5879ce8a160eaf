// The flags record, the clock and score, sound, pause, the end of a run and play again.
#include <gtest/gtest.h>

#include "tests/runtime/room.h"

namespace esc::rt::test {
namespace {

// For an undeclared name isSet and isClear are both false, so neither can stand in for the
// negation of the other. A failed set must not add the name either, which the unchanged list of
// names shows.
TEST(Var, UndeclaredNameIsNeitherSetNorClearAndIsNeverWritten) {
    Var v({"lens_taken", "check1"});
    EXPECT_FALSE(v.isSet("lens_hitted"));
    EXPECT_FALSE(v.isClear("lens_hitted"));
    EXPECT_FALSE(v.set("lens_hitted"));
    EXPECT_FALSE(v.get("lens_hitted").has_value());
    EXPECT_FALSE(v.declared("lens_hitted"));
    EXPECT_EQ(v.names(), (std::vector<std::string>{"lens_taken", "check1"}));
    EXPECT_TRUE(v.isClear("check1"));
    EXPECT_TRUE(v.set("check1"));
    EXPECT_TRUE(v.set("check1"));  // twice: still set
    EXPECT_TRUE(v.isSet("check1"));
}

TEST(Var, ResetClearsEveryField) {
    Room r;
    r.toP1();
    Var& v = r.var();
    v.Pause = true;
    v.gameScore = 1234;
    v.cframe = 28;
    // Goes by the declared names, so flags added to the fixture are covered without touching this
    // test.
    for (auto& n : v.names()) v.set(n);
    v.resetVar();
    EXPECT_FALSE(v.Pause);
    EXPECT_EQ(v.gameScore, 0);
    EXPECT_EQ(v.cframe, 0);
    for (auto& n : v.names()) EXPECT_TRUE(v.isClear(n)) << n;
}

TEST(Var, EachLoadHasItsOwnRecord) {
    Platform p;
    LevelData d = fixtureLevel();
    // Both packages share one platform and one set of level data, and each gets a scope of its
    // own. What is set in the first must not show in the second.
    std::unique_ptr<PackageInstance> a(createLevel(PackageHost{&p, p.stage.newScope(), 1}, d, nullptr));
    std::unique_ptr<PackageInstance> b(createLevel(PackageHost{&p, p.stage.newScope(), 1}, d, nullptr));
    ASSERT_TRUE(a && b);
    auto* ga = static_cast<LevelPackage*>(a.get())->game();
    ga->var().set("check3");
    ga->var().Pause = true;
    EXPECT_EQ(a->flag("check3"), 1);
    EXPECT_EQ(b->flag("check3"), 0);
    // The flag query also answers for Pause, which is a field of the record and not one of the
    // level's flags. An undeclared name gives -1.
    EXPECT_EQ(b->flag("Pause"), 0);
    EXPECT_EQ(b->flag("nothing_taken"), -1);
}

// The fraction is cut off, not rounded: 600000 / 7 is 85714.28 and gives 85714, and 600000 /
// 600001 is just under 1 and gives 0. Zero seconds must give 0 as well, without a division by
// zero.
TEST(Score, WholePartOfSixHundredThousandOverTheSeconds) {
    struct Case {
        int seconds;
        double score;
    } cases[] = {{600, 1000}, {7, 85714}, {1, 600000}, {600001, 0}, {0, 0}};
    for (auto c : cases) {
        Room r;
        r.toP1();
        r.gm->timeCount = c.seconds;
        r.gm->gover_fun();
        r.wait(50);
        EXPECT_EQ(r.label(), "gover") << c.seconds;
        EXPECT_EQ(r.var().gameScore, c.score) << c.seconds;
        ASSERT_NE(r.vis("score_txt"), nullptr);
        EXPECT_EQ(r.vis("score_txt")->text(), std::to_string(long(c.score))) << c.seconds;
    }
}

// Minutes do not roll over into hours: 3599 seconds read 59:59, and 6000 seconds read 100:00.
TEST(Clock, TextAfterTheSecondsCounted) {
    struct Case {
        int seconds;
        const char* text;
    } cases[] = {{9, "00:09"}, {60, "01:00"}, {59 * 60 + 59, "59:59"}, {100 * 60, "100:00"}};
    for (auto c : cases) {
        Room r;
        r.toP1();
        r.gm->timeCount = c.seconds - 1;  // the next tick counts the last second
        r.wait(1000);
        EXPECT_EQ(r.ctl("time_txt")->text(), c.text) << c.seconds;
    }
    // Counts nine seconds from the start with nothing set by hand, so the clock's own start is
    // covered too.
    Room r;
    r.toP1();
    r.wait(9000);
    EXPECT_EQ(r.ctl("time_txt")->text(), "00:09");
}

TEST(Sound, MuteTwiceRestartsTheMusic) {
    Room r;
    r.toP1();
    EXPECT_EQ(r.voices->liveNamed("bgsnd"), 1);
    // The mark is taken after the music first started, so the count of one below is the restart
    // alone. Frame 2 of the button means muted, frame 1 means sound on.
    size_t m = r.mark();
    ASSERT_EQ(r.run("tap mute\nexpect frame mute 2"), "");
    EXPECT_EQ(r.voices->liveNamed("bgsnd"), 0);
    ASSERT_EQ(r.run("tap mute\nexpect frame mute 1"), "");
    EXPECT_EQ(r.count("bgsnd", m), 1);
    EXPECT_EQ(r.voices->liveNamed("bgsnd"), 1);
    EXPECT_EQ(r.p.sound->calls().back().startMs, 1);
}

TEST(Sound, PauseAndResume) {
    Room r;
    r.toP1();
    size_t m = r.mark();
    ASSERT_EQ(r.run("tap pauseBtn\nexpect frame mute 2\nexpect visible pauseMc"), "");
    EXPECT_TRUE(r.var().Pause);
    EXPECT_EQ(r.voices->liveNamed("bgsnd"), 0);
    std::string before = r.ctl("time_txt")->text();
    int count = r.gm->timeCount;
    // Long enough for three more seconds to be counted if the clock were still running.
    r.wait(3100);
    EXPECT_EQ(r.ctl("time_txt")->text(), before);
    EXPECT_EQ(r.gm->timeCount, count);
    ASSERT_EQ(r.run("tap pauseMc.btn\nexpect frame mute 1\nexpect hidden pauseMc"), "");
    EXPECT_EQ(r.count("bgsnd", m), 1);
    EXPECT_EQ(r.voices->liveNamed("bgsnd"), 1);
    r.wait(1000);
    // One second after the resume adds exactly one: the time spent paused is not made up.
    EXPECT_EQ(r.gm->timeCount, count + 1);
}

TEST(Sound, PauseAndResumeWhileMutedPlaysNothing) {
    Room r;
    r.toP1();
    ASSERT_EQ(r.run("tap mute"), "");
    size_t m = r.mark();
    // Pausing shows frame 2 whether or not the sound was already muted, so the resume has to
    // remember the state before the pause. Here that state was muted, and the music must stay off.
    ASSERT_EQ(r.run("tap pauseBtn\nexpect frame mute 2\ntap pauseMc.btn\nexpect frame mute 2"), "");
    EXPECT_EQ(r.count("bgsnd", m), 0);
    EXPECT_EQ(r.voices->liveNamed("bgsnd"), 0);
}

TEST(Sound, NeverTwoCopiesOfTheMusic) {
    // mute and pause in every order that ends with sound on and not paused
    const char* orders[] = {"pause mute mute resume", "mute pause mute resume", "pause resume mute mute",
                            "mute mute pause resume", "pause mute resume mute"};
    for (const char* order : orders) {
        Room r;
        r.toP1();
        std::istringstream in(order);
        for (std::string w; in >> w;) {
            // the overlay covers the mute button, so it is pressed on the game directly
            if (w == "mute") r.gm->mute_fun();
            else r.gm->pause_fun();
            r.tick();
            // Checked after each step and not just at the end, so a second copy that lasts for one
            // step is caught too.
            EXPECT_LE(r.voices->liveNamed("bgsnd"), 1) << order << " after " << w;
        }
        EXPECT_EQ(r.voices->liveNamed("bgsnd"), 1) << order;
        EXPECT_EQ(r.ctl("mute")->currentFrame(), 1) << order;
    }
}

TEST(Run, PlayAgainStartsAFreshRun) {
    Room r;
    r.toP1();
    // Leaves as much behind as it can before the end: an item in the bar, another view, muted
    // sound, seconds on the clock and a pause still in force.
    ASSERT_EQ(r.run("tap gem2\nwait 400\ntap mv1\ntap mute\nwait 3000\ntap pauseBtn"), "");
    EXPECT_TRUE(r.var().isSet("check1"));
    r.gm->gover_fun();
    r.wait(100);
    ASSERT_EQ(r.label(), "gover");
    size_t m = r.mark();
    ASSERT_EQ(r.run("tap playAgain\nexpect label start"), "");
    EXPECT_EQ(r.count("button", m), 1);
    EXPECT_FALSE(r.var().Pause);
    for (auto& n : r.var().names()) EXPECT_TRUE(r.var().isClear(n)) << n;
    // Marked again so that the count below covers the music of the new run alone.
    m = r.mark();
    r.toP1();
    EXPECT_EQ(r.ctl("mute")->currentFrame(), 1);
    EXPECT_EQ(r.count("bgsnd", m), 1);
    EXPECT_EQ(r.voices->liveNamed("bgsnd"), 1);
    EXPECT_EQ(r.ctl("time_txt")->text(), "00:00");
    EXPECT_EQ(r.gm->timeCount, 0);
    EXPECT_TRUE(r.bar().empty());
    // The one child left is the strip's own, so no item clip of the first run has stayed behind.
    EXPECT_EQ(r.strip()->numChildren(), 1u);
    EXPECT_NE(r.vis("gem2"), nullptr);  // the gem is back on the floor
    EXPECT_FALSE(r.ctl("pauseMc")->visible());
    // A clock left over from the first run would count alongside the new one, and the text would
    // run ahead of 00:02.
    r.wait(2000);
    EXPECT_EQ(r.ctl("time_txt")->text(), "00:02");
}

TEST(Run, GoverAfterTheEndDoesNothing) {
    Room r;
    r.toP1();
    r.gm->timeCount = 7;
    // The timer's id is kept from before the end, to check afterwards that this very timer was
    // cancelled.
    TimerId clock = r.gm->timerInt;
    r.gm->gover_fun();
    r.wait(2100);
    EXPECT_FALSE(r.p.stage.timerPending(clock));
    EXPECT_EQ(r.gm->timeCount, 7);
    // Changing the count makes a second scoring visible: it would give 600000, while the first end
    // gave 85714 for 7 seconds.
    r.gm->timeCount = 1;
    size_t m = r.mark();
    r.gm->gover_fun();
    r.wait(100);
    EXPECT_EQ(r.var().gameScore, 85714);
    EXPECT_EQ(r.vis("score_txt")->text(), "85714");
    EXPECT_EQ(r.p.sound->calls().size(), m);  // not even a stop of all sounds
    EXPECT_EQ(r.label(), "gover");
}

TEST(Run, PlayAgainCancelsAPendingEscape) {
    Room r;
    r.toP1();
    // the exit door's last frame starts the escape timer; the run ends some other way first
    r.var().set("coin_hitted");
    r.var().set("note_hitted");
    r.var().set("check5");
    // With the three flags set, entering the view lets the door run to its last frame, 21, within
    // the second that follows.
    r.go(14);
    r.wait(1000);
    ASSERT_EQ(r.ctl("fdoor")->currentFrame(), 21);
    r.gm->gover_fun();
    r.wait(50);
    ASSERT_EQ(r.run("tap playAgain"), "");
    r.toP1();
    // Long enough for a timer left from the first run to show itself. It would take the new run
    // away from p1 or set gameEnd.
    r.wait(3000);
    EXPECT_EQ(r.label(), "p1");
    EXPECT_FALSE(r.gm->gameEnd);
}

TEST(Run, EscapeDuringAHoldOrAFlightLeavesTheNextRunWhole) {
    // Two moments at which the end can cut in: an item held under the pointer, and an item in
    // flight to the bar with input switched off.
    for (bool holding : {true, false}) {
        Room r;
        r.toP1();
        if (holding) {
            ASSERT_EQ(r.run("tap gem2\nwait 400\npress invMc.mc.gem2\nmove time_txt"), "");
            ASSERT_TRUE(r.gm->draged);
        } else {
            ASSERT_EQ(r.run("press gem2"), "");  // the flight has begun
            ASSERT_FALSE(r.inputOn());
        }
        r.gm->gover_fun();
        // The button goes up after the run has ended, and the wait covers what is left of a
        // flight. Neither may disturb the end screen or the run that follows.
        ASSERT_EQ(r.run("release\nwait 500\nexpect label gover\ntap playAgain"), "") << holding;
        r.toP1();
        EXPECT_TRUE(r.inputOn()) << holding;
        EXPECT_FALSE(r.gm->draged) << holding;
        size_t m = r.mark();
        ASSERT_EQ(r.run("tap gem2\nwait 400\ndrag invMc.mc.gem2 time_txt"), "") << holding;
        // The exact list matters: a handler left over from the first run would repeat a sound, and
        // a lost one would leave a gap. The failed drop also has to return the gem to the bar.
        EXPECT_EQ(r.soundsSince(m), (std::vector<std::string>{"click", "collect", "catch", "dropfail"})) << holding;
        EXPECT_EQ(r.bar(), std::vector<std::string>{"gem2"}) << holding;
    }
}

// The lock is a switch and not a counter: three disables are undone by one enable. Code that locks
// input twice must not expect the first enable to leave it locked.
TEST(InputLock, OneEnableEndsAnyNumberOfDisables) {
    Room r;
    r.toP1();
    r.gm->mouse_disable_fun();
    r.gm->mouse_disable_fun();
    r.gm->mouse_disable_fun();
    EXPECT_FALSE(r.inputOn());
    // The script still runs through, because a tap on locked input is ignored and does not count
    // as an error.
    EXPECT_EQ(r.run("tap mv1\nexpect label p1"), "");
    r.gm->mouse_enable_fun();
    EXPECT_TRUE(r.inputOn());
    EXPECT_EQ(r.run("tap mv1\nexpect label p4"), "");
}

TEST(InputLock, BarHandlersStopAfterTheEscape) {
    Room r;
    r.toP1();
    ASSERT_EQ(r.run("tap gem2\nwait 400"), "");
    // Shared pointers keep both clips alive past the end of the run, so the handlers can be called
    // on them afterwards.
    ClipPtr arrow = r.ctl("invMc")->child("Lbtn")->shared_from_this();
    ClipPtr gem = r.inStrip("gem2")->shared_from_this();
    r.gm->gover_fun();
    r.tick();
    auto& st = r.p.stage;
    EXPECT_FALSE(st.hasHandler(EventType::StageRelease, "gameMc.reles_fun"));
    EXPECT_FALSE(st.hasHandler(EventType::StagePress, "gameMc.stag_press_fun"));
    EXPECT_FALSE(st.hasHandler(EventType::StageLeave, "gameMc.leave_fun"));
    EXPECT_FALSE(st.hasHandler(EventType::EnterFrame, "gameMc.eve_fun"));
    // Input has to stay on after the end, or the end screen could not be used.
    EXPECT_TRUE(r.inputOn());
    size_t m = r.mark();
    // The handlers are called directly, as if an event had still reached them. After the end they
    // must change nothing: no scrolling, no highlight on the arrow, no item picked up and no
    // sound.
    r.gm->over_fun(*arrow);
    EXPECT_FALSE(r.gm->moved);
    EXPECT_TRUE(arrow->filters().empty());
    r.gm->press_fun(*gem);
    EXPECT_FALSE(r.gm->tempMc);
    EXPECT_FALSE(r.gm->draged);
    EXPECT_EQ(r.count("catch", m), 0);
    r.wait(3000);
    EXPECT_EQ(r.label(), "gover");
}

TEST(Package, AddingTheRootHidesTheHostsLoadingAnimation) {
    Platform p;
    ClipDef anim;
    ClipDef host;
    // Gives the host a clip with the name the package looks for. It has to stay visible after the
    // package is created and disappear once the root is added and a tick has run.
    host.place({"LoaderAnim", &anim, 1, 1, at(0, 0, 10, 10)});
    ClipPtr hub = p.stage.create(host, "Main", 0);
    p.stage.root().addChild(hub);
    LevelData d = fixtureLevel();
    std::unique_ptr<PackageInstance> pkg(createLevel(PackageHost{&p, p.stage.newScope(), 1}, d, nullptr));
    ASSERT_TRUE(pkg);
    ASSERT_TRUE(hub->child("LoaderAnim")->visible());
    hub->addChild(pkg->root());
    p.stage.tick();
    EXPECT_FALSE(hub->child("LoaderAnim")->visible());
    ASSERT_NE(pkg->root()->child("gameMc"), nullptr);
    EXPECT_EQ(pkg->root()->child("gameMc")->currentLabel(), "start");
    // Taken off by hand, since there is no Room here to do it before the package is destroyed.
    pkg->root()->removeFromParent();
}

TEST(Links, PagesOpenOnThePressItself) {
    Room r;
    // A reference to the log of opened pages, so it grows as the presses come in.
    auto& opened = r.p.links->opened();
    ASSERT_EQ(r.run("press moregames"), "");
    // Read between press and release, which shows that the page does not wait for the button to go
    // up. The releases that follow must not open it a second time, as the later counts confirm.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.back(), r.p.settings.developerStorePage());
    ASSERT_EQ(r.run("release"), "");
    r.toP1();
    ASSERT_EQ(r.run("press linkbtn"), "");
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened.back(), r.p.settings.list("siblingStorePages").at(0));
    ASSERT_EQ(r.run("release\nexpect label p1"), "");
    r.gm->gover_fun();
    r.wait(100);
    ASSERT_EQ(r.run("press moregames\nexpect label gover"), "");  // the score screen's, a level option here
    EXPECT_EQ(opened.size(), 3u);
}

}  // namespace
}  // namespace esc::rt::test

// Boards, locks, click clips, strike targets and exit doors.
#include <gtest/gtest.h>

#include "tests/runtime/room.h"

namespace esc::rt::test {
namespace {

// The tests put a room into a chosen state, enter a view, act on a clip, and compare its frame
// with the flags, the sounds since a mark and whether input is on. Flags are mostly set before the
// view is entered, since a clip takes its starting state from them on entry, and many tests leave
// and return to see what the record alone restores. An item counts as tappable here when it is
// visible and has the taken_fun press handler. The last group tries to leave at every frame of an
// opening and requires that the room can still be finished.
bool tappable(Clip* item) { return item && item->visible() && item->hasHandler(EventType::Press, "taken_fun"); }

TEST(Board, PartlyFilledRestsOnFrameOne) {
    Room r;
    r.toP1();
    // One of the two gems is placed, so the board shows that gem, hides the other, and neither
    // plays nor gives its reward.
    r.var().set("gem1_hitted");
    r.go(6);
    EXPECT_EQ(r.run("expect frame door1 1\nexpect visible door1.gem1\nexpect hidden door1.gem2\nexpect hidden hammer"), "");
    r.wait(1000);
    EXPECT_EQ(r.ctl("door1")->currentFrame(), 1);
    EXPECT_TRUE(r.inputOn());
}

TEST(Board, OpeningFramesThenReentryAtItsEnd) {
    Room r;
    r.toP1();
    r.var().set("gem1_hitted");
    ASSERT_EQ(r.run("tap gem2\nwait 400\ntap right_btn\ntap mv3\nexpect label p6"), "");
    size_t m = r.mark();
    Clip* board = r.ctl("door1");
    std::map<int, bool> input;
    std::map<int, int> sounds;
    ASSERT_EQ(r.run("press invMc.mc.gem2\nmove door1"), "");
    // The stage gets its pointer-up first, and the handler is then called directly, because a
    // scripted release could let frames pass and hide frame 2.
    r.p.stage.pointerUp(r.p.stage.pointer().x, r.p.stage.pointer().y);
    size_t s = r.mark();
    r.gm->reles_fun();  // the release at once, so frame 2 is seen before the frame advances
    input[board->currentFrame()] = r.inputOn();
    sounds[board->currentFrame()] = r.count("dooropen", s);
    EXPECT_EQ(board->currentFrame(), 2);
    // The tick limit ends the loop if the board stalls short of frame 17, and the assertion after
    // it reports that.
    for (int i = 0; i < 30 && board->currentFrame() < 17; ++i) {
        s = r.mark();
        r.tick();
        input[board->currentFrame()] = r.inputOn();
        // Sounds are added up because one frame can span several ticks, while the input state
        // keeps the last value seen on that frame.
        sounds[board->currentFrame()] += r.count("dooropen", s);
    }
    ASSERT_EQ(board->currentFrame(), 17);
    for (int f = 2; f <= 17; ++f) {
        // Input is off from frame 2 through 15 and back from frame 16, one frame before the board
        // stops. The one sound falls on frame 3.
        EXPECT_EQ(input[f], f >= 16) << "frame " << f;
        EXPECT_EQ(sounds[f], f == 3 ? 1 : 0) << "frame " << f;
    }
    EXPECT_TRUE(tappable(r.vis("door1.hammer")));
    EXPECT_EQ(r.count("dooropen", m), 1);
    r.wait(500);
    EXPECT_EQ(board->currentFrame(), 17);
    m = r.mark();
    // A finished board is entered at its last frame, without replaying the opening or its sound.
    ASSERT_EQ(r.run("tap back_btn\ntap mv3\nexpect frame door1 17"), "");
    EXPECT_EQ(r.count("dooropen", m), 0);
    EXPECT_TRUE(tappable(r.vis("door1.hammer")));
    EXPECT_TRUE(r.inputOn());
    ASSERT_EQ(r.run("tap hammer\nwait 400\ntap back_btn\ntap mv3\nexpect frame door1 17\nexpect hidden door1.hammer"), "");
}

TEST(WheelLock, WithoutItsGatesItStepsAndSoundsButNeverOpens) {
    Room r;
    r.toP1();
    size_t m = r.mark();
    // The answer is b1 on frame 3 and b2 on frame 2. The wheels reach it here, but check1 is still
    // clear, so the lock stays shut.
    ASSERT_EQ(r.run("tap mv2\ntap b1\ntap b1\ntap b2\nexpect frame b1 3\nexpect frame b2 2"), "");
    EXPECT_EQ(r.count("button", m), 3);
    r.var().set("check1");  // a gate that becomes set opens nothing by itself
    r.wait(1000);
    EXPECT_EQ(r.ctl("lock1")->currentFrame(), 1);
    EXPECT_TRUE(r.var().isClear("check2"));
    // past the answer there is no way back within the visit
    ASSERT_EQ(r.run("tap b2\ntap b2\ntap b2\ntap b2\ntap b2\nexpect frame b2 5"), "");
    // The five further taps on b2 all sound, though the wheel stops at frame 5 after three of
    // them: 3 + 5 = 8.
    EXPECT_EQ(r.count("button", m), 8);
    EXPECT_EQ(r.ctl("lock1")->currentFrame(), 1);
    EXPECT_TRUE(r.var().isClear("check2"));
    // Entering again puts the wheels back on frame 1, and with check1 now set the same three taps
    // solve the lock.
    ASSERT_EQ(r.run("tap back_btn\ntap mv2\ntap b1\ntap b1\ntap b2\nexpect flag check2 set"), "");
}

TEST(WheelLock, PressesOnASolvedLockAreIgnored) {
    Room r;
    r.toP1();
    r.var().set("check1");
    ASSERT_EQ(r.run("tap mv2\ntap b1\ntap b1"), "");
    Clip* b1 = r.vis("b1");
    Clip* b2 = r.vis("b2");
    ASSERT_TRUE(b1 && b2);
    ClipPtr keep1 = b1->shared_from_this(), keep2 = b2->shared_from_this();
    Clip* lock = r.ctl("lock1");
    r.var().set("check2");  // solved by other means before the last press
    size_t m = r.mark();
    // The press is built by hand and sent straight to b2, so no hit test can swallow it. It would
    // complete the answer, with b1 already on frame 3, so the lock itself has to ignore it.
    Event e;
    e.type = EventType::Press;
    e.target = e.currentTarget = keep2;
    keep2->dispatch(e);
    EXPECT_EQ(keep2->currentFrame(), 1);
    EXPECT_TRUE(r.soundsSince(m).empty());
    EXPECT_EQ(lock->currentFrame(), 1);
}

LevelData spending() {
    // std::get throws if the first clip of view 5 is not a lock, so a change to the base level
    // shows up here at once.
    return variant([](LevelData& d) { std::get<LockPiece>(viewOf(d, 5).clips[0]).spends = "lens"; });
}

TEST(WheelLock, SpentItemLeavesTheBarAndTheLockOpensWithoutIt) {
    // The lock spends the lens if the bar holds it, but does not require it: both runs must open
    // the same way and end with an empty bar.
    for (bool inBar : {true, false}) {
        Room r(spending());
        r.toP1();
        r.var().set("check1");
        if (inBar) {
            ASSERT_EQ(r.run("tap right_btn\ntap lens\nwait 400\ntap left_btn"), "");
        }
        ASSERT_EQ(r.bar().size(), inBar ? 1u : 0u);
        size_t m = r.mark();
        ASSERT_EQ(r.run("tap mv2\ntap b1\ntap b1\ntap b2\nexpect flag check2 set\nwait 700\nexpect frame lock1 18"), "")
            << inBar;
        EXPECT_TRUE(r.bar().empty());
        EXPECT_EQ(r.inStrip("lens"), nullptr);
        EXPECT_EQ(r.count("dooropen", m), 1);
        EXPECT_TRUE(r.inputOn());
        EXPECT_TRUE(tappable(r.vis("gem1")));
    }
}

TEST(CounterLock, CountsPastTheTargetNeverMatchUntilReentry) {
    Room r;
    r.toP1();
    r.var().set("lens_hitted");
    r.var().set("hit1");
    r.go(10);
    // The answer is 2, 1 and 3 taps on mc1, mc2 and mc3. Here mc1 gets 3, so the later counts
    // cannot make up for it.
    ASSERT_EQ(r.run("tap mc1\ntap mc1\ntap mc1\ntap mc2\ntap mc3\ntap mc3\ntap mc3\nwait 400"), "");
    EXPECT_TRUE(r.var().isClear("check3"));
    ASSERT_EQ(r.run("tap mc2\ntap mc1\nwait 400\nexpect frame keys 1"), "");
    EXPECT_TRUE(r.var().isClear("check3"));
    size_t m = r.mark();
    // the completing tap comes when every earlier check has run, so only its own check matches
    ASSERT_EQ(r.run("tap back_btn\ntap mv7\ntap mc1\ntap mc1\ntap mc2\ntap mc3\ntap mc3\nwait 300\ntap mc3\nwait 300\n"
                    "expect flag check3 set\nwait 700\nexpect frame keys 16\nexpect visible note"),
              "");
    EXPECT_EQ(r.count("dooropen", m), 1);
    // Six key taps and the back button make seven; the back button uses the same sound.
    EXPECT_EQ(r.count("button", m), 7);
}

// Gates set, the counts brought to the answer on p10 with the completing tap last, and the view left
// before that tap's check runs; then `after`. The sound mark is taken on entering p10.
size_t answerThenLeave(Room& r, const std::string& after) {
    r.toP1();
    r.var().set("lens_hitted");
    r.var().set("hit1");
    r.go(10);
    size_t m = r.mark();
    // EXPECT is used because a gtest ASSERT may not stand in a function that returns a value. A
    // failure therefore does not stop the caller, which has to look for it.
    EXPECT_EQ(r.run("tap mc1\ntap mc1\ntap mc2\ntap mc3\ntap mc3\nwait 400\ntap mc3\ntap back_btn\n" + after), "");
    return m;
}

TEST(CounterLock, DeferredCheckAfterTheViewWasLeft) {
    Room r;
    // the checks of earlier taps have fired before the last tap; the last one's fires after the leave
    size_t m = answerThenLeave(r, "expect label p3");
    // Stops here if the helper's script failed, since the checks below would then describe the
    // wrong situation.
    ASSERT_FALSE(::testing::Test::HasFailure());
    EXPECT_TRUE(r.var().isClear("check3"));
    r.wait(400);
    // The late check still records the solution, but with the view gone it plays no sound and
    // leaves input alone. The open lock appears on the next entry.
    EXPECT_TRUE(r.var().isSet("check3"));
    EXPECT_EQ(r.count("dooropen", m), 0);
    EXPECT_TRUE(r.inputOn());
    EXPECT_EQ(r.label(), "p3");
    ASSERT_EQ(r.run("tap mv7\nexpect frame keys 16\ntap note\nwait 400"), "");
    EXPECT_EQ(r.bar(), std::vector<std::string>{"note"});
}

LevelData counterLock(bool deferred) {
    // The flag is captured by value, so the change does not depend on the argument outliving this
    // call.
    return variant([deferred](LevelData& d) { std::get<LockPiece>(viewOf(d, 10).clips[0]).deferredCheck = deferred; });
}

TEST(CounterLock, KeysStayBoundAfterTheOpeningUntilTheViewIsLeft) {
    for (bool deferred : {false, true}) {
        Room r(counterLock(deferred));
        r.toP1();
        r.var().set("lens_hitted");
        r.var().set("hit1");
        r.go(10);
        // The taps add up to the answer of 2, 1 and 3 in mixed order. The last one completes it in
        // both modes, and 1000 ms cover the deferred check and the opening.
        ASSERT_EQ(r.run("tap mc1\ntap mc2\ntap mc3\ntap mc3\nwait 300\ntap mc1\ntap mc3\nwait 1000\nexpect frame keys 16"), "")
            << deferred;
        ASSERT_TRUE(r.var().isSet("check3"));
        size_t m = r.mark();
        // a further tap counts and sounds, and cannot open the lock again
        ASSERT_EQ(r.run("expect visible keys.mc2\ntap mc2\nexpect frame mc2 2\nwait 600\nexpect frame mc2 1\nexpect frame keys 16"), "")
            << deferred;
        EXPECT_EQ(r.count("button", m), 1) << deferred;
        EXPECT_EQ(r.count("dooropen", m), 0) << deferred;
        EXPECT_TRUE(r.var().isSet("check3"));
        // entered again: the solved lock stands at its end with its keys, binding none
        m = r.mark();
        // Here mc1 must stay on frame 1, unlike mc2 above, which stepped to frame 2 and returned.
        ASSERT_EQ(r.run("tap back_btn\ntap mv7\nexpect frame keys 16\ntap mc1\nexpect frame mc1 1\nwait 600\nexpect frame keys 16"), "")
            << deferred;
        EXPECT_EQ(r.count("button", m), 1) << deferred;  // the back button's only
    }
}

TEST(CounterLock, EveryDeferredCheckThatMatchesPlaysTheOpeningFromItsStart) {
    Room r;
    r.toP1();
    r.var().set("lens_hitted");
    r.var().set("hit1");
    r.go(10);
    // the check of the second mc3 runs after the completing tap, and so does the completing tap's own
    ASSERT_EQ(r.run("tap mc1\ntap mc1\ntap mc2\ntap mc3\nwait 300\ntap mc3\nwait 100\ntap mc3"), "");
    size_t m = r.mark();
    Clip* lock = r.ctl("keys");
    std::vector<int> frames;
    for (int i = 0; i < 40; ++i) {
        // Repeats of a frame are folded into one entry, so each entry marks a change and a restart
        // shows as a second 2.
        if (frames.empty() || frames.back() != lock->currentFrame()) frames.push_back(lock->currentFrame());
        r.tick();
    }
    EXPECT_EQ(std::count(frames.begin(), frames.end(), 2), 2);
    EXPECT_EQ(frames.back(), 16);
    // Both checks fire after the third mc3 tap and both find the full answer, so the opening sound
    // plays twice while the lock still ends on frame 16.
    EXPECT_EQ(r.count("dooropen", m), 2);
    EXPECT_TRUE(r.inputOn());
    EXPECT_TRUE(r.vis("note"));
}

TEST(CounterLock, ACheckOfAnEarlierVisitSetsTheFlagAndShowsNothing) {
    Room r;
    // the view is left and entered again before the completing tap's check runs
    size_t m = answerThenLeave(r, "tap mv7\nexpect frame keys 1");
    ASSERT_FALSE(::testing::Test::HasFailure());
    EXPECT_TRUE(r.var().isClear("check3"));
    r.wait(400);
    EXPECT_TRUE(r.var().isSet("check3"));
    // The keys now on show belong to the new visit, so the old check must not move them, although
    // the flag it sets is already in the record.
    EXPECT_EQ(r.ctl("keys")->currentFrame(), 1);
    EXPECT_EQ(r.count("dooropen", m), 0);
    EXPECT_TRUE(r.inputOn());
}

TEST(CounterLock, GatesUnsetNeverOpen) {
    Room r;
    r.toP1();
    r.var().set("lens_hitted");  // hit1 still clear
    r.go(10);
    // The counts are exactly right, so the clear hit1 is all that keeps the lock shut.
    ASSERT_EQ(r.run("tap mc1\ntap mc1\ntap mc2\ntap mc3\ntap mc3\ntap mc3\nwait 400\nexpect frame keys 1"), "");
    EXPECT_TRUE(r.var().isClear("check3"));
}

TEST(ClickClip, TapsDuringTheOpeningReachNothing) {
    Room r;
    r.toP1();
    r.go(7);
    Clip* hit = r.vis("drawer.hit1");
    ASSERT_NE(hit, nullptr);
    // The spot is read before the tap, because the hit area is hidden once the drawer has opened.
    Point c = hit->stageBounds().centre();
    size_t m = r.mark();
    ASSERT_EQ(r.run("tap drawer.hit1\nexpect flag hit1 set"), "");
    EXPECT_FALSE(r.inputOn());
    // A second press on the same spot during the opening must not start it again; the single
    // "dooropen" counted below confirms it.
    r.p.stage.pointerDown(c.x, c.y);
    r.tick();
    r.p.stage.pointerUp(c.x, c.y);
    r.tick();
    // The back button is dead too while input is off, so the view stays p7.
    ASSERT_EQ(r.run("tap back_btn\nexpect label p7"), "");
    r.wait(400);
    EXPECT_EQ(r.count("dooropen", m), 1);
    EXPECT_TRUE(r.inputOn());
    EXPECT_EQ(r.ctl("drawer")->currentFrame(), 8);
    EXPECT_TRUE(tappable(r.vis("drawer.bag")));
    m = r.mark();
    ASSERT_EQ(r.run("tap back_btn\ntap mv4\nexpect frame drawer 8\nexpect hidden drawer.hit1"), "");
    EXPECT_EQ(r.count("dooropen", m), 0);
    EXPECT_TRUE(tappable(r.vis("drawer.bag")));
}

TEST(StrikeTarget, BlowsThenRewardAndItsEndOnReentry) {
    Room r;
    r.toP1();
    // With both gems placed, the board in view 6 is entered already open and the hammer can be
    // taken at once.
    r.var().set("gem1_hitted");
    r.var().set("gem2_hitted");
    r.go(6);
    ASSERT_EQ(r.run("tap hammer\nwait 400"), "");
    r.go(8);
    size_t m = r.mark();
    ASSERT_EQ(r.run("drag invMc.mc.hammer door1\nexpect flag hammer_hitted set"), "");
    EXPECT_FALSE(r.inputOn());
    r.wait(400);
    // One drag plays two blows, each with its own sound, before the clip stops on frame 8.
    EXPECT_EQ(r.count("dooropen", m), 2);
    EXPECT_EQ(r.ctl("door1")->currentFrame(), 8);
    EXPECT_TRUE(r.inputOn());
    EXPECT_TRUE(tappable(r.vis("door1.chip2")));
    m = r.mark();
    ASSERT_EQ(r.run("tap back_btn\ntap mv5\nexpect frame door1 8"), "");
    EXPECT_EQ(r.count("dooropen", m), 0);
    EXPECT_TRUE(tappable(r.vis("door1.chip2")));
    ASSERT_EQ(r.run("tap chip2\nwait 400\ntap back_btn\ntap mv5\nexpect hidden door1.chip2"), "");
}

LevelData keptBackDoor() {
    // an exit door that keeps the back button and rests at its end once full
    return variant([](LevelData& d) {
        auto& p11 = viewOf(d, 11);
        p11.clips = {DoorPiece{.slots = {"coin", "note"}, .jumpWhenFull = true, .pointerOff = 2, .winFrame = 3,
                               .frames = 21, .box = {300, 80, 200, 260}}};
        // The rules have to fit the replaced door: either item appears when placed, but only the
        // note sets the door playing, so the tests fill the coin slot first and drop the note
        // last.
        for (auto& rule : d.rules)
            if (rule.view == 11) rule.effect = {.show = true, .play = rule.item == "note"};
    });
}

TEST(ItemClips, TakenItemAndItsMirror) {
    Room r;
    r.toP1();
    ASSERT_EQ(r.run("tap right_btn\nexpect visible gem2_mirror\ntap left_btn\ntap gem2\nwait 400\ntap right_btn\n"
                    "expect hidden gem2_mirror\ntap left_btn\nexpect hidden gem2_clip.gem2"),
              "");
    // a second clip of a taken item's name only sounds, and stays where it is
    Clip* clip = r.vis("gem2_clip");
    ASSERT_NE(clip, nullptr);
    Clip* again = clip->child("gem2");
    // The clip is forced visible because add_list_fun hides an item already taken. It is shown
    // again afterwards so that taken_fun can be tried on it directly.
    again->setVisible(true);
    r.gm->add_list_fun(*again);
    EXPECT_FALSE(again->visible());
    again->setVisible(true);
    size_t m = r.mark();
    r.gm->taken_fun(*again);
    r.wait(100);
    EXPECT_EQ(r.soundsSince(m), (std::vector<std::string>{"click", "collect"}));
    EXPECT_EQ(again->parent(), clip);
    EXPECT_EQ(r.bar(), std::vector<std::string>{"gem2"});
}

TEST(ItemClips, AnItemWithoutDeclaredFlagsOnlySounds) {
    Room r;
    r.toP1();
    Clip* gem = r.vis("gem2_clip.gem2");
    ASSERT_NE(gem, nullptr);
    // The old handler is removed first, so the tappable check below proves that add_list_fun bound
    // it under the new name.
    gem->off(EventType::Press, "taken_fun");
    gem->setName("ghost");  // no ghost_taken in the record
    r.gm->add_list_fun(*gem);
    ASSERT_TRUE(tappable(gem));
    size_t m = r.mark();
    // With no flag to mark it as taken, the item stays in place, and a second tap gives the same
    // two sounds again.
    ASSERT_EQ(r.run("tap ghost\nwait 400\ntap ghost\nwait 400"), "");
    EXPECT_EQ(r.soundsSince(m), (std::vector<std::string>{"click", "collect", "click", "collect"}));
    EXPECT_TRUE(r.bar().empty());
    EXPECT_TRUE(tappable(gem));
    EXPECT_FALSE(r.var().declared("ghost_taken"));
}

TEST(ItemClips, AMirrorInTheSameViewHidesOnlyOnTheNextEntry) {
    // The mirror is added to view 1, where the gem itself lies, so the gem can be taken while its
    // mirror is on show.
    Room r(variant([](LevelData& d) { viewOf(d, 1).clips.push_back(MirrorPiece{"gem2", {700, 300, 30, 30}}); }));
    r.toP1();
    ASSERT_EQ(r.run("tap gem2\nwait 400\nexpect visible gem2_mirror\ntap right_btn\ntap left_btn\nexpect hidden gem2_mirror"),
              "");
}

TEST(ReturnClip, HandsTheLensBackAfterEveryUse) {
    Room r;
    r.toP1();
    ASSERT_EQ(r.run("tap right_btn\ntap lens\nwait 400"), "");
    r.go(9);
    for (int use = 1; use <= 2; ++use) {
        size_t m = r.mark();
        ASSERT_EQ(r.run("drag invMc.mc.lens door1"), "") << use;
        EXPECT_EQ(r.soundsSince(m), (std::vector<std::string>{"catch", "drop"})) << use;
        // The flag stays set after the first use, yet the lens comes back, so a set flag must not
        // block the second round.
        EXPECT_TRUE(r.var().isSet("lens_hitted"));
        EXPECT_TRUE(r.bar().empty()) << use;
        Clip* lamp = r.ctl("door1");
        // Input has to be off on every tick from frame 2 through 10. The condition also ends the
        // loop if the lamp is already back on frame 1.
        while (lamp->currentFrame() > 1 && lamp->currentFrame() < 11) {
            EXPECT_FALSE(r.inputOn()) << "frame " << lamp->currentFrame();
            r.tick();
        }
        r.wait(500);
        EXPECT_EQ(lamp->currentFrame(), 1) << use;
        EXPECT_EQ(r.bar(), std::vector<std::string>{"lens"}) << use;
        EXPECT_EQ(r.inStrip("lens")->x(), 75);
        EXPECT_TRUE(r.inputOn());
    }
}

TEST(Doors, WithoutTheJumpAFullDoorRestsOnFrameOneShowingItsSlots) {
    Room r;
    r.toP1();
    r.var().set("coin_hitted");
    r.var().set("note_hitted");
    // Both slots are full on entry, but without the jump the door neither plays nor leaves p11.
    r.go(11);
    r.wait(1000);
    EXPECT_EQ(r.run("expect frame door1 1\nexpect visible door1.coin\nexpect visible door1.note\nexpect label p11"), "");
}

TEST(Doors, KeptBackDoorLeftAfterItsLastFrameStillEscapesOnce) {
    Room r(keptBackDoor());
    r.toP1();
    // The coin is already placed, so the note alone completes the door, and the set check3 makes
    // the note available in view 10.
    r.var().set("coin_hitted");
    r.var().set("check3");
    r.go(10);
    ASSERT_EQ(r.run("tap note\nwait 400\ntap back_btn\ntap mv8\ndrag invMc.mc.note door1\nwait 800\nexpect frame door1 21\n"
                    "tap back_btn\nexpect label p3\ntap mv8\nexpect frame door1 22"),
              "");
    // The mark comes after the second entry. The win sound belongs to the first visit's opening,
    // so none may follow while the room still goes on to gover.
    size_t m = r.mark();
    r.wait(1500);
    EXPECT_EQ(r.label(), "gover");
    r.wait(3000);
    EXPECT_EQ(r.count("win", m), 0);
    EXPECT_EQ(r.label(), "gover");
}

TEST(SwitchGrid, ACellPressedTooOftenStaysWrongForTheVisit) {
    Room r(variant([](LevelData& d) {
        std::vector<int> answers(16, 1);
        // Answers count from 0 and cell names from 1, so index 5 is b6 and index 9 is b10. These
        // two need one tap each, and the other cells are right from the start.
        answers[5] = answers[9] = 2;
        viewOf(d, 5).clips = {LockPiece{.name = "grid", .kind = LockKind::Grid, .answers = answers, .solved = "check2",
                                        .reward = "gem1", .box = {200, 60, 400, 320}, .wheelFrames = std::vector<int>(16, 4),
                                        .gridColumns = 4}};
    }));
    r.toP1();
    // Two taps take b6 to 3, past its answer of 2. Two more leave it on 4, its last frame, so it
    // never comes round to 2 again.
    ASSERT_EQ(r.run("tap mv2\ntap grid.b6\ntap grid.b6\ntap grid.b10\nexpect frame grid.b6 3\nexpect frame grid.b10 2\n"
                    "tap grid.b6\ntap grid.b6\nexpect frame grid.b6 4\nexpect frame grid 1\nexpect flag check2 clear"),
              "");
    // Entering again sets the cells back to 1, and one tap on each of the two then solves the
    // grid.
    ASSERT_EQ(r.run("tap back_btn\ntap mv2\nexpect frame grid.b6 1\ntap grid.b6\nexpect flag check2 clear\n"
                    "tap grid.b10\nexpect flag check2 set"),
              "");
}

// Leaving the view at any frame of an opening must never leave the room unwinnable.
// `leaveAt` is the frame of the clip on which the player tries to go back.
struct Leave {
    Room& r;
    std::string clip;
    // Returns whether the view changed. False means that there was no back button or that the tap
    // reached nothing, which is a valid outcome while input is off.
    bool tryLeave(int frame) {
        for (int i = 0; i < 200; ++i) {
            // The clip is looked up again on every tick, because the room may move to another view
            // meanwhile and the clip would then be gone.
            Clip* c = r.ctl(clip);
            if (!c || c->currentFrame() >= frame) break;
            r.tick();
        }
        // press and release within one frame, the quickest tap there is
        Clip* back = r.vis("back_btn");
        if (!back) return false;
        Point c = back->stageBounds().centre();
        std::string from = r.label();
        r.p.stage.pointerMove(c.x, c.y);
        r.p.stage.pointerDown(c.x, c.y);
        r.p.stage.pointerUp(c.x, c.y);
        r.tick();
        return r.label() != from;
    }
};

TEST(Unwinnable, ExitDoorLeftAtAnyFrame) {
    // The range runs one past the door's 21 frames, so leaving after the opening has finished is
    // covered as well.
    for (int frame = 2; frame <= 22; ++frame) {
        Room r(keptBackDoor());
        r.toP1();
        r.var().set("coin_hitted");
        r.var().set("check3");
        r.go(10);
        ASSERT_EQ(r.run("tap note\nwait 400\ntap back_btn\ntap mv8\ndrag invMc.mc.note door1"), "") << frame;
        ASSERT_GE(r.ctl("door1")->currentFrame(), 2);
        bool left = Leave{r, "door1"}.tryLeave(frame);
        r.wait(3000);
        // Either the door finished by itself, or the player really left and can walk back in.
        // Still being in the room without having left would mean being stuck.
        if (r.label() != "gover") {
            ASSERT_TRUE(left) << "frame " << frame << ": stuck on " << r.label();
            ASSERT_EQ(r.run("tap mv8"), "") << frame;
            r.wait(2500);
        }
        EXPECT_EQ(r.label(), "gover") << "left at frame " << frame;
    }
}

TEST(Unwinnable, FinalSceneDoorLeftAtAnyFrame) {
    // The back button is kept in the final scene, as otherwise there would be no way to attempt
    // leaving.
    LevelData d = variant([](LevelData& d) { std::get<DoorPiece>(viewOf(d, 14).clips[0]).hidesBack = false; });
    for (int frame = 2; frame <= 22; ++frame) {
        Room r(d);
        r.toP1();
        for (auto f : {"coin_hitted", "note_hitted", "check5"}) r.var().set(f);
        ASSERT_EQ(r.run("tap right_btn\ntap right_btn\ntap mv8"), "");
        r.go(14);
        bool left = Leave{r, "fdoor"}.tryLeave(frame);
        r.wait(3000);
        if (r.label() != "gover") {
            ASSERT_TRUE(left) << "frame " << frame << ": stuck on " << r.label();
            // Returning to the scene must start the escape again from the record alone, with no
            // further action by the player.
            r.go(14);
            r.wait(2500);
        }
        EXPECT_EQ(r.label(), "gover") << "left at frame " << frame;
    }
}

TEST(Unwinnable, BoardThatCompletesByAFlagLeftAtAnyFrame) {
    // The three cases differ in when input is off: nearly the whole opening, up to one frame
    // before the flag, or not at all. In the second, input returns on frame 9 of 10, which leaves
    // one frame to get away before the flag is set.
    struct Case {
        const char* what;
        int frames, pointerOff, pointerOn, soundFrame;
    } cases[] = {{"input off through the opening", 17, 2, 16, 3},
                 {"input back on the frame before the flag", 10, 2, 9, 0},
                 {"input never off", 12, 0, 0, 3}};
    for (auto c : cases) {
        LevelData d = variant([&](LevelData& d) {
            viewOf(d, 6).clips = {BoardPiece{.stem = "gem", .count = 2, .setFlag = "check4", .frames = c.frames,
                                             .pointerOff = c.pointerOff, .soundFrame = c.soundFrame,
                                             .pointerOn = c.pointerOn, .box = {250, 100, 300, 200}}};
        });
        // The last round asks for a frame the board does not have, such as 18 of 17. The tick
        // limit then ends the wait, and the player leaves a finished board.
        for (int frame = 2; frame <= c.frames + 1; ++frame) {
            Room r(d);
            r.toP1();
            r.var().set("gem1_hitted");
            ASSERT_EQ(r.run("tap gem2\nwait 400\ntap right_btn\ntap mv3\ndrag invMc.mc.gem2 door1"), "") << c.what;
            bool left = Leave{r, "door1"}.tryLeave(frame);
            r.wait(1000);
            // A refused leave is fine here, since the board then finishes on its own. After a
            // successful one, the next entry has to complete it.
            if (left) {
                ASSERT_EQ(r.run("tap mv3"), "") << c.what << " frame " << frame;
                r.wait(1000);
            }
            // Whichever way the round went, the flag is set, input is on and the board rests on
            // its last frame.
            EXPECT_TRUE(r.var().isSet("check4")) << c.what << ", left at frame " << frame;
            EXPECT_TRUE(r.inputOn()) << c.what << ", left at frame " << frame;
            EXPECT_EQ(r.ctl("door1")->currentFrame(), c.frames) << c.what << ", left at frame " << frame;
        }
    }
}

}  // namespace
}  // namespace esc::rt::test

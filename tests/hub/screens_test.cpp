// The hub's screens in process: the level map's taps and flings, unlocks, languages, the level
// host, help for coins, the earn panel, daily spin and reward videos, outbound links.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "hub/screens/outbound.h"
#include "hub/screens/shipped.h"
#include "runtime/level_package.h"
#include "tests/hub/hub_room.h"

#if defined(__SANITIZE_ADDRESS__)
extern "C" size_t __sanitizer_get_current_allocated_bytes();  // the sanitizer runtime's
#endif

using namespace esc;
using namespace esc::hub;

namespace {

// These arrays and the price list are indexed by the number of a HelpKind: 0 hint, 1 puzzle, 2
// video. Their order must follow the enumeration, or a test would press one kind's button and look
// at another kind's box.
const char* kBox[] = {"hintbox", "puzzlebox", "videobox"};
const char* kButton[] = {"hint_mc", "puzzle_mc", "video_mc"};
const char* kPanel[] = {"hintboxpanel", "puzzlepanel", "videopanel"};
const int64_t kPrice[] = {kHintPrice, kPuzzlePrice, kVideoPrice};

// Calls the hub's handler directly instead of tapping, so a button that is hidden can be pressed
// as well. The test of the button visibility needs that to show that nothing opens without an
// entry.
void press(Hub& h, HelpKind k) {
    if (k == HelpKind::Hint) h.hint_btfun();
    if (k == HelpKind::Puzzle) h.puzzle_btfun();
    if (k == HelpKind::Video) h.video_btfun();
}

}  // namespace

TEST(HubMap, TapLengthDecides) {
    // A touch counts as a tap while it lasts under 300 ms.
    struct Case {
        double holdMs;
        const char* screen;
    };
    for (Case c : {Case{250, "game"}, Case{320, "level"}}) {
        HubRoom r;
        r.run("tap play_btnm");
        Clip* tile = r.hub->find("comm1.commonlevel1.S1");
        Point at = tile->stageBounds().centre();
        // The touch is sent by hand because its length is the point of the test. Level 1 is open
        // from the first start, so the screen after the release tells whether it counted as a tap:
        // 250 ms enters the level, 320 ms stays on the map.
        r.p.stage.pointerDown(at.x, at.y);
        r.waitMs(c.holdMs);
        r.p.stage.pointerUp(at.x, at.y);
        r.ticks(1);
        EXPECT_EQ(r.hub->screen(), c.screen) << "held " << c.holdMs << " ms";
    }
}

TEST(HubMap, DragsAndFlings) {
    struct Case {
        double dy;        // finger movement, negative upwards
        double settled;   // where the strip rests once its tween is over
    };
    // 50 px or less: no fling, the strip stays where the finger left it; 60 px up flings 10 further;
    // downwards from the top the strip cannot move.
    for (Case c : {Case{-40, -40}, Case{-60, -70}, Case{80, 0}}) {
        HubRoom r;
        r.run("tap play_btnm");
        Point at = r.hub->find("comm1.commonlevel1.S6")->stageBounds().centre();
        r.p.stage.pointerDown(at.x, at.y);
        r.waitMs(260);  // the press lands on the next tick; dragging starts 200 ms after it
        // Moves in four equal steps with a tick after each, so the strip can follow the finger.
        // For -60 the finger passes -15, -30 and -45 and leaves the strip at -60; the fling then
        // carries it to -70.
        for (int i = 1; i <= 4; ++i) {
            r.p.stage.pointerMove(at.x, at.y + c.dy * i / 4);
            r.ticks(1);
        }
        r.p.stage.pointerUp(at.x, at.y + c.dy);
        r.waitMs(1200);
        EXPECT_DOUBLE_EQ(r.strip()->y(), c.settled) << "drag of " << c.dy;
        EXPECT_EQ(r.hub->screen(), "level") << "a drag is no tap";
    }
}

TEST(HubMap, FlingStopsEightyPastTheEnd) {
    HubRoom r;
    r.run("tap play_btnm");
    Clip* s = r.strip();
    double lowest = -(s->height() - Stage::kHeight);
    s->setY(lowest + 30);
    Point at{400, 300};
    r.p.stage.pointerDown(at.x, at.y);
    r.waitMs(260);  // the press lands on the next tick; dragging starts 200 ms after it
    // The strip starts 30 px short of its bound and the finger moves 200 px up, so without the
    // bound it would end at lowest - 170. The release may then overshoot, but by no more than 80
    // px.
    r.p.stage.pointerMove(at.x, at.y - 200);
    r.ticks(1);
    EXPECT_DOUBLE_EQ(s->y(), lowest) << "dragging respects the bound";
    r.p.stage.pointerUp(at.x, at.y - 200);
    r.waitMs(1200);
    EXPECT_DOUBLE_EQ(s->y(), lowest - 80);
}

TEST(HubMap, EveryTileCanBeSeenWholeBelowTheHeader) {
    HubRoom r;
    r.run("tap play_btnm");
    Clip* s = r.strip();
    double top = r.find("header")->stageBounds().h;
    // a long drag upwards ends at the bound
    Point at = r.find("comm1.commonlevel1.S5")->stageBounds().centre();
    r.p.stage.pointerDown(at.x, at.y);
    r.waitMs(260);
    r.p.stage.pointerMove(at.x, at.y - 2000);
    r.ticks(1);
    double lowest = s->y();
    EXPECT_DOUBLE_EQ(lowest, -(s->height() - Stage::kHeight));
    Rect last = r.find("comm1.commonlevel1.S25")->stageBounds();
    EXPECT_LE(last.y + last.h, Stage::kHeight) << "tile 25 whole at the bound";
    EXPECT_GE(last.y, top);
    // every tile: some position between the bounds shows it whole
    for (int k = 1; k <= 25; ++k) {
        Clip* t = r.find("comm1.commonlevel1.S" + std::to_string(k));
        double y0 = t->y(), y1 = t->y() + t->height();  // in the strip
        // The tile clears the header when the strip stands at top - y0 or more, and clears the
        // lower edge at kHeight - y1 or less. The strip itself moves between lowest and 0, and the
        // tile can be seen if these ranges meet. With a header of 60, a stage of 480 and a tile
        // from 600 to 700, for instance, the strip may stand anywhere from -540 to -220, as far as
        // lowest allows.
        EXPECT_LE(std::max(top - y0, lowest), std::min(Stage::kHeight - y1, 0.0)) << "S" << k;
    }
}

// Level 2 costs 25: with 24 coins the map stays and nothing is taken, with 25 the balance becomes
// 0, with 60 it becomes 35. The trace line is counted because a second unlock run by the same tap
// would show up as a second line.
TEST(HubMap, UnlockNeedsTheWholePrice) {
    for (int64_t coins : {24, 25, 60}) {
        HubRoom r;
        r.progress->coinPoint = coins;
        r.run("tap play_btnm\ntap S2");
        bool opened = coins >= 25;
        EXPECT_EQ(r.hub->screen(), opened ? "game" : "level") << coins;
        EXPECT_EQ(r.progress->coinPoint, opened ? coins - 25 : coins);
        EXPECT_EQ(r.progress->levelopen_[2], opened);
        EXPECT_EQ(std::count(r.p.trace.lines().begin(), r.p.trace.lines().end(), "level Opened"), opened ? 1 : 0)
            << "traced once for one unlock";
        r.run("frames 3");
        EXPECT_EQ(bool(r.hub->package()), opened) << "level 2 is installed and loads";
    }
}

TEST(HubMap, ALevelNotInstalledIsComingSoonAndNeverSold) {
    // The fixture folder holds levels 1 to 3 only. Whatever the tile and the balance, tile 7
    // shows the notice: no coins taken, nothing opened or saved, no earn panel.
    struct Case {
        int64_t coins;
        bool open;
    };
    // The first case could pay, the second could not and would otherwise be sent to the earn
    // panel, and the third is an open tile that would otherwise enter the level. The check for an
    // installed package has to come before these paths.
    for (Case c : {Case{60, false}, Case{10, false}, Case{0, true}}) {
        HubRoom r;
        r.progress->coinPoint = c.coins;
        r.progress->levelopen_[7] = c.open;
        r.progress->storeobject1();
        r.run("tap b4\ntap play_btnm\nexpect hidden comingSoon\ntap S7\nframes 3\nexpect screen level\n"
              "expect visible comingSoon\nexpect hidden purchasepanel\nexpect frame comingSoon.coming_trans 4");
        EXPECT_EQ(r.progress->coinPoint, c.coins);
        EXPECT_EQ(r.progress->levelopen_[7], c.open);
        EXPECT_FALSE(r.p.trace.contains("level Opened"));
        EXPECT_FALSE(r.hub->package());
        r.run("tap load_close\nexpect hidden comingSoon\nexpect screen level\ntap S1\nexpect screen game");
        r.restart();
        EXPECT_EQ(r.progress->coinPoint, c.coins) << "the record holds the old balance";
        EXPECT_EQ(r.progress->levelopen_[7], c.open);
    }
}

TEST(HubMap, RewardAnimationEndsHiddenAndTakesNoPointer) {
    HubRoom r;
    r.progress->coinPoint = 30;
    r.run("tap play_btnm");
    r.hub->leveCompleteAction(true);
    Clip* done = r.find("levelCompletedPlay");
    // This point lies both in the animation's bounds and on tile 2. The 30 coins set above pay for
    // that tile, so level 2 opens if the tap passes through.
    Point under{305, 200};  // tile 2, below the animation's box
    ASSERT_TRUE(done->stageBounds().contains(under.x, under.y));
    r.waitMs(1000);
    EXPECT_TRUE(done->visible());
    EXPECT_FALSE(done->takesPointer()) << "taps pass through while it plays";
    r.waitMs(4000);
    EXPECT_EQ(done->currentFrame(), 142);
    EXPECT_FALSE(done->visible());
    r.p.stage.pointerDown(under.x, under.y);
    r.ticks(1);
    r.p.stage.pointerUp(under.x, under.y);
    r.ticks(1);
    EXPECT_EQ(r.hub->screen(), "game") << "tile 2 took the tap";
    EXPECT_EQ(r.progress->levelopen_[2], true);
}

TEST(HubMap, OpenTileIsFree) {
    HubRoom r;
    r.progress->coinPoint = 0;
    r.run("tap play_btnm\ntap S1\nexpect screen game\nexpect coins 0");
}

// A caption's language is the frame its clip stands on, so language 4 means frame 4. The paths
// cover a tile still to be bought and a completed one. Going back to the main page sets the
// language to 1 again, and b1 takes over the selected frame 2.
TEST(HubLabels, ChosenLanguageReachesTheMapAndResetsOnTheMainPage) {
    HubRoom r;
    r.progress->levelopens_[2] = true;  // level 1 completed: its badge shows
    r.run("tap b4\nexpect frame b4 2\nexpect frame b1 1\ntap play_btnm");
    EXPECT_EQ(r.hub->langstr, "4");
    for (const char* path : {"comm1.commonlevel1.S2.coin25", "comm1.commonlevel1.S2.chap2", "comm1.commonlevel1.S1.completed"})
        EXPECT_EQ(r.hub->find(path)->currentFrame(), 4) << path;
    EXPECT_EQ(r.hub->find("comm1.commonlevel1.S2.coin25")->text(), "25 Münzen");
    r.run("tap S1\nframes 3\ntap optionbt\ntap menubt");
    EXPECT_EQ(r.hub->langstr, "1");
    EXPECT_EQ(r.hub->find("b1")->currentFrame(), 2);
}

TEST(HubHost, LeavingBeforeTheLoadCompletesShowsNoLevel) {
    HubRoom r;
    r.run("tap play_btnm");
    Clip* tile = r.hub->find("comm1.commonlevel1.S1");
    Point at = tile->stageBounds().centre();
    r.p.stage.pointerDown(at.x, at.y);
    r.ticks(1);
    r.p.stage.pointerUp(at.x, at.y);
    r.ticks(1);  // the load is under way; its completion comes on a later tick
    ASSERT_EQ(r.hub->screen(), "game");
    r.hub->levelSelectfun();
    // Five ticks give the completion time to arrive after the player has left. It must not bring
    // up the level, and no package may stay open, which the loader's count of 0 confirms.
    r.ticks(5);
    EXPECT_EQ(r.hub->screen(), "level");
    EXPECT_FALSE(r.hub->package());
    EXPECT_EQ(r.loader.openPackages(), 0);
}

TEST(HubHost, PackageThatDoesNotLoadSaysSoAndLetsThePlayerLeave) {
    HubRoom r;
    // Points the loader at a temporary folder whose level-3.so is plain text. The file exists, so
    // the tile enters the level host, and the failure comes when the library is opened. Level 3 is
    // set open to leave the price out of it.
    r.p.packagesDir = r.dir.sub("packages");
    std::filesystem::create_directories(r.p.packagesDir);
    std::ofstream(r.p.packagesDir + "/level-3.so") << "this is not a shared library\n";
    r.progress->levelopen_[3] = true;
    r.run("tap play_btnm\ntap S3\nframes 3\nexpect visible LoaderAnim\nexpect trace In IO ErrorEvent Handler\n"
          "expect visible LoaderAnim.load_failed_trans\nexpect hidden LoaderAnim.loading_trans\n"
          "tap optionbt\ntap menubt\nexpect screen mainpage");
    // a room that does load, entered next, shows the loader's own words again
    r.p.packagesDir = FIXTURE_DIR;
    r.ads->closeInterstitial();
    r.ticks(3);
    r.run("tap play_btnm\ntap S1\nexpect visible LoaderAnim.loading_trans\nexpect hidden LoaderAnim.load_failed_trans");
}

TEST(HubHost, BackKeyInsideALevelOpensTheDialogAndNoGoesOn) {
    HubRoom r;
    r.run("tap play_btnm\ntap S1\nframes 3\nexpect label start\nkey back");
    Clip* d = r.hub->find("gamesClose_mc");
    EXPECT_DOUBLE_EQ(d->stageBounds().centre().x, 400);
    EXPECT_DOUBLE_EQ(d->stageBounds().centre().y, 216);
    r.run("tap no_btn\ntap playbtn\nexpect label inst");
    EXPECT_FALSE(r.hub->exitRequested);
}

TEST(HubServices, AdNoticeFollowsTheCycle) {
    HubRoom r;
    Clip* notice = r.hub->find("ad_load");
    // The wait is reckoned from the stage clock, because building the room may already have used
    // some time. It ends 50 ms before the ten-minute mark; the next 100 ms cross it, and 8 seconds
    // later the notice has to be gone.
    r.waitMs(600000 - r.p.stage.now() - 50);
    EXPECT_FALSE(notice->visible());
    r.waitMs(100);
    EXPECT_TRUE(notice->visible());
    r.waitMs(8000);
    EXPECT_FALSE(notice->visible());
}

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer holds freed memory back in its quarantine, so the resident size grows with
// every allocation; what it still counts as allocated is what a leak would raise.
static long residentKb() { return long(__sanitizer_get_current_allocated_bytes() / 1024); }
#else
// Takes the process's resident size from the kernel's status text. The number follows the six
// characters of VmRSS:, and stol skips the blanks before it and stops at the unit, kB. The result
// is 0 when the line is not found.
static long residentKb() {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}
#endif

TEST(HubHost, TwoHundredLoadsDoNotGrow) {
    HubRoom r;
    r.run("tap play_btnm");
    auto cycle = [&] {
        r.run("tap S1\nframes 3\nexpect label start\ntap optionbt\ntap levelSelect\nframes 3");
        r.ads->closeInterstitial();
        r.ticks(3);
    };
    // Twenty rounds run before the first measurement, so that memory taken once and kept is not
    // counted as growth. The 4096 kB allowed over the remaining 180 loads come to about 22 kB a
    // load.
    for (int i = 0; i < 20; ++i) cycle();
    long before = residentKb();
    for (int i = 0; i < 180; ++i) cycle();
    long after = residentKb();
    EXPECT_EQ(r.loader.openPackages(), 0);
    // allocator noise is a few hundred kB; a leak of one level per load would be far more
    EXPECT_LT(after - before, 4096) << before << " kB, then " << after << " kB";
}

// ---- help for coins ----

TEST(HubHelp, ButtonsShowOnlyWhileTheViewHasAnEntry) {
    HubRoom r;
    r.run("tap play_btnm\ntap S1");
    // The handlers are called at two moments with no entry to sell: here, while the package is
    // still loading, and again on the title screen. No box may open and the 25 coins must stay.
    for (HelpKind k : kHelpKinds) press(*r.hub, k);  // before the package has loaded
    r.run("frames 3\nexpect label start");
    for (HelpKind k : kHelpKinds) press(*r.hub, k);  // on the title screen
    for (int k = 0; k < 3; ++k) {
        EXPECT_FALSE(r.find(kButton[k])->visible()) << kButton[k] << " on start";
        EXPECT_FALSE(r.find(kBox[k])->visible()) << kBox[k] << " opened on start";
    }
    EXPECT_EQ(r.progress->coinPoint, 25);
    r.run("tap playbtn\ntap nextbtn\nexpect label p1");
    struct Case {
        const char* view;
        bool hint, puzzle, video;
    };
    for (Case c : {Case{"p1", false, false, false}, Case{"p4", true, false, false}, Case{"p5", true, true, true},
                   Case{"p6", false, true, false}}) {
        r.goView(c.view);
        EXPECT_EQ(r.find("hint_mc")->visible(), c.hint) << c.view;
        EXPECT_EQ(r.find("puzzle_mc")->visible(), c.puzzle) << c.view;
        EXPECT_EQ(r.find("video_mc")->visible(), c.video) << c.view;
    }
}

TEST(HubHelp, ExactPriceBuysAndOneCoinLessLeadsToTheEarnPanel) {
    // Six rooms: each kind once with its exact price and once with one coin less. Frame 1 of the
    // box's option clip carries the buying button, frame 2 the button that leads to the earn
    // panel.
    for (HelpKind k : kHelpKinds) {
        int i = int(k);
        for (int64_t coins : {kPrice[i], kPrice[i] - 1}) {
            SCOPED_TRACE(std::string(kBox[i]) + " with " + std::to_string(coins));
            HubRoom r;
            r.enterView("p5");
            r.progress->coinPoint = coins;
            r.run(std::string("tap ") + kButton[i]);
            Clip* box = r.find(kBox[i]);
            ASSERT_TRUE(box->visible());
            EXPECT_EQ(box->child("totalcoins")->text(), std::to_string(coins));
            bool enough = coins >= kPrice[i];
            EXPECT_EQ(box->child("opt")->currentFrame(), enough ? 1 : 2);
            r.run(std::string("tap ") + kBox[i] + (enough ? ".opt.btnok" : ".opt.btnearn"));
            EXPECT_FALSE(box->visible());
            EXPECT_EQ(r.progress->coinPoint, enough ? 0 : coins);
            // Slots count from 1 and 0 means no entry, which is why slotShown is expected to be 0
            // when nothing was bought. The same number picks the mark in the level's row of bought
            // help.
            int slot = helpSlot(fixtureHelp().list(k, 1), "p5");
            EXPECT_EQ(r.hub->slotShown(k), enough ? slot : 0);
            EXPECT_EQ(r.shown(kPanel[i]), enough);
            EXPECT_EQ(r.shown("purchasepanel"), !enough);
            const auto& marks = k == HelpKind::Hint ? r.progress->hintarr
                                : k == HelpKind::Puzzle ? r.progress->puzzlearr : r.progress->videoarr;
            EXPECT_EQ(isBought(marks, 1, slot), enough);
            if (enough) {
                Clip* ss = r.find(std::string(kPanel[i]) + ".ss");
                EXPECT_EQ(ss->currentLabel(), "p5");
                r.run(std::string("tap ") + kPanel[i] + ".close_bt");
                EXPECT_FALSE(r.shown(kPanel[i]));
            }
        }
    }
}

// Of 100 coins the hint takes 25 and the video 50. The hint then opens its panel at once without a
// box, also after the restart. The video's mark is not kept, so its box comes back, on frame 2
// because the remaining 25 do not reach 50.
TEST(HubHelp, BoughtHintStaysFreeAfterARestartAndAVideoIsSoldAgain) {
    HubRoom r;
    r.enterView("p5");
    r.progress->coinPoint = 100;
    r.run("tap hint_mc\ntap hintbox.opt.btnok\ntap video_mc\ntap videobox.opt.btnok\nexpect coins 25");
    r.hub->hintclose();
    r.run("tap hint_mc\nexpect hidden hintbox\nexpect coins 25");
    EXPECT_TRUE(r.shown("hintboxpanel"));
    r.restart();
    r.enterView("p5");
    r.run("tap hint_mc\nexpect hidden hintbox\nexpect coins 25");
    EXPECT_TRUE(r.shown("hintboxpanel"));
    EXPECT_EQ(r.hub->slotShown(HelpKind::Hint), 2);
    r.run("tap video_mc\nexpect visible videobox\nexpect frame videobox.opt 2\nexpect coins 25");
    EXPECT_FALSE(r.shown("videopanel"));
}

// Both boxes are opened while 30 coins would pay for either one. The puzzle takes 10, and the hint
// box still offers its buying button, so the price must be checked again on the press: 20 is less
// than 25, nothing is taken and the box stays open.
TEST(HubHelp, TwoBoxesOpenAtThirtyCoins) {
    HubRoom r;
    r.enterView("p5");
    r.progress->coinPoint = 30;
    r.run("tap hint_mc\ntap puzzle_mc\nexpect visible hintbox\nexpect visible puzzlebox\n"
          "tap puzzlebox.opt.btnok\nexpect coins 20\ntap hintbox.opt.btnok\nexpect coins 20\nexpect visible hintbox");
    EXPECT_FALSE(isBought(r.progress->hintarr, 1, 2));
    EXPECT_TRUE(isBought(r.progress->puzzlearr, 1, 1));
}

// A box keeps the entry it was opened with. The hint box is opened on p5, where the slot is 2, and
// confirmed on p4, where a new lookup would give slot 1. The mark must go to slot 2, and the
// balance drops from 60 to 35.
TEST(HubHelp, ABoxKeepsToTheViewItWasOpenedFor) {
    HubRoom r;
    r.enterView("p5");
    r.progress->coinPoint = 60;
    r.run("tap hint_mc\ntap video_mc");
    r.goView("p4");  // the hint lookup now finds slot 1, the video lookup nothing
    EXPECT_TRUE(r.find("hint_mc")->visible());
    EXPECT_FALSE(r.find("video_mc")->visible());
    r.run("tap hintbox.opt.btnok\nexpect coins 35");
    EXPECT_TRUE(isBought(r.progress->hintarr, 1, 2));
    EXPECT_FALSE(isBought(r.progress->hintarr, 1, 1));
    EXPECT_EQ(r.hub->slotShown(HelpKind::Hint), 2);
    EXPECT_EQ(r.find("hintboxpanel.ss")->currentLabel(), "p5");
    r.goView("p1");
    EXPECT_EQ(r.find("hintboxpanel.ss")->currentLabel(), "p5") << "an open panel keeps its entry";
    EXPECT_TRUE(r.shown("hintboxpanel"));
    r.hub->videobtnok_btfun1();  // its box was opened on p5 and is still open
    EXPECT_EQ(r.progress->coinPoint, 35) << "35 coins do not pay a video";
    r.progress->coinPoint = 50;
    r.hub->videobtnok_btfun1();
    EXPECT_EQ(r.progress->coinPoint, 0);
    EXPECT_TRUE(isBought(r.progress->videoarr, 1, 1));
    EXPECT_EQ(r.find("videopanel.ss")->currentLabel(), "p5");
}

// The help panels' entries for every level are not made before the first frame: they are filled
// in when the first tick has run (or when a panel is first made, whichever comes first).
TEST(HubHelp, ThePanelsAreFilledInAfterTheFirstFrame) {
    // The hub is put together by hand here, since the test has to look at it between start and the
    // first tick. The help book is set before start, so that it is there when the panels are
    // filled.
    TempDir dir;
    Platform p;
    PackageLoader loader{p};
    HubProgress progress(dir.sub("data"), p.trace, 20270105);
    AdService ads(p.stage, p.settings);
    AdCycle cycle(p.stage, ads, p.settings, p.trace);
    Hub hub(p, loader, progress, ads, cycle, nullptr);
    hub.help = &fixtureHelp();
    hub.start();
    auto waiting = [&] {
        size_t n = 0;
        for (const Placement& pl : hub.main()->def()->placements) n += pl.def->later ? 1 : 0;
        return n;
    };
    EXPECT_EQ(waiting(), 3u) << "the three help panels wait for the first frame";
    p.stage.tick();
    EXPECT_EQ(waiting(), 0u);
}

TEST(HubHelp, VideoSolutionShowsItsStepsOneAfterTheOther) {
    HubRoom r;
    r.enterView("p5");
    r.progress->coinPoint = 50;
    r.run("tap video_mc\ntap videobox.opt.btnok");
    Clip* steps = r.find("videopanel.ss.steps");
    ASSERT_TRUE(steps);
    EXPECT_NE(steps->text().find("read the note"), std::string::npos) << steps->text();
    r.waitMs(2500);
    EXPECT_NE(steps->text().find("set 3 2"), std::string::npos) << steps->text();
    r.run("tap videopanel.close_bt");
    EXPECT_FALSE(r.shown("videopanel"));
    // put away, its steps stand still until it shows again
    int parkedAt = steps->currentFrame();
    r.waitMs(2500);
    EXPECT_EQ(steps->currentFrame(), parkedAt);
    EXPECT_FALSE(steps->isPlaying());
    // shown again (bought already), they start again from the first, wherever they stood
    r.run("tap video_mc");
    ASSERT_TRUE(r.shown("videopanel"));
    // The clip is the same object as before, so its first step appears because it was wound back,
    // not because a new clip was made.
    ASSERT_EQ(r.find("videopanel.ss.steps"), steps);
    EXPECT_TRUE(steps->isPlaying());
    EXPECT_NE(steps->text().find("read the note"), std::string::npos) << steps->text();
    r.waitMs(2500);
    EXPECT_NE(steps->text().find("set 3 2"), std::string::npos) << steps->text();
}

TEST(HubHelp, WalkthroughIsChargedOnceAndOnlyWhereAPageExists) {
    HubRoom r;
    r.enterView("p1");
    r.progress->coinPoint = 60;
    r.run("tap optionbt\nexpect hidden walkbt");  // no page installed for level 1
    r.hub->walkthrough_Func();
    EXPECT_FALSE(r.find("walkpanel")->visible());
    EXPECT_EQ(r.progress->coinPoint, 60);

    std::filesystem::create_directories(r.p.installDir + "/walkthrough");
    std::ofstream(r.p.installDir + "/walkthrough/level-1.html") << "<p>page</p>\n";
    std::string link = "file://" + r.p.installDir + "/walkthrough/level-1.html";
    // The page now exists, so the button appears when the option panel is opened again. The first
    // visit takes 50 of the 60 coins; the later ones, also after a restart, open the link at once
    // and leave 10.
    r.run("tap optionbt\ntap walkbt\nexpect hidden optionPanel\nexpect visible walkpanel\nexpect frame walkpanel.opt 1\n"
          "tap walkpanel.opt.btnok\nexpect coins 10\nexpect hidden walkpanel\nexpect link " + link);
    r.run("tap optionbt\ntap walkbt\nexpect hidden walkpanel\nexpect coins 10\nexpect link " + link);
    r.restart();
    r.enterView("p1");
    r.run("tap optionbt\ntap walkbt\nexpect hidden walkpanel\nexpect coins 10\nexpect link " + link);
    EXPECT_TRUE(r.progress->Walkthrough_[1]);

    // a level whose link setting is empty offers none
    r.p.settings.set("walkthroughLinks", nlohmann::json::array({""}));
    r.restart();
    r.enterView("p1");
    r.run("tap optionbt\nexpect hidden walkbt");
}

TEST(HubHelp, WalkthroughBoxOffersTheEarnButtonBelowTheFullPrice) {
    HubRoom r;
    std::filesystem::create_directories(r.p.installDir + "/walkthrough");
    std::ofstream(r.p.installDir + "/walkthrough/level-1.html") << "<p>page</p>\n";
    r.enterView("p1");
    r.progress->coinPoint = 49;
    r.run("tap optionbt\ntap walkbt\nexpect frame walkpanel.opt 2\ntap walkpanel.opt.btnearn\n"
          "expect hidden walkpanel\nexpect visible purchasepanel\nexpect coins 49");
}

// ---- earn panel, daily spin, reward videos ----

TEST(HubEarn, DailySpinPaysTenOncePerDay) {
    // The script follows the order of a spin. While it turns, the close button does nothing; after
    // half a second spinbt stands on frame 11 and the balance has gone from 25 to 35. A second tap
    // pays nothing, and from then on the gift entry shows a notice instead of the spin panel.
    HubRoom r(20270105);
    r.run("tap play_btnm\ntap earn_bt\nexpect visible purchasepanel\nexpect frame purchasepanel.mc1 1\n"
          "tap purchasepanel.mc1\nexpect visible spinPanel\ntap spinbt\ntap spinPanel.close_bt\nexpect visible spinPanel\n"
          "wait 500\nexpect frame spinbt 11\nexpect coins 35\nexpect text purchasepanel.totalcoins 35\n"
          "expect frame purchasepanel.mc1 2\ntap spinbt\nwait 500\nexpect coins 35\n"
          "tap spinPanel.close_bt\nexpect hidden spinPanel\n"
          "tap purchasepanel.mc1\nexpect visible giftnotget\nexpect hidden spinPanel\ntap giftnotget.close_bt\n"
          "expect hidden giftnotget\ntap purchasepanel.close_bt\nexpect hidden purchasepanel");
    EXPECT_EQ(r.progress->giftDay, 20270105);
    struct Case {
        int day;
        bool available;
    };
    // the whole date decides: the 5th of the next month is another day
    for (Case c : {Case{20270105, false}, Case{20270205, true}, Case{20280105, true}, Case{20270106, true}}) {
        r.restart(c.day);
        EXPECT_EQ(r.progress->giftDay, 20270105) << "saved";
        EXPECT_EQ(r.progress->coinPoint, 35) << "saved";
        r.run("tap play_btnm\ntap earn_bt");
        EXPECT_EQ(r.find("purchasepanel.mc1")->currentFrame(), c.available ? 1 : 2) << c.day;
    }
}

TEST(HubEarn, FirstStartOnTheFirstOfAMonthGetsItsGift) {
    HubRoom r(20270101);
    r.run("tap play_btnm\ntap earn_bt\nexpect frame purchasepanel.mc1 1\ntap purchasepanel.mc1\ntap spinbt\nwait 500\n"
          "expect coins 35");
}

TEST(HubEarn, ClosingTheEarnPanelRefreshesTheMapButOnlyHidesOnTheLevelHost) {
    HubRoom r;
    r.run("tap play_btnm\ntap earn_bt");
    r.progress->levelopen_[2] = true;  // as if opened elsewhere: only a refresh shows it
    r.run("tap purchasepanel.close_bt\nexpect hidden purchasepanel\nexpect frame S2 2");
    r.progress->coinPoint = 10;
    r.run("tap S3\nexpect screen level\nexpect visible purchasepanel\nexpect frame S3 1");
}

// Two watched ads pay 25 + 10 + 10 = 45. A failed load, an ad closed after five seconds and
// missing support for rewarded videos leave 25. After the early close the test waits another 20
// seconds, to show that no reward arrives late.
TEST(HubEarn, RewardVideosPayTenForEachAdWatchedToItsEnd) {
    struct Case {
        const char* behaviour;
        bool closeEarly;
        int videos;
        int64_t coins;
        const char* trace;
    };
    for (Case c : {Case{"fill", false, 2, 45, "reward::10[coins]"}, Case{"fail", false, 1, 25, "Error3"},
                   Case{"fill", true, 1, 25, "success"}, Case{"unsupported", false, 1, 25, "Rewarded Video Ads NOT SUPPORTED"}}) {
        SCOPED_TRACE(std::string(c.behaviour) + (c.closeEarly ? ", closed early" : ""));
        HubRoom r;
        r.p.settings.set("adBehaviour", c.behaviour);
        r.run("tap play_btnm\ntap earn_bt");
        for (int i = 0; i < c.videos; ++i) {
            r.run("tap reward_btn\nframes 3");
            if (c.closeEarly) {
                ASSERT_TRUE(r.ads->videoShowing());
                r.run("wait 5000\ntap videoClose\nwait 20000");
            } else {
                r.waitMs(kRewardedVideoMs + 500);
            }
        }
        EXPECT_EQ(r.progress->coinPoint, c.coins);
        EXPECT_TRUE(r.p.trace.contains(c.trace));
        EXPECT_TRUE(r.p.trace.contains("rewardedVideo_load"));
        if (c.coins > 25) {
            EXPECT_EQ(r.find("purchasepanel.totalcoins")->text(), std::to_string(c.coins));
        }
    }
}

// Asking twice before the first ad has loaded leaves the second as the current one, and a single
// payment turns 25 into 35. The two direct calls then play a late event of the replaced ad and a
// repeated one of the current ad; neither may pay.
TEST(HubEarn, OnlyTheAdThePlayerAskedForLastPays) {
    HubRoom r;
    r.run("tap play_btnm\ntap earn_bt");
    r.hub->rewardedVideo_load();
    auto first = r.hub->rewardedVideoAd();
    r.hub->rewardedVideo_load();  // before the first has loaded
    r.waitMs(kRewardedVideoMs + 500);
    EXPECT_EQ(r.progress->coinPoint, 35);
    r.hub->rewardHandler(first, AdReward{"coins", 10});  // a late event of the replaced ad
    r.hub->rewardHandler(r.hub->rewardedVideoAd(), AdReward{"coins", 10});  // the same ad again
    EXPECT_EQ(r.progress->coinPoint, 35);
}

// ---- outbound links ----

TEST(HubLinks, UriComponentEncoding) {
    struct Case {
        const char *in, *out;
    };
    // Letters and the marks in the third case stay as they are. The other characters here become
    // the hex of their UTF-8 bytes, so é, which is the two bytes C3 A9, turns into two escapes.
    for (Case c : {Case{"Hello", "Hello"}, Case{"I'm contacting you from the app.", "I'm%20contacting%20you%20from%20the%20app."},
                   Case{"-_.!~*'()", "-_.!~*'()"}, Case{"a&b=c?d/e#f+g%", "a%26b%3Dc%3Fd%2Fe%23f%2Bg%25"},
                   Case{"café ü", "caf%C3%A9%20%C3%BC"}, Case{"", ""}})
        EXPECT_EQ(encodeURIComponent(c.in), c.out) << c.in;
    EXPECT_EQ(mailLink("me@x.example", "Hello", "I'm contacting you from the app."),
              "mailto:me@x.example?subject=Hello&body=I'm%20contacting%20you%20from%20the%20app.");
    // a recipient setting cannot add fields of its own to the message
    EXPECT_EQ(mailLink("me@x.example?cc=a@b.example&attach=/etc/passwd", "Hi", "x"),
              "mailto:me@x.example%3Fcc%3Da@b.example%26attach%3D%2Fetc%2Fpasswd?subject=Hi&body=x");
    EXPECT_EQ(mailLink("a@x.example,b@y.example", "Hi", "x"), "mailto:a@x.example%2Cb@y.example?subject=Hi&body=x");
}

TEST(HubLinks, EachControlOpensItsSetting) {
    HubRoom r;
    // Takes the expected link from the settings of the room under test, so the cases follow a
    // changed setting. The index counts only for settings that are lists; a missing key throws and
    // fails the test.
    auto setting = [&](const char* key, size_t i = 0) {
        auto v = r.p.settings.all().at(key);
        return v.is_array() ? v.at(i).get<std::string>() : v.get<std::string>();
    };
    struct Case {
        std::string steps, link;
    };
    std::vector<Case> cases{{"tap more_btn", setting("developerPageMain")}};
    for (size_t i = 0; i < 8; ++i)
        cases.push_back({"tap moregames_btn\ntap videoLink" + std::to_string(i + 1), setting("videoLinks", i)});
    for (size_t i = 0; i < 4; ++i)
        cases.push_back({"tap moregames_btn\ntap linkbtn" + std::to_string(i + 1), setting("siblingStorePages", i)});
    cases.push_back({"tap share_btn\ntap facebookIcon", setting("profilePage")});
    cases.push_back({"tap share_btn\ntap twitterIcon", setting("socialPage")});
    cases.push_back({"tap share_btn\ntap blogicon", setting("blogPage")});
    cases.push_back({"tap share_btn\ntap playlink", setting("developerPageShare")});
    cases.push_back({"tap share_btn\ntap gmailIcon",
                     "mailto:" + setting("mailRecipient") + "?subject=Hello&body=I'm%20contacting%20you%20from%20the%20app."});
    // Each control must open exactly one link and leave the player on the main page. The panels
    // are hidden afterwards, so that one left open does not get in the way of the next case.
    for (auto& c : cases) {
        size_t before = r.p.links->opened().size();
        r.run(c.steps);
        ASSERT_EQ(r.p.links->opened().size(), before + 1) << c.steps;
        EXPECT_EQ(r.lastLink(), c.link) << c.steps;
        EXPECT_EQ(r.hub->screen(), "mainpage");
        r.run("frames 1");
        if (Clip* m = r.find("moregamespanel")) m->setVisible(false);
        if (Clip* s = r.find("sharepanel")) s->setVisible(false);
    }
}

// The count of opened links tells when a control acts. linkbtn1 raises it to 1 while the finger is
// down and its release adds nothing; videoLink1 leaves it at 1 until the release. Sliding from one
// icon to another before lifting opens neither.
TEST(HubLinks, LinkButtonsOpenOnThePressAndTheOthersOnTheClick) {
    HubRoom r;
    r.run("tap moregames_btn\npress linkbtn1");
    EXPECT_EQ(r.p.links->opened().size(), 1u) << "a link button opens before the finger is lifted";
    r.run("release\npress videoLink1");
    EXPECT_EQ(r.p.links->opened().size(), 1u);
    r.run("release");
    EXPECT_EQ(r.p.links->opened().size(), 2u);
    r.run("tap moregamespanel.close_bt\ntap share_btn\npress facebookIcon\nmove blogicon\nrelease");
    EXPECT_EQ(r.p.links->opened().size(), 2u) << "a press that ends elsewhere opens nothing";
}

TEST(HubLinks, PanelsStartHiddenAndOnlyTheirCloseButtonsHideThem) {
    HubRoom r;
    r.run("expect hidden moregamespanel\nexpect hidden sharepanel\ntap share_btn\nexpect visible sharepanel\n"
          "tap share_btn\nexpect visible sharepanel\ntap sharepanel.close_bt\nexpect hidden sharepanel\n"
          "tap moregames_btn\nexpect visible moregamespanel\ntap moregamespanel.close_bt\nexpect hidden moregamespanel");
    r.run("tap share_btn\ntap sharepanel.close_bt\ntap play_btnm\ntap share_btn\nexpect visible sharepanel");
    r.run("tap sharepanel.close_bt\ntap S1\nexpect screen game\nexpect hidden sharepanel");
}

// ---- the shipped help, against the built levels ----

TEST(HubHelpContent, EveryRegisteredLevelIsBuiltAndHelpsWithEveryLockClueBoardAndDropTarget) {
    // Works on the built packages instead of the fixture. It goes from the registered levels to
    // their data, comparing views, clues, locks, boards and drop rules with the help book, and at
    // the end the other way round, from built files 1 to 25 to the register.
    Platform p;
    p.packagesDir = PACKAGES_DIR;
    PackageLoader loader(p);
    const HelpBook& book = shippedHelp();
    std::set<int> registered;
    for (auto& shipped : shippedLevels()) {
        int n = shipped.number;
        SCOPED_TRACE("level " + std::to_string(n) + " (" + shipped.folder + ")");
        EXPECT_TRUE(registered.insert(n).second) << "registered twice";
        for (HelpKind k : kHelpKinds) EXPECT_FALSE(book.list(k, n).empty()) << "a shipped level sells every kind of help";
        // the tables as they are, without running the level
        std::string error;
        OpenedLibrary lib = loader.open(n, &error);
        ASSERT_TRUE(lib.handle) << error;
        auto dataFn = reinterpret_cast<const rt::LevelData* (*)()>(dlsym(lib.handle, ESCAPE_LEVEL_DATA_SYMBOL));
        ASSERT_TRUE(dataFn);
        // The data lives inside the loaded library, so this reference and whatever is reached
        // through it are valid until the dlclose at the end of the loop body.
        const rt::LevelData& L = *dataFn();
        EXPECT_EQ(L.number, n);
        EXPECT_EQ(L.name, shipped.name) << "the map's name is the level's own";
        std::set<std::string> views;
        for (auto& v : L.views) views.insert(rt::viewLabel(v.view));
        auto has = [&](HelpKind k, const std::string& view) { return helpSlot(book.list(k, n), view) > 0; };
        // An entry for a view the level does not have could not be reached. Of two entries for the
        // same view the lookup gives one slot, so the other would not be sold.
        for (HelpKind k : kHelpKinds) {
            std::set<std::string> seen;
            for (auto& e : book.list(k, n)) {
                EXPECT_TRUE(views.count(e.view)) << e.view << " is no view of " << L.name;
                EXPECT_TRUE(seen.insert(e.view).second) << e.view << " twice";
                EXPECT_FALSE(e.lines.empty()) << e.view;
            }
        }
        EXPECT_FALSE(book.list(HelpKind::Video, n).empty());
        // What a view contains decides what help it owes: a clue a hint, a board a puzzle
        // solution, a lock both.
        for (auto& v : L.views) {
            std::string label = rt::viewLabel(v.view);
            if (!v.clue.empty()) {
                EXPECT_TRUE(has(HelpKind::Hint, label)) << "clue view " << label;
            }
            for (auto& piece : v.clips) {
                bool lock = std::holds_alternative<rt::LockPiece>(piece);
                bool board = std::holds_alternative<rt::BoardPiece>(piece) || std::holds_alternative<rt::BoxBoardPiece>(piece);
                if (lock) {
                    EXPECT_TRUE(has(HelpKind::Hint, label)) << "lock view " << label;
                }
                if (lock || board) {
                    EXPECT_TRUE(has(HelpKind::Puzzle, label)) << "lock or board of " << label;
                }
                if (lock && has(HelpKind::Puzzle, label)) {
                    // the solution names the lock's answer, in order, as its wheels show it
                    const auto& lk = std::get<rt::LockPiece>(piece);
                    const auto& entry = book.list(HelpKind::Puzzle, n)[size_t(helpSlot(book.list(HelpKind::Puzzle, n), label)) - 1];
                    std::string text;
                    for (auto& l : entry.lines) text += l + "\n";
                    // The search goes on from the end of the last match, so the answers must
                    // appear in the order of the wheels. For 3 and 2 the text "set 3 2" passes,
                    // while in "set 2 3" no 2 is left after the 3.
                    size_t at = 0;
                    for (size_t i = 0; i < lk.answers.size(); ++i) {
                        std::string token = std::to_string(lk.answers[i]);
                        if (lk.kind == rt::LockKind::Wheel && !lk.symbols.empty()) {
                            // A wheel with symbols shows a symbol in place of the number. Answers
                            // count from 1, so answer 2 on a wheel of A, B, C becomes B. With
                            // fewer symbol sets than wheels the sets are used again in turn, and
                            // an answer beyond its set keeps its number.
                            const auto& sym = lk.symbols[i % lk.symbols.size()];
                            if (size_t(lk.answers[i]) <= sym.size()) token = sym[size_t(lk.answers[i]) - 1];
                        }
                        size_t found = text.find(token, at);
                        EXPECT_NE(found, std::string::npos) << label << ": " << token << " (wheel " << i + 1 << ") in " << text;
                        if (found != std::string::npos) at = found + token.size();
                    }
                }
            }
        }
        for (auto& rule : L.rules) {
            EXPECT_TRUE(has(HelpKind::Hint, rt::viewLabel(rule.view))) << "drop target p" << rule.view;
        }
        dlclose(lib.handle);
    }
    EXPECT_FALSE(registered.empty());
    for (int n = 1; n <= 25; ++n)
        if (std::filesystem::exists(loader.pathFor(n))) {
            EXPECT_TRUE(registered.count(n)) << "level-" << n << " is built but not registered";
        }
}

// Characters with a meaning in HTML are replaced in the title and in the lines alike, while line
// breaks and leading blanks stay. resolveLink puts a relative link under the install folder and
// leaves a full address unchanged.
TEST(HubWalkthrough, PageHoldsTheLevelsLinesEscaped) {
    std::string page = walkthroughPage(3, "Oss & <by>", {"1. Take the \"key\".", "   then <open> it & go"});
    EXPECT_NE(page.find("<title>Level 3: Oss &amp; &lt;by&gt; walkthrough</title>"), std::string::npos);
    EXPECT_NE(page.find("1. Take the &quot;key&quot;.\n   then &lt;open&gt; it &amp; go\n"), std::string::npos);
    EXPECT_EQ(page.find("<open>"), std::string::npos);
    EXPECT_EQ(resolveLink("walkthrough/level-3.html", "/opt/escape"), "file:///opt/escape/walkthrough/level-3.html");
    EXPECT_EQ(resolveLink("https://x.example/w", "/opt/escape"), "https://x.example/w");
    EXPECT_EQ(resolveLink("", "/opt/escape"), "");
}

// With 30 coins the hint box opens on frame 1. The puzzle then costs 10, and the hint box opened
// again with 20 stands on frame 2, which has captions of its own; they too must be on frame 4, the
// chosen language.
TEST(HubLabels, HelpBoxCaptionsFollowTheChosenLanguageOnBothFrames) {
    HubRoom r;
    r.run("tap b4\ntap play_btnm");
    r.progress->coinPoint = 30;
    r.run("tap S1\nframes 3\ntap playbtn\ntap nextbtn");
    r.goView("p5");
    r.run("tap hint_mc\nexpect frame hintbox.opt 1\nexpect frame hintbox.opt.hint_buy_trans 4\nexpect frame hintbox.revel_hint 4\n"
          "tap puzzle_mc\ntap puzzlebox.opt.btnok\nexpect coins 20\n"
          "tap hint_mc\nexpect frame hintbox.opt 2\nexpect frame hintbox.opt.hint_coin_trans 4\n"
          "expect frame hintbox.opt.btnearn.earn_coin_trans 4");
}

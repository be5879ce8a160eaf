// The hub's screens in process: the level map's taps and flings, unlocks, languages, the level host.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "hub/screens/hub.h"
#include "platform/script.h"
#include "tests/hub/temp_dir.h"

using namespace esc;
using namespace esc::hub;

namespace {

struct HubRoom : ScriptHost {
    TempDir dir;
    Platform p;
    PackageLoader loader{p};
    std::unique_ptr<HubProgress> progress;
    std::unique_ptr<AdService> ads;
    std::unique_ptr<AdCycle> cycle;
    std::unique_ptr<Hub> hub;

    HubRoom() {
        p.packagesDir = FIXTURE_DIR;
        progress = std::make_unique<HubProgress>(dir.sub("data"), p.trace, 5);
        ads = std::make_unique<AdService>(p.stage, p.settings);
        cycle = std::make_unique<AdCycle>(p.stage, *ads, p.settings, p.trace);
        hub = std::make_unique<Hub>(p, loader, *progress, *ads, *cycle, nullptr);
        hub->start();
        run("wait 3500");
    }
    ~HubRoom() override {
        hub.reset();
        p.stage.runDeferred();
    }
    std::string label() override {
        std::string l = hub->levelLabel();
        return l.empty() ? hub->screen() : l;
    }
    std::string screen() override { return hub->screen(); }
    std::optional<bool> flag(const std::string& name) override {
        auto pkg = hub->package();
        if (!pkg) return std::nullopt;
        int f = pkg->instance->flag(name);
        return f < 0 ? std::nullopt : std::optional<bool>(f == 1);
    }
    std::optional<long> coins() override { return long(progress->coinPoint); }

    // Runs an inline script; fails the test with the script's message.
    void run(const std::string& text) {
        ScriptError err;
        auto s = parseScriptText(text, "inline", err);
        ASSERT_TRUE(s) << err.message;
        std::ostringstream out;
        ScriptRunner r(p, *this, out);
        std::string message;
        ASSERT_EQ(r.run(*s, message), 0) << message;
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) p.stage.tick();
    }
    void waitMs(double ms) {
        double until = p.stage.now() + ms;
        while (p.stage.nextTickTime() <= until + 1e-9) p.stage.tick();
    }
    Clip* strip() { return hub->find("comm1.commonlevel1"); }
};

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
    r.p.stage.pointerMove(at.x, at.y - 200);
    r.ticks(1);
    EXPECT_DOUBLE_EQ(s->y(), lowest) << "dragging respects the bound";
    r.p.stage.pointerUp(at.x, at.y - 200);
    r.waitMs(1200);
    EXPECT_DOUBLE_EQ(s->y(), lowest - 80);
}

TEST(HubMap, UnlockNeedsTheWholePrice) {
    for (int64_t coins : {24, 25, 60}) {
        HubRoom r;
        r.progress->coinPoint = coins;
        r.run("tap play_btnm\ntap S2");
        bool opened = coins >= 25;
        EXPECT_EQ(r.hub->screen(), opened ? "game" : "level") << coins;
        EXPECT_EQ(r.progress->coinPoint, opened ? coins - 25 : coins);
        EXPECT_EQ(r.progress->levelopen_[2], opened);
        EXPECT_EQ(r.p.trace.contains("level Opened"), opened);
    }
}

TEST(HubMap, OpenTileIsFree) {
    HubRoom r;
    r.progress->coinPoint = 0;
    r.run("tap play_btnm\ntap S1\nexpect screen game\nexpect coins 0");
}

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
    r.ticks(5);
    EXPECT_EQ(r.hub->screen(), "level");
    EXPECT_FALSE(r.hub->package());
    EXPECT_EQ(r.loader.openPackages(), 0);
}

TEST(HubHost, MissingPackageKeepsTheLoaderAndLetsThePlayerLeave) {
    HubRoom r;
    r.progress->levelopen_[3] = true;  // the fixture folder holds only level 1
    r.run("tap play_btnm\ntap S3\nframes 3\nexpect visible LoaderAnim\nexpect trace In IO ErrorEvent Handler\n"
          "tap optionbt\ntap menubt\nexpect screen mainpage");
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
    r.waitMs(600000 - r.p.stage.now() - 50);
    EXPECT_FALSE(notice->visible());
    r.waitMs(100);
    EXPECT_TRUE(notice->visible());
    r.waitMs(8000);
    EXPECT_FALSE(notice->visible());
}

static long residentKb() {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

TEST(HubHost, TwoHundredLoadsDoNotGrow) {
    HubRoom r;
    r.run("tap play_btnm");
    auto cycle = [&] {
        r.run("tap S1\nframes 3\nexpect label start\ntap optionbt\ntap levelSelect\nframes 3");
        r.ads->closeInterstitial();
        r.ticks(3);
    };
    for (int i = 0; i < 20; ++i) cycle();
    long before = residentKb();
    for (int i = 0; i < 180; ++i) cycle();
    long after = residentKb();
    EXPECT_EQ(r.loader.openPackages(), 0);
    // allocator noise is a few hundred kB; a leak of one level per load would be far more
    EXPECT_LT(after - before, 4096) << before << " kB, then " << after << " kB";
}

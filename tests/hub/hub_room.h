#pragma once
// The hub on the stage in process, with the fixture room as its levels 1 to 3, for the
// screens' tests: inline scripts, ticks and the clips by path.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "hub/screens/hub.h"
#include "platform/script.h"
#include "tests/hub/temp_dir.h"

namespace esc::hub {

// The fixture room is levels 1 to 3 here (4 to 25 are not installed); its help, on level 1: hints on p4 and p5, a puzzle solution on p5
// and p6, a video solution on p5.
inline const HelpBook& fixtureHelp() {
    static const HelpBook book{{{1, LevelHelp{{{"p4", {"note"}}, {"p5", {"lock"}}},
                                             {{"p5", {"3 2"}}, {"p6", {"gems"}}},
                                             {{"p5", {"read the note", "set 3 2"}}}}}}};
    return book;
}

struct HubRoom : ScriptHost {
    TempDir dir;
    Platform p;
    PackageLoader loader{p};
    std::unique_ptr<HubProgress> progress;
    std::unique_ptr<AdService> ads;
    std::unique_ptr<AdCycle> cycle;
    std::unique_ptr<Hub> hub;

    explicit HubRoom(int today = 20270105) {
        p.packagesDir = FIXTURE_DIR;
        p.installDir = dir.sub("install");
        p.links->setFileRoot(p.installDir);
        open(today);
    }
    ~HubRoom() override { close(); }
    void open(int today) {
        progress = std::make_unique<HubProgress>(dir.sub("data"), p.trace, today);
        ads = std::make_unique<AdService>(p.stage, p.settings);
        cycle = std::make_unique<AdCycle>(p.stage, *ads, p.settings, p.trace);
        hub = std::make_unique<Hub>(p, loader, *progress, *ads, *cycle, nullptr);
        hub->help = &fixtureHelp();
        hub->start();
        run("wait 3500");
    }
    void close() {
        hub.reset();
        cycle.reset();
        ads.reset();
        progress.reset();
        p.stage.runDeferred();
    }
    // The app closed and started again on the same data folder.
    void restart(int today = 20270105) {
        close();
        open(today);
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
    Clip* find(const std::string& path) { return hub->find(path); }
    bool shown(const std::string& path) {  // visible and on the screen
        Clip* c = find(path);
        if (!c || !c->chainVisible()) return false;
        Rect b = c->stageBounds();
        return b.y + b.h > 0 && b.y < Stage::kHeight;
    }
    // Level 1 loaded, its run started, on view `view` of the fixture room.
    void enterView(const std::string& view) {
        run("tap play_btnm\ntap S1\nframes 3\ntap playbtn\ntap nextbtn\nexpect label p1");
        goView(view);
    }
    void goView(const std::string& view) {
        hub->package()->root->child("gameMc")->gotoAndStop(view);
        ticks(1);
        ASSERT_EQ(label(), view);
    }
    std::string lastLink() { return p.links->opened().empty() ? "" : p.links->opened().back(); }
};

}  // namespace esc::hub

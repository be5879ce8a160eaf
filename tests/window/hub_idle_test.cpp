// An idle level inside the hub, drawn in a dummy window on the virtual clock: only its clock
// redraws, once a second, whatever the parked help panels hold.
#include <unistd.h>

#include <filesystem>
#include <iostream>

#include "hub/screens/hub.h"
#include "platform/script.h"
#include "tests/window/window_helpers.h"

namespace esc::testing {
namespace {

struct HubInWindow : ScriptHost {
    std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("escape-hub-idle-" + std::to_string(getpid()));
    Platform p;
    PackageLoader loader{p};
    hub::HubProgress progress{(std::filesystem::remove_all(data), data.string()), p.trace, 20270105};
    hub::AdService ads{p.stage, p.settings};
    hub::AdCycle cycle{p.stage, ads, p.settings, p.trace};
    hub::Hub hub{p, loader, progress, ads, cycle, nullptr};
    std::unique_ptr<sdl::Window> win;

    HubInWindow() {
        useDummyDrivers();
        p.packagesDir = PACKAGES_DIR;
        std::string err;
        win = sdl::Window::open(p.stage, err);
        if (!win) ADD_FAILURE() << err;
        if (win) p.stage.setRenderer(&win->renderer());
        hub.start();
    }
    ~HubInWindow() override {
        p.stage.setRenderer(nullptr);
        std::filesystem::remove_all(data);
    }
    std::string label() override {
        std::string l = hub.levelLabel();
        return l.empty() ? hub.screen() : l;
    }
    std::string screen() override { return hub.screen(); }
    std::optional<bool> flag(const std::string&) override { return std::nullopt; }
    std::optional<long> coins() override { return long(progress.coinPoint); }
    void run(const std::string& text) {
        ScriptError err;
        auto s = parseScriptText(text, "hub_idle", err);
        ASSERT_TRUE(s) << err.message;
        std::string message;
        ScriptRunner r(p, *this, std::cout);
        ASSERT_EQ(r.run(*s, message), 0) << message;
    }
    uint64_t redrawsOver(int ticks) {
        uint64_t before = win->renderer().framesDrawn();
        for (int i = 0; i < ticks; ++i) p.stage.tick();
        return win->renderer().framesDrawn() - before;
    }
};

TEST(HubIdle, AnIdleLevelRedrawsOnlyForItsClock) {
    HubInWindow h;
    ASSERT_TRUE(h.win);
    h.run("wait 3500\ntap play_btnm\ntap S1\nframes 3\ntap playbtn\ntap nextbtn\nexpect label p1\nwait 1000");
    // ten seconds of the virtual clock at 30 frames a second
    uint64_t idle = h.redrawsOver(300);
    EXPECT_LE(idle, 10u) << "more than one redraw a second";
    EXPECT_GE(idle, 9u) << "the clock stopped showing";

    // where all three help buttons show, with the video solution's panel parked above the screen
    h.progress.coinPoint = 500;
    h.run("tap mv2\nexpect label p9\nexpect visible video_mc\nwait 1000");
    EXPECT_LE(h.redrawsOver(300), 10u);

    // its steps play while the panel is open, and stop with it
    h.run("tap video_mc\ntap videobox.opt.btnok\nexpect visible videopanel.ss.steps");
    EXPECT_GE(h.redrawsOver(90), 2u) << "the steps are not seen to play";
    h.run("tap videopanel.close_bt\nwait 1000");
    EXPECT_LE(h.redrawsOver(300), 10u) << "a put-away panel goes on costing redraws";
}

}  // namespace
}  // namespace esc::testing

// The hub in a dummy window on the virtual clock: its map drawn from its pictures, and an idle
// level inside it, whose clock alone redraws, once a second, whatever the parked help panels hold.
#include <unistd.h>

#include <filesystem>
#include <iostream>

#include "app/hosts.h"
#include "hub/screens/hub.h"
#include "platform/script.h"
#include "tests/platform/fake_front_end.h"
#include "tests/window/window_helpers.h"

namespace esc::testing {
namespace {

struct HubInWindow {
    std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("escape-hub-idle-" + std::to_string(getpid()));
    Platform p;
    PackageLoader loader{p};
    std::unique_ptr<sdl::Window> win;
    std::unique_ptr<HubSession> session;  // started once the window draws

    explicit HubInWindow(bool withArt = false, int w = int(Stage::kWidth), int h = int(Stage::kHeight)) {
        useDummyDrivers();
        std::filesystem::remove_all(data);
        p.packagesDir = PACKAGES_DIR;
        p.dataDir = data.string();
        std::string err;
        win = sdl::Window::open(p.stage, err, w, h);
        if (!win) ADD_FAILURE() << err;
        if (win) p.stage.setRenderer(&win->renderer());
        if (win && withArt) win->renderer().useArt(ART_DIR, &p.trace);
        session = std::make_unique<HubSession>(p, loader, nullptr, 20270105);
    }
    hub::Hub& hub() const { return session->hub; }
    // The stage drawn whole and read back: the colour at a stage point.
    Color pixel(const std::vector<uint8_t>& rgba, int w, int h, double x, double y) const {
        int px = int(x * w / Stage::kWidth), py = int(y * h / Stage::kHeight);
        const uint8_t* q = &rgba[(size_t(py) * size_t(w) + size_t(px)) * 4];
        return Color{q[0], q[1], q[2], 255};
    }
    ~HubInWindow() {
        session.reset();
        p.stage.setRenderer(nullptr);
        std::filesystem::remove_all(data);
    }
    void run(const std::string& text) {
        ScriptError err;
        auto s = parseScriptText(text, "hub_idle", err);
        ASSERT_TRUE(s) << err.message;
        std::string message;
        ScriptRunner r(p, session->host, std::cout);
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
    h.hub().progress.coinPoint = 500;
    h.run("tap mv2\nexpect label p9\nexpect visible video_mc\nwait 1000");
    EXPECT_LE(h.redrawsOver(300), 10u);

    // its steps play while the panel is open, and stop with it
    h.run("tap video_mc\ntap videobox.opt.btnok\nexpect visible videopanel.ss.steps");
    EXPECT_GE(h.redrawsOver(90), 2u) << "the steps are not seen to play";
    h.run("tap videopanel.close_bt\nwait 1000");
    EXPECT_LE(h.redrawsOver(300), 10u) << "a put-away panel goes on costing redraws";
}

// The window's own loop, on a clock of its own: an idle level wakes it for its clock's second.
TEST(HubIdle, TheLoopSleepsThroughAnIdleLevelButForItsClock) {
    HubInWindow h;
    ASSERT_TRUE(h.win);
    h.run("wait 3500\ntap play_btnm\ntap S1\nframes 3\ntap playbtn\ntap nextbtn\nexpect label p1\nwait 1000");
    ASSERT_TRUE(h.hub().package() && h.hub().package()->root);
    Clip* clock = h.hub().package()->root->find("gameMc.time_txt");
    ASSERT_TRUE(clock);
    test::FakeFrontEnd fe(h.p.stage);
    auto play = [&](double ms) {
        size_t ticks = fe.tickedAt.size();
        uint64_t drawn = h.win->renderer().framesDrawn();
        fe.runUntil(fe.clock + ms);
        return std::pair{fe.tickedAt.size() - ticks, h.win->renderer().framesDrawn() - drawn};
    };
    std::string before = clock->text();
    auto [ticks, drawn] = play(10000);
    EXPECT_LE(ticks, 11u) << "it ticks when nothing has work";
    EXPECT_GE(drawn, 9u) << "the clock stopped showing";
    EXPECT_LE(drawn, 10u);
    EXPECT_NE(clock->text(), before) << "the clock did not move on";

    // the video solution's steps play while its panel is open: every frame ticks
    h.hub().progress.coinPoint = 500;
    h.run("tap mv2\nexpect label p9\nexpect visible video_mc\ntap video_mc\ntap videobox.opt.btnok\n"
          "expect visible videopanel.ss.steps");
    std::tie(ticks, drawn) = play(2000);
    EXPECT_GE(ticks, 58u);
    h.run("tap videopanel.close_bt\nwait 1000");
    std::tie(ticks, drawn) = play(10000);
    EXPECT_LE(ticks, 11u) << "a put-away panel goes on waking the loop";
}

TEST(HubArtDrawn, TheMapIsDrawnFromItsPicturesLockedTilesVeiled) {
    HubInWindow h(true);
    ASSERT_TRUE(h.win);
    std::vector<uint8_t> rgba;
    int w = 0, ht = 0;
    auto draw = [&] {
        h.p.stage.invalidate();
        h.win->renderer().render(h.p.stage);
        ASSERT_TRUE(h.win->renderer().readPixels(rgba, w, ht));
    };
    auto at = [&](const char* path, double fx, double fy) {
        Clip* c = h.hub().find(path);
        EXPECT_TRUE(c) << path;
        if (!c) return Color{};
        Rect b = c->stageBounds();
        return h.pixel(rgba, w, ht, b.x + b.w * fx, b.y + b.h * fy);
    };
    auto gold = [](Color c) { return c.r > 150 && c.g > 90 && c.r > c.b + 80; };
    // Level 2 is locked on a first start: its picture veiled, the padlock's gold body beside
    // the keyhole; opened, the same spot shows the room.
    h.run("wait 3500\ntap play_btnm\nframes 2");
    draw();
    Color locked = at("comm1.commonlevel1.S2.room_pic", 0.56, 0.5);
    EXPECT_TRUE(gold(locked)) << "no gold padlock on the locked tile: " << str(locked);
    Color coin = at("totmc.coin_pic", 0.75, 0.5);
    EXPECT_TRUE(gold(coin)) << "the balance's coin is not gold: " << str(coin);
    h.hub().progress.levelopen_[2] = true;
    h.hub().main()->gotoAndStop("mainpage");
    h.run("tap play_btnm\nframes 2");
    draw();
    Color opened = at("comm1.commonlevel1.S2.room_pic", 0.56, 0.5);
    EXPECT_FALSE(near(opened, locked, 24)) << "opened " << str(opened) << ", locked " << str(locked);
    // every picture drawn on the way could be drawn
    for (const std::string& l : h.p.trace.lines()) EXPECT_NE(l.rfind("art ", 0), 0u) << l;
}

// The first screen as the player sees it, every pixel, is the same whether its pictures were
// rasterised or came from the store an earlier start left in the data folder.
TEST(HubFirstScreen, DrawnTheSameFromThePictureStore) {
    std::filesystem::path store =
        std::filesystem::temp_directory_path() / ("escape-first-screen-" + std::to_string(getpid()) + ".pictures");
    std::filesystem::remove(store);
    struct Frame {
        std::vector<uint8_t> rgba;
        uint64_t rasterised = 0, decoded = 0;
    };
    auto firstFrame = [&](bool withStore) {
        Frame f;
        HubInWindow h(true);
        if (!h.win) return f;
        sdl::ArtCache& art = h.win->renderer().art();
        if (withStore) art.useStore(store.string()), art.preload();
        h.p.stage.invalidate();
        h.p.stage.redrawNow();
        art.storeFirstScreen();
        int w = 0, ht = 0;
        EXPECT_TRUE(h.win->renderer().readPixels(f.rgba, w, ht));
        f.rasterised = art.rasterised();
        f.decoded = art.decoded();
        for (const std::string& l : h.p.trace.lines()) EXPECT_NE(l.rfind("art ", 0), 0u) << l;
        return f;
    };
    Frame plain = firstFrame(false), cold = firstFrame(true), warm = firstFrame(true);
    ASSERT_FALSE(plain.rgba.empty());
    EXPECT_GE(plain.rasterised, 2u) << "the hall and the title";
    EXPECT_EQ(cold.rasterised, plain.rasterised);
    EXPECT_EQ(warm.rasterised, 0u);
    EXPECT_EQ(warm.decoded, plain.rasterised);
    EXPECT_TRUE(cold.rgba == plain.rgba);
    EXPECT_TRUE(warm.rgba == plain.rgba) << "the first screen drawn from the store differs";
    std::filesystem::remove(store);
}

// The map's strip is cached as one picture. Drawn frame after frame as it scrolls (a tile opened
// meanwhile, a badge shown, a tile hovered and pressed), every frame holds the pixels of the same
// frame drawn whole from nothing by a second window, and the cache stays within a few screens.
class MapScroll : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(MapScroll, ScrolledFramesMatchWholeOnes) {
    auto [w, ht] = GetParam();
    HubInWindow h(true, w, ht);
    ASSERT_TRUE(h.win);
    std::string err;
    auto fresh = sdl::Window::open(h.p.stage, err, w, ht);
    ASSERT_TRUE(fresh) << err;
    fresh->renderer().useArt(ART_DIR, &h.p.trace);
    h.run("wait 3500\ntap play_btnm\nframes 2");
    Clip* strip = h.hub().find("comm1.commonlevel1");
    ASSERT_TRUE(strip);
    EXPECT_TRUE(strip->cacheAsBitmap());
    sdl::SdlRenderer& r = h.win->renderer();
    h.p.stage.setRenderer(nullptr);  // the frames are drawn here, one by one
    auto tile = [&](int n) { return h.hub().find("comm1.commonlevel1.S" + std::to_string(n)); };
    auto at = [&](int n, void (Stage::*fn)(double, double, int)) {
        Rect b = tile(n)->stageBounds();
        (h.p.stage.*fn)(b.x + b.w / 2, b.y + b.h / 2, 0);
    };
    std::vector<uint8_t> part, whole;
    int pw = 0, ph = 0, fw = 0, fh = 0, partial = 0;
    size_t most = 0;
    uint64_t tiles0 = 0;
    for (int k = 0; k < 64; ++k) {
        SCOPED_TRACE("frame " + std::to_string(k));
        // down by fractions of a pixel and more, a jump back as a fling's end, then still
        strip->setY(k == 40 ? -35.0 : k >= 48 ? -300.0 : -k * 7.3);
        if (k == 8) tile(6)->gotoAndStop(2);  // a tile's state changes while it scrolls
        if (k == 12) tile(7)->child("completed")->setVisible(true);
        if (k == 16) at(9, &Stage::pointerMove);  // hovered, then it scrolls under the resting mouse
        if (k == 24) at(9, &Stage::pointerDown);
        if (k == 30) at(10, &Stage::pointerMove);  // off the pressed tile: released elsewhere, no tap
        if (k == 34) at(10, &Stage::pointerUp);
        if (k == 52) at(11, &Stage::pointerMove);  // the strip still: only the layer's content changes
        if (k == 56) tile(11)->child("completed")->setVisible(true);
        if (k == 60) at(11, &Stage::pointerDown);
        h.p.stage.tick();
        if (k == 20) {
            EXPECT_TRUE(h.p.stage.hovered()) << "no tile hovered";
        }
        if (k == 26) {
            EXPECT_TRUE(h.p.stage.pressed()) << "no tile pressed";
        }
        if (k == 1) tiles0 = r.layerTilesDrawn();
        r.render(h.p.stage);
        partial += r.lastDamage() < 0.9;
        most = std::max(most, r.layerBytes());
        ASSERT_TRUE(r.readPixels(part, pw, ph));
        fresh->renderer().forget();
        fresh->renderer().render(h.p.stage);
        ASSERT_TRUE(fresh->renderer().readPixels(whole, fw, fh));
        ASSERT_EQ(part.size(), whole.size());
        size_t differ = 0;
        for (size_t i = 0; i < part.size(); ++i) differ += part[i] != whole[i];
        ASSERT_EQ(differ, 0u);
    }
    EXPECT_GT(partial, 48) << "the scroll was drawn whole";
    // tiles drawn after the first frame: those that came into view and those whose content changed
    EXPECT_LT(r.layerTilesDrawn() - tiles0, uint64_t(12 * (w / 64 + 2) * (ht / 64 + 2)));
    double screen = double(w) * ht * 4;
    EXPECT_GT(most, 0u) << "the strip was not cached";
    EXPECT_LT(double(most), 2.6 * screen) << "the cache grew past its window";
    // the strip's whole height would be more
    EXPECT_LT(double(most), strip->height() / Stage::kHeight * screen + screen);
    // left behind (another screen): its memory goes
    h.hub().main()->gotoAndStop("mainpage");
    h.p.stage.tick();
    r.render(h.p.stage);
    EXPECT_EQ(r.layerBytes(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Sizes, MapScroll,
                         ::testing::Values(std::pair{800, 480}, std::pair{1000, 700}, std::pair{2400, 1080}));

}  // namespace
}  // namespace esc::testing

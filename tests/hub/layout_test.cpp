// The hub's layout: the banner's corner and the connectivity notice cover no control and no
// caption on any screen or panel, in any language.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/hub/hub_room.h"

using namespace esc;
using namespace esc::hub;

namespace {

struct Seen {
    std::string path;
    Rect box;
};

// Every visible control (a clip that takes the pointer and is bound, or shows the hand) and
// every caption on the screen now, but those inside `skip`.
void collect(Clip& c, const std::string& path, const std::vector<const Clip*>& skip, std::vector<Seen>& out) {
    if (!c.visible() || c.isMask()) return;
    for (const Clip* s : skip)
        if (s == &c) return;
    Rect b = c.stageBounds();
    bool onScreen = b.overlaps(Rect{0, 0, Stage::kWidth, Stage::kHeight});
    bool control = c.takesPointer() && (c.listens() || c.buttonMode()) && b.w < Stage::kWidth;
    bool caption = !c.text().empty() && c.look().textColor.visible();
    if (onScreen && (control || caption)) out.push_back({path, b});
    for (size_t i = 0; i < c.numChildren(); ++i) {
        Clip* k = c.childAt(i);
        collect(*k, path + "." + k->name(), skip, out);
    }
}

// What lies under the banner's corner or the connectivity notice on the screen now.
std::vector<std::string> covered(HubRoom& r) {
    Clip* banner = r.find("adBanner");
    Clip* net = r.find("netcheck");
    std::vector<Seen> seen;
    collect(*r.hub->main(), "Main", {banner, net, r.find("adInterstitial"), r.find("adVideo")}, seen);
    std::vector<std::string> out;
    for (auto& s : seen)
        for (Clip* n : {banner, net})
            if (s.box.overlaps(n->stageBounds())) out.push_back(s.path + " under " + n->name());
    return out;
}

// Every screen and panel of the hub, with the fixture room on the level host; `check` is
// called on each, named.
void everyScreen(HubRoom& r, const std::function<void(const std::string&)>& check) {
    auto withPanels = [&](const std::string& where) {
        check(where);
        for (const char* panel : {"moregamespanel", "sharepanel"})
            if (Clip* c = r.find(panel)) {
                c->setVisible(true);
                check(where + " + " + panel);
                c->setVisible(false);
            }
        r.run("key back");
        check(where + " + exit dialog");
        r.run("tap no_btn");
    };
    withPanels("mainpage");
    r.progress->coinPoint = 100;
    r.run("tap play_btnm");
    withPanels("level");
    r.run("tap earn_bt");
    check("earn panel");
    r.run("tap mc1");
    check("spin panel");
    r.run("tap spinbt\nwait 1000\ntap spinPanel.close_bt\ntap mc1");
    check("gift notice");
    r.run("tap giftnotget.close_bt\ntap purchasepanel.close_bt\ntap S7");
    check("coming soon");
    r.run("tap load_close\ntap S1\nframes 3\nexpect label start");
    withPanels("game start");
    r.run("tap playbtn");
    check("game inst");
    r.run("tap nextbtn");
    for (const char* v : {"p1", "p2", "p3", "p4", "p6", "p5"}) {
        r.goView(v);
        check(std::string("game ") + v);
    }
    r.run("tap hint_mc\ntap puzzle_mc\ntap video_mc");
    check("p5 + three boxes");
    r.run("tap hintbox.opt.btnok");
    check("p5 + hint panel");
    r.run("tap hintboxpanel.close_bt\ntap puzzlebox.opt.btnok");
    check("p5 + puzzle panel");
    r.run("tap puzzlepanel.close_bt\ntap videobox.opt.btnok");
    check("p5 + video panel");
    r.run("tap videopanel.close_bt\ntap optionbt");
    withPanels("p5 + option panel");
    r.run("tap closebt");
    r.goView("p4");
    r.progress->coinPoint = 0;
    r.run("tap hint_mc");
    check("p4 + hint box, earn");
    r.run("tap hintbox.opt.btnearn");
    check("p4 + earn panel");
}

}  // namespace

TEST(HubLayout, BannerCornerAndNetNoticeCoverNothingOnAnyScreen) {
    for (const char* language : {"b1", "b10"}) {
        HubRoom r;
        r.run(std::string("tap ") + language);
        everyScreen(r, [&](const std::string& where) {
            for (auto& s : covered(r)) ADD_FAILURE() << language << ", " << where << ": " << s;
        });
    }
}

TEST(HubLayout, NoLevelPutsAControlOrCaptionUnderTheBanner) {
    HubRoom r;
    r.p.packagesDir = PACKAGES_DIR;
    for (int n = 1; n <= kLevelCount; ++n) r.progress->levelopen_[size_t(n)] = true;
    r.run("tap play_btnm");
    int levels = 0;
    for (int n = 1; n <= kLevelCount; ++n) {
        if (!r.hub->installed(n)) continue;
        ++levels;
        r.progress->lev = n;
        r.hub->main()->gotoAndStop("game");
        r.run("frames 3\ntap playbtn\ntap nextbtn");
        Clip* g = r.hub->package()->root->child("gameMc");
        for (int v = 1; v <= 60; ++v) {
            std::string view = "p" + std::to_string(v);
            if (!g->def()->frameOf(view)) continue;
            g->gotoAndStop(view);
            r.ticks(1);
            for (auto& s : covered(r)) ADD_FAILURE() << "level " << n << " " << view << ": " << s;
        }
        r.hub->levelSelectfun();
        r.ticks(3);
        r.ads->closeInterstitial();
        r.ticks(3);
    }
    if (levels == 0) GTEST_SKIP() << "no level is built";
}

// The hub's layout: the banner's corner and the connectivity notice cover no control and no
// caption on any screen or panel, in any language.
#include <gtest/gtest.h>

#include "tests/hub/screen_walk.h"

using namespace esc;
using namespace esc::hub;

namespace {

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

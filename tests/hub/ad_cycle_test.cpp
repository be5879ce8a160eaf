/*
 * Runs the hub's ad cycle against a simulated ad service and checks when notices, banners and
 * interstitials come and which trace lines they leave. A Startup bundles platform, service and
 * cycle and records notices and interstitial changes with their times. A test builds one, calls
 * start, moves the virtual clock with runUntil and then reads the records. Time passes only in
 * ticks, so expected times are compared as windows one frame wide.
 */
#include <gtest/gtest.h>

#include "hub/ad_cycle.h"
#include "platform/platform.h"

using namespace esc;
using namespace esc::hub;

namespace {

// A hub start-up on the virtual clock, with the ad service set to one behaviour.
struct Startup {
    explicit Startup(const std::string& behaviour, int code = 3) {
        p.settings.set("adBehaviour", behaviour);
        p.settings.set("adErrorCode", code);
        // Both callbacks capture this, so a Startup must stay at the address where it was built.
        cycle.ad_fun = [this] { notice.push_back({p.stage.now(), true}); };
        cycle.ad_off = [this] { notice.push_back({p.stage.now(), false}); };
    }
    // Ticks until the given time, noting when the hub's current interstitial changes.
    void runUntil(double ms) {
        // Stops on the first tick at or past ms. Interstitials are compared across a tick, so two
        // changes in one tick are noted once, and a change made between calls is not noted.
        while (p.stage.now() < ms) {
            auto before = cycle.interstitial();
            p.stage.tick();
            if (cycle.interstitial() != before) requests.push_back(p.stage.now());
        }
    }
    // Counts lines that equal the text in full; a longer line containing it does not count.
    size_t lines(const std::string& text) const {
        return size_t(std::count(p.trace.lines().begin(), p.trace.lines().end(), text));
    }
    // Declared first because ads and cycle are constructed from its parts; it is also destroyed
    // after them.
    Platform p;
    AdService ads{p.stage, p.settings};
    AdCycle cycle{p.stage, ads, p.settings, p.trace};
    std::vector<std::pair<double, bool>> notice;  // time, shown
    std::vector<double> requests;
};

TEST(AdCycleTest, TheThreeTimersRunOnTheirOwnPeriods) {
    for (const char* behaviour : {"fill", "unsupported"}) {
        SCOPED_TRACE(behaviour);
        Startup s(behaviour);
        s.cycle.start();
        s.runUntil(1830000);
        double frame = s.p.stage.framePeriod();
        // Showing repeats every 600000 ms and hiding every 608000 ms, both counted from the start.
        // The notice therefore stays up 8000 ms longer each time: the third runs from 1800000 to 3
        // x 608000 = 1824000.
        std::vector<std::pair<double, bool>> want = {{600000, true},  {608000, false}, {1200000, true},
                                                     {1216000, false}, {1800000, true}, {1824000, false}};
        ASSERT_EQ(s.notice.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) {
            EXPECT_GE(s.notice[i].first, want[i].first) << i;
            // A timer fires on a tick, so it may come late, but by less than one frame.
            EXPECT_LT(s.notice[i].first, want[i].first + frame) << i;
            EXPECT_EQ(s.notice[i].second, want[i].second) << i;
        }
        if (std::string(behaviour) == "unsupported") {
            EXPECT_TRUE(s.requests.empty());  // the notice keeps its schedule, no interstitial follows
            continue;
        }
        // The third period is 605000 ms, so the requests drift too: 5000, 10000 and 15000 ms after
        // their notices appear.
        std::vector<double> wantRequests = {605000, 1210000, 1815000};
        ASSERT_EQ(s.requests.size(), wantRequests.size());
        for (size_t i = 0; i < wantRequests.size(); ++i) {
            EXPECT_GE(s.requests[i], wantRequests[i]);
            EXPECT_LT(s.requests[i], wantRequests[i] + frame);
        }
    }
}

TEST(AdCycleTest, BannerIsFirstRequestedAMinuteAfterStartUp) {
    Startup s("fill");
    s.cycle.start();
    auto banner = s.cycle.banner();
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->unitId(), s.p.settings.str("adBannerUnit"));
    EXPECT_EQ(banner->width(), kBannerWidth);
    EXPECT_EQ(banner->valign(), VAlign::Top);
    EXPECT_EQ(banner->halign(), HAlign::Right);
    // Just short of the minute, to show that start prepares the banner without loading it.
    s.runUntil(59990);
    EXPECT_FALSE(s.ads.bannerShown());
    EXPECT_EQ(s.lines("adView_loadedHandler"), 0u);
    s.runUntil(60100);
    EXPECT_TRUE(s.ads.bannerShown());
    EXPECT_EQ(s.lines("adView_loadedHandler"), 2u);  // load, show, load
    s.runUntil(120100);
    // The second minute adds two more load lines to the first two.
    EXPECT_EQ(s.lines("adView_loadedHandler"), 4u);
}

TEST(AdCycleTest, FailuresAreTracedAndPlayGoesOn) {
    // The banner and the interstitial can fail separately: with noview the banner is not created,
    // yet the interstitial is still expected to show.
    struct Case {
        const char* behaviour;
        int code;
        std::vector<std::string> traced, notTraced;
    } cases[] = {
        {"unsupported", 3, {"AdMob not supported"}, {"FAILED TO CREATE ADVIEW", "adView_errorHandler: 3"}},
        {"noview", 3, {"FAILED TO CREATE ADVIEW", "interstitial_shownHandler"}, {"adView_loadedHandler"}},
        {"fail", 5, {"adView_errorHandler: 5", "interstitial_errorHandler: 5"},
         {"adView_loadedHandler", "interstitial_shownHandler", "AdMob not supported"}},
        {"fill", 3, {"adView_loadedHandler", "interstitial_shownHandler"},
         {"interstitial_errorHandler: 3", "AdMob not supported", "FAILED TO CREATE ADVIEW"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        Startup s(c.behaviour, c.code);
        s.cycle.start();
        // Past the first request at 605000 but before the notice is hidden at 608000, so exactly
        // one notice is recorded whatever the service does.
        s.runUntil(606000);
        for (auto& t : c.traced) EXPECT_GE(s.lines(t), 1u) << t;
        for (auto& t : c.notTraced) EXPECT_EQ(s.lines(t), 0u) << t;
        EXPECT_EQ(s.notice.size(), 1u);
    }
}

TEST(AdCycleTest, OfTwoInterstitialsUnderWayOnlyTheNewerIsShown) {
    Startup s("fill");
    s.cycle.start();
    s.cycle.ad_play();  // leaving a level
    // Keeping this handle lets the test ask about the older interstitial after the cycle has moved
    // on to the newer one.
    auto older = s.cycle.interstitial();
    s.cycle.ad_play();  // the cycle, in the same tick
    auto newer = s.cycle.interstitial();
    s.runUntil(200);
    EXPECT_TRUE(s.ads.interstitialShowing());
    EXPECT_FALSE(newer->loaded());  // used up by its showing
    EXPECT_TRUE(older->loaded());   // never shown
    EXPECT_EQ(s.lines("interstitial_shownHandler"), 1u);
    s.ads.closeInterstitial();
    s.runUntil(300);
    EXPECT_EQ(s.lines("interstitial_dismissedHandler"), 1u);
}

TEST(AdCycleTest, PlayServicesDialogOnlyWhenResolvable) {
    for (const char* status : {"available", "resolvable", "unavailable"}) {
        SCOPED_TRACE(status);
        Startup s("fill");
        s.p.settings.set("playServices", status);
        s.cycle.start();
        // Checked straight after start, without a tick. The trace line is expected for both
        // resolvable and unavailable, the dialog only for resolvable.
        EXPECT_EQ(s.ads.playServicesDialogShowing(), std::string(status) == "resolvable");
        EXPECT_EQ(s.p.trace.contains("play services unavailable"), std::string(status) != "available");
    }
}

TEST(AdCycleTest, NothingOfTheCycleRunsAfterItIsGone) {
    Platform p;
    AdService ads(p.stage, p.settings);
    int notices = 0;
    // Taken after the service is built, so the comparison at the end covers only timers that the
    // cycle adds.
    size_t timersBefore = p.stage.pendingTimers();
    {
        // The inner scope destroys the cycle while its timers and a load are pending; the platform
        // and service live on, so the clock can run past the first notice at 600000.
        AdCycle cycle(p.stage, ads, p.settings, p.trace);
        cycle.ad_fun = [&] { ++notices; };
        cycle.start();
        cycle.ad_play();  // its load report is still to come
    }
    while (p.stage.now() < 700000) p.stage.tick();
    EXPECT_EQ(notices, 0);
    EXPECT_FALSE(p.trace.contains("interstitial_shownHandler"));
    EXPECT_EQ(p.stage.pendingTimers(), timersBefore);
}

}  // namespace

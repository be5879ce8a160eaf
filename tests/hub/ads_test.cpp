/*
 * Checks the ad service against a simulated stage clock: loads, shows and closes are requested by
 * direct calls, and their outcomes arrive as callbacks once the stage ticks. The tests therefore
 * call, tick, and then compare the recorded strings, whose order matters as much as their content.
 * Service queries such as interstitialShowing() answer at once, without a tick. A last test covers
 * the settings that choose the simulated behaviour.
 */
#include <gtest/gtest.h>

#include "hub/ads.h"
#include "platform/platform.h"

using namespace esc;
using namespace esc::hub;

namespace {

class Ads : public ::testing::Test {
protected:
    // Ticks whole frames until the stage clock reaches the end time, so it can overshoot by part
    // of a frame; checks on remaining time need a tolerance of one frame period.
    void runFor(double ms) {
        double end = p.stage.now() + ms;
        while (p.stage.now() < end) p.stage.tick();
    }
    Platform p;
    std::vector<std::string> events;
};

TEST_F(Ads, BehaviourDecidesEveryLoadAndEventsComeOnALaterTick) {
    // Each row is one simulated behaviour. With the code left at -1 a failing load reports 3, and
    // with 7 set it reports 7. "noview" takes away only the banner, while "unsupported" takes away
    // the banner and makes the other two loads fail with 3.
    struct Case {
        const char* behaviour;
        int code;  // the adErrorCode setting; -1: leave the default
        bool supported, view;
        std::string loadEvent;
    } cases[] = {
        {"fill", -1, true, true, "loaded"},
        {"fail", -1, true, true, "error 3"},
        {"fail", 7, true, true, "error 7"},
        {"noview", -1, true, false, "loaded"},
        {"unsupported", -1, false, false, "error 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.behaviour) + " " + std::to_string(c.code));
        // A platform of its own for each row keeps settings and pending events from leaking into
        // the next one.
        Platform q;
        q.settings.set("adBehaviour", c.behaviour);
        if (c.code >= 0) q.settings.set("adErrorCode", c.code);
        AdService ads(q.stage, q.settings);
        EXPECT_EQ(ads.supported(), c.supported);
        std::vector<std::string> got;
        auto banner = ads.createBannerView();
        EXPECT_EQ(banner != nullptr, c.view);
        if (banner) {
            banner->onLoaded = [&] { got.push_back("banner loaded"); };
            banner->onError = [&](int e) { got.push_back("banner error " + std::to_string(e)); };
            // Showing before loading is allowed: the banner counts as shown only after its load
            // event has come, which bannerShown() confirms before and after the tick.
            banner->show();
            banner->load();
        }
        auto inter = ads.createInterstitial();
        inter->onLoaded = [&] { got.push_back("interstitial loaded"); };
        inter->onFailedToLoad = [&](int e) { got.push_back("interstitial error " + std::to_string(e)); };
        inter->load();
        auto video = ads.createRewardedVideo();
        video->onLoaded = [&] { got.push_back("video loaded"); };
        video->onFailedToLoad = [&](int e) { got.push_back("video error " + std::to_string(e)); };
        video->load();
        EXPECT_TRUE(got.empty());  // nothing inside the calls
        EXPECT_FALSE(ads.bannerShown());
        q.stage.tick();
        // Events come in the order of the load calls: banner, interstitial, video. Without a
        // banner view the list simply starts at the interstitial.
        std::vector<std::string> want;
        if (c.view) want.push_back("banner " + c.loadEvent);
        want.push_back("interstitial " + c.loadEvent);
        want.push_back("video " + c.loadEvent);
        EXPECT_EQ(got, want);
        EXPECT_EQ(ads.bannerShown(), c.view && c.loadEvent == "loaded");
        EXPECT_EQ(inter->loaded(), c.loadEvent == "loaded");
    }
}

TEST_F(Ads, InterstitialShowsOnceAndOneAtATime) {
    AdService ads(p.stage, p.settings);
    auto wire = [&](std::shared_ptr<Interstitial> a, const std::string& name) {
        a->onShown = [this, name] { events.push_back(name + " shown"); };
        a->onFailedToShow = [this, name] { events.push_back(name + " failed to show"); };
        a->onDismissed = [this, name] { events.push_back(name + " dismissed"); };
    };
    auto a = ads.createInterstitial(), b = ads.createInterstitial();
    wire(a, "a");
    wire(b, "b");
    // The failure is queued like any other event, so it is recorded at the tick below even though
    // the load has been requested by then.
    a->show();  // not loaded yet
    a->load();
    b->load();
    p.stage.tick();
    EXPECT_EQ(events, std::vector<std::string>{"a failed to show"});

    a->show();
    EXPECT_TRUE(ads.interstitialShowing());
    // This refusal must not use up b's load, because the last step shows b without loading it
    // again.
    b->show();  // a is on screen
    p.stage.tick();
    EXPECT_EQ(events, (std::vector<std::string>{"a failed to show", "a shown", "b failed to show"}));

    // The screen is free as soon as this returns, but "a dismissed" waits for the tick and comes
    // ahead of the failure of the show that follows.
    ads.closeInterstitial();
    EXPECT_FALSE(ads.interstitialShowing());
    a->show();  // already shown once
    p.stage.tick();
    EXPECT_EQ(events.back(), "a failed to show");
    EXPECT_EQ(events[events.size() - 2], "a dismissed");
    b->show();  // still loaded, and the screen is free now
    EXPECT_TRUE(ads.interstitialShowing());
}

TEST_F(Ads, RewardedVideoPaysOnlyWhenWatchedToTheEnd) {
    AdService ads(p.stage, p.settings);
    // Plays one fresh video from load to end, since a video cannot be replayed, and leaves only
    // that video's events in the list.
    auto watch = [&](bool closeEarly) {
        events.clear();
        auto v = ads.createRewardedVideo();
        v->onReward = [this](const AdReward& r) { events.push_back("reward " + std::to_string(r.amount)); };
        v->onClosed = [this] { events.push_back("closed"); };
        EXPECT_FALSE(v->show());  // not loaded
        v->load();
        p.stage.tick();
        EXPECT_TRUE(v->show());
        EXPECT_FALSE(v->show());  // playing already
        EXPECT_TRUE(ads.videoShowing());
        runFor(5000);
        EXPECT_NEAR(ads.videoRemainingMs(), kRewardedVideoMs - 5000, p.stage.framePeriod());
        if (closeEarly) ads.closeVideo();
        // Another full video length is more than what remains after the first 5000 ms, so an
        // uninterrupted video surely ends here; one closed early gets the same time to send a late
        // reward, which must not come.
        runFor(kRewardedVideoMs);
        EXPECT_FALSE(ads.videoShowing());
        EXPECT_EQ(ads.videoRemainingMs(), 0);
        EXPECT_FALSE(v->show());  // a video plays once
    };
    watch(false);
    // The reward comes before the close event; closing early leaves only "closed".
    EXPECT_EQ(events, (std::vector<std::string>{"reward 10", "closed"}));
    watch(true);
    EXPECT_EQ(events, std::vector<std::string>{"closed"});
}

TEST_F(Ads, EventsAfterTheServiceIsGoneAreDropped) {
    auto ads = std::make_unique<AdService>(p.stage, p.settings);
    auto a = ads->createInterstitial();
    auto v = ads->createRewardedVideo();
    a->onLoaded = [this] { events.push_back("loaded"); };
    v->onLoaded = [this] { events.push_back("loaded"); };
    a->load();
    v->load();
    // Both load events are still pending at this point, while the test goes on holding the ads
    // themselves. The ticks that follow must not deliver them.
    ads.reset();
    runFor(100);
    EXPECT_TRUE(events.empty());
    a->show();  // a no-op now, not a crash
}

}  // namespace

namespace {

TEST(AdSettings, UnknownBehavioursAreRefusedByName) {
    Settings s;
    for (auto [key, value] : {std::pair{"adBehaviour", "sometimes"}, std::pair{"playServices", "maybe"}}) {
        try {
            s.set(key, value);
            ADD_FAILURE() << key << " took " << value;
        } catch (const SettingsError& e) {
            // The message has to contain the setting's key, so that whoever reads it knows which
            // setting was refused.
            EXPECT_NE(std::string(e.what()).find(key), std::string::npos) << e.what();
        }
    }
    s.set("adBehaviour", "noview");
    EXPECT_EQ(s.str("adBehaviour"), "noview");
}

}  // namespace

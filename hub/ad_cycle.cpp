/*
 * Runs the hub's ads from stage timers: one set calls the screens' notice hooks and ad_play(),
 * another reloads the banner. Each ad_play() replaces the current interstitial, and a load event
 * then shows whichever is current. Timer callbacks and ad handlers both reach back into the cycle,
 * so the destructor clears the first and a shared token silences the second.
 */
#include "hub/ad_cycle.h"

namespace esc::hub {

namespace {

// The handler runs only while its owner lives: ads may report after the cycle is gone.
template <class F> auto whileAlive(const std::shared_ptr<int>& token, F f) {
    // Only a weak reference is captured, so a handler held by an ad does not keep the token alive;
    // once the cycle is destroyed the captured pointer is never used.
    return [w = std::weak_ptr<int>(token), f](auto&&... a) {
        if (!w.expired()) f(std::forward<decltype(a)>(a)...);
    };
}

}  // namespace

AdCycle::AdCycle(Stage& stage, AdService& ads, const Settings& settings, Trace& trace)
    : stage_(stage), ads_(ads), settings_(settings), trace_(trace) {}

AdCycle::~AdCycle() {
    for (TimerId t : timers_) stage_.clearTimer(t);
}

void AdCycle::start() {
    switch (ads_.playServices()) {
    case PlayServices::Available: trace_("play services available"); break;
    case PlayServices::Resolvable:
        trace_("play services unavailable, resolvable");
        ads_.showPlayServicesDialog();
        break;
    case PlayServices::Unavailable: trace_("play services unavailable"); break;
    }

    // The hook is tested at each firing, so it may be set after start(). The periods differ, so
    // the gaps widen: 600, 605 and 608 s, then 1200, 1210 and 1216 s.
    timers_.push_back(stage_.setInterval(kAdNoticeShowMs, [this] { if (ad_fun) ad_fun(); }, 0));
    timers_.push_back(stage_.setInterval(kAdPlayMs, [this] { ad_play(); }, 0));
    timers_.push_back(stage_.setInterval(kAdNoticeHideMs, [this] { if (ad_off) ad_off(); }, 0));

    if (!ads_.supported()) {
        trace_("AdMob not supported");
        return;
    }
    banner_ = ads_.createBannerView();
    if (!banner_) {
        trace_("FAILED TO CREATE ADVIEW");
        return;
    }
    banner_->setUnitId(settings_.str("adBannerUnit"));
    banner_->setStandardSize();
    banner_->setPlacement(VAlign::Top, HAlign::Right);
    banner_->onLoaded = whileAlive(alive_, [this] { trace_("adView_loadedHandler"); });
    banner_->onError = whileAlive(alive_, [this](int code) { trace_("adView_errorHandler: " + std::to_string(code)); });
    // Set only once a banner exists, so the callback needs no null check. The first load comes one
    // period after start().
    timers_.push_back(stage_.setInterval(kBannerRefreshMs, [this] {
        banner_->load();
        banner_->show();
        banner_->load();
    }, 0));
}

void AdCycle::ad_play() {
    if (!ads_.supported()) return;
    current_ = ads_.createInterstitial();
    current_->setUnitId(settings_.str("adInterstitialUnit"));
    // If an older request reports first, the newer ad may not be loaded yet: that show() ends in
    // onFailedToShow, and the newer ad's own load event tries again.
    current_->onLoaded = whileAlive(alive_, [this] {
        // The current one, not necessarily the one that loaded: of two requests under way
        // only the newer is shown.
        current_->onShown = whileAlive(alive_, [this] { trace_("interstitial_shownHandler"); });
        current_->onFailedToShow = whileAlive(alive_, [this] { trace_("interstitial_showFailedHandler"); });
        current_->onDismissed = whileAlive(alive_, [this] { trace_("interstitial_dismissedHandler"); });
        current_->show();
    });
    current_->onFailedToLoad =
        whileAlive(alive_, [this](int code) { trace_("interstitial_errorHandler: " + std::to_string(code)); });
    current_->load();
}

}  // namespace esc::hub

/*
 * Simulates ads on stage timers, with outcomes chosen by the settings. The service owns one shared
 * state object; ads and pending events hold it weakly, so they fall silent once the service is
 * gone. A load sets an ad's ready flag on a later tick, show() uses that flag up and puts the ad
 * in the state's single slot for its kind, and closing or finishing empties the slot before the
 * handlers run.
 */
#include "hub/ads.h"

#include <algorithm>

namespace esc::hub {

// The interstitial and video slots own their ad, so it stays alive on screen even if its creator
// lets go. The banner is only watched and ends with its owner.
struct AdNetwork {
    AdNetwork(Stage& s, const Settings& st) : stage(s), settings(st) {}
    Stage& stage;
    const Settings& settings;
    std::weak_ptr<BannerView> banner;
    std::shared_ptr<Interstitial> interstitial;  // on screen
    std::shared_ptr<RewardedVideo> video;        // playing
    double videoEnd = 0;
    TimerId videoTimer = 0;
    bool dialog = false;

    // Read afresh on each call, so a changed setting also decides requests already waiting for
    // their event.
    std::string behaviour() const { return settings.str("adBehaviour"); }
    bool fills() const { return behaviour() == "fill" || behaviour() == "noview"; }
    int errorCode() const { return int(settings.num("adErrorCode")); }
};

namespace {

// Runs fn on a later tick, unless the service is gone by then.
template <class Fn> void later(const std::weak_ptr<AdNetwork>& w, Fn fn) {
    // Checked twice: here, as the stage is reached through the state, and again when the timer
    // fires, as the service may have gone in between.
    auto net = w.lock();
    if (!net) return;
    net->stage.setTimeout(
        kAdEventDelayMs,
        [w, fn = std::move(fn)]() mutable {
            if (auto n = w.lock()) fn(*n);
        },
        0);
}

// A copy, so that a handler may rebind the ad's handlers while it runs.
template <class F, class... A> void fire(const F& f, A&&... a) {
    F copy = f;
    if (copy) copy(std::forward<A>(a)...);
}

// A fresh request: on a later tick the ad has loaded (`ready` set, `onLoaded`) or failed with the code.
template <class Ad>
void request(const std::weak_ptr<AdNetwork>& net, std::shared_ptr<Ad> self, bool Ad::*ready,
             std::function<void()> Ad::*onLoaded, std::function<void(int)> Ad::*onFailed) {
    // Holding the ad itself keeps it alive until its event, even if the caller has dropped it.
    later(net, [self, ready, onLoaded, onFailed](AdNetwork& n) {
        // The flag is set before onLoaded so that the handler can call show() at once. A failure
        // leaves the flag as it was, so a banner that already holds an ad keeps it.
        if (n.fills()) {
            (*self).*ready = true;
            fire((*self).*onLoaded);
        } else {
            fire((*self).*onFailed, n.errorCode());
        }
    });
}

}  // namespace

// ---- BannerView ----

void BannerView::load() { request(net_, shared_from_this(), &BannerView::hasAd_, &BannerView::onLoaded, &BannerView::onError); }

// ---- Interstitial ----

void Interstitial::load() { request(net_, shared_from_this(), &Interstitial::loaded_, &Interstitial::onLoaded, &Interstitial::onFailedToLoad); }

void Interstitial::show() {
    auto net = net_.lock();
    if (!net) return;
    auto self = shared_from_this();
    // A refusal because another ad is on screen leaves this one loaded, so it can be shown later
    // without a new load.
    if (!loaded_ || net->interstitial) {
        later(net_, [self](AdNetwork&) { fire(self->onFailedToShow); });
        return;
    }
    loaded_ = false;
    // The slot is taken at once, so interstitialShowing() is true before onShown arrives.
    net->interstitial = self;
    later(net_, [self](AdNetwork&) { fire(self->onShown); });
}

// ---- RewardedVideo ----

void RewardedVideo::load() { request(net_, shared_from_this(), &RewardedVideo::loaded_, &RewardedVideo::onLoaded, &RewardedVideo::onFailedToLoad); }

bool RewardedVideo::show() {
    auto net = net_.lock();
    // Unlike an interstitial, a refused video reports only through the return value and fires no
    // event.
    if (!net || !loaded_ || net->video) return false;
    loaded_ = false;
    net->video = shared_from_this();
    net->videoEnd = net->stage.now() + kRewardedVideoMs;
    std::weak_ptr<AdNetwork> w = net_;
    net->videoTimer = net->stage.setTimeout(
        kRewardedVideoMs,
        [w] {
            auto n = w.lock();
            if (!n || !n->video) return;
            // The slot is emptied before the handlers run, so a handler can already show another
            // loaded video.
            auto self = std::move(n->video);
            n->video = nullptr;
            fire(self->onReward, AdReward{"coins", 10});
            fire(self->onClosed);
        },
        0);
    return true;
}

// ---- AdService ----

AdService::AdService(Stage& stage, const Settings& settings) : net_(std::make_shared<AdNetwork>(stage, settings)) {}

// Other pending events are not cancelled; they find the state gone and do nothing.
AdService::~AdService() {
    if (net_->videoTimer) net_->stage.clearTimer(net_->videoTimer);
}

bool AdService::supported() const { return net_->behaviour() != "unsupported"; }

std::shared_ptr<BannerView> AdService::createBannerView() {
    std::string b = net_->behaviour();
    // With "noview" the service still counts as supported and its other ads load, so callers must
    // test for null as well.
    if (b == "unsupported" || b == "noview") return nullptr;
    auto v = std::make_shared<BannerView>();
    v->net_ = net_;
    net_->banner = v;
    return v;
}

std::shared_ptr<Interstitial> AdService::createInterstitial() {
    // Made whatever the settings say; when ads are unsupported it is the load that fails.
    auto a = std::make_shared<Interstitial>();
    a->net_ = net_;
    return a;
}

std::shared_ptr<RewardedVideo> AdService::createRewardedVideo() {
    auto a = std::make_shared<RewardedVideo>();
    a->net_ = net_;
    return a;
}

PlayServices AdService::playServices() const {
    std::string s = net_->settings.str("playServices");
    if (s == "resolvable") return PlayServices::Resolvable;
    if (s == "unavailable") return PlayServices::Unavailable;
    // Any other value, not just "available", ends here.
    return PlayServices::Available;
}

void AdService::showPlayServicesDialog() { net_->dialog = true; }
void AdService::closePlayServicesDialog() { net_->dialog = false; }
bool AdService::playServicesDialogShowing() const { return net_->dialog; }

bool AdService::bannerShown() const {
    auto b = net_->banner.lock();
    return b && b->shown();
}

bool AdService::interstitialShowing() const { return net_->interstitial != nullptr; }

void AdService::closeInterstitial() {
    if (!net_->interstitial) return;
    auto ad = std::move(net_->interstitial);
    // The slot is free at once, so another interstitial can be shown before this one's onDismissed
    // arrives.
    net_->interstitial = nullptr;
    later(net_, [ad](AdNetwork&) { fire(ad->onDismissed); });
}

bool AdService::videoShowing() const { return net_->video != nullptr; }

double AdService::videoRemainingMs() const {
    // A video started at 2000 ends at 17000: at 5000 there are 12000 ms left. The floor of 0
    // covers a clock past the end before the timer has fired.
    return net_->video ? std::max(0.0, net_->videoEnd - net_->stage.now()) : 0.0;
}

void AdService::closeVideo() {
    if (!net_->video) return;
    // Stopping the countdown first rules out the reward and a second onClosed.
    net_->stage.clearTimer(net_->videoTimer);
    net_->videoTimer = 0;
    auto ad = std::move(net_->video);
    net_->video = nullptr;
    later(net_, [ad](AdNetwork&) { fire(ad->onClosed); });
}

}  // namespace esc::hub

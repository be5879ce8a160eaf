#pragma once
// The ad steps of the hub's start-up and the timers that run from then until the app
// ends: the play-services check, the ad cycle (the ad notice and an interstitial every
// ten minutes or so) and the banner, refreshed every minute.
#include <functional>
#include <memory>
#include <vector>

#include "hub/ads.h"
#include "platform/settings.h"
#include "platform/stage.h"
#include "platform/trace.h"

namespace esc::hub {

inline constexpr double kAdNoticeShowMs = 600000;   // ad_fun
inline constexpr double kAdPlayMs = 605000;         // ad_play
inline constexpr double kAdNoticeHideMs = 608000;   // ad_off
inline constexpr double kBannerRefreshMs = 60000;

class AdCycle {
public:
    // All must outlive the cycle.
    AdCycle(Stage& stage, AdService& ads, const Settings& settings, Trace& trace);
    ~AdCycle();  // ends its timers; events of its ads still to come are ignored
    AdCycle(const AdCycle&) = delete;
    AdCycle& operator=(const AdCycle&) = delete;

    // Set by the screens: show the ad notice `ad_load` at (140, 110), and hide it.
    std::function<void()> ad_fun, ad_off;

    // The start-up steps, in order: the play-services check (a resolvable problem opens the
    // service's dialog); the three repeating timers of the ad cycle (scope 0, never
    // stopped); "AdMob not supported" when the service is not; else the banner view: none
    // gives "FAILED TO CREATE ADVIEW", otherwise its unit, standard size, top-right
    // placement and handlers, and the banner timer (load, show, load every minute).
    void start();

    // Requests an interstitial, which becomes the current one; whichever requested ad
    // reports loaded, the current one is shown. Does nothing when ads are not supported.
    // Run by the ad cycle and when a level is left through the option panel.
    void ad_play();

    std::shared_ptr<BannerView> banner() const { return banner_; }  // none before start()
    std::shared_ptr<Interstitial> interstitial() const { return current_; }  // the current one

private:
    Stage& stage_;
    AdService& ads_;
    const Settings& settings_;
    Trace& trace_;
    std::vector<TimerId> timers_;
    std::shared_ptr<BannerView> banner_;
    std::shared_ptr<Interstitial> current_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // ad events check it first
};

}  // namespace esc::hub

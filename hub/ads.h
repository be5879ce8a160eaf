#pragma once
// Our own advertising service and play-services check: no ad network, only the calls,
// results and events the hub relies on. The settings choose how it behaves:
//   "adBehaviour": "fill" (every load succeeds), "fail" (every load fails with the error
//                  code "adErrorCode"), "unsupported" (supported() is false, no banner view,
//                  loads fail), "noview" (as fill, but no banner view can be created);
//   "playServices": "available", "resolvable" or "unavailable".
// Events never come inside the call that causes them: each is a stage timer (scope 0) that
// fires on a later tick. The screens draw the placeholder ads from the state exposed here.
#include <functional>
#include <memory>
#include <string>

#include "platform/settings.h"
#include "platform/stage.h"

namespace esc::hub {

inline constexpr double kAdEventDelayMs = 1;          // the next tick at any frame rate
inline constexpr double kRewardedVideoMs = 15000;     // the length of a placeholder video
inline constexpr double kBannerWidth = 320, kBannerHeight = 50;  // the standard banner

enum class PlayServices { Available, Resolvable, Unavailable };
enum class VAlign { Top, Middle, Bottom };
enum class HAlign { Left, Centre, Right };

struct AdReward {
    std::string type;
    int amount = 0;
};

struct AdNetwork;  // the service's state, shared with its ads and their pending events

class BannerView : public std::enable_shared_from_this<BannerView> {
public:
    void setUnitId(std::string id) { unit_ = std::move(id); }
    const std::string& unitId() const { return unit_; }
    void setStandardSize() { width_ = kBannerWidth, height_ = kBannerHeight; }
    double width() const { return width_; }
    double height() const { return height_; }
    void setPlacement(VAlign v, HAlign h) { valign_ = v, halign_ = h; }
    VAlign valign() const { return valign_; }
    HAlign halign() const { return halign_; }

    void load();  // a fresh request: onLoaded or onError(code) later
    void show() { visible_ = true; }
    // What the screens draw: the view is shown and holds an ad.
    bool shown() const { return visible_ && hasAd_; }

    std::function<void()> onLoaded;
    std::function<void(int code)> onError;

private:
    friend class AdService;
    std::weak_ptr<AdNetwork> net_;
    std::string unit_;
    double width_ = 0, height_ = 0;
    VAlign valign_ = VAlign::Top;
    HAlign halign_ = HAlign::Centre;
    bool visible_ = false, hasAd_ = false;
};

class Interstitial : public std::enable_shared_from_this<Interstitial> {
public:
    void setUnitId(std::string id) { unit_ = std::move(id); }
    const std::string& unitId() const { return unit_; }
    void load();  // onLoaded or onFailedToLoad(code) later
    bool loaded() const { return loaded_; }
    // Full screen until closeInterstitial(): onShown later; not loaded, or another
    // interstitial on screen: onFailedToShow later. An ad is shown once.
    void show();

    std::function<void()> onLoaded, onShown, onFailedToShow, onDismissed;
    std::function<void(int code)> onFailedToLoad;

private:
    friend class AdService;
    std::weak_ptr<AdNetwork> net_;
    std::string unit_;
    bool loaded_ = false;
};

class RewardedVideo : public std::enable_shared_from_this<RewardedVideo> {
public:
    void setUnitId(std::string id) { unit_ = std::move(id); }
    const std::string& unitId() const { return unit_; }
    void load();  // onLoaded or onFailedToLoad(code) later
    bool loaded() const { return loaded_; }
    // Plays a countdown of kRewardedVideoMs: at its end onReward, then onClosed. Closed
    // early (closeVideo): onClosed only. False, and nothing happens, when it is not loaded
    // or another video plays.
    bool show();

    std::function<void()> onLoaded, onClosed;
    std::function<void(int code)> onFailedToLoad;
    std::function<void(const AdReward&)> onReward;

private:
    friend class AdService;
    std::weak_ptr<AdNetwork> net_;
    std::string unit_;
    bool loaded_ = false;
};

class AdService {
public:
    AdService(Stage& stage, const Settings& settings);
    ~AdService();  // events still to come are dropped
    AdService(const AdService&) = delete;
    AdService& operator=(const AdService&) = delete;

    bool supported() const;
    std::shared_ptr<BannerView> createBannerView();  // null when no view can be made
    std::shared_ptr<Interstitial> createInterstitial();
    std::shared_ptr<RewardedVideo> createRewardedVideo();

    PlayServices playServices() const;
    // The platform's dialog that helps the player resolve a play-services problem.
    void showPlayServicesDialog();
    void closePlayServicesDialog();
    bool playServicesDialogShowing() const;

    // ---- for the screens that draw the placeholders ----
    bool bannerShown() const;        // the last banner view made is shown with an ad
    bool interstitialShowing() const;
    void closeInterstitial();        // the close button: onDismissed later
    bool videoShowing() const;
    double videoRemainingMs() const;  // 0 when none plays
    void closeVideo();               // closed early: onClosed later, no reward

private:
    std::shared_ptr<AdNetwork> net_;
};

}  // namespace esc::hub

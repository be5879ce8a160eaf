#pragma once
// The hub's document object `Main`: its four screens (start-up, "mainpage", "level", "game"),
// the level host, the option panel, the exit dialog and the app-wide notices.
#include <deque>
#include <memory>
#include <string>

#include "hub/ad_cycle.h"
#include "hub/ads.h"
#include "hub/connectivity.h"
#include "hub/progress.h"
#include "platform/loader.h"
#include "platform/platform.h"

namespace esc::hub {

constexpr int kIntroFrame = 1, kMainPageFrame = 2, kLevelFrame = 3, kGameFrame = 4;

class Hub : public ClipState {
public:
    Hub(Platform& p, PackageLoader& loader, HubProgress& progress, AdService& ads, AdCycle& cycle,
        Connectivity* connectivity);
    ~Hub() override;

    // Builds `Main` on the stage and enters its start-up screen.
    void start();

    Platform& p;
    PackageLoader& loader;
    HubProgress& progress;
    AdService& ads;
    AdCycle& cycle;
    Connectivity* connectivity;

    std::string langstr = "1";  // the language index, "1" to "10"
    double touchBeginTime = 0;
    bool exitRequested = false;

    Clip* main() const { return main_.get(); }
    Clip* find(const std::string& path) const;  // a clip under `Main`, by dotted path
    std::string screen() const;                 // the label of the hub's frame
    std::string levelLabel() const;             // the loaded level's scene label, or ""
    std::shared_ptr<LoadedPackage> package() const { return pkg_; }

    // screens
    void startupEntry();
    void mainpageEntry();
    void play_btnfunm();
    void selectlangfun(Clip& button);
    void levelEntry();
    void delay1();
    void readdfun();
    void continuefun(Clip& tile);
    void gameEntry();
    void completeHandler(std::shared_ptr<LoadedPackage> pkg);
    void errorHandler_load(const std::string& error);
    void checkLastFrame();
    void leveCompleteAction(bool paid);
    // option panel and leaving a level
    void Menu_btfun();
    void closebtfun();
    void levelSelectfun();
    void menubtfun();
    // app services
    void handleKeys(const Event& e);
    void yesFunclose1();
    void noFunclose1();
    void deActivate();
    void showAds();  // the placeholder banner, interstitial and reward video follow the ad service
    void Updatefun() { progress.Updatefun(); }
    void refreshCoins();  // the coin displays of the current screen

    // A label holder's step: each label clip in it goes to frame `langstr`.
    void applyLanguage(Clip& holder);
    int language() const;

private:
    void buildDefs();
    void leaveLevel(const char* to);
    void dropLevel();
    void mapTouchBegin(Clip& strip);
    void mapTouchMove();
    void mapTouchEnd();

    std::deque<ClipDef> defs_;
    ClipDef* mainDef_ = nullptr;
    ClipPtr main_;
    uint64_t ticket_ = 0;
    std::shared_ptr<LoadedPackage> pkg_;
    bool watching_ = false;
    // the level map's drag
    bool dragging_ = false;
    double startPoint_ = 0, startPos_ = 0;
    ClipRef strip_;
};

// The hub that a clip belongs to, through its chain of parents.
Hub* hubOf(Clip& c);

}  // namespace esc::hub

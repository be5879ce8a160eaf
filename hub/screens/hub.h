#pragma once
// The hub's document object `Main`: its four screens (start-up, "mainpage", "level", "game"),
// the level host with its help for coins, the option panel, the earn panel with the daily
// spin and reward videos, the outbound links, the exit dialog and the app-wide notices.
// Each screen lives in a file of its own with its own part of the state:
//   hub.cpp           the document, start-up, the notices, the exit dialog, the placeholder ads
//   main_page.cpp     "mainpage": play, more, the language buttons
//   level_map.cpp     "level": the tile strip, unlocks, the level-complete animation
//   level_host.cpp    "game": loading and watching a level, the option panel, leaving
//   help_panels.cpp   the help buttons, pay-or-show boxes, help panels, the walkthrough box
//   earn_panel.cpp    the earn panel, the daily spin, reward videos
//   links_panels.cpp  outbound links, the more-games and share panels
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "hub/ad_cycle.h"
#include "hub/ads.h"
#include "hub/connectivity.h"
#include "hub/progress.h"
#include "hub/screens/help.h"
#include "platform/loader.h"
#include "platform/platform.h"

namespace esc::hub {

struct Kit;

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

    // set before start() to sell other help (tests); null: the shipped help, gathered when the
    // help panels are first needed rather than before the first frame
    const HelpBook* help = nullptr;
    const HelpBook& helpBook() const { return help ? *help : shippedHelp(); }

    std::string langstr = "1";  // the language index, "1" to "10"
    double touchBeginTime = 0;
    bool exitRequested = false;

    Clip* main() const { return main_.get(); }
    // every clip kind the hub built, those filled in when first needed (ClipDef::later) filled now
    const std::deque<ClipDef>& definitions() const;
    Clip* find(const std::string& path) const;  // a clip under `Main`, by dotted path
    std::string screen() const;                 // the label of the hub's frame
    std::string levelLabel() const;             // the loaded level's scene label, or ""
    std::shared_ptr<LoadedPackage> package() const { return host_.pkg; }

    // screens
    void startupEntry();
    void mainpageEntry();
    void play_btnfunm();
    void selectlangfun(Clip& button);
    void levelEntry();
    void delay1();
    void readdfun();
    void continuefun(Clip& tile);
    bool installed(int level) const;  // the level's package is in the packages folder
    void fun_load_close();            // the coming-soon notice's close
    void gameEntry();
    void completeHandler(std::shared_ptr<LoadedPackage> pkg);
    void errorHandler_load(const std::string& error);
    void loaderSaysFailed(bool failed);  // the loader's words: "Loading..." or that the room will not come
    void checkLastFrame();
    void leveCompleteAction(bool paid);
    // help: lookups (every frame), help buttons, boxes and panels
    int mycheckpanel = 0, puzzlecheckpanel = 0, videocheckpanel = 0;  // found flags
    void hintcheckfun() { lookup(HelpKind::Hint); }
    void puzzlecheckfun() { lookup(HelpKind::Puzzle); }
    void videocheckfun() { lookup(HelpKind::Video); }
    void hint_btfun() { helpPress(HelpKind::Hint); }
    void puzzle_btfun() { helpPress(HelpKind::Puzzle); }
    void video_btfun() { helpPress(HelpKind::Video); }
    void hintbtnok_btfun1() { helpOk(HelpKind::Hint); }
    void puzzlebtnok_btfun1() { helpOk(HelpKind::Puzzle); }
    void videobtnok_btfun1() { helpOk(HelpKind::Video); }
    void hintbtnearn_btfun1() { helpEarn(HelpKind::Hint); }
    void puzzlebtnearn_btfun1() { helpEarn(HelpKind::Puzzle); }
    void videobtnearn_btfun1() { helpEarn(HelpKind::Video); }
    void hintpanelclose_btfun1() { helpBoxClose(HelpKind::Hint); }
    void puzzlepanelclose_btfun1() { helpBoxClose(HelpKind::Puzzle); }
    void videopanelclose_btfun1() { helpBoxClose(HelpKind::Video); }
    void hintclose() { panelClose(HelpKind::Hint); }
    void puzzleclose() { panelClose(HelpKind::Puzzle); }
    void videoclose() { panelClose(HelpKind::Video); }
    int slotShown(HelpKind k) const;  // the entry a panel shows, 0 when it is put away
    // walkthrough
    void walkthrough_Func();
    void btnok_btfun1();
    void btnearn_btfun1();
    void walkpanelclose_btfun1();
    void walkfuncomman();
    // The walkthrough link of a level, resolved; "" when it has none the opener would open.
    std::string walkthroughLink(int level) const;
    // option panel and leaving a level
    void Menu_btfun();
    void closebtfun();
    void levelSelectfun();
    void menubtfun();
    // earn panel, daily spin, reward videos
    void purchaseEarn();
    void checkMyAllOffer();
    void purchase_fun();
    void close_btfun();
    void close_btfun1();
    void doGiftBoxAction();
    void spinclose_btfun1();
    void spinOpen();
    void spincloseadd();
    void endspin();
    void rewardedVideo_load();
    void loadedHandler(const std::shared_ptr<RewardedVideo>& ad);
    void errorHandler(int code);
    void rewardHandler(const std::shared_ptr<RewardedVideo>& ad, const AdReward& reward);
    std::shared_ptr<RewardedVideo> rewardedVideoAd() const { return earn_.rewardedVideoAd; }
    // outbound links, more-games and share panels
    void playButtonClicked(Clip& videoLink);
    void moregameclickfun(int page);
    void adFun();
    void shareFun();
    void close_btFun(Clip& panel);
    void openEmailClient();
    void openFacebookPage();
    void openTwitterPage();
    void openBlogPage();
    void openAppPage();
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
    void relabel(Clip& holder);  // the step again, for it and every holder inside it
    int language() const;

private:
    void buildDefs();
    void buildAppDefs(Kit& k, ClipDef& m);
    void buildMainPageDefs(Kit& k, ClipDef& m);
    void buildMapDefs(Kit& k, ClipDef& m);
    void buildHostDefs(Kit& k, ClipDef& m);
    void buildHelpDefs(Kit& k, ClipDef& m);
    void fillHelpPanel(Kit& k, ClipDef& panel, HelpKind kind, const HelpBook& book);
    void buildBoxDefs(Kit& k, ClipDef& m);
    void buildEarnDefs(Kit& k, ClipDef& m);
    void buildLinkDefs(Kit& k, ClipDef& m);
    // level map
    void mapTouchBegin(Clip& strip);
    void mapTouchMove();
    void mapTouchEnd();
    void mapStopDrag();
    // level host
    void leaveLevel(const char* to);
    void dropLevel();
    void endWatch();
    // help
    void lookup(HelpKind k);
    void helpPress(HelpKind k);
    void helpOk(HelpKind k);
    void helpEarn(HelpKind k);
    void helpBoxClose(HelpKind k);
    void showPanel(HelpKind k, int slot);
    void panelClose(HelpKind k);
    void resetHelp();
    int& found(HelpKind k);
    void resolveWalkLinks();
    // links
    void openLink(const std::string& url);

    // the document (hub.cpp)
    std::deque<ClipDef> defs_;
    ClipDef* mainDef_ = nullptr;
    ClipPtr main_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // ad events check it first

    struct MapState {  // level_map.cpp: the strip's drag
        bool dragging = false;
        double startPoint = 0, startPos = 0;
        ClipRef strip;
    } map_;
    double netPolled_ = 0;  // when connectivity was last polled
    struct HostState {  // level_host.cpp: the level loading or loaded, and the watch
        uint64_t ticket = 0;
        std::shared_ptr<LoadedPackage> pkg;
        bool watching = false;
    } host_;
    struct HelpState {  // help_panels.cpp
        // per kind, the slot the last lookup found, the slot (and level) a box was opened
        // for, and the slot a panel shows; a box or panel keeps to the view it was opened for
        int lookupSlot[3] = {0, 0, 0};
        int boxSlot[3] = {0, 0, 0}, boxLevel[3] = {0, 0, 0};
        int panelSlot[3] = {0, 0, 0};
        int walkLevel = 0;
        std::vector<std::string> walkLinks;  // per level 1 to 25, resolved at start
    } help_;
    struct EarnState {  // earn_panel.cpp
        std::shared_ptr<RewardedVideo> rewardedVideoAd;  // the ad the player asked for last
        bool rewardPaid = false;
    } earn_;
};

// The hub that a clip belongs to, through its chain of parents.
Hub* hubOf(Clip& c);

}  // namespace esc::hub

#pragma once
// The hub's progress fields, the progress record "room1" behind them, and the coin ledger:
// every change of the coin balance goes through one of the functions below.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "hub/record_store.h"
#include "platform/trace.h"

namespace esc::hub {

inline constexpr int kLevelCount = 25;   // levels that exist
inline constexpr int kFieldLevels = 30;  // the per-level fields exist for 1 to 30
inline constexpr int kMaxHelpSlot = 1000;  // far above any help panel's frame count
// The largest balance: whole numbers stay exact up to here whether the store keeps them as
// integers or reals. The load takes nothing past it and the ledger pays nothing past it.
inline constexpr int64_t kMaxCoins = int64_t(1) << 53;

// Prices (coins taken) and rewards (coins paid).
inline constexpr int64_t kUnlockPrice = 25;
inline constexpr int64_t kHintPrice = 25;
inline constexpr int64_t kPuzzlePrice = 10;
inline constexpr int64_t kVideoPrice = 50;
inline constexpr int64_t kWalkthroughPrice = 50;
inline constexpr int64_t kFirstEscapeReward = 5;
inline constexpr int64_t kDailySpinReward = 10;
inline constexpr int64_t kRewardVideoReward = 10;

// Unlock price of levels 1 to 25; element 0 is unused.
inline constexpr std::array<int64_t, kLevelCount + 1> checkCoinsOpen = [] {
    std::array<int64_t, kLevelCount + 1> a{};
    for (int i = 1; i <= kLevelCount; ++i) a[i] = kUnlockPrice;
    return a;
}();

// Today as the number YYYYMMDD: the local date, or ESCAPE_TODAY=YYYYMMDD when it is set
// (for tests).
int todayNumber();

// Help-bought marks (hintarr, puzzlearr, videoarr): 31 rows, row 0 the empty text, row N
// (level N) an array whose element 0 is the empty text and whose element S is 1 once help
// slot S is bought.
nlohmann::json emptyHelpMarks();
// Slot S of level N counts as bought when its element is present and not null.
bool isBought(const nlohmann::json& marks, int level, int slot);

class HubProgress {
public:
    // Loads the record from dataDir/room1.sqlite at once (see RecordStore). Every key that
    // is missing or does not hold a valid value keeps its first-start value, with a trace
    // line naming it. today: the start-up date as YYYYMMDD (todayNumber()).
    HubProgress(const std::string& dataDir, Trace& trace, int today);

    // ---- fields, public for the hub's screens and clips; level fields indexed 1 to 30 ----
    int64_t coinPoint = 25;               // the balance; never below 0 through the ledger
    nlohmann::json hintarr, puzzlearr;    // saved help marks
    nlohmann::json videoarr;              // bought video solutions: this run only, never saved
    int giftDay = 1;                      // date (YYYYMMDD) of the last daily spin; 1 matches none
    std::array<bool, kFieldLevels + 1> levelopen_{};             // level N unlocked
    std::array<bool, kFieldLevels + 1> levelopens_{};            // [N + 1]: level N completed
    std::array<bool, kFieldLevels + 1> levelCompletedPoints_{};  // first-escape reward of N paid
    std::array<bool, kFieldLevels + 1> Walkthrough_{};           // walkthrough of N bought
    int lev = 0;    // the current level number, set by the level map
    int today = 1;  // the date (YYYYMMDD) when the hub started; not taken again while it runs

    // Set by the screens: writes coinPoint into every coin display of the current screen.
    std::function<void()> refreshDisplays;

    // ---- saves; each writes the whole record in one transaction ----
    void storeobject();   // coin save: copies coinPoint into the record, then writes it
    // Progress save: copies hintarr, puzzlearr, giftDay, the four level families for 1 to 25
    // and levelopens_26 into the record, then writes it.
    void storeobject1();
    // Pays the unlock price of level lev when the balance covers it (trace "level Opened"),
    // then the coin save; otherwise nothing. unlockLevel does not use it, so that the payment
    // and the opened level reach the record in one save.
    void earnBalance();
    // refreshDisplays, then the coin save.
    void Updatefun();

    // ---- the coin ledger: each applies all its changes, saves them in one write, then
    //      runs refreshDisplays; false (and no change) when its condition does not hold ----
    bool unlockLevel(int n);              // level n locked, balance >= checkCoinsOpen[n]: open it
    bool buyHint(int n, int slot);        // balance >= 25: hintarr[n][slot] = 1
    bool buyPuzzle(int n, int slot);      // balance >= 10: puzzlearr[n][slot] = 1
    bool buyVideo(int n, int slot);       // balance >= 50: videoarr[n][slot] = 1 (in memory)
    bool buyWalkthrough(int n);           // Walkthrough_[n] false, balance >= 50: set it
    bool firstEscape(int n);              // levelCompletedPoints_[n] false: +5, set it
    bool dailySpin();                     // giftDay != today: giftDay = today, +10
    void rewardVideo();                   // the ad service reported a reward: +10, always
    bool giftAvailable() const { return giftDay != today; }

    // The record as last copied by a save (or as loaded), and whether the last write held.
    const Record& record() const { return record_; }
    bool lastSaveOk() const { return lastSaveOk_; }
    // Why this session's saves do not write (another game holds the data folder, the store
    // could not be read), else "".
    const std::string& savesHeldBack() const { return store_.heldBack(); }

private:
    void load();
    void copyCoins();
    void credit(int64_t coins);
    void copyProgress();
    void write();
    void saveAll();
    bool buyHelp(nlohmann::json& marks, int n, int slot, int64_t price);

    Trace& trace_;
    RecordStore store_;
    Record record_;
    bool lastSaveOk_ = true;
};

}  // namespace esc::hub

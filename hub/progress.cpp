/*
 * Keeps the player's balance, unlocked levels and purchases in memory and mirrors them into a
 * key-value record that the store writes out. Loading checks each key separately, so one damaged
 * value costs only its own field. Afterwards the public fields are the working state: a save first
 * copies fields into the record and then writes the record whole. The ledger functions check their
 * condition, change the balance together with what was paid for, save both in one write and
 * refresh the displays last.
 */
#include "hub/progress.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>

namespace esc::hub {

using nlohmann::json;

namespace {

std::string key(const char* stem, int n) { return stem + std::to_string(n); }

// A whole number, whether SQLite kept it as an integer or as a real; at most 2^53, so
// that a damaged balance cannot overflow when coins are added to it.
std::optional<int64_t> wholeNumber(const json& v) {
    constexpr int64_t kMax = kMaxCoins;
    std::optional<int64_t> n;
    if (v.is_number_integer()) {
        n = v.get<int64_t>();
    } else if (v.is_number_float()) {
        double d = v.get<double>();
        // The range test comes before the cast, since converting a double that does not fit an
        // int64_t is undefined. 24.0 gives 24, while 24.5, infinity and NaN give nothing.
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) <= double(kMax)) n = int64_t(d);
    }
    if (n && (*n > kMax || *n < -kMax)) return std::nullopt;
    return n;
}

// Guards later indexing by level and slot: 31 rows, each starting with the empty text. Nulls are
// allowed because buying slot 3 first leaves gaps, as in ["", null, null, 1].
bool validMarks(const json& m) {
    if (!m.is_array() || m.size() != size_t(kFieldLevels) + 1 || m[0] != "") return false;
    for (int n = 1; n <= kFieldLevels; ++n) {
        const json& row = m[n];
        if (!row.is_array() || row.empty() || row.size() > size_t(kMaxHelpSlot) + 1 || row[0] != "") return false;
        for (size_t s = 1; s < row.size(); ++s)
            if (!row[s].is_null() && !(row[s].is_number() && row[s] == 1)) return false;
    }
    return true;
}

}  // namespace

// Splits the digits: 20240315 / 100 % 100 is 3 and 20240315 % 100 is 15. The day is checked
// against 31 whatever the month, so 20240231 passes.
static bool isDate(int64_t n) {
    int64_t month = n / 100 % 100, day = n % 100;
    return n >= 10000101 && n <= 99991231 && month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

int todayNumber() {
    if (const char* e = std::getenv("ESCAPE_TODAY"); e && *e) {
        char* end = nullptr;
        long n = std::strtol(e, &end, 10);
        // The whole text must be a number and a date; otherwise, as with "20240315x", the clock
        // decides.
        if (!*end && isDate(n)) return int(n);
    }
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    // tm_year counts from 1900 and tm_mon from 0, so 124, 2 and 15 become 20240315.
    return (tm.tm_year + 1900) * 10000 + (tm.tm_mon + 1) * 100 + tm.tm_mday;
}

json emptyHelpMarks() {
    json m = json::array({""});
    for (int n = 1; n <= kFieldLevels; ++n) m.push_back(json::array({""}));
    return m;
}

bool isBought(const json& marks, int level, int slot) {
    // Indexing a const json array out of range is undefined, hence the bounds tests here and on
    // the row below. Level 0 passes them but its row is a text, so it gives false.
    if (level < 0 || slot < 1 || !marks.is_array() || size_t(level) >= marks.size()) return false;
    const json& row = marks[level];
    return row.is_array() && size_t(slot) < row.size() && !row[slot].is_null();
}

HubProgress::HubProgress(const std::string& dataDir, Trace& trace, int todayDay)
    : hintarr(emptyHelpMarks()),
      puzzlearr(emptyHelpMarks()),
      videoarr(emptyHelpMarks()),
      today(todayDay),
      trace_(trace),
      store_(dataDir, trace) {
    // Must precede load(), which takes the current field values as the first-start values; level 1
    // is the only one open at first.
    levelopen_[1] = true;
    load();
}

void HubProgress::load() {
    record_ = store_.load();
    Record loaded;
    // Leaves record_ empty, so it gets back only values that were accepted or replaced below.
    loaded.swap(record_);
    if (loaded.empty() && store_.heldBack().empty()) trace_("progress: no saved progress, first start");

    // Keys the saves write: a missing one is worth a trace; the others are normally absent.
    auto saved = [](const std::string& stem, int n) {
        return n <= kLevelCount || (stem == "levelopens_" && n == kLevelCount + 1);
    };
    // Takes the key when its value passes `accept`; otherwise the field keeps its
    // first-start value, which also goes into the record so that the next save repairs it.
    auto take = [&](const std::string& k, bool traceMissing, auto accept, json firstStart) {
        auto it = loaded.find(k);
        if (it == loaded.end() || it->second.is_null()) {
            // An entirely empty record is a first start or a held-back store, so it does not
            // produce a line for each missing key.
            if (traceMissing && !loaded.empty()) trace_("progress: " + k + " missing, first-start value used");
            return;
        }
        // accept does more than test: on success it has already stored the value in the field.
        if (accept(it->second)) {
            record_[k] = it->second;
            return;
        }
        trace_("progress: " + k + " invalid, first-start value used");
        record_[k] = std::move(firstStart);
    };

    take("coinPoint", true, [&](const json& v) {
        auto n = wholeNumber(v);
        if (!n || *n < 0) return false;
        coinPoint = *n;
        return true;
    }, json(int64_t(25)));
    take("giftDay", true, [&](const json& v) {
        auto n = wholeNumber(v);
        // a date, or a day of the month saved before dates were kept (it matches no date)
        if (!n || !(isDate(*n) || (*n >= 1 && *n <= 31))) return false;
        giftDay = int(*n);
        return true;
    }, json(1));
    for (auto [name, field] : {std::pair{"hintarr", &hintarr}, std::pair{"puzzlearr", &puzzlearr}}) {
        take(name, true, [&](const json& v) {
            if (!v.is_string()) return false;
            // With exceptions turned off, broken text parses to a discarded value, which is no
            // array and so fails validMarks.
            json m = json::parse(v.get<std::string>(), nullptr, false);
            if (!validMarks(m)) return false;
            *field = std::move(m);
            return true;
        }, json(emptyHelpMarks().dump()));
    }
    struct Family {
        const char* stem;
        std::array<bool, kFieldLevels + 1>* field;
    };
    for (Family f : {Family{"levelopen_", &levelopen_}, Family{"levelopens_", &levelopens_},
                     Family{"levelCompletedPoints_", &levelCompletedPoints_}, Family{"Walkthrough_", &Walkthrough_}}) {
        for (int n = 1; n <= kFieldLevels; ++n) {
            // Read before accept can overwrite it, so an invalid value is replaced by the
            // first-start one: true for levelopen_1, false for the rest.
            bool first = (*f.field)[n];
            take(key(f.stem, n), saved(f.stem, n), [&](const json& v) {
                auto b = wholeNumber(v);
                if (!b || (*b != 0 && *b != 1)) return false;
                (*f.field)[n] = *b == 1;
                return true;
            }, json(first));
        }
    }
}

void HubProgress::copyCoins() {
    if (coinPoint < 0 || coinPoint > kMaxCoins) {
        trace_("progress: balance " + std::to_string(coinPoint) + " out of range, saved as " +
               std::to_string(std::clamp<int64_t>(coinPoint, 0, kMaxCoins)));
        // The field is public and can be set outside the ledger, so it is clamped along with the
        // record: -5 becomes 0 in both.
        coinPoint = std::clamp<int64_t>(coinPoint, 0, kMaxCoins);
    }
    record_["coinPoint"] = coinPoint;
}

// Payments stop at the cap: 3 below kMaxCoins, a reward of 10 adds only 3. For a balance within
// range the sum cannot overflow.
void HubProgress::credit(int64_t coins) { coinPoint = std::min(kMaxCoins, coinPoint + coins); }

// videoarr is left out on purpose of its one-run life. Levels above 25 are not copied either,
// apart from the one key after the loop.
void HubProgress::copyProgress() {
    record_["hintarr"] = hintarr.dump();
    record_["puzzlearr"] = puzzlearr.dump();
    record_["giftDay"] = giftDay;
    for (int i = 1; i <= kLevelCount; ++i) {
        record_[key("Walkthrough_", i)] = bool(Walkthrough_[i]);
        record_[key("levelCompletedPoints_", i)] = bool(levelCompletedPoints_[i]);
        record_[key("levelopen_", i)] = bool(levelopen_[i]);
        record_[key("levelopens_", i)] = bool(levelopens_[i]);
    }
    // levelopens_ is shifted by one, so the completion of level 25 sits at index 26, past the
    // loop's end.
    record_[key("levelopens_", kLevelCount + 1)] = bool(levelopens_[kLevelCount + 1]);
}

void HubProgress::write() { lastSaveOk_ = store_.save(record_); }

void HubProgress::saveAll() {
    copyCoins();
    copyProgress();
    write();
}

// Progress fields changed since the last progress copy are not picked up; the write carries their
// earlier values.
void HubProgress::storeobject() {
    copyCoins();
    write();
}

void HubProgress::storeobject1() {
    copyProgress();
    write();
}

void HubProgress::earnBalance() {
    // The range test must come first, because lev indexes the price table and starts at 0.
    if (lev < 1 || lev > kLevelCount || coinPoint < checkCoinsOpen[lev]) return;
    coinPoint -= checkCoinsOpen[lev];
    trace_("level Opened");
    storeobject();
}

void HubProgress::Updatefun() {
    if (refreshDisplays) refreshDisplays();
    storeobject();
}

bool HubProgress::unlockLevel(int n) {
    // The first call with 60 coins on a locked level leaves 35; a second call finds it open and
    // takes nothing.
    if (n < 1 || n > kLevelCount || levelopen_[n] || coinPoint < checkCoinsOpen[n]) return false;
    coinPoint -= checkCoinsOpen[n];
    trace_("level Opened");
    levelopen_[n] = true;
    // The result says that the purchase was made in memory, not that it reached the disk;
    // lastSaveOk() tells that.
    saveAll();
    if (refreshDisplays) refreshDisplays();
    return true;
}

// The shared path of the three help purchases. The bounds keep n within the existing rows and stop
// a large slot from growing a row without limit.
bool HubProgress::buyHelp(json& marks, int n, int slot, int64_t price) {
    if (n < 1 || n > kLevelCount || slot < 1 || slot > kMaxHelpSlot || coinPoint < price) return false;
    coinPoint -= price;
    marks[n][slot] = 1;  // a row grows with nulls up to the slot
    saveAll();
    if (refreshDisplays) refreshDisplays();
    return true;
}

bool HubProgress::buyHint(int n, int slot) { return buyHelp(hintarr, n, slot, kHintPrice); }
bool HubProgress::buyPuzzle(int n, int slot) { return buyHelp(puzzlearr, n, slot, kPuzzlePrice); }
// The saved balance drops although the mark lives only in memory, so after a restart the coins
// stay spent and the video is no longer marked.
bool HubProgress::buyVideo(int n, int slot) { return buyHelp(videoarr, n, slot, kVideoPrice); }

bool HubProgress::buyWalkthrough(int n) {
    if (n < 1 || n > kLevelCount || Walkthrough_[n] || coinPoint < kWalkthroughPrice) return false;
    coinPoint -= kWalkthroughPrice;
    Walkthrough_[n] = true;
    saveAll();
    if (refreshDisplays) refreshDisplays();
    return true;
}

bool HubProgress::firstEscape(int n) {
    if (n < 1 || n > kLevelCount || levelCompletedPoints_[n]) return false;
    credit(kFirstEscapeReward);
    // Flag and reward go into the same save, so a written record cannot hold the coins without the
    // mark that prevents paying again.
    levelCompletedPoints_[n] = true;
    saveAll();
    if (refreshDisplays) refreshDisplays();
    return true;
}

bool HubProgress::dailySpin() {
    if (!giftAvailable()) return false;
    // Makes giftAvailable() false for the rest of this run, since today is fixed at construction.
    // The first-start value 1 equals no YYYYMMDD date, so a new player can spin at once.
    giftDay = today;
    credit(kDailySpinReward);
    saveAll();
    if (refreshDisplays) refreshDisplays();
    return true;
}

void HubProgress::rewardVideo() {
    credit(kRewardVideoReward);
    // Only the balance changed, so the coin save is enough.
    storeobject();
    if (refreshDisplays) refreshDisplays();
}

}  // namespace esc::hub

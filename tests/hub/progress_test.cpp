/*
 * Runs HubProgress against SQLite files in a temporary folder and checks what reaches the disk,
 * mostly by ending one session and starting another on the same folder. The fixture supplies the
 * folder, the trace and the start function, and writeRows fills the store before a session opens
 * it. A session has to be destroyed before the next one starts, because a second HubProgress on a
 * folder in use reads the record but does not save. The later tests cause failures on purpose: a
 * file blocking the folder, a locked database, failing reads and a damaged index page.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include <sqlite3.h>

#include "hub/progress.h"
#include "temp_dir.h"

using namespace esc;
using namespace esc::hub;
using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// A file system under SQLite that fails reads on demand, as a failing disk does once.
namespace failing_reads {
// SQLite allocates this block, szOsFile bytes of it, and passes it around as a plain sqlite3_file
// pointer. The base must stay the first member, so that the same address can be cast back to File.
// The wrapped file has a block of its own, made in xOpen.
struct File {
    sqlite3_file base;
    sqlite3_file* real;
};
sqlite3_vfs* realVfs = nullptr;
sqlite3_vfs shim;
sqlite3_io_methods methods;
bool failing = false;

sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }
// The result is taken before the wrapped block is freed, as the real close still works on it. The
// outer File is left alone because SQLite owns it.
int xClose(sqlite3_file* f) {
    int rc = real(f)->pMethods ? real(f)->pMethods->xClose(real(f)) : SQLITE_OK;
    sqlite3_free(real(f));
    return rc;
}
int xRead(sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
    return failing ? SQLITE_IOERR_READ : real(f)->pMethods->xRead(real(f), b, n, o);
}
int xWrite(sqlite3_file* f, const void* b, int n, sqlite3_int64 o) { return real(f)->pMethods->xWrite(real(f), b, n, o); }
int xTruncate(sqlite3_file* f, sqlite3_int64 n) { return real(f)->pMethods->xTruncate(real(f), n); }
int xSync(sqlite3_file* f, int fl) { return real(f)->pMethods->xSync(real(f), fl); }
int xFileSize(sqlite3_file* f, sqlite3_int64* n) { return real(f)->pMethods->xFileSize(real(f), n); }
int xLock(sqlite3_file* f, int l) { return real(f)->pMethods->xLock(real(f), l); }
int xUnlock(sqlite3_file* f, int l) { return real(f)->pMethods->xUnlock(real(f), l); }
int xCheck(sqlite3_file* f, int* r) { return real(f)->pMethods->xCheckReservedLock(real(f), r); }
int xControl(sqlite3_file* f, int op, void* a) { return real(f)->pMethods->xFileControl(real(f), op, a); }
int xSector(sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); }
int xDevice(sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); }
int xOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* out) {
    auto* file = reinterpret_cast<File*>(f);
    // SQLite calls xClose after a failed open if the method table is set. With the table cleared
    // first, a failure below leaves nothing for SQLite to close, so the wrapped block is freed
    // here on that path.
    file->base.pMethods = nullptr;
    file->real = static_cast<sqlite3_file*>(sqlite3_malloc(realVfs->szOsFile));
    std::memset(file->real, 0, size_t(realVfs->szOsFile));
    int rc = realVfs->xOpen(realVfs, name, file->real, flags, out);
    if (rc != SQLITE_OK) {
        sqlite3_free(file->real);
        return rc;
    }
    file->base.pMethods = &methods;
    return SQLITE_OK;
}
// Makes the shim the default file system once; `failing` switches it.
void install() {
    // A second run would find the shim as the default, store it as realVfs and send xOpen back
    // into itself without end.
    if (realVfs) return;
    realVfs = sqlite3_vfs_find(nullptr);
    shim = *realVfs;
    shim.zName = "failing-reads";
    shim.szOsFile = int(sizeof(File));
    shim.xOpen = xOpen;
    // Version 1 tells SQLite that the table stops at the basic file operations, so the
    // shared-memory and mapping entries can be null.
    methods = {1, xClose, xRead, xWrite, xTruncate, xSync, xFileSize, xLock, xUnlock, xCheck, xControl, xSector, xDevice,
               nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    // The 1 makes the shim the default, so connections opened from here on go through it, also in
    // tests that run later in the same process.
    sqlite3_vfs_register(&shim, 1);
}
}  // namespace failing_reads

class Progress : public ::testing::Test {
protected:
    std::string dir() const { return tmp.sub("data/escape"); }
    // Clears the trace first, so a later check for a message speaks about this session and not the
    // one before. Day 15 differs from the first-start gift day 1, which leaves the daily gift
    // available.
    std::unique_ptr<HubProgress> start(int today = 15) {
        trace.clear();
        return std::make_unique<HubProgress>(dir(), trace, today);
    }
    // Rows written straight into the file, as another version of the game might have left them.
    void writeRows(const Record& rows) {
        // The store gets its own trace, which keeps its messages out of the fixture's. It closes
        // at the end of this function, so the session started next is alone on the folder and may
        // save. A failed ASSERT here leaves this function only; the calling test goes on.
        Trace t;
        RecordStore s(dir(), t);
        s.load();
        ASSERT_TRUE(s.save(rows));
    }
    static std::string readFile(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    TempDir tmp;
    Trace trace;
};

TEST_F(Progress, FirstStartValues) {
    auto p = start();
    EXPECT_EQ(p->coinPoint, 25);
    EXPECT_EQ(p->giftDay, 1);
    EXPECT_TRUE(p->levelopen_[1]);
    for (int n = 2; n <= kFieldLevels; ++n) EXPECT_FALSE(p->levelopen_[n]) << n;
    for (int n = 1; n <= kFieldLevels; ++n) {
        EXPECT_FALSE(p->levelopens_[n]) << n;
        EXPECT_FALSE(p->levelCompletedPoints_[n]) << n;
        EXPECT_FALSE(p->Walkthrough_[n]) << n;
        for (int s = 0; s < 5; ++s) {
            EXPECT_FALSE(isBought(p->hintarr, n, s));
            EXPECT_FALSE(isBought(p->puzzlearr, n, s));
            EXPECT_FALSE(isBought(p->videoarr, n, s));
        }
    }
    EXPECT_TRUE(trace.contains("first start"));
    EXPECT_TRUE(fs::is_directory(dir()));  // made, nested, when missing
}

// The balance goes 200, 175, 165, 115, 65, 40 through the five purchases, and the first escape
// adds 5 to make 45. That number has to come back, while the video bought for 50 coins has to be
// gone after the restart.
TEST_F(Progress, RestartKeepsTheRecordButNotVideoSolutions) {
    auto p = start();
    p->coinPoint = 200;
    ASSERT_TRUE(p->buyHint(3, 2));
    ASSERT_TRUE(p->buyPuzzle(3, 4));
    ASSERT_TRUE(p->buyVideo(3, 2));
    ASSERT_TRUE(p->buyWalkthrough(7));
    ASSERT_TRUE(p->unlockLevel(25));
    // Completion of level n is kept at index n + 1, so the last level uses entry 26, which is no
    // level that can be unlocked.
    p->levelopens_[26] = true;  // level 25 completed
    p->storeobject1();
    ASSERT_TRUE(p->firstEscape(25));
    int64_t balance = p->coinPoint;
    p.reset();

    auto q = start();
    EXPECT_EQ(q->coinPoint, balance);
    EXPECT_TRUE(isBought(q->hintarr, 3, 2));
    EXPECT_FALSE(isBought(q->hintarr, 3, 1));
    EXPECT_FALSE(isBought(q->hintarr, 3, 4));
    EXPECT_TRUE(isBought(q->puzzlearr, 3, 4));
    EXPECT_FALSE(isBought(q->videoarr, 3, 2));
    EXPECT_TRUE(q->Walkthrough_[7]);
    EXPECT_TRUE(q->levelopen_[25]);
    EXPECT_TRUE(q->levelopens_[26]);
    EXPECT_TRUE(q->levelCompletedPoints_[25]);
    EXPECT_FALSE(trace.contains("missing"));
    EXPECT_FALSE(trace.contains("invalid"));
}

// Each event, its balance before, whether it applies and the balance after; on the way, the
// display refresh must already find every change of the event in the file.
struct LedgerCase {
    const char* name;
    int64_t before;
    std::function<bool(HubProgress&)> event;
    bool applies;
    int64_t after;
    std::function<bool(const HubProgress&)> changed;  // the event's non-coin change is there
};

TEST_F(Progress, LedgerEventsSaveAllTheirChangesInOneWrite) {
    // Returns true despite its name: it serves cases that look for no change beyond the coins. The
    // bought video is one of these, since its mark does not outlast the session.
    auto never = [](const HubProgress&) { return true; };
    const std::vector<LedgerCase> cases = {
        {"unlock with exactly the price", 25, [](HubProgress& p) { return p.unlockLevel(2); }, true, 0,
         [](const HubProgress& p) { return p.levelopen_[2]; }},
        {"unlock one coin short", 24, [](HubProgress& p) { return p.unlockLevel(2); }, false, 24,
         [](const HubProgress& p) { return !p.levelopen_[2]; }},
        {"unlock of an open level", 100, [](HubProgress& p) { return p.unlockLevel(1); }, false, 100, never},
        {"unlock past the last level", 100, [](HubProgress& p) { return p.unlockLevel(26); }, false, 100, never},
        {"hint", 25, [](HubProgress& p) { return p.buyHint(4, 3); }, true, 0,
         [](const HubProgress& p) { return isBought(p.hintarr, 4, 3); }},
        {"hint short", 24, [](HubProgress& p) { return p.buyHint(4, 3); }, false, 24,
         [](const HubProgress& p) { return !isBought(p.hintarr, 4, 3); }},
        {"hint at slot 0", 100, [](HubProgress& p) { return p.buyHint(4, 0); }, false, 100, never},
        {"puzzle", 10, [](HubProgress& p) { return p.buyPuzzle(4, 1); }, true, 0,
         [](const HubProgress& p) { return isBought(p.puzzlearr, 4, 1); }},
        {"puzzle short", 9, [](HubProgress& p) { return p.buyPuzzle(4, 1); }, false, 9, never},
        {"video", 50, [](HubProgress& p) { return p.buyVideo(4, 2); }, true, 0, never},
        {"video short", 49, [](HubProgress& p) { return p.buyVideo(4, 2); }, false, 49, never},
        {"walkthrough", 50, [](HubProgress& p) { return p.buyWalkthrough(6); }, true, 0,
         [](const HubProgress& p) { return p.Walkthrough_[6]; }},
        {"walkthrough short", 49, [](HubProgress& p) { return p.buyWalkthrough(6); }, false, 49,
         [](const HubProgress& p) { return !p.Walkthrough_[6]; }},
        {"first escape", 0, [](HubProgress& p) { return p.firstEscape(5); }, true, 5,
         [](const HubProgress& p) { return p.levelCompletedPoints_[5]; }},
        {"daily spin", 3, [](HubProgress& p) { return p.dailySpin(); }, true, 13,
         [](const HubProgress& p) { return p.giftDay == 15; }},
        {"reward video", 3, [](HubProgress& p) { p.rewardVideo(); return true; }, true, 13, never},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir());
        auto p = start();
        p->coinPoint = c.before;
        p->storeobject();
        int refreshes = 0;
        // Opens the same folder a second time while the first session is running, which works for
        // reading. The old balance was saved before the event, so an event that refreshed before
        // writing, or between two writes, would show an old value here. For refused events this
        // function must not run, which the count below checks.
        p->refreshDisplays = [&] {
            ++refreshes;
            Trace t2;
            HubProgress onDisk(dir(), t2, 15);
            EXPECT_EQ(onDisk.coinPoint, c.after);
            EXPECT_TRUE(c.changed(onDisk));
        };
        EXPECT_EQ(c.event(*p), c.applies);
        EXPECT_EQ(p->coinPoint, c.after);
        EXPECT_EQ(refreshes, c.applies ? 1 : 0);
        EXPECT_TRUE(c.changed(*p));
        p.reset();
        auto q = start();
        EXPECT_EQ(q->coinPoint, c.after);
        EXPECT_TRUE(c.changed(*q));
    }
}

// The balance runs 25, 30, 30 for the first escape and its repeat, 40, 40 for the spin and its
// repeat, then 60 after two reward videos. The walkthrough is tried again with 50 coins put back,
// so the refusal comes from owning it and not from a short balance.
TEST_F(Progress, RewardsArePaidOnceAndRewardVideosEveryTime) {
    auto p = start();
    EXPECT_TRUE(p->firstEscape(1));
    EXPECT_FALSE(p->firstEscape(1));
    EXPECT_EQ(p->coinPoint, 30);
    EXPECT_TRUE(p->dailySpin());
    EXPECT_FALSE(p->dailySpin());
    EXPECT_EQ(p->coinPoint, 40);
    p->rewardVideo();
    p->rewardVideo();
    EXPECT_EQ(p->coinPoint, 60);
    p->coinPoint = 50;
    EXPECT_TRUE(p->buyWalkthrough(2));
    p->coinPoint = 50;
    EXPECT_FALSE(p->buyWalkthrough(2));
    EXPECT_EQ(p->coinPoint, 50);
}

// The gift is available when the stored giftDay differs from today's number. For 20261105 and
// 20261205 the last two digits agree but the numbers differ, so the gift is there; a case with the
// same date twice has none.
TEST_F(Progress, DailyGiftComparesTheWholeDate) {
    // Dates as YYYYMMDD. The same day of another month is another day; the first-start
    // value 1 matches no date, so a first start on the 1st gets its gift too.
    struct Case {
        int spinDay, restartDay;
        bool available;
    } cases[] = {{20261205, 20261205, false},
                 {20261205, 20261206, true},
                 {20261105, 20261205, true},
                 {20261231, 20270101, true},
                 {20261201, 20261201, false}};
    for (auto c : cases) {
        SCOPED_TRACE(std::to_string(c.spinDay) + " then " + std::to_string(c.restartDay));
        fs::remove_all(dir());
        {
            auto p = start(c.spinDay);
            EXPECT_TRUE(p->giftAvailable());  // giftDay starts at 1
            p->dailySpin();
            EXPECT_FALSE(p->giftAvailable());
        }
        auto q = start(c.restartDay);
        EXPECT_EQ(q->giftDay, c.spinDay);
        EXPECT_EQ(q->giftAvailable(), c.available);
    }
}

// Two kinds of save share one file: storeobject copies the coins into the record, storeobject1 the
// level flags and the gift day. Changing both sorts of field in turn shows that a save leaves the
// other sort at its last saved value.
TEST_F(Progress, CoinSaveAndProgressSaveCopyTheirOwnFields) {
    auto p = start();
    p->coinPoint = 40;  // as the reward-video entry does, then Updatefun
    int refreshes = 0;
    p->refreshDisplays = [&] { ++refreshes; };
    p->Updatefun();
    EXPECT_EQ(refreshes, 1);
    p->levelopen_[3] = true;
    p->storeobject();
    {
        Trace t2;
        HubProgress onDisk(dir(), t2, 15);
        EXPECT_EQ(onDisk.coinPoint, 40);
        EXPECT_FALSE(onDisk.levelopen_[3]);  // a coin save is no progress save
    }
    // The price of 25 comes off the saved 40, and earnBalance writes the remaining 15 itself. The
    // 99 set afterwards stays in memory, so the restart has to find 15.
    p->lev = 4;
    p->earnBalance();
    EXPECT_TRUE(trace.contains("level Opened"));
    p->coinPoint = 99;
    p->giftDay = 9;
    p->storeobject1();  // not a coin save
    p.reset();

    auto q = start();
    EXPECT_EQ(q->coinPoint, 15);
    EXPECT_EQ(q->giftDay, 9);
    EXPECT_TRUE(q->levelopen_[3]);  // copied by the later progress save
}

// The balance the saves write is one the load takes back: credits stop at the bound the
// loader checks, so a restart never finds the balance damaged and starts it over at 25.
TEST_F(Progress, ABalanceAtItsBoundSurvivesCreditsAndARestart) {
    // The start is 2 coins below the bound, so even the smallest credit, 5, would end 3 above it.
    // The credits have to be cut to exactly kMaxCoins, and the last case asks the same of a field
    // set by hand before storeobject.
    struct Case {
        const char* name;
        std::function<void(HubProgress&)> credit;
    };
    const std::vector<Case> cases = {
        {"first escape", [](HubProgress& p) { p.firstEscape(3); }},
        {"daily spin", [](HubProgress& p) { p.dailySpin(); }},
        {"reward video", [](HubProgress& p) { p.rewardVideo(); }},
        {"a field set past the bound", [](HubProgress& p) { p.coinPoint = kMaxCoins + 40; p.storeobject(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir());
        writeRows({{"coinPoint", kMaxCoins - 2}});
        auto p = start();
        ASSERT_EQ(p->coinPoint, kMaxCoins - 2);
        c.credit(*p);
        EXPECT_LE(p->coinPoint, kMaxCoins);
        p.reset();
        auto q = start();
        EXPECT_FALSE(trace.contains("coinPoint invalid"));
        EXPECT_EQ(q->coinPoint, kMaxCoins);
    }
}

TEST_F(Progress, EarnBalanceNeedsThePrice) {
    auto p = start();
    p->lev = 2;
    p->coinPoint = 24;
    p->earnBalance();
    EXPECT_EQ(p->coinPoint, 24);
    EXPECT_FALSE(trace.contains("level Opened"));
    p->coinPoint = 25;
    p->earnBalance();
    EXPECT_EQ(p->coinPoint, 0);
    p.reset();
    EXPECT_EQ(start()->coinPoint, 0);
}

// A key the file holds with a value of the wrong type or range is replaced by its
// first-start value, the others still load, and the next save repairs the file.
TEST_F(Progress, InvalidKeysTakeTheirFirstStartValue) {
    // Row 2 has a usable mark 1 followed by a string. One bad element makes the whole array fall
    // back to empty marks, so the good mark beside it is lost as well.
    json marks = emptyHelpMarks();
    json badRow = marks;
    badRow[2] = json::array({"", 1, "x"});
    json shortArray = json::array({""});
    struct Case {
        const char* key;
        json value;
        std::function<bool(const HubProgress&)> firstStart;
    };
    auto coins = [](const HubProgress& p) { return p.coinPoint == 25; };
    auto day = [](const HubProgress& p) { return p.giftDay == 1; };
    auto hints = [](const HubProgress& p) { return p.hintarr == emptyHelpMarks(); };
    // Several values sit close to valid ones. 2.5 is refused although a whole 7.0 loads in the
    // next test; giftDay 32 is neither a day of a month nor a full date; a flag may be 0 but not
    // 2, -1 or 1.5. A flag falls back to the first-start value of its own level, so levelopen_1
    // becomes true and levelopen_28 false.
    const std::vector<Case> cases = {
        {"coinPoint", -1, coins},
        {"coinPoint", 2.5, coins},
        {"coinPoint", "40", coins},
        {"coinPoint", INT64_MAX, coins},
        {"giftDay", 0, day},
        {"giftDay", 32, day},
        {"levelopen_1", 2, [](const HubProgress& p) { return p.levelopen_[1]; }},
        {"levelopen_1", "no", [](const HubProgress& p) { return p.levelopen_[1]; }},
        {"Walkthrough_4", -1, [](const HubProgress& p) { return !p.Walkthrough_[4]; }},
        {"levelopens_26", 1.5, [](const HubProgress& p) { return !p.levelopens_[26]; }},
        {"levelopen_28", 7, [](const HubProgress& p) { return !p.levelopen_[28]; }},
        {"hintarr", "not json", hints},
        {"hintarr", shortArray.dump(), hints},
        {"hintarr", badRow.dump(), hints},
        {"hintarr", 5, hints},
        {"puzzlearr", json::array({marks}).dump(), [](const HubProgress& p) { return p.puzzlearr == emptyHelpMarks(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.value.dump());
        fs::remove_all(dir());
        Record rows{{"coinPoint", 70}, {"giftDay", 12}, {"levelopen_2", true}};
        rows[c.key] = c.value;
        writeRows(rows);
        auto p = start();
        EXPECT_TRUE(c.firstStart(*p));
        EXPECT_TRUE(trace.contains(std::string(c.key) + " invalid"));
        if (std::string(c.key) != "coinPoint") {
            EXPECT_EQ(p->coinPoint, 70);
        }
        if (std::string(c.key) != "giftDay") {
            EXPECT_EQ(p->giftDay, 12);
        }
        EXPECT_TRUE(p->levelopen_[2]);
        // A coin save still writes the whole record, so it also replaces a bad hintarr or flag
        // with the first-start value that was loaded for it. The next start then finds nothing
        // invalid.
        p->storeobject();
        p.reset();
        start();
        EXPECT_FALSE(trace.contains("invalid"));
    }
}

// Unusual forms with a clear meaning are accepted: 7.0 as 7, 0 as false, null marks as not bought.
// The stored 0 for levelopen_1 wins over the first-start true. A null giftDay counts as missing,
// not as invalid, and takes 1.
TEST_F(Progress, ValidOddValuesLoadAndMissingKeysAreNamed) {
    json marks = emptyHelpMarks();
    marks[9] = json::array({"", nullptr, nullptr, 1});
    writeRows({{"coinPoint", 7.0}, {"hintarr", marks.dump()}, {"levelopen_1", 0}, {"giftDay", nullptr}});
    auto p = start();
    EXPECT_EQ(p->coinPoint, 7);
    EXPECT_TRUE(isBought(p->hintarr, 9, 3));
    EXPECT_FALSE(isBought(p->hintarr, 9, 1));
    EXPECT_FALSE(p->levelopen_[1]);
    EXPECT_EQ(p->giftDay, 1);
    EXPECT_TRUE(trace.contains("giftDay missing"));
    EXPECT_TRUE(trace.contains("puzzlearr missing"));
    EXPECT_TRUE(trace.contains("levelopens_26 missing"));
    EXPECT_FALSE(trace.contains("levelopens_27"));  // never saved, so its absence is normal
    EXPECT_FALSE(trace.contains("first start"));
}

TEST_F(Progress, UnreadableFileIsMovedAsideNeverOverwritten) {
    auto otherSchema = [&] {
        fs::create_directories(dir());
        sqlite3* db = nullptr;
        sqlite3_open((fs::path(dir()) / "room1.sqlite").c_str(), &db);
        sqlite3_exec(db, "CREATE TABLE record(a, b); INSERT INTO record VALUES(1, 2)", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    };
    auto garbage = [&] {
        fs::create_directories(dir());
        std::ofstream(fs::path(dir()) / "room1.sqlite", std::ios::binary) << "this is no database, only text\n";
    };
    for (const auto& make : {std::function<void()>(garbage), std::function<void()>(otherSchema)}) {
        fs::remove_all(dir());
        std::vector<std::string> originals;
        for (int round = 0; round < 2; ++round) {  // twice within a second: two files aside
            make();
            originals.push_back(readFile(fs::path(dir()) / "room1.sqlite"));
            auto p = start();
            EXPECT_EQ(p->coinPoint, 25);
            EXPECT_TRUE(trace.contains("moved aside"));
            p->coinPoint = 33;
            p->storeobject();
            EXPECT_TRUE(p->lastSaveOk());
            p.reset();
            EXPECT_EQ(start()->coinPoint, 33);
            // Takes away the good store of this round, so that the next call of make puts a new
            // unreadable file in its place.
            fs::remove(fs::path(dir()) / "room1.sqlite");
        }
        std::vector<std::string> aside;
        for (auto& e : fs::directory_iterator(dir()))
            if (e.path().filename().string().rfind("room1.sqlite.corrupt-", 0) == 0) aside.push_back(readFile(e.path()));
        ASSERT_EQ(aside.size(), 2u);
        EXPECT_EQ(aside[0], originals[0]);
        EXPECT_EQ(aside[1], originals[1]);
    }
}

// Purchases succeed in memory while the file cannot be written, and lastSaveOk reports the write.
// The balance goes from 25 to 0 for the unlock, is set to 60, and the hint brings it to 35.
TEST_F(Progress, FailedWritesKeepPlayGoingAndTheNextSaveRetries) {
    // The folder cannot be made: a file stands in its way.
    fs::create_directories(fs::path(dir()).parent_path());
    std::ofstream(dir()) << "in the way";
    auto p = start();
    EXPECT_EQ(p->coinPoint, 25);
    EXPECT_TRUE(p->unlockLevel(2));
    EXPECT_FALSE(p->lastSaveOk());
    EXPECT_TRUE(trace.contains("save failed"));
    EXPECT_EQ(p->coinPoint, 0);
    fs::remove(dir());
    p->coinPoint = 60;
    p->storeobject();
    EXPECT_TRUE(p->lastSaveOk());

    // The folder goes away while the file is open: writes fail until it is back.
    fs::path away = fs::path(dir()).string() + ".away";
    fs::rename(dir(), away);
    std::ofstream(dir()) << "in the way";
    EXPECT_TRUE(p->buyHint(2, 1));
    EXPECT_FALSE(p->lastSaveOk());
    EXPECT_EQ(p->coinPoint, 35);
    // The blocking file has to go first, because a directory cannot be renamed onto a regular
    // file.
    fs::remove(dir());
    fs::rename(away, dir());
    // A progress save does not copy coins, so the 35 can reach the file only because the failed
    // purchase had already put it into the record.
    p->storeobject1();
    EXPECT_TRUE(p->lastSaveOk());
    p.reset();

    auto q = start();
    EXPECT_EQ(q->coinPoint, 35);  // the failed write's coins came with the retry
    EXPECT_TRUE(q->levelopen_[2]);
    EXPECT_TRUE(isBought(q->hintarr, 2, 1));
}

}  // namespace

namespace {

// Real progress on disk, as a player has it.
Record playedRows() {
    json marks = emptyHelpMarks();
    marks[2] = json::array({"", 1});
    return {{"coinPoint", 70}, {"giftDay", 20261214}, {"levelopen_2", true}, {"levelopens_2", true},
            {"hintarr", marks.dump()}};
}

void expectPlayed(const HubProgress& p) {
    EXPECT_EQ(p.coinPoint, 70);
    EXPECT_EQ(p.giftDay, 20261214);
    EXPECT_TRUE(p.levelopen_[2]);
    EXPECT_TRUE(p.levelopens_[2]);
    EXPECT_TRUE(isBought(p.hintarr, 2, 1));
}

}  // namespace

// A store that cannot be read for a passing reason (another process holds it locked past
// the busy timeout, one read fails) is never written over with first-start values: the
// session runs without saving, and says so.
TEST_F(Progress, AStoreThatCouldNotBeReadIsNeverWrittenOver) {
    struct Case {
        const char* name;
        std::function<void()> hinder, release;
    };
    sqlite3* holder = nullptr;
    // The exclusive transaction keeps readers out until it is committed. The other case routes new
    // connections through the shim and makes their reads fail; its release turns the switch off
    // but leaves the shim in place.
    const std::vector<Case> cases = {
        {"locked by a second connection",
         [&] {
             ASSERT_EQ(sqlite3_open((fs::path(dir()) / "room1.sqlite").c_str(), &holder), SQLITE_OK);
             ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
         },
         [&] {
             sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
             sqlite3_close(holder);
         }},
        {"a failed read", [] { failing_reads::install(), failing_reads::failing = true; },
         [] { failing_reads::failing = false; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir());
        writeRows(playedRows());
        c.hinder();
        // The obstacle is there just while the session starts. It is gone before the saves below,
        // which could reach the file by then, so it is the session itself that holds back.
        auto p = start(20261215);
        c.release();
        EXPECT_EQ(p->coinPoint, 25) << "nothing was read";
        EXPECT_TRUE(trace.contains("not saved")) << "the trace says so";
        // The level map's entry saves, then a purchase and the daily spin.
        p->storeobject1();
        p->storeobject();
        // Play goes on in memory: 25 coins pay for level 3 and the spin adds 10. The next session
        // must see none of this and find the 70 coins of the old record.
        EXPECT_TRUE(p->unlockLevel(3));
        EXPECT_TRUE(p->dailySpin());
        EXPECT_FALSE(p->lastSaveOk());
        p.reset();
        auto q = start(20261215);
        expectPlayed(*q);
        EXPECT_FALSE(q->levelopen_[3]);
    }
}

// A damaged index page: the rows still read by a full scan, but every write through the
// index fails. Found when the store opens, or by the first save that fails on it, the file
// is moved aside and the record in memory goes to a fresh store.
TEST_F(Progress, ADamagedStoreIsSetAsideAndTheProgressKept) {
    // Asks SQLite where the index starts, closes the connection and then overwrites that one page
    // in the raw file. The pages of the table stay whole, which is why the rows can still be read.
    auto damageIndex = [&] {
        std::string file = (fs::path(dir()) / "room1.sqlite").string();
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE type = 'index'", -1, &st, nullptr);
        ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
        int64_t page = sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
        sqlite3_prepare_v2(db, "PRAGMA page_size", -1, &st, nullptr);
        ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
        int64_t size = sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
        sqlite3_close(db);
        std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
        // Pages are numbered from 1, so page 3 of 4096 bytes each would begin at byte 8192.
        f.seekp((page - 1) * size);
        std::string junk(size_t(size), '\x5a');
        f.write(junk.data(), std::streamsize(junk.size()));
        // A new file change counter, so that an open connection reads the page again
        // instead of trusting its cache.
        f.seekp(24);
        f.write("\x7f\x00\x00\x01", 4);
    };
    auto asideFiles = [&] {
        int n = 0;
        for (auto& e : fs::directory_iterator(dir()))
            n += e.path().filename().string().rfind("room1.sqlite.corrupt-", 0) == 0;
        return n;
    };
    // One round meets the damage on opening, the other on its first save. Both must end the same
    // way: one file aside, and 70 + 10 = 80 coins in the new store.
    for (bool beforeStart : {true, false}) {
        SCOPED_TRACE(beforeStart ? "damaged before the start" : "damaged while running");
        fs::remove_all(dir());
        writeRows(playedRows());
        if (beforeStart) damageIndex();
        auto p = start(20261215);
        expectPlayed(*p);
        if (!beforeStart) damageIndex();
        EXPECT_TRUE(p->dailySpin());
        EXPECT_TRUE(p->lastSaveOk());
        EXPECT_EQ(asideFiles(), 1);
        p.reset();
        for (int session = 0; session < 2; ++session) {  // and it stays so: the spin is not paid again
            auto q = start(20261215);
            EXPECT_EQ(q->coinPoint, 80);
            EXPECT_FALSE(q->giftAvailable());
            EXPECT_TRUE(q->levelopen_[2]);
            EXPECT_TRUE(isBought(q->hintarr, 2, 1));
        }
        EXPECT_EQ(asideFiles(), 1);
    }
}

// Two games on one data folder: the second must not write its stale whole record over the
// first one's progress. It reads, says so, and runs without saving.
TEST_F(Progress, ASecondGameOnTheSameFolderDoesNotWrite) {
    // Both sessions load the same 70 coins, so a save by the second after the first one's unlock
    // would bring back the old balance and close level 3 again.
    writeRows(playedRows());
    auto first = start(20261215);
    Trace secondTrace;
    auto second = std::make_unique<HubProgress>(dir(), secondTrace, 20261215);
    expectPlayed(*second);
    EXPECT_TRUE(secondTrace.contains("not saved"));
    EXPECT_FALSE(trace.contains("not saved"));
    EXPECT_TRUE(first->unlockLevel(3));
    EXPECT_TRUE(first->lastSaveOk());
    EXPECT_TRUE(second->dailySpin());
    EXPECT_FALSE(second->lastSaveOk());
    // The second ends while the first is running; the hint bought next shows that this does not
    // cost the first its right to save.
    second.reset();
    EXPECT_TRUE(first->buyHint(3, 1));
    first.reset();
    auto q = start(20261215);
    EXPECT_EQ(q->coinPoint, 70 - 25 - 25);
    EXPECT_TRUE(q->levelopen_[3]);
    EXPECT_TRUE(isBought(q->hintarr, 3, 1));
    EXPECT_TRUE(q->giftAvailable()) << "the second game's spin was not saved";
    // q holds the folder as the first session did, so it must end before r can write.
    q.reset();
    // Once the first has ended, the next game writes again.
    auto r = start(20261215);
    EXPECT_TRUE(r->dailySpin());
    EXPECT_TRUE(r->lastSaveOk());
}

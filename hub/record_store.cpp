#include "hub/record_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <thread>

#include <sqlite3.h>

namespace esc::hub {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The file is no record we can read: moving it aside is the only safe way on.
bool unreadableRecord(int rc) {
    rc &= 0xff;
    return rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT || rc == SQLITE_ERROR;
}

// A write found the file damaged.
bool damagedFile(int rc) {
    rc &= 0xff;
    return rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT;
}

class Statement {
public:
    Statement(sqlite3* db, const char* sql) { rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr); }
    ~Statement() { sqlite3_finalize(st); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* st = nullptr;
    int rc;
};

int exec(sqlite3* db, const char* sql) {
    Statement s(db, sql);
    if (s.rc != SQLITE_OK) return s.rc;
    int rc = sqlite3_step(s.st);
    return rc == SQLITE_DONE || rc == SQLITE_ROW ? SQLITE_OK : rc;
}

std::string stamp() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}

}  // namespace

RecordStore::RecordStore(std::string dataDir, Trace& trace) : dir_(std::move(dataDir)), trace_(trace) {}

RecordStore::~RecordStore() {
    close();
    if (lockFd_ >= 0) ::close(lockFd_);  // and with it the folder's lock
}

std::string RecordStore::path() const { return (fs::path(dir_) / "room1.sqlite").string(); }

void RecordStore::close() {
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

bool RecordStore::lockFolder() {
    if (lockFd_ >= 0) return true;
    int fd = ::open((fs::path(dir_) / "room1.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return true;  // a folder we cannot write in: the saves fail on their own
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int err = errno;
        ::close(fd);
        return err != EWOULDBLOCK;
    }
    lockFd_ = fd;
    return true;
}

void RecordStore::holdBack(const std::string& why) {
    if (heldBack_.empty()) heldBack_ = why;
    trace_("progress store: " + why + "; this session's progress is not saved");
}

int RecordStore::open() {
    if (db_) return SQLITE_OK;
    std::error_code ec;
    fs::create_directories(dir_, ec);
    if (ec) {
        error_ = "cannot create " + dir_ + ": " + ec.message();
        return SQLITE_CANTOPEN;
    }
    // A held-back store only reads: it must not even create the table.
    int flags = heldBack_.empty() ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    int rc = sqlite3_open_v2(path().c_str(), &db_, flags, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(db_, 1);
        sqlite3_busy_timeout(db_, kBusyTimeoutMs);
        if (heldBack_.empty()) rc = exec(db_, "CREATE TABLE IF NOT EXISTS record(key TEXT PRIMARY KEY, value)");
    }
    if (rc != SQLITE_OK) {
        error_ = "cannot open " + path() + ": " + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
        close();
    }
    return rc;
}

bool RecordStore::moveAside(const std::string& why) {
    close();
    std::string target = path() + ".corrupt-" + stamp();
    std::error_code ec;
    for (int n = 2; fs::exists(target, ec); ++n) target = path() + ".corrupt-" + stamp() + "-" + std::to_string(n);
    fs::rename(path(), target, ec);
    if (ec) {
        trace_("progress store: " + path() + " " + why + " and cannot be moved aside: " + ec.message() +
               "; progress will not be saved");
        return false;
    }
    // A journal left beside it belongs to the old file; SQLite would replay it into the new one.
    for (const char* side : {"-journal", "-wal", "-shm"}) {
        std::error_code e2;
        if (fs::exists(path() + side, e2)) fs::rename(path() + side, target + side, e2);
    }
    movedAside_ = target;
    trace_("progress store: " + path() + " " + why + "; moved aside to " + target + "; a fresh store is used");
    return true;
}

// Every row, then the file's own check. SQLITE_OK with rows and error_ empty: sound.
// SQLITE_OK with error_ set: the rows read, but the file is damaged elsewhere (an index page).
int RecordStore::readAll(Record& rec) {
    error_.clear();
    if (!heldBack_.empty()) {  // read-only, and the table may not be there yet
        Statement t(db_, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'record'");
        if (t.rc != SQLITE_OK) return t.rc;
        int step = sqlite3_step(t.st);
        if (step == SQLITE_DONE) return SQLITE_OK;
        if (step != SQLITE_ROW) return step;
    }
    Statement s(db_, "SELECT key, value FROM record");
    int rc = s.rc;
    while (rc == SQLITE_OK) {
        int step = sqlite3_step(s.st);
        if (step == SQLITE_DONE) break;
        if (step != SQLITE_ROW) {
            rc = step;
            break;
        }
        const unsigned char* k = sqlite3_column_text(s.st, 0);
        if (!k) continue;
        json v;
        switch (sqlite3_column_type(s.st, 1)) {
        case SQLITE_INTEGER: v = static_cast<int64_t>(sqlite3_column_int64(s.st, 1)); break;
        case SQLITE_FLOAT: v = sqlite3_column_double(s.st, 1); break;
        case SQLITE_TEXT:
            v = std::string(reinterpret_cast<const char*>(sqlite3_column_text(s.st, 1)),
                            size_t(sqlite3_column_bytes(s.st, 1)));
            break;
        case SQLITE_BLOB: v = json::binary({}); break;
        default: break;
        }
        rec[reinterpret_cast<const char*>(k)] = std::move(v);
    }
    if (rc != SQLITE_OK) {
        error_ = "cannot read " + path() + ": " + sqlite3_errmsg(db_);
        return rc;
    }
    // A damaged index leaves the full scan above readable and fails every write after it.
    Statement check(db_, "PRAGMA quick_check");
    rc = check.rc;
    if (rc == SQLITE_OK) {
        int step = sqlite3_step(check.st);
        if (step == SQLITE_ROW) {
            const unsigned char* first = sqlite3_column_text(check.st, 0);
            std::string verdict = first ? reinterpret_cast<const char*>(first) : "";
            if (verdict != "ok") error_ = "fails its integrity check (" + verdict + ")";
        } else if (step != SQLITE_DONE) {
            rc = step;
        }
    }
    if (rc != SQLITE_OK) error_ = "cannot check " + path() + ": " + sqlite3_errmsg(db_);
    return rc;
}

Record RecordStore::load() {
    movedAside_.clear();
    close();
    std::error_code ec;
    fs::create_directories(dir_, ec);
    if (ec) {  // no folder, so no file whose progress a later save could write over
        trace_("progress store: cannot create " + dir_ + ": " + ec.message() + "; starting fresh");
        return {};
    }
    folderChecked_ = true;
    if (!lockFolder()) holdBack("another game is using " + dir_);

    Record rec;
    int rc = SQLITE_OK;
    for (int attempt = 0; attempt < 2; ++attempt) {
        rec.clear();
        rc = open();
        if (rc == SQLITE_OK) rc = readAll(rec);
        if (rc == SQLITE_OK || unreadableRecord(rc)) break;
        close();
        if (attempt == 0) std::this_thread::sleep_for(std::chrono::milliseconds(200));  // a passing fault may pass
    }
    if (rc == SQLITE_OK && error_.empty()) return rec;
    if (rc == SQLITE_OK) {  // the rows read: keep them, in a fresh store
        if (!heldBack_.empty()) return rec;  // the file is the other game's to mend
        if (moveAside(error_)) {
            std::string failure;
            int wrc = SQLITE_OK;
            if (open() != SQLITE_OK) trace_("progress store: " + error_);
            else if (!write(rec, failure, wrc)) trace_("progress store: save failed (" + failure + ")");
        }
        return rec;
    }
    if (unreadableRecord(rc)) {
        trace_("progress store: " + error_);
        if (heldBack_.empty() && moveAside("is not a readable record") && open() != SQLITE_OK)
            trace_("progress store: " + error_);
        return {};
    }
    close();
    if (!fs::exists(path(), ec)) {
        trace_("progress store: " + error_ + "; starting fresh");
        return {};
    }
    // The file holds progress this session could not read: writing would put first-start
    // values over it.
    holdBack(error_);
    return {};
}

bool RecordStore::write(const Record& record, std::string& failure, int& rc) {
    failure.clear();
    rc = open();
    if (rc != SQLITE_OK) {
        failure = error_;
        return false;
    }
    rc = exec(db_, "BEGIN IMMEDIATE");
    if (rc == SQLITE_OK) {
        Statement ins(db_, "INSERT OR REPLACE INTO record(key, value) VALUES(?1, ?2)");
        rc = ins.rc;
        for (auto it = record.begin(); rc == SQLITE_OK && it != record.end(); ++it) {
            const json& v = it->second;
            sqlite3_bind_text(ins.st, 1, it->first.c_str(), int(it->first.size()), SQLITE_TRANSIENT);
            if (v.is_boolean())
                rc = sqlite3_bind_int64(ins.st, 2, v.get<bool>() ? 1 : 0);
            else if (v.is_number_integer())
                rc = sqlite3_bind_int64(ins.st, 2, v.get<int64_t>());
            else if (v.is_number_float())
                rc = sqlite3_bind_double(ins.st, 2, v.get<double>());
            else if (v.is_string())
                rc = sqlite3_bind_text(ins.st, 2, v.get_ref<const std::string&>().c_str(),
                                       int(v.get_ref<const std::string&>().size()), SQLITE_TRANSIENT);
            else if (v.is_null())
                rc = sqlite3_bind_null(ins.st, 2);
            else {
                failure = "key " + it->first + " holds a value that is not stored";
                rc = SQLITE_MISUSE;
                break;
            }
            if (rc == SQLITE_OK) {
                int step = sqlite3_step(ins.st);
                rc = step == SQLITE_DONE ? SQLITE_OK : step;
            }
            sqlite3_reset(ins.st);
            sqlite3_clear_bindings(ins.st);
        }
    }
    if (rc == SQLITE_OK) rc = exec(db_, "COMMIT");
    if (rc == SQLITE_OK) return true;
    if (failure.empty()) failure = sqlite3_errmsg(db_);
    if (!sqlite3_get_autocommit(db_)) exec(db_, "ROLLBACK");
    // A fresh connection next time: the folder or file may have been put right meanwhile.
    close();
    return false;
}

bool RecordStore::save(const Record& record) {
    if (heldBack_.empty() && !folderChecked_) {
        // The folder could not be made when the store loaded: it is ours only if no other
        // game made it and its file meanwhile.
        std::error_code ec;
        fs::create_directories(dir_, ec);
        if (!ec) {
            folderChecked_ = true;
            if (!lockFolder())
                holdBack("another game is using " + dir_);
            else if (fs::exists(path(), ec))
                holdBack(path() + " was made by another game after this one started");
        }
    }
    if (!heldBack_.empty()) {
        trace_("progress store: not saved (" + heldBack_ + ")");
        return false;
    }
    std::string failure;
    int rc = SQLITE_OK;
    if (write(record, failure, rc)) return true;
    if (damagedFile(rc)) {
        // Every later write would fail the same way: the file goes aside, the record in
        // memory to a fresh store.
        if (moveAside("is damaged (" + failure + ")") && write(record, failure, rc)) return true;
    }
    trace_("progress store: save failed (" + failure + "), progress kept in memory");
    return false;
}

}  // namespace esc::hub

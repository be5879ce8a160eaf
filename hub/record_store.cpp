#include "hub/record_store.h"

#include <ctime>
#include <filesystem>
#include <system_error>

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

RecordStore::~RecordStore() { close(); }

std::string RecordStore::path() const { return (fs::path(dir_) / "room1.sqlite").string(); }

void RecordStore::close() {
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

int RecordStore::open() {
    if (db_) return SQLITE_OK;
    std::error_code ec;
    fs::create_directories(dir_, ec);
    if (ec) {
        error_ = "cannot create " + dir_ + ": " + ec.message();
        return SQLITE_CANTOPEN;
    }
    int rc = sqlite3_open_v2(path().c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(db_, 1);
        sqlite3_busy_timeout(db_, 2000);
        rc = exec(db_, "CREATE TABLE IF NOT EXISTS record(key TEXT PRIMARY KEY, value)");
    }
    if (rc != SQLITE_OK) {
        error_ = "cannot open " + path() + ": " + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
        close();
    }
    return rc;
}

bool RecordStore::moveAside() {
    close();
    std::string target = path() + ".corrupt-" + stamp();
    std::error_code ec;
    for (int n = 2; fs::exists(target, ec); ++n) target = path() + ".corrupt-" + stamp() + "-" + std::to_string(n);
    fs::rename(path(), target, ec);
    if (ec) {
        trace_("progress store: " + path() + " is not a readable record and cannot be moved aside: " + ec.message() +
               "; progress will not be saved");
        return false;
    }
    // A journal left beside it belongs to the old file; SQLite would replay it into the new one.
    for (const char* side : {"-journal", "-wal", "-shm"}) {
        std::error_code e2;
        if (fs::exists(path() + side, e2)) fs::rename(path() + side, target + side, e2);
    }
    movedAside_ = target;
    trace_("progress store: " + path() + " is not a readable record; moved aside to " + target + "; starting fresh");
    return true;
}

Record RecordStore::load() {
    movedAside_.clear();
    close();
    Record rec;
    int rc = open();
    if (rc == SQLITE_OK) {
        Statement s(db_, "SELECT key, value FROM record");
        rc = s.rc;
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
        if (rc != SQLITE_OK) error_ = "cannot read " + path() + ": " + sqlite3_errmsg(db_);
    }
    if (rc == SQLITE_OK) return rec;
    if (!unreadableRecord(rc)) {
        trace_("progress store: " + error_ + "; starting fresh");
        close();
        return {};
    }
    trace_("progress store: " + error_);
    if (moveAside() && open() != SQLITE_OK) trace_("progress store: " + error_);
    return {};
}

bool RecordStore::save(const Record& record) {
    if (open() != SQLITE_OK) {
        trace_("progress store: save failed (" + error_ + "), progress kept in memory");
        return false;
    }
    std::string failure;
    int rc = exec(db_, "BEGIN IMMEDIATE");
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
    trace_("progress store: save failed (" + failure + "), progress kept in memory");
    return false;
}

}  // namespace esc::hub

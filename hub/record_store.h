#pragma once
// The local key-value record "room1": one SQLite file, room1.sqlite, in the data folder,
// holding one table record(key TEXT PRIMARY KEY, value).
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/trace.h"

struct sqlite3;

namespace esc::hub {

// Values are plain: integers (booleans as 0 and 1), whole or not, and texts.
// A record maps keys to such values; other JSON kinds are not stored.
using Record = std::map<std::string, nlohmann::json>;

class RecordStore {
public:
    // Nothing is touched until load() or save().
    RecordStore(std::string dataDir, Trace& trace);
    ~RecordStore();
    RecordStore(const RecordStore&) = delete;
    RecordStore& operator=(const RecordStore&) = delete;

    std::string path() const;  // dataDir/room1.sqlite

    // Creates the folder if missing, takes the folder's lock (room1.lock) for as long as
    // this store lives, opens the file, checks it (quick_check) and returns every row:
    // integers as JSON integers, reals as JSON numbers, texts as JSON strings, null as null,
    // a blob as a JSON binary value. No file or no table: an empty record. A file that is
    // no readable record is moved aside to room1.sqlite.corrupt-<time> (never overwritten),
    // and the record is empty; one whose rows read but that fails the check is moved aside
    // too, and its rows go to a fresh store. The folder cannot be made: an empty record, and
    // saves may make it later. Any other failure to read an existing file (locked past the
    // busy timeout, a failed read), after a retry, and a folder another game holds: the
    // store is held back, and no save writes for as long as it lives. Each case is traced.
    Record load();

    // Writes every key of the record in one transaction; rows of other keys stay.
    // False, with a trace line, when the write failed or the store is held back; the next
    // save opens the file again if need be, so it retries the whole record. A write that
    // finds the file damaged moves it aside and writes the record to a fresh store.
    bool save(const Record& record);

    // The name the file was last moved aside to, else "".
    const std::string& movedAside() const { return movedAside_; }
    // Why saves do not write (another game holds the folder, the file could not be read),
    // else "".
    const std::string& heldBack() const { return heldBack_; }

    // How long a statement waits for another connection's lock.
    static constexpr int kBusyTimeoutMs = 2000;

private:
    int open();  // an SQLite result code; error_ says what failed
    void close();
    bool moveAside(const std::string& why);
    bool lockFolder();  // false: another game holds it
    int readAll(Record& rec);
    bool write(const Record& record, std::string& failure, int& rc);
    void holdBack(const std::string& why);

    std::string dir_;
    Trace& trace_;
    sqlite3* db_ = nullptr;
    int lockFd_ = -1;
    bool folderChecked_ = false;  // the folder existed once, and its lock was tried
    std::string movedAside_;
    std::string heldBack_;
    std::string error_;
};

}  // namespace esc::hub

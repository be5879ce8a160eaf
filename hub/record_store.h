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

    // Creates the folder if missing and opens the file, then returns every row: integers
    // as JSON integers, reals as JSON numbers, texts as JSON strings, null as null, a blob
    // as a JSON binary value. No file or no table: an empty record. A file that is no
    // readable record is moved aside to room1.sqlite.corrupt-<time> (never overwritten),
    // and the record is empty. Other failures (the folder cannot be made, the file cannot
    // be read) leave the file as it is and return an empty record. Each case is traced.
    Record load();

    // Writes every key of the record in one transaction; rows of other keys stay.
    // False, with a trace line, when the write failed; the next save opens the file again
    // if need be, so it retries the whole record.
    bool save(const Record& record);

    // The name the file was moved aside to by the last load, else "".
    const std::string& movedAside() const { return movedAside_; }

private:
    int open();  // an SQLite result code; error_ says what failed
    void close();
    bool moveAside();

    std::string dir_;
    Trace& trace_;
    sqlite3* db_ = nullptr;
    std::string movedAside_;
    std::string error_;
};

}  // namespace esc::hub

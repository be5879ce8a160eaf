// The SQLite functions the progress store calls, for the executable alone: SQLite is opened
// (dlopen) when the store first opens, on the thread that builds the hub while the window opens,
// instead of by the dynamic loader before main(), where its relocations took about 1 ms of the
// first frame. The tests, the soak and the benches link SQLite itself.
#include <dlfcn.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>

namespace {

void* sqlite() {
    static void* lib = [] {
        void* h = dlopen("libsqlite3.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!h) {
            // as the dynamic loader would have said, had it been linked
            const char* e = dlerror();
            std::fprintf(stderr, "escape: SQLite does not open: %s\n", e ? e : "libsqlite3.so.0 not found");
            std::exit(127);
        }
        return h;
    }();
    return lib;
}

template <class F> F named(const char* name) {
    void* f = dlsym(sqlite(), name);
    if (!f) {
        std::fprintf(stderr, "escape: SQLite has no %s\n", name);
        std::exit(127);
    }
    return reinterpret_cast<F>(f);
}

}  // namespace

// Each forwards to the function of that name in the library, found at its first call.
#define ESC_SQLITE(ret, name, params, args)            \
    extern "C" ret name params {                         \
        static const auto f = named<ret(*) params>(#name); \
        return f args;                                   \
    }

ESC_SQLITE(int, sqlite3_open_v2, (const char* file, sqlite3** db, int flags, const char* vfs), (file, db, flags, vfs))
ESC_SQLITE(int, sqlite3_close_v2, (sqlite3 * db), (db))
ESC_SQLITE(int, sqlite3_extended_result_codes, (sqlite3 * db, int on), (db, on))
ESC_SQLITE(int, sqlite3_busy_timeout, (sqlite3 * db, int ms), (db, ms))
ESC_SQLITE(const char*, sqlite3_errmsg, (sqlite3 * db), (db))
ESC_SQLITE(const char*, sqlite3_errstr, (int rc), (rc))
ESC_SQLITE(int, sqlite3_get_autocommit, (sqlite3 * db), (db))
ESC_SQLITE(int, sqlite3_prepare_v2, (sqlite3 * db, const char* sql, int n, sqlite3_stmt** st, const char** tail),
           (db, sql, n, st, tail))
ESC_SQLITE(int, sqlite3_step, (sqlite3_stmt * st), (st))
ESC_SQLITE(int, sqlite3_reset, (sqlite3_stmt * st), (st))
ESC_SQLITE(int, sqlite3_finalize, (sqlite3_stmt * st), (st))
ESC_SQLITE(int, sqlite3_clear_bindings, (sqlite3_stmt * st), (st))
ESC_SQLITE(int, sqlite3_bind_double, (sqlite3_stmt * st, int i, double v), (st, i, v))
ESC_SQLITE(int, sqlite3_bind_int64, (sqlite3_stmt * st, int i, sqlite3_int64 v), (st, i, v))
ESC_SQLITE(int, sqlite3_bind_null, (sqlite3_stmt * st, int i), (st, i))
ESC_SQLITE(int, sqlite3_bind_text, (sqlite3_stmt * st, int i, const char* v, int n, void (*del)(void*)),
           (st, i, v, n, del))
ESC_SQLITE(int, sqlite3_column_type, (sqlite3_stmt * st, int i), (st, i))
ESC_SQLITE(int, sqlite3_column_bytes, (sqlite3_stmt * st, int i), (st, i))
ESC_SQLITE(double, sqlite3_column_double, (sqlite3_stmt * st, int i), (st, i))
ESC_SQLITE(sqlite3_int64, sqlite3_column_int64, (sqlite3_stmt * st, int i), (st, i))
ESC_SQLITE(const unsigned char*, sqlite3_column_text, (sqlite3_stmt * st, int i), (st, i))

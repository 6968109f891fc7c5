/*
 * Opens SQLite files, runs prepared statements on them and turns SQLite's failures into Error
 * exceptions. A Statement owns the prepared handle and lends it to the Rows of each query; next()
 * steps it, and the end of the Rows resets it for the next run. Rows must therefore end before
 * their Statement does, and before it is queried again, since SQLite refuses to bind values to a
 * statement in mid-run. The free functions work on paths alone, for files that are empty or
 * damaged.
 */
#include "database/database.h"

#include <filesystem>

#include <sqlite3.h>

namespace database {
namespace {

// A lock held for longer than this surfaces as SQLITE_BUSY, which isDiskTrouble() counts as
// trouble and not as damage.
constexpr int kBusyWaitMilliseconds = 5000;

void check(int result, sqlite3* connection) {
    if (result != SQLITE_OK) throw Error(connection);
}

}  // namespace

// Message and code are those of the connection's latest call, so the Error must be made before any
// other call on it. For a null connection, left when memory runs out, SQLite reports just that.
Error::Error(sqlite3* connection)
    : std::runtime_error(sqlite3_errmsg(connection)), code_(sqlite3_errcode(connection)) {}

bool Error::isDiskTrouble() const {
    switch (code_) {
        case SQLITE_READONLY:  // the file, its journals or its folder belong to another user
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_FULL:
        case SQLITE_IOERR:
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM: return true;
        default: return false;
    }
}

void refuseEmpty(const std::string& file) {
    std::error_code unknown;  // not there, or not a plain file: opening it tells
    // For a missing file file_size gives the largest value, not 0, so such a file passes.
    if (std::filesystem::file_size(file, unknown) == 0 && !unknown) {
        throw Error("the file is empty", SQLITE_NOTADB);
    }
}

bool Rows::next() {
    const int result = sqlite3_step(statement_.get());
    if (result == SQLITE_ROW) return true;
    if (result == SQLITE_DONE) return false;
    throw Error(sqlite3_db_handle(statement_.get()));
}

bool Rows::isInteger(int column) const {
    return sqlite3_column_type(statement_.get(), column) == SQLITE_INTEGER;
}

int64_t Rows::integer(int column) const {
    return sqlite3_column_int64(statement_.get(), column);
}

std::string_view Rows::text(int column) const {
    // A NULL gives a null pointer and the length 0, hence an empty view. The length comes from
    // SQLite, so zero bytes inside a text are kept.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_.get(), column));
    return {bytes, size_t(sqlite3_column_bytes(statement_.get(), column))};
}

void Rows::Reset::operator()(sqlite3_stmt* statement) const {
    // The result only repeats an error of the last step, which next() has already thrown.
    sqlite3_reset(statement);
}

Connection::Connection(const std::string& file) {
    constexpr int kFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &connection, kFlags, nullptr);
    connection_.reset(connection);  // there is one to close even after a failure
    check(result, connection);
    sqlite3_busy_timeout(connection, kBusyWaitMilliseconds);
}

void Connection::refuseReadOnly() const {
    if (sqlite3_db_readonly(connection_.get(), "main") == 1) {
        throw Error("the file cannot be written", SQLITE_READONLY);
    }
}

void Connection::execute(const char* sql) {
    check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr), connection_.get());
}

void Connection::checkWhole() {
    Statement check(*this, "PRAGMA integrity_check(1)");
    Rows rows = check.query();
    if (!rows.next() || rows.text(0) != "ok") {
        throw Error("the file does not hold together", SQLITE_CORRUPT);
    }
}

void removeEmpty(const std::string& file) {
    std::error_code ignored;
    if (std::filesystem::file_size(file, ignored) != 0) return;
    for (const char* journal : {"", "-journal", "-wal", "-shm"}) {
        std::filesystem::remove(file + journal, ignored);
    }
}

std::string keepAside(const std::string& file) {
    std::string aside;
    // With -1 and -2 taken, the third round finds -3 free and ends the loop.
    for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number) {
        aside = file + ".unreadable-" + std::to_string(number);
    }
    std::filesystem::rename(file, aside);
    // SQLite finds journals by the database's name: left behind, they would lose their changes to
    // the old file and meet a new one.
    for (const char* journal : {"-journal", "-wal"}) {  // seldom there
        std::error_code ignored;
        std::filesystem::rename(file + journal, aside + journal, ignored);
    }
    std::error_code ignored;
    std::filesystem::remove(file + "-shm", ignored);  // SQLite makes it again from the rest
    return aside;
}

void Connection::rollBack() {
    // Fails harmlessly after the errors that end a transaction by themselves.
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Connection::Close::operator()(sqlite3* connection) const {
    // Unlike sqlite3_close, this puts off the closing until statements still in being are
    // finalized.
    sqlite3_close_v2(connection);
}

Statement::Statement(Connection& connection, const char* sql) {
    sqlite3* owner = connection.connection_.get();
    sqlite3_stmt* statement = nullptr;
    // Only the first statement in the text is compiled, whereas execute() runs them all.
    check(sqlite3_prepare_v2(owner, sql, -1, &statement, nullptr), owner);
    statement_.reset(statement);
}

void Statement::bind(int parameter, int64_t value) {
    check(sqlite3_bind_int64(statement_.get(), parameter, value),
          sqlite3_db_handle(statement_.get()));
}

void Statement::bind(int parameter, std::string_view value) {
    const char* bytes = value.empty() ? "" : value.data();  // a null pointer would bind NULL
    check(sqlite3_bind_text64(statement_.get(), parameter, bytes, value.size(), SQLITE_TRANSIENT,
                              SQLITE_UTF8),
          sqlite3_db_handle(statement_.get()));
}

void Statement::Finalize::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

}  // namespace database

#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

// A thin layer over SQLite. Values reach it only as bound parameters. Nothing here locks, so a
// connection and its statements belong to one thread at a time.
namespace database {

class Error : public std::runtime_error {
public:
    explicit Error(sqlite3* connection);
    Error(const std::string& message, int code) : std::runtime_error(message), code_(code) {}

    /// The file cannot be written, or the disk is full, failing or in use: the file itself may
    /// well be sound, and must not be taken for damaged.
    bool isDiskTrouble() const;

private:
    int code_;
};

/// Throws an Error, as for damage, when the file is there and empty. SQLite takes that for a new
/// database, but nothing that writes one leaves it so: it was cut short or overwritten.
void refuseEmpty(const std::string& file);

/// Removes the file and its journals if the file is empty.
void removeEmpty(const std::string& file);

/// Renames a damaged file, with its journals, to the first free FILE.unreadable-N, which it
/// returns. Throws std::filesystem::filesystem_error.
std::string keepAside(const std::string& file);

/// One run of a statement. Texts that it gives last until the next row.
class Rows {
public:
    /// Moves to the next row, at first to the first; false when there is none.
    bool next();
    bool isInteger(int column) const;
    int64_t integer(int column) const;
    std::string_view text(int column) const;

private:
    friend class Statement;
    struct Reset {
        void operator()(sqlite3_stmt* statement) const;
    };

    explicit Rows(sqlite3_stmt* statement) : statement_(statement) {}

    std::unique_ptr<sqlite3_stmt, Reset> statement_;
};

class Connection {
public:
    /// Makes the file if there is none.
    explicit Connection(const std::string& file);

    /// SQLite opens a file that it may not write for reading only, and says so only at a write.
    void refuseReadOnly() const;

    /// Runs statements that have no parameters.
    void execute(const char* sql);
    /// Throws when the file does not hold together. SQLite reads some damage without complaint,
    /// such as a file cut inside its last pages, and writes to it where no later read looks.
    void checkWhole();
    /// What `work()` writes is committed whole, or not at all if anything throws.
    template <class Work>
    void transaction(const Work& work) {
        execute("BEGIN IMMEDIATE");
        try {
            work();
            execute("COMMIT");
        } catch (...) {
            rollBack();
            throw;
        }
    }

private:
    friend class Statement;
    struct Close {
        void operator()(sqlite3* connection) const;
    };

    void rollBack();

    std::unique_ptr<sqlite3, Close> connection_;
};

/// Prepared once and run many times, with a whole number or a text for each "?".
class Statement {
public:
    Statement(Connection& connection, const char* sql);

    template <class... Values>
    [[nodiscard]] Rows query(const Values&... values) {
        Rows rows(statement_.get());
        [[maybe_unused]] int parameter = 0;
        (bind(++parameter, values), ...);
        return rows;
    }
    template <class... Values>
    void run(const Values&... values) {
        query(values...).next();
    }

private:
    struct Finalize {
        void operator()(sqlite3_stmt* statement) const;
    };

    void bind(int parameter, int64_t value);
    void bind(int parameter, std::string_view value);

    std::unique_ptr<sqlite3_stmt, Finalize> statement_;
};

}  // namespace database

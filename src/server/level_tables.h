/*
 * Defines the tables and the statements that LevelStore runs on them. A row in `texts` with a time
 * in waiting_since is only uploaded; with NULL it is registered and has a row of its code in
 * `levels`. The store makes Readers as needed for lookups and lists, and has one Writer for all
 * changes.
 */
#pragma once

#include "server/level_store.h"

// All of the LevelStore's SQL.
namespace server {

/// Texts are apart from the rows of the top list, which so stay small and close together.
inline constexpr const char* kSchema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    BEGIN IMMEDIATE;
    CREATE TABLE IF NOT EXISTS texts (
        code TEXT PRIMARY KEY,
        waiting_since INTEGER,  -- NULL once it is registered
        text TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS levels (
        id INTEGER PRIMARY KEY,
        code TEXT NOT NULL UNIQUE,
        creator TEXT NOT NULL,
        plays INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS daily (day INTEGER PRIMARY KEY, code TEXT NOT NULL);
    CREATE INDEX IF NOT EXISTS waiting ON texts (waiting_since) WHERE waiting_since IS NOT NULL;
    CREATE INDEX IF NOT EXISTS by_plays ON levels (plays DESC, id);
    CREATE INDEX IF NOT EXISTS turns ON daily (code, day);
    COMMIT;)";

struct LevelStore::Reader {
    explicit Reader(const std::string& file) : connection(file) {}

    // Declared before the statements, which are made on it and must end before it. The same holds
    // in Writer.
    database::Connection connection;
    database::Statement text{connection,
                             "SELECT text FROM texts WHERE code = ? AND waiting_since IS NULL"};
    // The id settles ties, so that equal play counts keep one order from page to page. The count
    // is bound first, then the rows to skip.
    database::Statement mostPlayed{
        connection,
        "SELECT code, creator, plays FROM levels ORDER BY plays DESC, id LIMIT ? OFFSET ?"};
    database::Statement daily{
        connection,
        "SELECT code, creator, plays FROM daily JOIN levels USING (code) WHERE day = ?"};
};

struct LevelStore::Writer {
    explicit Writer(database::Connection withSchema) : connection(std::move(withSchema)) {}

    database::Connection connection;
    database::Statement anyLevel{connection, "SELECT 1 FROM levels LIMIT 1"};
    // Registered texts are spared, since NULL is not less than anything.
    database::Statement dropWaiting{connection, "DELETE FROM texts WHERE waiting_since < ?"};
    database::Statement storedText{connection, "SELECT text FROM texts WHERE code = ?"};
    // On a known code this renews only the time, never the text. A registered row is left alone,
    // so uploading again cannot turn it back into a waiting one.
    database::Statement addText{connection, R"(
        INSERT INTO texts (code, waiting_since, text) VALUES (?1, ?2, ?3)
        ON CONFLICT DO UPDATE SET waiting_since = ?2 WHERE waiting_since IS NOT NULL)"};
    database::Statement keepText{connection,
                                 "UPDATE texts SET waiting_since = NULL WHERE code = ?"};
    // A second registration is ignored and keeps the first creator and the plays.
    database::Statement addLevel{connection,
                                 "INSERT OR IGNORE INTO levels (code, creator) VALUES (?, ?)"};
    database::Statement countPlay{connection,
                                  "UPDATE levels SET plays = plays + 1 WHERE code = ? RETURNING 1"};
    // If A was last chosen on day 5, B on day 3 and C never, C comes first, then B. A day that
    // already has a level keeps it.
    database::Statement chooseDaily{connection, R"(
        INSERT OR IGNORE INTO daily (day, code)
        SELECT ?, code FROM (SELECT * FROM levels ORDER BY plays DESC, id LIMIT 100) AS top
        ORDER BY (SELECT max(day) FROM daily WHERE daily.code = top.code) NULLS FIRST,
                 plays DESC, id
        LIMIT 1)"};
};

}  // namespace server

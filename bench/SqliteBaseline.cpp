// Building the table in one transaction and running the prepared range
// query. Keys are stored as UTF-8, whose byte order is the order of the
// characters, so "begins with P" is the range P <= key < P' where P' is P
// with its last character raised by one (P is letters and spaces).
#include "SqliteBaseline.h"

#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>

#include "Format.h"
#include "SearchKey.h"

namespace lexivane::bench {
namespace {

// The query prefixes are ASCII.
std::string Ascii(std::u16string_view text) { return std::string(text.begin(), text.end()); }

// Must ask for the text first: sqlite3_column_text16 converts the stored UTF-8, and the byte count
// then describes that converted text. Two bytes make one char16_t, so 6 bytes give 3 characters.
// The string is a copy because SQLite's buffer is gone after the next step or reset.
std::u16string Column16(sqlite3_stmt* statement, int column) {
    const auto* text = static_cast<const char16_t*>(sqlite3_column_text16(statement, column));
    const int bytes = sqlite3_column_bytes16(statement, column);
    return std::u16string(text, static_cast<size_t>(bytes) / 2);
}

}  // namespace

TSqliteBaseline::TSqliteBaseline(const std::string& path,
                                 const std::vector<BaselineEntry>& entries) {
    // A table left by an earlier run would make CREATE TABLE fail; a missing file is no error
    // here.
    std::filesystem::remove(path);
    if (sqlite3_open(path.c_str(), &Db) != SQLITE_OK) {
        // The message belongs to the handle, so it is copied before the close.
        const std::string message = Db ? sqlite3_errmsg(Db) : "out of memory";
        sqlite3_close(Db);
        throw std::runtime_error(path + ": " + message);
    }
    Execute(
        "CREATE TABLE entries(key TEXT NOT NULL, headword TEXT NOT NULL,"
        " translation TEXT NOT NULL, length INTEGER NOT NULL)");
    Fill(entries);
    // Indexing after the fill builds the index in one go instead of updating it at every insert.
    Execute("CREATE INDEX entries_key ON entries(key)");
    // Gathers the statistics the planner uses when the query below is prepared.
    Execute("ANALYZE");
    Query = Prepare(
        "SELECT headword, translation FROM entries"
        " WHERE key >= ?1 AND key < ?2 AND length <= ?3 ORDER BY length");
}

TSqliteBaseline::~TSqliteBaseline() {
    // The statement goes first, since sqlite3_close refuses while one is still open.
    sqlite3_finalize(Query);
    sqlite3_close(Db);
}

Rows TSqliteBaseline::Search(std::u16string_view word) {
    // "co" becomes "co " and the range ends before "co!"; "con" ends before "coo".
    const std::string low = Ascii(QueryPrefix(word));
    std::string high = low;
    ++high.back();
    // SQLITE_STATIC makes no copy, so both strings must live until the stepping is done.
    sqlite3_bind_text(Query, 1, low.data(), static_cast<int>(low.size()), SQLITE_STATIC);
    sqlite3_bind_text(Query, 2, high.data(), static_cast<int>(high.size()), SQLITE_STATIC);
    sqlite3_bind_int(Query, 3, MaxWordLength);
    Rows rows;
    while (sqlite3_step(Query) == SQLITE_ROW)
        rows.emplace_back(Column16(Query, 0), Column16(Query, 1));
    // Without the reset, the next search could not bind its own range.
    sqlite3_reset(Query);
    return rows;
}

void TSqliteBaseline::Execute(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(Db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error(std::string(sql) + ": " + message);
    }
}

// The caller owns the statement and must finalize it.
sqlite3_stmt* TSqliteBaseline::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(Db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        throw std::runtime_error(std::string(sql) + ": " + sqlite3_errmsg(Db));
    }
    return statement;
}

void TSqliteBaseline::Fill(const std::vector<BaselineEntry>& entries) {
    // Outside a transaction, every insert would be a commit of its own.
    Execute("BEGIN");
    sqlite3_stmt* insert = Prepare("INSERT INTO entries VALUES (?1, ?2, ?3, ?4)");
    for (const BaselineEntry& entry : entries) {
        // Lengths are in bytes, two per char16_t.
        sqlite3_bind_text16(insert, 1, entry.key.data(), static_cast<int>(2 * entry.key.size()),
                            SQLITE_STATIC);
        sqlite3_bind_text16(insert, 2, entry.headword.data(),
                            static_cast<int>(2 * entry.headword.size()), SQLITE_STATIC);
        sqlite3_bind_text16(insert, 3, entry.translation.data(),
                            static_cast<int>(2 * entry.translation.size()), SQLITE_STATIC);
        sqlite3_bind_int64(insert, 4, static_cast<sqlite3_int64>(entry.headword.size()));
        if (sqlite3_step(insert) != SQLITE_DONE) {
            sqlite3_finalize(insert);
            throw std::runtime_error(std::string("insert: ") + sqlite3_errmsg(Db));
        }
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    Execute("COMMIT");
}

}  // namespace lexivane::bench

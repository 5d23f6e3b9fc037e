// The SQLite baseline: the same headwords and translations in an on-disk
// table with an index on the search key, searched with a range query
// ordered by headword length. The database is built afresh when opened,
// so it always holds the current word list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "BaselineEntries.h"

struct sqlite3;
struct sqlite3_stmt;

namespace lexivane::bench {

class TSqliteBaseline {
  public:
    // Throws std::runtime_error with SQLite's message when it fails.
    TSqliteBaseline(const std::string& path, const std::vector<BaselineEntry>& entries);
    ~TSqliteBaseline();

    TSqliteBaseline(const TSqliteBaseline&) = delete;
    TSqliteBaseline& operator=(const TSqliteBaseline&) = delete;

    // The rows of the typed word (lower-case letters), shortest first.
    Rows Search(std::u16string_view word);

  private:
    void Execute(const char* sql);
    void Fill(const std::vector<BaselineEntry>& entries);
    sqlite3_stmt* Prepare(const char* sql);

    sqlite3* Db = nullptr;
    sqlite3_stmt* Query = nullptr;
};

}  // namespace lexivane::bench

// The yardstick for keyed files: a SQLite table with the default journal and sync, in which each
// call is a transaction of its own.
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zevro::bench {

// Keeps one database connection and four statements that are prepared once, so that a timed call
// pays for binding and running but not for parsing SQL. The constructor opens the file and creates
// the table, so the path must not hold that table yet. Reads and writes each go through one
// helper, and a missing key or any other failure throws.
class SqliteTable {
 public:
  explicit SqliteTable(const std::filesystem::path& path) {
    sqlite3* database = nullptr;
    const int result = sqlite3_open(path.c_str(), &database);
    // SQLite usually hands out a connection even when opening fails. It is owned before the check,
    // so that it is closed and can still supply the error text.
    database_.reset(database);
    Check(result == SQLITE_OK);
    Execute("CREATE TABLE records (key BLOB PRIMARY KEY, record BLOB)");
    equal_ = Prepare("SELECT record FROM records WHERE key = ?1");
    next_ = Prepare("SELECT record FROM records WHERE key > ?1 ORDER BY key LIMIT 1");
    insert_ = Prepare("INSERT INTO records VALUES (?1, ?2)");
    update_ = Prepare("UPDATE records SET record = ?2 WHERE key = ?1");
  }

  void Execute(const char* statement) {
    Check(sqlite3_exec(database_.get(), statement, nullptr, nullptr, nullptr) == SQLITE_OK);
  }

  std::string GetEqual(std::string_view key) { return Read(equal_.get(), key); }
  std::string GetNext(std::string_view key) { return Read(next_.get(), key); }
  void Insert(std::string_view key, std::string_view record) { Write(insert_.get(), key, record); }
  void Update(std::string_view key, std::string_view record) { Write(update_.get(), key, record); }

 private:
  using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

  void Check(bool succeeded) const {
    if (!succeeded) throw std::runtime_error(sqlite3_errmsg(database_.get()));
  }

  Statement Prepare(const char* text) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(database_.get(), text, -1, &statement, nullptr) == SQLITE_OK);
    return {statement, sqlite3_finalize};
  }

  std::string Read(sqlite3_stmt* statement, std::string_view key) {
    // SQLITE_STATIC makes SQLite use the caller's bytes without copying them, so they must stay in
    // place until the step is done.
    sqlite3_bind_blob64(statement, 1, key.data(), key.size(), SQLITE_STATIC);
    Check(sqlite3_step(statement) == SQLITE_ROW);
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, 0));
    // The column's memory is only valid until the statement is reset or stepped, so the copy comes
    // first.
    std::string record(bytes, sqlite3_column_bytes(statement, 0));
    sqlite3_reset(statement);
    return record;
  }

  void Write(sqlite3_stmt* statement, std::string_view key, std::string_view record) {
    sqlite3_bind_blob64(statement, 1, key.data(), key.size(), SQLITE_STATIC);
    sqlite3_bind_blob64(statement, 2, record.data(), record.size(), SQLITE_STATIC);
    // An UPDATE that matches no row also ends with SQLITE_DONE; only the count of changes shows
    // that the key was missing.
    Check(sqlite3_step(statement) == SQLITE_DONE && sqlite3_changes(database_.get()) == 1);
    sqlite3_reset(statement);
  }

  // Declared before the statements and so destroyed after them: sqlite3_close refuses a connection
  // that still has unfinalized statements.
  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database_{nullptr, sqlite3_close};
  Statement equal_{nullptr, sqlite3_finalize};
  Statement next_{nullptr, sqlite3_finalize};
  Statement insert_{nullptr, sqlite3_finalize};
  Statement update_{nullptr, sqlite3_finalize};
};

}  // namespace zevro::bench

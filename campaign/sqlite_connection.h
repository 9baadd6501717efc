#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace weathergen {

/// One open SQLite file for the journal; every failure is a JournalError naming the file.
class SqliteConnection {
 public:
  enum class Access { kReadWrite, kCreate };

  /// Opens `path` (a plain path, no URI); kReadWrite never creates the file.
  SqliteConnection(const std::string& path, Access access);
  ~SqliteConnection();
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;

  /// Runs SQL that takes no values (schema, pragmas, transaction control).
  void Execute(const char* sql);
  /// Ends the open transaction without its changes; never throws, so it can clean up after one.
  void RollBack() noexcept;
  /// Thrown as a JournalError: what SQLite says went wrong with `code`, after `doing`.
  [[noreturn]] void Fail(int code, std::string_view doing) const;

  sqlite3* handle() const { return connection_; }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  sqlite3* connection_ = nullptr;
};

/// One prepared statement; values are bound by position, never joined into its text.
class SqliteStatement {
 public:
  SqliteStatement(SqliteConnection& connection, const char* sql);

  SqliteStatement& Bind(int position, std::int64_t value);
  SqliteStatement& Bind(int position, std::string_view text);
  SqliteStatement& BindNull(int position);

  /// Steps once: true while it yields a row, false when done.
  bool Step();

  std::int64_t Integer(int column) const;
  std::string Text(int column) const;  ///< a null gives an empty text
  bool IsNull(int column) const;

 private:
  struct Finalizer {
    void operator()(sqlite3_stmt* statement) const;
  };
  SqliteConnection& connection_;
  std::unique_ptr<sqlite3_stmt, Finalizer> statement_;
};

}  // namespace weathergen

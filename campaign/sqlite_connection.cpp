#include "campaign/sqlite_connection.h"

#include <sqlite3.h>

#include "campaign/journal_error.h"

namespace weathergen {
namespace {

// Long enough for another program's append to commit, short enough to give up cleanly when one
// holds the journal for good.
constexpr int kBusyTimeoutMilliseconds = 5000;

}  // namespace

SqliteConnection::SqliteConnection(const std::string& path, Access access) : path_(path) {
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
  if (access == Access::kCreate) flags |= SQLITE_OPEN_CREATE;
  const int code = sqlite3_open_v2(path.c_str(), &connection_, flags, nullptr);
  if (code != SQLITE_OK) {
    const std::string message = connection_ ? sqlite3_errmsg(connection_) : sqlite3_errstr(code);
    sqlite3_close(connection_);
    connection_ = nullptr;
    throw JournalError("cannot open the campaign journal " + path + ": " + message);
  }
  sqlite3_extended_result_codes(connection_, 1);
  sqlite3_busy_timeout(connection_, kBusyTimeoutMilliseconds);
}

SqliteConnection::~SqliteConnection() { sqlite3_close(connection_); }

void SqliteConnection::Execute(const char* sql) {
  const int code = sqlite3_exec(connection_, sql, nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) Fail(code, "writing");
}

void SqliteConnection::RollBack() noexcept {
  sqlite3_exec(connection_, "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqliteConnection::Fail(int code, std::string_view doing) const {
  const int primary = code & 0xff;
  if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) {
    throw JournalError("the campaign journal " + path_ + " is damaged (" +
                       sqlite3_errmsg(connection_) + "); it was left as it is");
  }
  if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) {
    throw JournalError("the campaign journal " + path_ +
                       " is in use by another program; nothing was written, try again");
  }
  throw JournalError("error " + std::string(doing) + " the campaign journal " + path_ + ": " +
                     sqlite3_errmsg(connection_));
}

void SqliteStatement::Finalizer::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

SqliteStatement::SqliteStatement(SqliteConnection& connection, const char* sql)
    : connection_(connection) {
  sqlite3_stmt* raw = nullptr;
  const int code = sqlite3_prepare_v2(connection.handle(), sql, -1, &raw, nullptr);
  statement_.reset(raw);
  if (code != SQLITE_OK) connection_.Fail(code, "reading");
}

SqliteStatement& SqliteStatement::Bind(int position, std::int64_t value) {
  sqlite3_bind_int64(statement_.get(), position, value);
  return *this;
}

SqliteStatement& SqliteStatement::Bind(int position, std::string_view text) {
  // SQLITE_TRANSIENT: the statement keeps its own copy, so callers may pass temporaries.
  sqlite3_bind_text64(statement_.get(), position, text.data(), text.size(), SQLITE_TRANSIENT,
                      SQLITE_UTF8);
  return *this;
}

SqliteStatement& SqliteStatement::BindNull(int position) {
  sqlite3_bind_null(statement_.get(), position);
  return *this;
}

bool SqliteStatement::Step() {
  const int code = sqlite3_step(statement_.get());
  if (code == SQLITE_ROW) return true;
  if (code == SQLITE_DONE) return false;
  connection_.Fail(code, "reading");
}

std::int64_t SqliteStatement::Integer(int column) const {
  return sqlite3_column_int64(statement_.get(), column);
}

std::string SqliteStatement::Text(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
  const int bytes = sqlite3_column_bytes(statement_.get(), column);
  return text ? std::string(text, static_cast<std::size_t>(bytes)) : std::string();
}

bool SqliteStatement::IsNull(int column) const {
  return sqlite3_column_type(statement_.get(), column) == SQLITE_NULL;
}

}  // namespace weathergen

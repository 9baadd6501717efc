#include "data_source.h"

#include <sqlite3.h>

#include <filesystem>
#include <system_error>

#include "error.h"
#include "query_dialect.h"

namespace weathergen {
namespace {

// A file URI for the path, every byte outside the unreserved set percent-encoded, so that no
// character of the path ("?", "#", "%") can change how SQLite opens it.
std::string FileUri(const std::string& path) {
  static const char* hex = "0123456789ABCDEF";
  std::string uri = "file:";
  for (unsigned char c : path) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      uri.push_back(static_cast<char>(c));
    } else {
      uri.push_back('%');
      uri.push_back(hex[c >> 4]);
      uri.push_back(hex[c & 15]);
    }
  }
  // immutable: no locks, no journal, no WAL or shared-memory file, nothing written beside it.
  return uri + "?immutable=1";
}

[[noreturn]] void ThrowFromSqlite(sqlite3* connection, int code, const std::string& database) {
  const int primary = code & 0xff;
  if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) {
    throw WeatherError(error_number::kNotADatabase,
                       "Unrecognized database format '" + database + "'.");
  }
  throw WeatherError(error_number::kQueryNotFound,
                     std::string("Cannot run the query: ") + sqlite3_errmsg(connection) + ".");
}

struct StatementCloser {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

}  // namespace

DataSource::DataSource() : result_(std::make_shared<QueryResult>()) {}

DataSource::~DataSource() { sqlite3_close(connection_); }

void DataSource::SetDatabaseName(std::string path) {
  sqlite3_close(connection_);
  connection_ = nullptr;
  database_name_ = std::move(path);
}

void DataSource::SetRecordSource(std::string query) { record_source_ = std::move(query); }

void DataSource::Open() {
  std::error_code ignored;
  const std::filesystem::path path(database_name_);
  if (!std::filesystem::is_regular_file(path, ignored)) {
    throw WeatherError(error_number::kFileNotFound, "Could not find file '" + database_name_ + "'.");
  }
  // SQLite would take an empty file for an empty database; it holds none of the system's tables.
  if (std::filesystem::file_size(path, ignored) == 0) {
    throw WeatherError(error_number::kNotADatabase,
                       "Unrecognized database format '" + database_name_ + "'.");
  }
  sqlite3* connection = nullptr;
  const int code = sqlite3_open_v2(FileUri(database_name_).c_str(), &connection,
                                   SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  if (code != SQLITE_OK) {
    sqlite3_close(connection);
    throw WeatherError(error_number::kFileNotFound, "Could not open file '" + database_name_ + "'.");
  }
  connection_ = connection;
}

void DataSource::Refresh() {
  if (connection_ == nullptr) Open();
  const std::string sql = TranslateQuery(record_source_);
  sqlite3_stmt* raw = nullptr;
  const char* tail = nullptr;
  int code = sqlite3_prepare_v2(connection_, sql.c_str(), static_cast<int>(sql.size()), &raw, &tail);
  std::unique_ptr<sqlite3_stmt, StatementCloser> statement(raw);
  if (code != SQLITE_OK) ThrowFromSqlite(connection_, code, database_name_);
  if (statement == nullptr) {
    throw WeatherError(error_number::kQueryNotFound, "The query is empty.");
  }
  // One query per record source: a second statement after a ";" is refused, not run.
  for (const char* p = tail; p != nullptr && *p != '\0'; ++p) {
    if (!std::isspace(static_cast<unsigned char>(*p)) && *p != ';') {
      throw WeatherError(error_number::kQueryNotFound, "The query holds more than one statement.");
    }
  }
  auto result = std::make_shared<QueryResult>();
  result->column_count = static_cast<std::size_t>(sqlite3_column_count(statement.get()));
  while ((code = sqlite3_step(statement.get())) == SQLITE_ROW) {
    for (std::size_t column = 0; column < result->column_count; ++column) {
      const int index = static_cast<int>(column);
      switch (sqlite3_column_type(statement.get(), index)) {
        case SQLITE_INTEGER:
          result->cells.push_back(FieldValue::Number(
              static_cast<double>(sqlite3_column_int64(statement.get(), index))));
          break;
        case SQLITE_FLOAT:
          result->cells.push_back(FieldValue::Number(sqlite3_column_double(statement.get(), index)));
          break;
        case SQLITE_TEXT: {
          const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), index));
          const int bytes = sqlite3_column_bytes(statement.get(), index);
          result->cells.push_back(FieldValue::Text(std::string(text, static_cast<std::size_t>(bytes))));
          break;
        }
        case SQLITE_BLOB:
          result->cells.push_back(FieldValue::BlobValue());
          break;
        default:
          result->cells.push_back(FieldValue::Null());
      }
    }
  }
  if (code != SQLITE_DONE) ThrowFromSqlite(connection_, code, database_name_);
  result_ = std::move(result);
  current_row_ = 0;
}

void DataSource::MoveNext() {
  if (Eof()) throw WeatherError(error_number::kNoCurrentRecord);
  ++current_row_;
}

const FieldValue& DataSource::Field(std::size_t position) const {
  if (Eof()) throw WeatherError(error_number::kNoCurrentRecord);
  if (position >= result_->column_count) {
    throw WeatherError(error_number::kQueryNotFound,
                       "Item not found in this collection: field " + std::to_string(position) + ".");
  }
  return result_->cells[current_row_ * result_->column_count + position];
}

}  // namespace weathergen

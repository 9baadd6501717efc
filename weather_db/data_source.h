#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "field_value.h"

struct sqlite3;

namespace weathergen {

/// The rows of one query, read in full.
struct QueryResult {
  std::size_t column_count = 0;
  std::vector<FieldValue> cells;  // row after row

  std::size_t row_count() const { return column_count == 0 ? 0 : cells.size() / column_count; }
};

/// The one data source of the system: a read-only SQLite database answering the system's query
/// dialect, holding one query result at a time with a current row.
class DataSource {
 public:
  DataSource();
  ~DataSource();
  DataSource(const DataSource&) = delete;
  DataSource& operator=(const DataSource&) = delete;

  /// The full path of the database file; the file is opened at the next refresh.
  void SetDatabaseName(std::string path);
  const std::string& database_name() const { return database_name_; }

  /// The text of the query that the next refresh runs.
  void SetRecordSource(std::string query);
  const std::string& record_source() const { return record_source_; }

  /// Runs the record source; its result replaces the current one, positioned on its first row.
  /// On failure the previous result stays current.
  void Refresh();

  /// True when there is no current row.
  bool Eof() const { return current_row_ >= result_->row_count(); }
  /// Moves to the next row; error 3021 without a current row.
  void MoveNext();
  /// Column `position` (0-based) of the current row; 3021 without a current row, 3078 beyond it.
  const FieldValue& Field(std::size_t position) const;

 private:
  void Open();

  std::string database_name_;
  std::string record_source_;
  sqlite3* connection_ = nullptr;
  std::shared_ptr<const QueryResult> result_;
  std::size_t current_row_ = 0;
};

}  // namespace weathergen

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "field_value.h"
#include "memory_tables.h"
#include "native_query.h"
#include "query_parameters.h"
#include "text_keyed_table.h"

struct sqlite3;
struct sqlite3_stmt;

namespace weathergen {

/// The rows of one query, read in full.
struct QueryResult {
  std::size_t column_count = 0;
  std::vector<FieldValue> cells;  // row after row

  std::size_t row_count() const { return column_count == 0 ? 0 : cells.size() / column_count; }
};

/// The one data source of the system: a read-only SQLite database answering the system's query
/// dialect, holding one query result at a time with a current row. The database is opened
/// immutable, so its tables cannot change while it is open: the small plain ones are read into
/// memory once and the lookups on them answered there, by one compiled query for all texts that
/// differ only in the numbers they compare against. Other texts go to SQLite, each run once and
/// answered from memory afterwards, sharing prepared statements the same way.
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
  void SetRecordSource(std::string_view query);
  /// The same for a written query, whose content is taken: `written` is left with the room of
  /// an earlier query to write the next one in. Its text is written only when record_source()
  /// asks for it or SQLite has to answer it; the held tables answer it without.
  void TakeRecordSource(WrittenQuery& written);
  const std::string& record_source() const;

  /// Runs the record source; its result replaces the current one, positioned on its first row.
  /// On failure the previous result stays current.
  void Refresh();

  /// Whether query results and prepared statements are kept for reuse (on unless switched off;
  /// off, every refresh prepares and runs its text afresh).
  void SetCaching(bool caching);
  /// The most results kept; a longer-lived source starts afresh when it reaches them, so that
  /// run after run over other inputs does not grow it without end.
  static constexpr std::size_t kMostCachedResults = std::size_t{1} << 15;

  /// Whether lookups on the plain tables are answered from memory (on unless switched off; off,
  /// SQLite answers every query).
  void SetTablesInMemory(bool in_memory);

  /// A result kept by the source with the record source it came from, to be made current again
  /// without running its query.
  class KeptResult {
   private:
    friend class DataSource;
    std::uint32_t slot_ = 0;
    std::uint64_t generation_ = 0;
  };
  /// Keeps the current result, positioned on its first row when it is made current again, and
  /// the record source. The source holds the most recent kMostKeptResults of them.
  KeptResult KeepResult();
  static constexpr std::size_t kMostKeptResults = 1024;
  /// Makes a kept result current and its record source the record source, as setting it and a
  /// refresh would, while the connection it came from is open: its database cannot change.
  /// Returns false, changing nothing, once it is not, or once newer ones have taken its place.
  /// Inline: a day makes some five kept results current.
  bool MakeCurrent(const KeptResult& kept) {
    if (kept.slot_ >= kept_slots_.size() ||
        kept_slots_[kept.slot_].generation != kept.generation_) {
      return false;
    }
    const KeptSlot& slot = kept_slots_[kept.slot_];
    cells_ = slot.cells;
    width_ = slot.width;
    current_rows_ = slot.indexes;
    row_count_ = slot.row_count;
    current_columns_ = slot.indexes + slot.row_count;
    column_count_ = slot.column_count;
    current_kept_slot_ = kept.slot_;
    if (owner_ != slot.owner) owner_ = slot.owner;
    current_row_ = 0;
    record_source_kept_slot_ = kept.slot_;
    record_source_text_due_ = false;
    return true;
  }
  /// A number for the open connection, another one after each open or close.
  std::uint64_t connection_number() const { return connection_number_; }

  /// True when there is no current row.
  bool Eof() const { return current_row_ >= row_count_; }
  /// Moves to the next row; error 3021 without a current row.
  void MoveNext();
  /// Column `position` (0-based) of the current row; 3021 without a current row, 3078 beyond it.
  const FieldValue& Field(std::size_t position) const {
    if (current_row_ < row_count_ && position < column_count_) {
      return cells_[current_rows_[current_row_] * width_ + current_columns_[position]];
    }
    ThrowFieldError(position);
  }
  /// The number of the error that reading column `position` raises now, or 0 when it can be read.
  std::int32_t FieldError(std::size_t position) const;

 private:
  struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;
  static constexpr std::size_t kMostSharedStatements = 1024;

  [[noreturn]] void ThrowFieldError(std::size_t position) const;
  void Open();
  void Close();
  // Drops the kept results and statements; the statements go before their connection does.
  void ForgetCache();
  std::shared_ptr<const QueryResult> RunQuery();
  sqlite3_stmt* ReusableStatement();
  // Answers the record source from the held tables; false where SQLite has to.
  bool RefreshFromMemory(const ParameterizedQuery* parameterized, std::uint64_t shape);
  void MakeResultCurrent(std::shared_ptr<const QueryResult> result);
  // Makes `rows_` and `columns_` the current result's.
  void PointAtOwnRows();
  // Leaves no part of the current state in kept slot `slot` (kNoSlot: in any), copying it out.
  void DetachFromKeptSlot(std::size_t slot);
  // Makes record_source_ hold the record source's text.
  void SettleRecordSourceText();
  // The compiled query of a recent text, or null.
  const std::optional<NativeQuery>* RecentNativeQuery(std::string_view sql, std::uint64_t shape);
  void ForgetNativeQueries();

  std::string database_name_;
  // The record source's text, a written query whose text is not written yet, or the text of a
  // kept result.
  mutable std::string record_source_;
  mutable bool record_source_text_due_ = false;
  WrittenQuery written_source_;
  sqlite3* connection_ = nullptr;
  std::uint64_t connection_number_ = 0;
  // The current result: rows of `cells_`, `width_` cells each, and the columns of a row in
  // select-list order, those of `rows_` and `columns_` or of a kept result; `owner_` keeps the
  // cells alive.
  const FieldValue* cells_ = nullptr;
  std::size_t width_ = 0;
  const std::uint32_t* current_rows_ = nullptr;
  std::size_t row_count_ = 0;
  const std::uint32_t* current_columns_ = nullptr;
  std::size_t column_count_ = 0;
  std::vector<std::uint32_t> rows_;
  std::vector<std::uint32_t> columns_;
  std::shared_ptr<const void> owner_;
  std::size_t current_row_ = 0;
  // Kept results, in places that never move: the current result and the record source may be
  // those of one, until a newer one takes its place or the connection closes.
  // What making one current reads comes first, its rows and columns in place where they fit (a
  // lookup's one row and few columns): that is then one or two cache lines, not three places.
  struct KeptSlot {
    static constexpr std::size_t kIndexesInPlace = 16;

    std::uint64_t generation = 0;
    const FieldValue* cells = nullptr;
    std::size_t width = 0;
    std::uint32_t row_count = 0;
    std::uint32_t column_count = 0;
    const std::uint32_t* indexes = nullptr;  ///< the rows, then the columns
    std::array<std::uint32_t, kIndexesInPlace> indexes_in_place{};
    std::shared_ptr<const void> owner;
    std::vector<std::uint32_t> indexes_elsewhere;
    std::string record_source;

    void SetIndexes(const std::uint32_t* rows, std::size_t rows_size,
                    const std::uint32_t* columns, std::size_t columns_size);
  };
  static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);
  std::vector<KeptSlot> kept_slots_;
  std::size_t next_kept_slot_ = 0;
  std::uint64_t kept_generation_ = 0;
  std::size_t current_kept_slot_ = kNoSlot;
  std::size_t record_source_kept_slot_ = kNoSlot;
  bool caching_ = true;
  bool in_memory_ = true;
  // The tables of the open connection held in memory, and the queries compiled on them by
  // parameterized text (none where SQLite answers that text).
  std::shared_ptr<MemoryTables> memory_tables_;
  TextKeyedTable<std::optional<NativeQuery>> native_queries_;
  // The compiled queries of the last few texts: a day's lookups come back to a few texts, and a
  // text compared with them costs less than one hashed and looked up.
  struct RecentNative {
    std::string sql;
    std::uint64_t shape = 0;  // the sql's shape number, where it had one
    const std::optional<NativeQuery>* query = nullptr;  // null for a free place
  };
  std::array<RecentNative, 6> recent_native_;
  std::size_t next_recent_native_ = 0;
  std::vector<std::uint32_t> selected_rows_;
  // Results by record source text; shared and never changed, so the current one outlives a
  // cleared cache.
  TextKeyedTable<std::shared_ptr<const QueryResult>> cache_;
  std::unordered_map<std::size_t, std::shared_ptr<const QueryResult>> empty_results_;
  // Prepared statements by parameterized text; finalized before their connection closes.
  TextKeyedTable<Statement> statements_;
  // The last record source that missed the cache, parameterized; its room is reused.
  ParameterizedQuery parameterized_;
};

}  // namespace weathergen

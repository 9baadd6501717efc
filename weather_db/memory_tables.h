#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "field_value.h"

struct sqlite3;

namespace weathergen {

/// How SQLite converts the values compared with a column, after its declared type.
enum class ColumnAffinity { kText, kNumeric, kInteger, kReal, kBlob };

/// The storage class of a value as SQLite holds it.
enum class StorageClass : unsigned char { kNull, kInteger, kReal, kText, kBlob };

/// One value of a held table, with what SQLite compares: the integer, the real or the bytes.
struct HeldValue {
  StorageClass storage = StorageClass::kNull;
  std::int64_t integer = 0;
  double real = 0;
  std::string bytes;  ///< a text's or a blob's bytes
};

/// One column of a held table.
struct HeldColumn {
  std::string name;
  ColumnAffinity affinity = ColumnAffinity::kBlob;
};

/// A whole table read into memory, its rows in the order a full scan of the file gives them.
struct HeldTable {
  std::vector<HeldColumn> columns;
  std::vector<HeldValue> values;  ///< row after row
  std::vector<FieldValue> fields;   ///< the same cells as a query result reads them
  std::size_t row_count = 0;

  /// The position of the column named `name` (ASCII case ignored, as SQLite does), or -1.
  int ColumnIndex(std::string_view name) const;
};

/// The tables of one open connection that can be answered from memory, read on first use. A
/// table is held only where a query on it scans its rows in file order with the comparison rules
/// the columns declare: a plain rowid table without indexes, default collations and a few
/// thousand rows at most. Anything else (a view, an index, a failing read) is left to SQLite.
class MemoryTables {
 public:
  /// Lists the connection's tables at once; their rows are read on first use.
  explicit MemoryTables(sqlite3* connection);

  /// The held table named `name` (ASCII case ignored), or null where SQLite must answer for it.
  const HeldTable* Find(std::string_view name);

 private:
  struct Entry {
    std::string name;
    std::unique_ptr<HeldTable> table;  // null where it is not held
  };
  // A table of the main schema, and whether it is one that can be held.
  struct CatalogEntry {
    std::string name;
    bool plain = false;
  };
  void ReadCatalog();
  std::unique_ptr<HeldTable> Load(const std::string& name);

  sqlite3* connection_;
  std::vector<Entry> entries_;
  std::vector<CatalogEntry> catalog_;  // empty where the list could not be read
};

/// The affinity SQLite gives a column of this declared type.
ColumnAffinity AffinityOf(std::string_view declared_type);

/// Whether two names are the same to SQLite: ASCII letters compared without case.
bool SameName(std::string_view a, std::string_view b);

}  // namespace weathergen

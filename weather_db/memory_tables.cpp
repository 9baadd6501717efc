#include "weather_db/memory_tables.h"

#include <sqlite3.h>

#include <cstring>

namespace weathergen {
namespace {

// Lookups scan every row of a held table; a larger table is faster in SQLite's hands.
constexpr std::size_t kMostHeldRows = 4096;

char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool Contains(const std::string& upper, const char* word) {
  return upper.find(word) != std::string::npos;
}

class Statement {
 public:
  Statement(sqlite3* connection, const std::string& sql) {
    if (sqlite3_prepare_v2(connection, sql.c_str(), -1, &statement_, nullptr) != SQLITE_OK) {
      sqlite3_finalize(statement_);
      statement_ = nullptr;
    }
  }
  ~Statement() { sqlite3_finalize(statement_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  sqlite3_stmt* get() const { return statement_; }
  bool ok() const { return statement_ != nullptr; }
  std::string Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text == nullptr ? std::string() : std::string(text);
  }

 private:
  sqlite3_stmt* statement_ = nullptr;
};

// A name that a query can write without quotes: the native parser reads no other kind.
bool IsPlainName(const std::string& name) {
  if (name.empty() || sqlite3_keyword_check(name.data(), static_cast<int>(name.size())) != 0) {
    return false;
  }
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    if (!letter && (i == 0 || c < '0' || c > '9')) return false;
  }
  return true;
}

std::string QuotedName(const std::string& name) {
  std::string quoted = "\"";
  for (char c : name) {
    quoted.push_back(c);
    if (c == '"') quoted.push_back('"');
  }
  return quoted + "\"";
}

std::string QuotedText(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) {
    quoted.push_back(c);
    if (c == '\'') quoted.push_back('\'');
  }
  return quoted + "'";
}

HeldValue ReadValue(sqlite3_stmt* statement, int column, FieldValue& field) {
  HeldValue value;
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
      value.storage = StorageClass::kInteger;
      value.integer = sqlite3_column_int64(statement, column);
      field = FieldValue::Number(static_cast<double>(value.integer));
      break;
    case SQLITE_FLOAT:
      value.storage = StorageClass::kReal;
      value.real = sqlite3_column_double(statement, column);
      field = FieldValue::Number(value.real);
      break;
    case SQLITE_TEXT: {
      value.storage = StorageClass::kText;
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      value.bytes.assign(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
      field = FieldValue::Text(value.bytes);
      break;
    }
    case SQLITE_BLOB: {
      value.storage = StorageClass::kBlob;
      const auto* blob = static_cast<const char*>(sqlite3_column_blob(statement, column));
      const int size = sqlite3_column_bytes(statement, column);
      if (blob != nullptr) value.bytes.assign(blob, static_cast<std::size_t>(size));
      field = FieldValue::BlobValue();
      break;
    }
    default:
      field = FieldValue::Null();
  }
  return value;
}

}  // namespace

ColumnAffinity AffinityOf(std::string_view declared_type) {
  std::string upper;
  for (char c : declared_type) upper.push_back(UpperAscii(c));
  if (Contains(upper, "INT")) return ColumnAffinity::kInteger;
  if (Contains(upper, "CHAR") || Contains(upper, "CLOB") || Contains(upper, "TEXT")) {
    return ColumnAffinity::kText;
  }
  if (upper.empty() || Contains(upper, "BLOB")) return ColumnAffinity::kBlob;
  if (Contains(upper, "REAL") || Contains(upper, "FLOA") || Contains(upper, "DOUB")) {
    return ColumnAffinity::kReal;
  }
  return ColumnAffinity::kNumeric;
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (UpperAscii(a[i]) != UpperAscii(b[i])) return false;
  }
  return true;
}

int HeldTable::ColumnIndex(std::string_view name) const {
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (SameName(columns[i].name, name)) return static_cast<int>(i);
  }
  return -1;
}

const HeldTable* MemoryTables::Find(std::string_view name) {
  for (const Entry& entry : entries_) {
    if (SameName(entry.name, name)) return entry.table.get();
  }
  entries_.push_back(Entry{std::string(name), Load(std::string(name))});
  return entries_.back().table.get();
}

MemoryTables::MemoryTables(sqlite3* connection) : connection_(connection) { ReadCatalog(); }

void MemoryTables::ReadCatalog() {
  // Every table of the main schema in one statement, with whether an index could let SQLite
  // answer in its order rather than the file's: a table-valued pragma costs more to prepare
  // than the rest of a table's reading.
  const Statement list(connection_,
                       "SELECT l.name, l.type, l.wr, l.strict, (SELECT count(*) FROM sqlite_schema s"
                       " WHERE s.type = 'index' AND s.tbl_name = l.name COLLATE NOCASE)"
                       " FROM pragma_table_list l WHERE l.schema = 'main'");
  if (!list.ok()) return;
  int code = SQLITE_OK;
  std::vector<CatalogEntry> catalog;
  while ((code = sqlite3_step(list.get())) == SQLITE_ROW) {
    CatalogEntry entry;
    entry.name = list.Text(0);
    // A plain rowid table, not a view, a virtual, a strict or a WITHOUT ROWID one.
    entry.plain = list.Text(1) == "table" && sqlite3_column_int(list.get(), 2) == 0 &&
                  sqlite3_column_int(list.get(), 3) == 0 && entry.name.rfind("sqlite_", 0) != 0 &&
                  IsPlainName(entry.name) && sqlite3_column_int(list.get(), 4) == 0;
    catalog.push_back(std::move(entry));
  }
  if (code == SQLITE_DONE) catalog_ = std::move(catalog);
}

std::unique_ptr<HeldTable> MemoryTables::Load(const std::string& name) {
  // The table itself, by the name SQLite resolves (ASCII case ignored, as names are unique
  // without it), in the main schema.
  const CatalogEntry* found = nullptr;
  for (const CatalogEntry& entry : catalog_) {
    if (SameName(entry.name, name)) found = &entry;
  }
  if (found == nullptr || !found->plain) return nullptr;
  const std::string& table_name = found->name;

  auto table = std::make_unique<HeldTable>();
  const Statement columns(connection_, "SELECT name, type, hidden FROM pragma_table_xinfo(" +
                                           QuotedText(table_name) + ")");
  if (!columns.ok()) return nullptr;
  int code = SQLITE_OK;
  while ((code = sqlite3_step(columns.get())) == SQLITE_ROW) {
    if (sqlite3_column_int(columns.get(), 2) != 0) return nullptr;  // generated or hidden
    HeldColumn column{columns.Text(0), AffinityOf(columns.Text(1))};
    if (!IsPlainName(column.name)) return nullptr;
    const char* collation = nullptr;
    if (sqlite3_table_column_metadata(connection_, "main", table_name.c_str(), column.name.c_str(),
                                      nullptr, &collation, nullptr, nullptr,
                                      nullptr) != SQLITE_OK ||
        collation == nullptr || std::strcmp(collation, "BINARY") != 0) {
      return nullptr;
    }
    table->columns.push_back(std::move(column));
  }
  if (code != SQLITE_DONE || table->columns.empty()) return nullptr;

  const Statement rows(connection_, "SELECT * FROM " + QuotedName(table_name));
  if (!rows.ok() || sqlite3_column_count(rows.get()) != static_cast<int>(table->columns.size())) {
    return nullptr;
  }
  const int width = static_cast<int>(table->columns.size());
  while ((code = sqlite3_step(rows.get())) == SQLITE_ROW) {
    if (++table->row_count > kMostHeldRows) return nullptr;
    for (int column = 0; column < width; ++column) {
      FieldValue field;
      table->values.push_back(ReadValue(rows.get(), column, field));
      table->fields.push_back(std::move(field));
    }
  }
  if (code != SQLITE_DONE) return nullptr;
  return table;
}

}  // namespace weathergen

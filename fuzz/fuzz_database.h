#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <filesystem>
#include <string>

namespace weathergen::fuzz {

/// A small weather database, its cells set by the fuzzer (numbers in and out of 16 bits, texts,
/// nulls, reals, blobs, texts that quoting and patterns must survive), rows taken away or
/// doubled, tables dropped; continue chances kept low enough for quick runs. Returns the file's
/// bytes, made from `schema_sql` and a fixed set of rows.
std::string FuzzedDatabaseBytes(FuzzedDataProvider& provider, const std::string& schema_sql);

/// Where a whole-run target keeps its fuzzed database: a folder of its own under the temporary
/// folder, removed when the program exits, and the schema its databases are made from.
struct FuzzWorkplace {
  std::filesystem::path folder;
  std::filesystem::path database;  ///< the folder's VRD_Wthr.mdb
  std::string schema_sql;
};

/// Makes the program's workplace, once (from LLVMFuzzerInitialize): a folder whose name begins
/// with `name`, and the schema read from `schema_sql_path`.
const FuzzWorkplace& MakeFuzzWorkplace(const std::string& name, const char* schema_sql_path);

/// Writes a database of FuzzedDatabaseBytes over the workplace's database; returns its bytes.
std::string WriteFuzzedDatabase(FuzzedDataProvider& provider, const FuzzWorkplace& workplace);

/// A day count as the fuzzer types it, lowered to `most_days` where it reads as more: longer
/// runs only repeat days. A count that overflows ends its run before the first day and stays.
std::string FuzzedDays(FuzzedDataProvider& provider, int most_days);

/// The whole of a file's bytes.
std::string ReadAll(const std::filesystem::path& path);

}  // namespace weathergen::fuzz

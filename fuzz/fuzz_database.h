#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <string>

namespace weathergen::fuzz {

/// A small weather database, its cells set by the fuzzer (numbers in and out of 16 bits, texts,
/// nulls, reals, blobs, texts that quoting and patterns must survive), rows taken away or
/// doubled, tables dropped; continue chances kept low enough for quick runs. Returns the file's
/// bytes, made from `schema_sql` and a fixed set of rows.
std::string FuzzedDatabaseBytes(FuzzedDataProvider& provider, const std::string& schema_sql);

}  // namespace weathergen::fuzz

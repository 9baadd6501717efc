#pragma once

#include <string>

namespace weathergen {

/// The SQLite file URI that opens `path` immutable: every byte outside the unreserved set
/// percent-encoded, so that no character of the path ("?", "#", "%") changes how it opens, and
/// nothing (lock, journal, WAL or shared-memory file) is ever written beside it.
std::string ImmutableDatabaseUri(const std::string& path);

}  // namespace weathergen

#pragma once

#include <filesystem>
#include <string_view>

namespace weathergen {

/// Replaces the file at `path` with `bytes`, or leaves it as it was: the bytes go to a temporary
/// file in the same folder, which is flushed to disk and renamed over `path`. On failure the
/// temporary file is removed and std::system_error says what could not be done to which file.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace weathergen

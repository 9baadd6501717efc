#pragma once

#include <string>
#include <string_view>

namespace weathergen {

/// Rewrites a query of the system's dialect for SQLite: the pattern after LIKE / NOT LIKE gets
/// "%" for the "*" wildcard, its literal "%", "_" and "\" escaped, and an ESCAPE clause. The
/// rest of the text is left as it stands.
std::string TranslateQuery(std::string_view query);

/// A text made safe to stand between single quotes in a query: each quote doubled.
std::string QuoteInner(std::string_view text);
/// Appends QuoteInner(text) to `out`.
void AppendQuoteInner(std::string& out, std::string_view text);

}  // namespace weathergen

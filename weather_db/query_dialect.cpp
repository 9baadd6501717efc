#include "query_dialect.h"

#include <cctype>

namespace weathergen {
namespace {

bool IsWordChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// True when the text before `end` closes with the word LIKE (any case), standing alone.
bool EndsWithLikeKeyword(std::string_view text) {
  std::size_t end = text.size();
  while (end > 0 && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  if (end < 4) return false;
  std::string_view word = text.substr(end - 4, 4);
  for (std::size_t i = 0; i < 4; ++i) {
    if (std::toupper(static_cast<unsigned char>(word[i])) != "LIKE"[i]) return false;
  }
  return end == 4 || !IsWordChar(text[end - 5]);
}

}  // namespace

std::string TranslateQuery(std::string_view query) {
  std::string out;
  out.reserve(query.size() + 16);
  std::size_t i = 0;
  while (i < query.size()) {
    if (query[i] != '\'') {
      out.push_back(query[i++]);
      continue;
    }
    // A quoted literal: find its end, reading '' as a quote inside it.
    std::string content;
    std::size_t j = i + 1;
    bool closed = false;
    while (j < query.size()) {
      if (query[j] == '\'') {
        if (j + 1 < query.size() && query[j + 1] == '\'') {
          content.push_back('\'');
          j += 2;
          continue;
        }
        closed = true;
        break;
      }
      content.push_back(query[j++]);
    }
    if (!closed || !EndsWithLikeKeyword(out)) {
      // Not a pattern (or an unterminated one, which SQLite rejects): copied as it stands.
      out.append(query.substr(i, (closed ? j + 1 : j) - i));
      i = closed ? j + 1 : j;
      continue;
    }
    out.push_back('\'');
    for (char c : content) {
      switch (c) {
        case '*': out.push_back('%'); break;
        case '%': out += "\\%"; break;
        case '_': out += "\\_"; break;
        case '\\': out += "\\\\"; break;
        case '\'': out += "''"; break;
        default: out.push_back(c);
      }
    }
    out += "' ESCAPE '\\'";
    i = j + 1;
  }
  return out;
}

std::string QuoteInner(std::string_view text) {
  std::string out;
  AppendQuoteInner(out, text);
  return out;
}

void AppendQuoteInner(std::string& out, std::string_view text) {
  // Names seldom hold a quote: then they go in whole.
  if (text.find('\'') == std::string_view::npos) {
    out.append(text);
    return;
  }
  out.reserve(out.size() + text.size());
  for (char c : text) {
    out.push_back(c);
    if (c == '\'') out.push_back('\'');
  }
}

}  // namespace weathergen

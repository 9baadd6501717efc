/*
 * Builds the URI byte by byte, so a space (0x20) becomes %20.
 */
#include "database_uri.h"

#include <cctype>

namespace weathergen {

std::string ImmutableDatabaseUri(const std::string& path) {
  static const char* hex = "0123456789ABCDEF";
  std::string uri = "file:";
  // Unsigned, since a negative char is undefined for isalnum and would index outside hex.
  for (unsigned char c : path) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      uri.push_back(static_cast<char>(c));
    } else {
      uri.push_back('%');
      uri.push_back(hex[c >> 4]);
      uri.push_back(hex[c & 15]);
    }
  }
  return uri + "?immutable=1";
}

}  // namespace weathergen

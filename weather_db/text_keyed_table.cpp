#include "text_keyed_table.h"

#include <cstring>

namespace weathergen {

std::uint64_t TextHash(std::string_view text) {
  std::uint64_t hash = 0x9E3779B97F4A7C15u ^ text.size();
  std::size_t at = 0;
  for (; at + 8 <= text.size(); at += 8) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + at, 8);
    hash = (hash ^ word) * 0xFF51AFD7ED558CCDu;
    hash ^= hash >> 32;
  }
  std::uint64_t tail = 0;
  std::memcpy(&tail, text.data() + at, text.size() - at);
  hash = (hash ^ tail) * 0xC4CEB9FE1A85EC53u;
  // The low bits choose the slot: fold the well-mixed high bits into them.
  return hash ^ (hash >> 29);
}

}  // namespace weathergen

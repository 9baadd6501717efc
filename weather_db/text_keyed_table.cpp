#include "text_keyed_table.h"

#include <cstring>

namespace weathergen {

namespace {

constexpr std::uint64_t kFirstFactor = 0xFF51AFD7ED558CCDu;
constexpr std::uint64_t kSecondFactor = 0xC4CEB9FE1A85EC53u;

std::uint64_t Mix(std::uint64_t lane, std::uint64_t word, std::uint64_t factor) {
  lane = (lane ^ word) * factor;
  return lane ^ (lane >> 32);
}

}  // namespace

std::uint64_t TextHash(std::string_view text) {
  // Two lanes of eight bytes: each multiply waits only on its own lane's previous one.
  std::uint64_t first = 0x9E3779B97F4A7C15u ^ text.size();
  std::uint64_t second = 0x2545F4914F6CDD1Du;
  std::size_t at = 0;
  for (; at + 16 <= text.size(); at += 16) {
    std::uint64_t first_word;
    std::uint64_t second_word;
    std::memcpy(&first_word, text.data() + at, 8);
    std::memcpy(&second_word, text.data() + at + 8, 8);
    first = Mix(first, first_word, kFirstFactor);
    second = Mix(second, second_word, kSecondFactor);
  }
  const std::size_t rest = text.size() - at;
  std::uint64_t first_word = 0;
  std::uint64_t second_word = 0;
  if (rest > 0) std::memcpy(&first_word, text.data() + at, rest < 8 ? rest : 8);
  if (rest > 8) std::memcpy(&second_word, text.data() + at + 8, rest - 8);
  first = Mix(first, first_word, kFirstFactor);
  second = Mix(second, second_word, kSecondFactor);
  const std::uint64_t hash = (first ^ (second << 32 | second >> 32)) * kSecondFactor;
  // The low bits choose the slot: fold the well-mixed high bits into them.
  return hash ^ (hash >> 29);
}

}  // namespace weathergen

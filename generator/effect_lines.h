#pragma once

#include <cstddef>

namespace weathergen {

/// One game-effect line of a precipitation description: its label and its PRECIP_EFFECTS column.
struct EffectLine {
  const char* label;
  std::size_t column;
};

/// The game effects in the order a description lists them, each written as CR LF, two tabs, the
/// label and the column's text.
inline constexpr EffectLine kEffectLines[] = {
    {"Movement Rate:", 7},
    {"Range of normal vision:", 8},
    {"Range of ultra- and infravision:", 9},
    {"Effect on tracking:", 10},
    {"Chance of getting lost:", 11},
};

}  // namespace weathergen

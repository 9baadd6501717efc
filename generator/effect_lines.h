#pragma once

#include <cstddef>
#include <string_view>

namespace weathergen {

/// One game-effect line of a precipitation description: what comes before the text of its
/// PRECIP_EFFECTS column (CR LF, two tabs and the label), and the column.
struct EffectLine {
  std::string_view head;
  std::size_t column;

  std::string_view label() const { return head.substr(4); }
};

/// The game effects in the order a description lists them.
inline constexpr EffectLine kEffectLines[] = {
    {"\r\n\t\tMovement Rate:", 7},
    {"\r\n\t\tRange of normal vision:", 8},
    {"\r\n\t\tRange of ultra- and infravision:", 9},
    {"\r\n\t\tEffect on tracking:", 10},
    {"\r\n\t\tChance of getting lost:", 11},
};

}  // namespace weathergen

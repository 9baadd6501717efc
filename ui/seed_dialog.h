#pragma once

#include <QString>
#include <cstdint>
#include <optional>

class QWidget;

namespace weathergen {

/// The seed a text names: decimal digits only, blanks around them allowed, 0 to 4294967295.
std::optional<std::uint32_t> SeedFromText(const QString& text);

/// A modal dialog asking for a seed, with `suggested` filled in; OK is offered only for a text
/// that names a seed. Nothing when the user cancels.
std::optional<std::uint32_t> AskSeed(QWidget* parent, std::uint32_t suggested);

}  // namespace weathergen

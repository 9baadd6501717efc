#include "cli/cli_options.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <limits>

namespace weathergen {
namespace {

enum class OptionKind { kValue, kFlag };

struct OptionName {
  std::string_view name;
  OptionKind kind;
};

constexpr OptionName kOptions[] = {
    {"--database", OptionKind::kValue}, {"--terrain", OptionKind::kValue},
    {"--month", OptionKind::kValue},    {"--latitude", OptionKind::kValue},
    {"--days", OptionKind::kValue},     {"--elevation", OptionKind::kValue},
    {"--current", OptionKind::kValue},  {"--seed", OptionKind::kValue},
    {"--verbose", OptionKind::kFlag},   {"--help", OptionKind::kFlag},
    {"--format", OptionKind::kValue},
    {"--output", OptionKind::kValue},
    {"--check", OptionKind::kFlag},
    {"--version", OptionKind::kFlag},
};

const OptionName* FindOption(std::string_view name) {
  const auto* found = std::find_if(std::begin(kOptions), std::end(kOptions),
                                   [&](const OptionName& option) { return option.name == name; });
  return found == std::end(kOptions) ? nullptr : found;
}

bool AllDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// An optional sign and digits: no blanks, decimals or exponent, so the text names one month.
bool IsWholeNumber(std::string_view text) {
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
  return AllDigits(text);
}

std::optional<std::uint32_t> SeedValue(std::string_view text) {
  if (!AllDigits(text)) return std::nullopt;
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() ||
      value > std::numeric_limits<std::uint32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::uint32_t>(value);
}

std::optional<OutputFormat> FormatValue(std::string_view text) {
  if (text == "text") return OutputFormat::kText;
  if (text == "json") return OutputFormat::kJson;
  if (text == "csv") return OutputFormat::kCsv;
  return std::nullopt;
}

std::optional<SeaCurrent> CurrentValue(std::string_view text) {
  if (text == "cold") return SeaCurrent::kCold;
  if (text == "warm") return SeaCurrent::kWarm;
  if (text == "none") return SeaCurrent::kNone;
  return std::nullopt;
}

// The raw values as given, checked only once the last of each repeated option is known.
struct RawValues {
  std::optional<std::string> month;
  std::optional<std::string> current;
  std::optional<std::string> seed;
  std::optional<std::string> format;
};

void Store(std::string_view name, std::string value, CliOptions& options, RawValues& raw) {
  if (name == "--database")
    options.database = std::move(value);
  else if (name == "--terrain")
    options.terrain = std::move(value);
  else if (name == "--month")
    raw.month = std::move(value);
  else if (name == "--latitude")
    options.latitude = std::move(value);
  else if (name == "--days")
    options.days = std::move(value);
  else if (name == "--elevation")
    options.elevation = std::move(value);
  else if (name == "--current")
    raw.current = std::move(value);
  else if (name == "--seed")
    raw.seed = std::move(value);
  else if (name == "--format")
    raw.format = std::move(value);
  else if (name == "--output")
    options.output = std::move(value);
}

std::optional<UsageError> CheckValues(const RawValues& raw, CliOptions& options) {
  if (raw.current) {
    const auto current = CurrentValue(*raw.current);
    if (!current) {
      return UsageError{"--current must be cold, warm or none, not '" + *raw.current + "'"};
    }
    options.current = *current;
  }
  if (raw.month) {
    if (!IsWholeNumber(*raw.month)) {
      return UsageError{"--month must be a whole number, not '" + *raw.month + "'"};
    }
    options.month = raw.month;
  }
  if (raw.seed) {
    options.seed = SeedValue(*raw.seed);
    if (!options.seed) {
      return UsageError{"--seed must be a whole number from 0 to 4294967295, not '" + *raw.seed +
                        "'"};
    }
  }
  if (raw.format) {
    const auto format = FormatValue(*raw.format);
    if (!format) {
      return UsageError{"--format must be text, json or csv, not '" + *raw.format + "'"};
    }
    options.format = *format;
  }
  return std::nullopt;
}

}  // namespace

std::variant<CliOptions, UsageError> ParseCliOptions(const std::vector<std::string>& args) {
  CliOptions options;
  RawValues raw;
  std::optional<UsageError> first_error;
  auto fail = [&](std::string message) {
    if (!first_error) first_error = UsageError{std::move(message)};
  };

  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    std::string_view name = arg;
    std::optional<std::string> inline_value;
    const std::size_t equals = arg.find('=');
    if (arg.starts_with("--") && equals != std::string::npos) {
      name = std::string_view(arg).substr(0, equals);
      inline_value = arg.substr(equals + 1);
    }
    const OptionName* option = FindOption(name);
    if (option == nullptr) {
      fail("unknown argument '" + arg + "'");
      continue;
    }
    if (option->kind == OptionKind::kFlag) {
      if (inline_value) {
        fail(std::string(name) + " takes no value");
        continue;
      }
      if (name == "--help") options.help = true;
      if (name == "--verbose") options.verbose = true;
      if (name == "--check") options.check = true;
      if (name == "--version") options.version = true;
      continue;
    }
    if (!inline_value) {
      if (i + 1 == args.size()) {
        fail(std::string(name) + " needs a value");
        continue;
      }
      inline_value = args[++i];
    }
    Store(name, std::move(*inline_value), options, raw);
  }

  if (options.help) return options;
  if (options.version) return options;
  if (first_error) return *first_error;
  if (auto error = CheckValues(raw, options)) return *error;
  return options;
}

}  // namespace weathergen

/*
 * Reads numbers from text strictly: blanks are cut off both ends, and whatever remains must be
 * used up.
 */
#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace calm {

inline std::string_view trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlanks);
  return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

/// The finite number that the whole text spells, blanks aside: `parseNumber<int>(text).value_or(4)`.
template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
  text = trimmed(text);
  // from_chars takes a minus but no plus: "+12" loses its sign here, while "+-1" keeps it and
  // fails.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // from_chars itself accepts "nan" and "inf", hence the last test.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(double(number))) return {};
  return number;
}

}  // namespace calm

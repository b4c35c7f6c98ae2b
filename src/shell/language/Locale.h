#pragma once

#include <string>
#include <string_view>

// String tables for five European locales, apart from the Chinese and English of the rest of the game.
namespace calm {

enum class LocaleType { EN, SE, DK, NO, DE, MAX_LOCALE };

namespace Locale {

/// From the system language.
LocaleType current();
std::string name();
/// Adds a CSV resource whose header holds the keys and whose rows each begin with a locale's name. A table
/// without a row for this locale gives its last one.
bool LoadStringTable(const std::string& resourceName);
/// The key itself when no table has it.
std::string GetString(const std::string& key);
inline void ReloadLocale() {}

}  // namespace Locale

struct LocaleString {
  std::string EN, SE, DK, NO, DE;

  operator std::string() const;
  void Set(std::string_view locale, const std::string& value);
  void SetAll(const std::string& value) { EN = SE = DK = NO = DE = value; }
};

}  // namespace calm

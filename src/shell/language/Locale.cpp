/*
 * Chooses one of five locales from the system language and looks up texts for it. The first use of
 * the shared table loads two CSV resources, and LoadStringTable can add more to it. Only the
 * current locale's column of texts is kept, so GetString needs nothing but the key. LocaleString
 * works without the table and holds one text for each locale itself.
 */
#include "shell/language/Locale.h"

#include <utility>

#include "engine/assets/Resources.h"
#include "engine/host/Options.h"
#include "engine/io/Csv.h"
#include "engine/io/Log.h"

namespace calm {
namespace {

struct LocaleEntry {
  std::string_view name, languageCodes;
  std::string LocaleString::*text;
};

// The order must match LocaleType, since a position in this array is cast to that type and back.
constexpr std::array<LocaleEntry, 5> kLocales{{{"EN", "en", &LocaleString::EN},
                                               {"SE", "sv", &LocaleString::SE},
                                               {"DK", "da", &LocaleString::DK},
                                               {"NO", "no nb nn", &LocaleString::NO},
                                               {"DE", "de", &LocaleString::DE}}};

std::map<std::string, std::string>& stringTable() {
  static std::map<std::string, std::string> table;
  static bool used = false;
  // LoadStringTable calls stringTable again, so the flag has to be set before the first load. The
  // inner call then gets the table at once instead of loading without end.
  if (!std::exchange(used, true)) {
    Locale::LoadStringTable("platformCommonText");
    Locale::LoadStringTable("StringTable");
  }
  return table;
}

std::vector<Csv::Row> readTable(const std::string& resourceName) {
  try {
    return Csv::parse(Resources::text(resourceName).value_or(""));
  } catch (const DataError& error) {
    Resources::logFailure(resourceName, error);
    return {};
  }
}

}  // namespace

LocaleType Locale::current() {
  const std::string code = options().language.substr(0, options().language.find_first_of("_-"));
  const auto speaks = [&](const LocaleEntry& locale) {
    // "nb_NO" is cut to "nb" and found in "no nb nn", giving NO. Without the length check a lone
    // "a" would be found in "da".
    return code.size() == 2 && locale.languageCodes.find(code) != code.npos;
  };
  const auto found = std::ranges::find_if(kLocales, speaks);
  return found == kLocales.end() ? LocaleType::EN : LocaleType(found - kLocales.begin());
}

std::string Locale::name() { return std::string(kLocales[int(current())].name); }

bool Locale::LoadStringTable(const std::string& resourceName) {
  auto& table = stringTable();
  const auto rows = readTable(resourceName);
  if (rows.empty()) {
    Log::warning("stringTable [{}] not found", resourceName);
    return false;
  }
  const Csv::Row& keys = rows.front();
  if (rows.size() == 1) return true;
  // The search stops short of the last row, so a miss yields that row: with rows EN and DE, the
  // locale SE gets DE. This needs at least one row below the header, which the return above
  // ensures.
  const Csv::Row& row =
      *std::find_if(rows.begin() + 1, rows.end() - 1, [](const Csv::Row& r) { return r.at(0) == name(); });
  for (std::size_t column = 1; column < std::min(keys.size(), row.size()); ++column) {
    // emplace never overwrites, so for a repeated key the table loaded first keeps its text.
    if (!table.emplace(keys[column], row[column]).second) Log::error("two string tables hold \"{}\"", keys[column]);
  }
  if (row.size() != keys.size()) {
    Log::error("Miss match Locale String Table : {}", row.size() < keys.size() ? keys[row.size()] : "");
  }
  return true;
}

std::string Locale::GetString(const std::string& key) {
  const auto found = stringTable().find(key);
  return found == stringTable().end() ? key : found->second;
}

LocaleString::operator std::string() const { return this->*kLocales[int(Locale::current())].text; }

void LocaleString::Set(std::string_view locale, const std::string& value) {
  // A locale name that is not in the list changes nothing.
  const auto found = std::ranges::find(kLocales, locale, &LocaleEntry::name);
  if (found != kLocales.end()) this->*found->text = value;
}

}  // namespace calm

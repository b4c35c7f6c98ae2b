/*
 * Turns a level's outcome into JSON, and finds the neighbours of a level by its position in a
 * package.
 */
#include "platform/analytics/LevelEvent.h"

namespace calm {

Json EventLevelInfo::toJsonData() const {
  using namespace LevelStatus;
  static const std::map<std::string, int> kStatusNumbers{{GameStart, 1}, {GameWin, 2}, {GameFail, 3}, {GameSkip, 4}};
  Json json = Json::object({{"level_id", levelID}});
  // A status that is not in the table leaves the key out; the report still goes on with its id and
  // time.
  if (kStatusNumbers.contains(levelStatus)) json.set("status", kStatusNumbers.at(levelStatus));
  json.set("time", time);
  return json;
}

namespace analytics {
namespace {

std::optional<Level> levelAt(const Package& package, std::int64_t index) {
  if (index < 0 || index >= std::ssize(package.levels)) return {};
  return package.levels[index];
}

}  // namespace

std::optional<Level> LevelInfo::NextLevel(const Package& package, Level level) {
  // The ll widens the sum, so the largest int cannot overflow. In a package of 3 levels, num 2
  // gives index 3 and so nothing.
  return levelAt(package, level.num + 1ll);
}
std::optional<Level> LevelInfo::PrevLevel(const Package& package, Level level) {
  return levelAt(package, level.num - 1ll);
}

}  // namespace analytics
}  // namespace calm

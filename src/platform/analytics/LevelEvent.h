#pragma once

#include "engine/io/Json.h"

namespace calm {

namespace LevelStatus {
inline constexpr const char *GameStart = "start", *GameWin = "complete", *GameFail = "fail", *GameSkip = "skip";
}

struct EventLevelInfo {
  int levelID = 0;
  std::string levelStatus;
  /// Left at 0: the server stamps level reports as they arrive.
  std::int64_t time = 0;

  Json toJsonData() const;
};

/// In a namespace of their own, since games have levels and packages too.
namespace analytics {

struct Level {
  int num = 0;
};

struct Package {
  std::vector<Level> levels;
};

/// Nothing beyond either end of the package.
namespace LevelInfo {
std::optional<Level> NextLevel(const Package& package, Level level);
std::optional<Level> PrevLevel(const Package& package, Level level);
}  // namespace LevelInfo

}  // namespace analytics
}  // namespace calm

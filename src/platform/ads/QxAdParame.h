#pragma once

#include "engine/host/Options.h"

namespace calm {

/// Locations are plain numbers, since the configuration may name others.
namespace QxAdLocation {
inline constexpr int None = 0, Home = 1, Level = 2, Skin = 3, Game = 4, Pause = 5, Over = 6;
}

/// Where an ad or a widget goes: `{.parent = menu, .top = 220, .right = 0}`.
struct QxAdParame {
  int location = QxAdLocation::None;
  /// A banner that its refresh timer shows again.
  bool isTimeRefresh = false;
  /// "Canvas" when empty.
  Ref<Object> parent;
  /// Margins, unset while negative. Left wins over right and top over bottom; with neither it is centred.
  float left = -1, top = -1, right = -1, bottom = -1;
  float scale = 1;
  int winSizeWidth = Screen::width(), winSizeHeight = Screen::height();

  std::string toString() const;
  /// As the native library reads it, without the parent.
  Json toJson() const;
};

/// One of the two runs, once. Either may be empty.
struct RewardVideoCallBack {
  Action onSuccess;
  std::function<void(const std::string& message)> onFail;
};

}  // namespace calm

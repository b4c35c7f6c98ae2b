/*
 * Declares plain structs, most of which name their recorded members through CALM_RECORD.
 */
#pragma once

#include "engine/scene/Fields.h"
#include "platform/QxCommonConfig.h"

// Plain data, for templates and saved values.
namespace calm {

struct ThemeItem {
  std::string themeName;
  bool enabled = true;
  Color color;
  Vec2 offset;
  CALM_RECORD(themeName, enabled, color, offset);
};

// The inherited members are listed again, so one added to ThemeItem's list has to be added here
// too.
struct ThemeItemColorUpDown : ThemeItem {
  Color downColor;
  CALM_RECORD(themeName, enabled, color, offset, downColor);
};

struct GameIndexData {
  std::vector<std::string> game_indexs;
  CALM_RECORD(game_indexs);
};

struct LocalConfigJsonArryModel {
  LocalConfigModel wechat, test;
};

}  // namespace calm

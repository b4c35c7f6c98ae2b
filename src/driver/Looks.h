#pragma once

#include "driver/Testing.h"

// For play tests: every game is looked at in both languages and at the narrowest and the tallest screen.
namespace calm {

struct Look {
  const char* language;
  int height;

  Options options() const {
    Options options;
    options.language = language;
    options.screen = {1080, height};
    return options;
  }
  /// Added to a shot's name. The first look adds nothing, so that the README's sheet finds its shots.
  std::string suffix() const {
    return format("{}{}", language == std::string_view("en") ? "" : "-zh", height == 1920 ? "" : "-2400");
  }
};

inline const Look kLooks[] = {{"en", 1920}, {"zh", 1920}, {"en", 2400}, {"zh", 2400}};

/// A play test's fixture, run once in every look. `Base` takes the game's options in its constructor.
template <class Base>
class InEveryLook : public Base, public testing::WithParamInterface<Look> {
 protected:
  InEveryLook() : Base(GetParam().options()) {}

  bool inChinese() const { return GetParam().language == std::string_view("zh"); }
  /// Leaves a shot in build/gallery/, named for the look.
  void gallery(const std::string& name) { this->game.gallery(name + GetParam().suffix()); }
};

}  // namespace calm

/// Runs the TEST_Ps of an InEveryLook fixture in every look.
#define CALM_IN_EVERY_LOOK(fixture)                                                          \
  INSTANTIATE_TEST_SUITE_P(, fixture, testing::ValuesIn(::calm::kLooks),                     \
                           [](const testing::TestParamInfo<::calm::Look>& info) {            \
                             return info.param.language + std::to_string(info.param.height); \
                           })

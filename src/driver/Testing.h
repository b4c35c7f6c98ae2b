#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "driver/Driver.h"
#include "engine/audio/Audio.h"
#include "engine/io/Files.h"

// For tests only. A process holds one run of the game, so a test makes one of these, once.
namespace calm {

/// The real game. The test fails if any callback was abandoned.
class Play : public Driver {
 public:
  explicit Play(Options options = {}, Boot boot = Boot::Game) : Driver(std::move(options), boot) {}
  ~Play() { EXPECT_EQ(errorCount(), expectedErrors) << "callbacks were abandoned: see the log"; }

  /// Leaves a shot in the build folder, as gallery/`name`.png.
  void gallery(const std::string& name) { shot(executableFolder() + "/gallery/" + name + ".png"); }

  int expectedErrors = 0;
};

/// The engine with an empty scene.
class Fixture : public Play {
 public:
  explicit Fixture(Options options = {}) : Play(std::move(options), Boot::EmptyScene) {}

  /// Instantiates a baked template by its path, or one written here as JSON.
  Ref<Object> spawn(const std::string& pathOrJson) {
    const bool isJson = pathOrJson.find('{') != std::string::npos;
    Asset<Template> stored =
        isJson ? Template::fromJson(Json::parse(pathOrJson)) : Resources::require<Template>(pathOrJson);
    for (const std::string& mistake : stored->mistakes()) throw DataError(mistake);
    return instantiate(stored);
  }
};

/// Plays a whole run in a child process, for tests of what a later run finds. Call it before making a Play.
inline void inEarlierRun(const Options& options, const std::function<void(Play&)>& play) {
  auto runAndExit = [&] {
    {
      Play game(options);
      play(game);
    }
    std::_Exit(testing::Test::HasFailure());
  };
  EXPECT_EXIT(runAndExit(), testing::ExitedWithCode(0), "");
}

/// What the left speaker played over the last tenth of a second: its loudest sample, and its pitch by the rising
/// crossings of zero.
struct Heard {
  float peak = 0, hertz = 0;
};
inline Heard listen() {
  const std::vector<float> mix = Audio::recentMix(0.1f);
  Heard heard;
  for (std::size_t i = 2; i < mix.size(); i += 2) {
    heard.peak = std::max(heard.peak, std::abs(mix[i]));
    if (mix[i - 2] < 0 && mix[i] >= 0) heard.hertz += 10;
  }
  return heard;
}

MATCHER_P2(IsNear, expected, tolerance, "") {
  return glm::distance(arg, std::decay_t<decltype(arg)>(expected)) <= tolerance;
}

}  // namespace calm

namespace glm {
template <length_t N, class T>
void PrintTo(const vec<N, T>& v, std::ostream* out) {
  for (length_t i = 0; i < N; ++i) *out << (i ? ", " : "(") << v[i];
  *out << ")";
}
}  // namespace glm

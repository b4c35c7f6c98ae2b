#pragma once

#include <array>

namespace calm::gl {

/// Decides at what part of the screen's resolution a 3D scene is drawn, from the measured time of its frames: lower
/// while they run late, and full again as soon as they would be on time at it. It holds a level for a while after each
/// change, and a level that turned out too dear is tried again only after longer and longer spells on time.
class DynamicResolution {
 public:
  /// Full quality first; below it the scene is drawn without multisampling and stretched over the screen.
  static constexpr std::array kScales{1.f, 0.84f, 0.71f, 0.6f, 0.5f};
  static constexpr float kBudgetMs = 1000.f / 60;

  /// A frame's time, from the start of its logic to its picture handed over.
  void took(float milliseconds);
  /// Back to full quality with nothing measured, as when the picture shows no mesh.
  void reset() { *this = {}; }
  int level() const { return level_; }
  float scale() const { return kScales[level_]; }

 private:
  /// Frames whose median is judged; a level may be left for a lower one after the first few.
  static constexpr int kWindow = 8, kFirstJudged = 4;
  /// A step down that soon after a step up doubles the wait before the next one, up to the longest.
  static constexpr int kSettleFrames = 120, kShortestHold = 60, kLongestHold = 960;

  void change(int level);

  std::array<float, kWindow> recent_{};
  /// Frames measured at this level, and of them on time in a row once judged.
  int measured_ = 0, onTime_ = 0;
  /// Frames since the last step up, counted until it has settled or failed, and how many on time a step up waits for.
  int sinceRaise_ = kSettleFrames + 1, hold_ = kShortestHold;
  /// The last step down: from which level, and what a frame took just before. What it saved is measured over the
  /// first frames after it, as a factor for each level of it.
  int from_ = 0;
  float before_ = 0;
  bool steppedDown_ = false;
  std::array<float, kScales.size()> saving_{};
  int level_ = 0;
};

/// For the screen's pictures, through a window or not: the scale at which to draw the next one.
float sceneScale();
/// Once a picture for the screen has been handed over: measures its frame and chooses the next one's scale.
void measurePicture(bool showedMeshes);
/// From now on every picture is drawn at full quality, as a benchmark of the drawing itself needs.
void keepFullQuality();

}  // namespace calm::gl

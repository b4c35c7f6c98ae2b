#pragma once

#include "gameplay/MiniGame.h"
#include "gameplay/Takes.h"

namespace calm {

/// Fruit slicing: waves of one to nine fruits are thrown up for as long as the player stays.
class enterGame_qieShuiGuo : public MiniGame {
 public:
  std::vector<Ref<Object>> pefabs, birthPoints;
  float nextWaveTime = 4, timer = 0;
  Ref<Object> GameSpece;
  Asset<Clip> huaDongClip, tossClip;
  Vec2 mouseDownPos;
  int curWavaNum = 1;
  /// Of the last stroke, from 0 to 180 degrees.
  float angle = 0;

  void BirthOneWaveFirut();
  /// A stroke through a whole wave sounds like one fruit, not like nine at once.
  void playCutSound(const std::vector<Asset<Clip>>& takes);

  /// Every element ends up in another place.
  template <class List>
  static void ShuffleArray(List& array) {
    for (int i = int(array.size()) - 1; i > 0; --i) std::swap(array[i], array[rng().below(i)]);
  }

 private:
  void onStart() override { timer = nextWaveTime; }
  void onPhysicsStep() override;
  void onUpdate() override;
  void toss(Ref<Object> fruit);

  std::int64_t lastCutFrame = 0;
  Takes cuts;
};

}  // namespace calm

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "gameplay/MiniGame.h"
#include "gameplay/erase/DiscEraser.h"

namespace calm {
namespace {

constexpr float kClearSeconds = 3;

}  // namespace

/// The first version of the fogged window, which has no rounds: fog that is wiped off comes back over the other
/// picture.
class enterGame_caWu : public MiniGame {
 public:
  Ref<Object> templateWu;
  std::vector<Ref<Object>> paints;

  void CaChuFinish(Ref<Object> caCuObj) {
    caCuObj->destroy();
    after(kClearSeconds, [this] { fogUp(); });
  }

 private:
  void fogUp() {
    const Ref<Object> fog = instantiate(templateWu, {.parent = templateWu->parent()});
    fog->setLocalPosition({});
    fog->setLocalScale(1);
    fog->setActive(true);
    const bool firstWasShown = paints.at(0)->activeSelf();
    paints.at(0)->setActive(!firstWasShown);
    paints.at(1)->setActive(firstWasShown);
  }
};

CALM_COMPONENT(enterGame_caWu) { FIELDS(templateWu, paints); }

/// Fog that a dragging finger wipes off.
class ChangeTexturePixel : public DiscEraser, public DragHandler {
 public:
  Asset<Clip> caCuClip;
  Ref<enterGame_caWu> enterGame_caWu_1;
  bool isPlayingSound = false;

  void SetAllPixelFadeAlpha() {
    if (countStroke()) enterGame_caWu_1->CaChuFinish(object());
  }

  void PlayCaCuSound() {
    if (std::exchange(isPlayingSound, true)) return;
    MyAudios::Instance()->PlaySound(caCuClip);
    // The timer is the game's, and may outlast this fog.
    MyTool::DelayToDo(whileAlive([this] { isPlayingSound = false; }), caCuClip->length(), &enterGame_caWu_1->allTweens);
  }

  void StopSound() {
    if (!std::exchange(isPlayingSound, false)) return;
    const Ref<AudioPlayer> player = MyAudios::Instance()->audioSources.at(0);
    player->stop();
    player->clip = {};
  }

 private:
  void onUpdate() override {
    if (Input::released()) StopSound();
  }

  void onDrag(const PointerEvent&) override {
    if (m_IsDrag) return;
    eraseAt(Input::pointer());
    SetAllPixelFadeAlpha();
    PlayCaCuSound();
  }
};

CALM_COMPONENT(ChangeTexturePixel) {
  BASE(DiscEraser);
  FIELDS(caCuClip, enterGame_caWu_1, isPlayingSound);
}

}  // namespace calm

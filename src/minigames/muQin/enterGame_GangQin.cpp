#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "gameplay/MiniGame.h"
#include "shell/MyGameManager.h"

namespace calm {
namespace {

constexpr ProgressStep kNoteProgress{.step = 0.3f};
constexpr Color kHeld{1, 1, 1, 80.f / 255};
constexpr Color kAtRest{1, 1, 1, 1};
constexpr float kRiseSeconds = 1.4f, kRisePixels = 260;

/// A finger that is on the screen and did not come down in this frame, when the press plays the key itself.
bool slidingFinger(const PointerEvent& event) {
  for (const Touch& touch : Input::touches()) {
    if (touch.id == event.id) return touch.phase != TouchPhase::Began && !touch.lifted();
  }
  return false;
}

}  // namespace

/// The piano. Its keys play themselves; the piano sends each note's quaver up from the felt and feeds the bar.
class enterGame_GangQin : public Component {
 public:
  /// Set by a press on a key; nothing reads it.
  bool isPressDown = false;
  int fingConut = 0;
  /// Quavers that float up from a key that sounds, used in turn.
  std::vector<Ref<Object>> quavers;

  /// Sounds one key from its start, cutting short what it still rings.
  void Btn_GangQin(Ref<AudioPlayer> audioSource) {
    if (MyGameManager::IsOpenSound()) audioSource->play();
    Progress::report(kNoteProgress);
    riseFrom(audioSource->object());
  }

 private:
  void riseFrom(Ref<Object> key) {
    if (quavers.empty()) return;
    const Ref<Object> quaver = quavers.at(next_++ % quavers.size());
    tweens.cancel(quaver);
    const Vec3 start = {key->position().x, quaver->parent()->position().y, 0};
    quaver->setPosition(start);
    quaver->setLocalEuler({0, 0, rng().range(-14, 14)});
    quaver->setActive(true);
    const Ref<Image> picture = quaver->get<Image>();
    picture->color = kAtRest;
    tweens.move(quaver, start + Vec3(rng().range(-30, 30), kRisePixels, 0), kRiseSeconds).ease(Ease::OutSine);
    tweens.fade(picture, 0, kRiseSeconds).ease(Ease::InQuad).onComplete([quaver] { quaver->setActive(false); });
  }

  std::size_t next_ = 0;
};

CALM_COMPONENT(enterGame_GangQin) {
  FIELDS(isPressDown, fingConut, quavers);
  HANDLERS(Btn_GangQin);
}

/// One key. It sounds when a finger comes down on it or slides onto it, and shows itself held until the finger
/// leaves or lifts.
class GangQin_IPoint : public Component, public PressHandler, public HoverHandler {
 public:
  Ref<enterGame_GangQin> enterGame_GangQin_1;

 private:
  void onPointerDown(const PointerEvent&) override {
    enterGame_GangQin_1->isPressDown = true;
    strike();
  }
  void onPointerEnter(const PointerEvent& event) override {
    if (slidingFinger(event)) strike();
  }
  void onPointerExit(const PointerEvent&) override { release(); }
  void onPointerUp(const PointerEvent&) override { release(); }

  void strike() {
    enterGame_GangQin_1->Btn_GangQin(object()->get<AudioPlayer>());
    object()->get<Image>()->color = kHeld;
  }
  void release() { object()->get<Image>()->color = kAtRest; }
};

CALM_COMPONENT(GangQin_IPoint) { FIELDS(enterGame_GangQin_1); }

}  // namespace calm

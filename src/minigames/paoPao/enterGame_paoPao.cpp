#include "engine/host/Options.h"
#include "engine/input/Input.h"
#include "engine/input/Pointer.h"
#include "engine/physics2d/Body2D.h"
#include "engine/render/Renderer.h"
#include "gameplay/MiniGame.h"
#include "shell/MyGameManager.h"

namespace calm {
namespace {

constexpr ProgressStep kPopProgress{.step = 1};
constexpr int kVibrateMs = 20;
constexpr float kPopPitchLow = 0.8f, kPopPitchHigh = 1.1f;
constexpr float kBurstSeconds = 0.6f;
/// A bubble's film breathes: it swells and narrows a little, each at its own pace.
constexpr float kWobble = 0.035f, kWobbleSecondsLow = 0.8f, kWobbleSecondsHigh = 1.3f;
/// The pieces fly this much further out than where they start while they shrink away.
constexpr float kBurstSpread = 1.7f;

constexpr float kRisingGravity = -2;
constexpr float kUnpoppableSeconds = 1, kRisingSeconds = 2;
/// A drifting bubble's gravity is drawn anew every frame from this range: on average it rises a little.
constexpr float kDriftGravityLow = -1.1f, kDriftGravityHigh = 1;

// The walls' x on the line through their places on a 16:9 and on a 20:9 screen.
constexpr float kRatio16To9 = 1.778f, kRatio20To9 = 2.222f;
constexpr float kLeftAt16To9 = -6.98f, kLeftAt20To9 = -5.69f;
constexpr float kRightAt16To9 = 6.38f, kRightAt20To9 = 5.1f;

}  // namespace

/// Soap bubbles that drift between two walls and pop under the finger. It never ends: each pop feeds the bar.
class enterGame_paoPao : public MiniGame {
 public:
  Ref<Object> leftSide, rightSide;
  std::vector<Ref<Object>> startPoints;
  /// True where a start point is free.
  std::vector<bool> startPointsStates;
  float minX = 0, maxX = 0;
  float screenBiLi = 1.7f;

  /// A popped bubble rises again from a start point.
  void HuiShuoPaoPao(Ref<Object> go);

 private:
  void onStart() override {
    screenBiLi = MyTool::GetFloatSubXiaoShu(float(Screen::height()) / float(Screen::width()), 3);
    minX = wallAt(kLeftAt16To9, kLeftAt20To9);
    maxX = wallAt(kRightAt16To9, kRightAt20To9);
    const auto onX = [](Ref<Object> wall, float x) { wall->setPosition({x, wall->position().y, wall->position().z}); };
    onX(leftSide, minX);
    onX(rightSide, maxX);
    startPointsStates.assign(startPoints.size(), true);
  }

  float wallAt(float at16To9, float at20To9) const {
    const auto [slope, intercept] = MyTool::GetFun_kxb(kRatio16To9, at16To9, kRatio20To9, at20To9);
    return MyTool::GetFloatSubXiaoShu(slope * screenBiLi + intercept, 3);
  }
};

CALM_COMPONENT(enterGame_paoPao) {
  FIELDS(leftSide, rightSide, startPoints, startPointsStates, minX, maxX, screenBiLi);
}

/// One bubble. It pops when it is pressed, and when a held finger slides onto it.
class paoPao_iPointButton : public Component, public PressHandler, public HoverHandler {
 public:
  Asset<Clip> pressClip;
  Ref<enterGame_paoPao> enterGame_PaoPao_1;
  Ref<SpriteRenderer> PaoPaoSpriteRenderer;
  bool isDie = false;
  Ref<Body2D> rigidbody2D;
  float grave = 1;
  bool isPiaoFuState = true;
  std::vector<Ref<Object>> cuiYangShis;

  void PressPaoPao() {
    if (isDie) return;
    isDie = true;
    PaoPaoSpriteRenderer->setEnabled(false);
    isPiaoFuState = false;
    rigidbody2D->type = BodyType::Static;
    MyAudios::Instance()->PlaySound(pressClip, false, 1, MyTool::GetRandomFloatNum(kPopPitchLow, kPopPitchHigh));
    Progress::report(kPopProgress);
    MyGameManager::Vibrate(kVibrateMs);
    burst(cuiYangShis.at(std::size_t(MyTool::GetRandomIntNum(1, 3) - 1)));
    MyTool::DelayToDo(
        [this] {
          rigidbody2D->type = BodyType::Dynamic;
          rigidbody2D->stop();
          enterGame_PaoPao_1->HuiShuoPaoPao(object());
        },
        kBurstSeconds, &enterGame_PaoPao_1->allTweens);
  }

 private:
  void onStart() override {
    const Ref<Object> film = PaoPaoSpriteRenderer->object();
    film->setLocalScale({1 - kWobble, 1 + kWobble, 1});
    tweens.scale(film, Vec3(1 + kWobble, 1 - kWobble, 1), rng().range(kWobbleSecondsLow, kWobbleSecondsHigh))
        .ease(Ease::InOutSine)
        .loops(-1, Loop::Yoyo);
  }
  void onPointerDown(const PointerEvent&) override { PressPaoPao(); }
  void onPointerEnter(const PointerEvent&) override {
    if (Input::held()) PressPaoPao();
  }

  void onUpdate() override {
    if (!isPiaoFuState) return;
    grave = MyTool::GetRandomFloatNum(kDriftGravityLow, kDriftGravityHigh);
    rigidbody2D->gravityScale = grave;
  }

  /// Every piece starts whole where the bubble was and shrinks away as it flies out.
  void burst(Ref<Object> style) {
    style->setActive(true);
    for (Ref<Object> piece : style->children()) {
      if (!restingPlaces_.contains(piece.get())) restingPlaces_[piece.get()] = piece->localPosition();
      const Vec3 rest = restingPlaces_[piece.get()];
      piece->setLocalPosition(rest);
      piece->setLocalScale(1);
      TweenList& list = enterGame_PaoPao_1->allTweens;
      tweens.scale(piece, 0, kBurstSeconds).ease(Ease::InQuad).in(list);
      tweens.moveLocal(piece, rest * kBurstSpread, kBurstSeconds).ease(Ease::OutQuad).in(list);
    }
  }

  std::map<const Object*, Vec3> restingPlaces_;
};

CALM_COMPONENT(paoPao_iPointButton) {
  FIELDS(pressClip, enterGame_PaoPao_1, PaoPaoSpriteRenderer, isDie, rigidbody2D, grave, isPiaoFuState, cuiYangShis);
}

void enterGame_paoPao::HuiShuoPaoPao(Ref<Object> go) {
  const Ref<paoPao_iPointButton> bubble = go->get<paoPao_iPointButton>();
  bubble->PaoPaoSpriteRenderer->setEnabled(true);
  for (const char* style : {"cuiPians/yangShi_1", "cuiPians/yangShi_2", "cuiPians/yangShi_3"}) {
    go->find(style)->setActive(false);
  }

  std::size_t point = 1;
  while (point < startPointsStates.size() && !startPointsStates[point]) ++point;
  if (point >= startPointsStates.size()) point = 1;
  go->setPosition(startPoints.at(point)->position());
  startPointsStates.at(point) = false;

  bubble->rigidbody2D->gravityScale = kRisingGravity;
  bubble->isPiaoFuState = false;
  after(kUnpoppableSeconds, [this, bubble, point] {
    bubble->isDie = false;
    startPointsStates.at(point) = true;
  });
  after(kUnpoppableSeconds + kRisingSeconds, [bubble] {
    if (!bubble->isDie) bubble->isPiaoFuState = true;
  });
}

}  // namespace calm

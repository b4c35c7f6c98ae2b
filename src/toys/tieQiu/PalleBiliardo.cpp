#include "engine/host/Options.h"
#include "engine/math/Random.h"
#include "engine/scene/Scene.h"
#include "gameplay/MiniGame.h"
#include "platform/PlatUtils.h"
#include "shell/MyGameManager.h"
#include "shell/MyTool.h"
#include "shell/RankUI.h"
#include "toys/tilt/TiltShake.h"

namespace calm {
namespace {

constexpr ProgressStep kShakeProgress{.step = 1};
/// The balls start in a square this wide about the middle of the box.
constexpr float kSpawnSquare = 9;
/// Where the side walls stand on a 16:9 and on a 20:9 screen.
constexpr float kRatioA = 1.778f, kRatioB = 2.222f;
constexpr float kLeftA = -9.71f, kLeftB = -8.55f, kRightA = 2.69f, kRightB = 1.58f;

float onLine(float ratio, float atA, float atB) {
  const auto [k, b] = MyTool::GetFun_kxb(kRatioA, atA, kRatioB, atB);
  return MyTool::GetFloatSubXiaoShu(k * ratio + b, 3);
}

}  // namespace

/// A box of balls of four kinds, whose side walls follow the screen's shape. The finger rolls them about; only in the
/// OPPO quick game do the tilt and a shake move them as well.
class PalleBiliardo : public TiltShake {
 public:
  int numPalle = 0;
  std::vector<Ref<Object>> pallaTemplates;
  std::vector<Ref<Object>> palle;
  std::vector<Ref<Body2D>> palleRigid;
  std::vector<Ref<Object>> palleTrans;
  Ref<Object> leftSide, rightSide;
  float minX = 0, maxX = 0;
  float screenBiLi = 1.7f;

  void InputMio(Vec2 force) {
    for (const Ref<Body2D>& body : palleRigid) body->addForce(force);
  }
  void SvegliaPalle() { wakeAll(palleRigid); }

 private:
  void onStart() override {
    startFilter(PlatUtils::isWebPlayer());
    for (int i = 0; i < numPalle; ++i) {
      const Ref<Object> kind = pallaTemplates.at(std::size_t(MyTool::GetRandomIntNum(0, 3)));
      const Vec3 at((rng().value() - 0.5f) * kSpawnSquare, (rng().value() - 0.5f) * kSpawnSquare, 0);
      const Ref<Object> ball = instantiate(kind, {.parent = object(), .position = object()->position() + at});
      ball->setActive(true);
      palle.push_back(ball);
      palleRigid.push_back(ball->get<Body2D>());
      palleTrans.push_back(ball);
    }
    fitWalls();
  }

  void fitWalls() {
    screenBiLi = MyTool::GetFloatSubXiaoShu(Screen::size().y / Screen::size().x, 3);
    minX = onLine(screenBiLi, kLeftA, kLeftB);
    maxX = onLine(screenBiLi, kRightA, kRightB);
    const Vec3 left = leftSide->localPosition(), right = rightSide->localPosition();
    leftSide->setLocalPosition({minX, left.y, left.z});
    rightSide->setLocalPosition({maxX, right.y, right.z});
  }

  void onUpdate() override {
    if (!PlatUtils::isOppoKyx() || RankUI::Instance()->isStoppingMiniGame) return;
    if (filterStep()) scuoti();
  }

  void onPhysicsStep() override {
    if (!PlatUtils::isOppoKyx()) return;
    if (const std::optional<Vec2> force = tiltForce()) {
      InputMio(*force);
      SvegliaPalle();
    }
  }

  void scuoti() {
    kickAll(palleRigid, potenzaShake);
    MyGameManager::Vibrate(kKickMilliseconds);
    Progress::report(kShakeProgress);
  }
};

CALM_COMPONENT(PalleBiliardo) {
  BASE(TiltShake);
  FIELDS(numPalle, pallaTemplates, palle, palleRigid, palleTrans, leftSide, rightSide, minX, maxX, screenBiLi);
  HANDLERS(SvegliaPalle);
}

}  // namespace calm

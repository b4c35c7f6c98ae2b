/*
 * Throws waves of fruit on a timer and measures the player's strokes. The physics step fills the
 * timer and starts a wave, which places fruits at shuffled birth points and tosses each with its
 * own end already scheduled. Separately, each frame turns a press and release into the stroke's
 * angle, which the fruits use for their shadows. While progress is interrupted, both the timer and
 * the strokes stand still. A small component at the end draws the stroke as a trail.
 */
#include "minigames/yinLiao/enterGame_qieShuiGuo.h"

#include <numeric>

#include "engine/effects/Line.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Body2D.h"
#include "engine/scene/Scene.h"
#include "engine/slice/Slicer.h"

namespace calm {
namespace {

constexpr int kLargestWave = 9;
constexpr float kTossImpulse = 10, kTossLeanDegrees = 2, kTossSpinDegrees = 55;
constexpr float kGapBetweenWavesSeconds = 0.1f, kFadeSeconds = 0.2f;

}  // namespace

CALM_COMPONENT(enterGame_qieShuiGuo) {
  FIELDS(pefabs, birthPoints, nextWaveTime, timer, GameSpece, huaDongClip, tossClip, mouseDownPos, curWavaNum, angle);
}

void enterGame_qieShuiGuo::onPhysicsStep() {
  if (Progress::interrupted()) return;
  timer += Time::delta();
  // The slack keeps rounding in the summed steps from delaying a wave by one more step.
  if (timer + Time::kSlack < nextWaveTime) return;
  timer = 0;
  BirthOneWaveFirut();
}

void enterGame_qieShuiGuo::onUpdate() {
  if (Progress::interrupted()) return;
  if (Input::pressed()) mouseDownPos = Input::pointer();
  // A release at the very point of the press is a tap: no sound, and the old angle stays.
  if (!Input::released() || Input::pointer() == mouseDownPos) return;
  MyAudios::Instance()->PlaySound(huaDongClip);
  const Vec2 stroke = Input::pointer() - mouseDownPos;
  // A downward stroke is turned round, so both directions along a line give the same angle: (-440,
  // -440) becomes (440, 440), which is 45 degrees.
  angle = angleBetween(Vec3(stroke.y < 0 ? -stroke : stroke, 0), kRight);
}

void enterGame_qieShuiGuo::BirthOneWaveFirut() {
  if (curWavaNum < 0 || std::ssize(birthPoints) < curWavaNum) {
    return Log::error("Insufficient birth points for the assigned fruits!");
  }
  std::vector<int> places(curWavaNum);
  std::iota(places.begin(), places.end(), 0);
  // Only the first curWavaNum birth points are used. With two fruits the shuffle always swaps
  // them.
  ShuffleArray(places);
  for (int place : places) {
    toss(instantiate(rng().pick(pefabs), {.parent = GameSpece, .position = birthPoints.at(place)->position()}));
  }
  MyAudios::Instance()->PlaySound(tossClip);
  // Runs from 1 to 9 and starts over: 9 % 9 + 1 = 1.
  curWavaNum = curWavaNum % kLargestWave + 1;
}

void enterGame_qieShuiGuo::toss(Ref<Object> fruit) {
  Body2D& body = *fruit->find("cutObj")->get<Body2D>();
  const float lean = MyTool::GetRandomFloatNum(-kTossLeanDegrees, kTossLeanDegrees) * kToRadians;
  body.addImpulse(kTossImpulse * Vec2(std::sin(lean), std::cos(lean) + 1));
  body.setAngularVelocity(rng().range(-kTossSpinDegrees, kTossSpinDegrees));

  // A piece that was flung upwards may still be in view when its time is up.
  const float life = nextWaveTime - kGapBetweenWavesSeconds;
  // With waves 4 seconds apart, the fade starts at 3.7 and the fruit goes at 3.9, just before the
  // next wave. The pieces are looked up when the fade starts, so those cut in the meantime fade
  // too.
  after(life - kFadeSeconds, [fruit] {
    for (Ref<SlicedSprite> piece : fruit->getAllBelow<SlicedSprite>()) tweens.fade(piece, 0, kFadeSeconds);
  }).ownedBy(fruit);
  after(life, [fruit] { fruit->destroy(); }).ownedBy(fruit);
}

void enterGame_qieShuiGuo::playCutSound(const std::vector<Asset<Clip>>& takes) {
  // The frame is stored and compared in one go, so only the first cut in a frame is heard.
  if (std::exchange(lastCutFrame, Time::frame()) != Time::frame()) MyAudios::Instance()->PlaySound(cuts.next(takes));
}

/// Draws a finished stroke as one straight trail, from the press to the release.
class fengLing_TrailRendererController : public Component {
 public:
  Ref<Trail> trail;
  /// In front of the main camera.
  float distance = 8;

 private:
  void onUpdate() override {
    if (Input::pressed()) {
      trail->emitting = false;
      jumpToPointer();
    }
    if (Input::released()) {
      // The stroke has to begin before the jump, so that the jump itself draws the line. On a
      // press, emission stops first for the opposite reason.
      trail->beginStroke();
      jumpToPointer();
    }
  }

  void jumpToPointer() { object()->setPosition(Camera::main()->screenToWorld({Input::pointer(), distance})); }
};

CALM_COMPONENT(fengLing_TrailRendererController) { FIELDS(trail, distance); }

}  // namespace calm

/*
 * Runs a darts round as a chain of timed steps. Each frame the balloons rock, the swipe is read
 * and the crosshair moves on, while the crosshair's trigger keeps note of the balloon under it. A
 * fast enough swipe calls Btn_Shoot, the dart flies, the crosshair stops, hit bursts whatever is
 * covered, and StartGame then hands the dart back. canShoot stays false through the whole chain,
 * so two throws never overlap. Once no balloon is up, StartGame passes the refill to RankUI
 * instead of running it itself.
 */
#include "engine/host/Options.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/ui/Image.h"
#include "gameplay/MiniGame.h"
#include "gameplay/Takes.h"
#include "platform/PlatUtils.h"
#include "shell/RankUI.h"

namespace calm {
namespace {

constexpr ProgressStep kPopProgress{.step = 4.5f};
/// Screen widths a second upwards, below which a swipe throws nothing.
constexpr float kThrowingSwipe = 1;
constexpr float kLongestFlight = 0.5f, kPauseBeforeHit = 0.05f, kStuckSeconds = 1;
constexpr float kWebStartDelay = 0.3f;
/// The dart's turn about x as it goes into the cork, which shows it end on.
constexpr Vec3 kFlyingTilt{70, 0, 0};
constexpr float kFirstDirectionChange = 5, kShortestHeading = 1, kLongestHeading = 3;

// The rate is in radians: at 1.3 a second, one full swing there and back takes about 4.8 seconds.
constexpr float kSwayDegrees = 3.5f, kSwayPerSecond = 1.3f;
constexpr float kRefillStagger = 0.05f, kRefillSeconds = 0.4f, kReturnSeconds = 0.25f;

// Looks the burst's colour up by the balloon's sprite name; a name outside the table, the empty
// one included, gives white.
Color burstColor(std::string_view sprite) {
  static const std::map<std::string_view, Color, std::less<>> kColours{
      {"1", Color::rgb(0x392fd6)}, {"2", Color::rgb(0x53c9f2)}, {"3", Color::rgb(0x4cdd5f)},
      {"4", Color::rgb(0xe94c43)}, {"5", Color::rgb(0xf7d662)}, {"6", Color::rgb(0xc760f6)},
      {"7", Color::rgb(0xee47af)},
  };
  const auto found = kColours.find(sprite);
  return found != kColours.end() ? found->second : Color::rgb(0xffffff);
}

}  // namespace

/// The crosshair's trigger: it remembers the balloon that it covers.
class daQiQiu_miaoZhun : public Component, public TriggerHandler2D {
 public:
  Ref<Object> curQiQiu;
  std::string curQiQiuName;

  void clear() {
    curQiQiu = {};
    curQiQiuName.clear();
  }

 private:
  void onTriggerEnter(Ref<Collider2D> other) override { cover(other); }
  void onTriggerStay(Ref<Collider2D> other) override { cover(other); }
  // Leaving one balloon clears the note even if the crosshair still touches another; the stay
  // event of that other one sets it again.
  void onTriggerExit(Ref<Collider2D>) override { clear(); }

  /// The balloon is two levels above the collider that it carries.
  void cover(Ref<Collider2D> other) {
    const Ref<Object> skin = other->object();
    // A collider without two levels above it cannot belong to a balloon, and leaves the note as it
    // was.
    if (!skin->parent() || !skin->parent()->parent()) return;
    curQiQiu = skin->parent()->parent();
    curQiQiuName = curQiQiu->name;
  }
};

CALM_COMPONENT(daQiQiu_miaoZhun) { FIELDS(curQiQiu, curQiQiuName); }

/// Darts at balloons: a crosshair wanders over the board, and an upward swipe throws a dart to wherever it is.
class enterGame_feiBiao : public MiniGame {
 public:
  /// Takes of the throw, of the burst and of the point going into the cork.
  std::vector<Asset<Clip>> shootClip, baoZhaClip, stickClip;
  Asset<Clip> refillClip;
  bool canShoot = true;
  std::vector<Asset<Sprite>> qiQiuSprs;
  std::vector<Ref<Image>> qiQiuImgs;
  Ref<Object> miaoZhun;
  Ref<Image> miaoZhunImg;
  Ref<Object> miaoZhunFeiBiaoPar, feiBiaoImgObjPar, feiBiaoImgObj;
  Vec2 dir;
  float time = kFirstDirectionChange, timeDir = kFirstDirectionChange;
  float minSpeed = 4, maxSpeed = 7, speed = 5;
  Ref<Object> leftSide, rightSide, upSide, downSide;
  float worldPos_Max_X = 0, worldPos_Min_X = 0, worldPos_Max_Y = 0, worldPos_Min_Y = 0;
  bool canMove = true;
  Ref<daQiQiu_miaoZhun> daQiQiu_MiaoZhun_1;
  float maxDis = 1;
  Ref<Object> maxFarFeiBiaoPoint;
  Vec2 mouseDownPos;
  float timer = 0;
  Ref<Object> ani, tipAni;
  bool canCheckUpdate = false;

  void Btn_Shoot() {
    if (!canShoot || Progress::interrupted()) return;
    canShoot = false;
    MyAudios::Instance()->PlaySound(throws_.next(shootClip));

    // The flight time grows with the distance: half of maxDis takes 0.25 seconds. A crosshair
    // farther off than maxDis takes longer than kLongestFlight, as nothing caps it.
    const float flight = glm::distance(feiBiaoImgObj->position(), miaoZhun->position()) / maxDis * kLongestFlight;
    feiBiaoImgObj->setParent(miaoZhunFeiBiaoPar);
    // The target is the new parent's origin, not a fixed world point, so the dart still ends there
    // if that parent moves during the flight.
    tweens.moveLocal(feiBiaoImgObj, Vec3(), flight).ease(Ease::OutQuad).in(allTweens);
    tweens.rotateLocal(feiBiaoImgObj, kFlyingTilt, flight).ease(Ease::OutQuad).in(allTweens);
    after(flight, [this] {
      // The crosshair wanders on during the flight and stops only now. What counts is therefore
      // the balloon covered when hit runs, not the one covered at the swipe.
      canMove = false;
      after(kPauseBeforeHit, [this] { hit(); });
    });
  }

  void StartGame() {
    ani->setActive(false);
    feiBiaoImgObj->setParent(feiBiaoImgObjPar, false);
    feiBiaoImgObj->setLocalPosition({});
    feiBiaoImgObj->setLocalEuler({});
    feiBiaoImgObj->setLocalScale(0.6f);
    tweens.scale(feiBiaoImgObj, 1, kReturnSeconds).ease(Ease::OutBack).in(allTweens);
    // The board is refilled when the popup closes: the report keeps the refill even while the bar is still busy
    // with the last balloon's share, which may itself have filled it.
    if (balloonsUp() == 0) RankUI::Instance()->AddJieYaJinDuTiao(RankUI::kFull, whileAlive([this] { refill(); }));
    canMove = true;
    miaoZhunImg->setEnabled(true);
    canShoot = true;
    // Forgets the balloon just burst, which must not be hit again by the next throw. A live one
    // under the crosshair is noted anew by its stay event.
    daQiQiu_MiaoZhun_1->clear();
    feiBiaoImgObj->get<Image>()->setEnabled(true);
    stuckDart()->setActive(false);
  }

 private:
  void onStart() override {
    worldPos_Max_X = rightSide->position().x;
    worldPos_Min_X = leftSide->position().x;
    worldPos_Max_Y = upSide->position().y;
    worldPos_Min_Y = downSide->position().y;
    // The floor of 1 keeps the division in Btn_Shoot away from zero if the dart starts at the far
    // point.
    maxDis = std::max(glm::distance(feiBiaoImgObj->position(), maxFarFeiBiaoPoint->position()), 1.f);
    if (PlatUtils::isWebPlayer()) {
      after(kWebStartDelay, [this] { canCheckUpdate = true; });
    } else {
      canCheckUpdate = true;
    }
  }

  void onUpdate() override {
    // Comes before the check, so the balloons rock even while throws and the crosshair are held
    // up.
    sway();
    if (!canCheckUpdate || Progress::interrupted()) return;
    readSwipe();
    if (canMove) wander();
  }

  void readSwipe() {
    if (Input::pressed()) {
      timer = 0;
      mouseDownPos = Input::pointer();
      tipAni->setActive(false);
    }
    if (Input::held() || Input::pressed()) timer += Time::delta();
    if (Input::released() && timer > 0) {
      // Only the upward part counts, measured in screen widths. On a screen 1080 wide, 620 pixels
      // in 0.15 seconds make about 3.8 and throw; 600 pixels in 0.8 seconds make about 0.7 and do
      // not. A downward swipe comes out negative.
      const float widthsPerSecond = (Input::pointer().y - mouseDownPos.y) / float(Screen::width()) / timer;
      if (widthsPerSecond >= kThrowingSwipe) Btn_Shoot();
    }
  }

  void wander() {
    time += Time::delta();
    // time and timeDir start out equal, so the very first call already draws a heading; after that
    // each one lasts 1 to 3 seconds.
    if (time >= timeDir) {
      time = 0;
      timeDir = MyTool::GetRandomFloatNum(kShortestHeading, kLongestHeading);
      dir = {MyTool::GetRandomFloatNum(-1, 1), MyTool::GetRandomFloatNum(-1, 1)};
      speed = MyTool::GetRandomFloatNum(minSpeed, maxSpeed);
    }
    Vec3 at = miaoZhun->position() + Vec3(speed * dir, 0);
    // Crossing an edge makes the heading run out, so the next call draws a new one. If that leads
    // outside too, the clamp below holds the crosshair at the edge and another is drawn.
    if (at.x > worldPos_Max_X || at.x < worldPos_Min_X || at.y > worldPos_Max_Y || at.y < worldPos_Min_Y)
      time = timeDir;
    at.x = std::clamp(at.x, worldPos_Min_X, worldPos_Max_X);
    at.y = std::clamp(at.y, worldPos_Min_Y, worldPos_Max_Y);
    miaoZhun->setPosition(at);
  }

  void hit() {
    miaoZhunImg->setEnabled(false);
    // Only the picture is switched off: the stuck dart is a child of this object and would vanish
    // with it.
    feiBiaoImgObj->get<Image>()->setEnabled(false);
    stuckDart()->setActive(true);
    MyAudios::Instance()->PlaySound(sticks_.next(stickClip));

    if (const Ref<Object> balloon = daQiQiu_MiaoZhun_1->curQiQiu) {
      const Ref<Image> picture = balloon->get<Image>();
      const Color colour = burstColor(picture->sprite ? picture->sprite->name() : "");
      balloon->setActive(false);
      MyAudios::Instance()->PlaySound(pops_.next(baoZhaClip));
      ani->setPosition(feiBiaoImgObj->position());
      // The pieces take their colour while the burst is still hidden, so it never shows in the
      // last balloon's colour.
      for (const Ref<Image>& piece : ani->getAllBelow<Image>(true)) piece->color = colour;
      ani->setActive(true);
      Progress::report(kPopProgress);
    } else {
      MyAudios::Instance()->PlayOhNoFail();
    }
    // The balloon hit above is already inactive, so the last one brings the applause at once, a
    // second before StartGame reports the empty board.
    if (balloonsUp() == 0) MyAudios::Instance()->PlayPaiShouSussSound();
    after(kStuckSeconds, [this] { StartGame(); });
  }

  /// Every balloon comes back with a picture drawn at random, each a moment after the one before.
  void refill() {
    MyAudios::Instance()->PlaySound(refillClip);
    for (std::size_t i = 0; i < qiQiuImgs.size(); ++i) {
      const Ref<Image> balloon = qiQiuImgs[i];
      // Each draw is independent, so pictures may repeat. The list must not be empty, since at()
      // would throw.
      balloon->sprite = qiQiuSprs.at(std::size_t(MyTool::GetRandomIntNum(0, int(qiQiuSprs.size()) - 1)));
      // Shrunk before it is switched on, so that it does not show at full size during its delay.
      // Balloon 4 starts to grow after 0.2 seconds and is full size at 0.6.
      balloon->object()->setLocalScale(0);
      balloon->object()->setActive(true);
      tweens.scale(balloon->object(), 1, kRefillSeconds)
          .delay(kRefillStagger * float(i))
          .ease(Ease::OutBack)
          .in(allTweens);
    }
  }

  int balloonsUp() const {
    return int(
        std::ranges::count_if(qiQiuImgs, [](const Ref<Image>& balloon) { return balloon->object()->activeSelf(); }));
  }

  Ref<Object> stuckDart() const { return feiBiaoImgObj->child(0); }

  /// The balloons rock a little on their pins, each in its own time.
  void sway() {
    // The angle is worked out afresh from the clock and the index, so it cannot drift, and hidden
    // balloons keep their place in the swing.
    const float now = float(Time::now()) * kSwayPerSecond;
    for (std::size_t i = 0; i < qiQiuImgs.size(); ++i) {
      qiQiuImgs[i]->object()->setLocalEuler({0, 0, kSwayDegrees * std::sin(now + 1.7f * float(i))});
    }
  }

  Takes throws_, pops_, sticks_;
};

CALM_COMPONENT(enterGame_feiBiao) {
  FIELDS(shootClip, baoZhaClip, stickClip, refillClip, canShoot, qiQiuSprs, qiQiuImgs, miaoZhun, miaoZhunImg,
         miaoZhunFeiBiaoPar, feiBiaoImgObjPar, feiBiaoImgObj, dir, time, timeDir, minSpeed, maxSpeed, speed, leftSide,
         rightSide, upSide, downSide, worldPos_Max_X, worldPos_Min_X, worldPos_Max_Y, worldPos_Min_Y, canMove,
         daQiQiu_MiaoZhun_1, maxDis, maxFarFeiBiaoPoint, mouseDownPos, timer, ani, tipAni, canCheckUpdate);
  HANDLERS(Btn_Shoot, StartGame);
}

}  // namespace calm

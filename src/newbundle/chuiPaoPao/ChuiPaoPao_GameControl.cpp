/*
 * Runs a bubble-blowing mini-game: a wand is dipped, then dragged or tapped to release bubbles,
 * which drift until they pop. The wand's holder turns pointer events into a pressed flag and a
 * release, and the game control blows bubbles from these in its physics step. Bubbles are reused:
 * they leave the pool at its front, live under one parent object and return to the back after
 * popping. A pop hands over to an animation and then to falling drops, which go home before the
 * bubble is pooled again. Nearly all delays are kept in the game's shared tween list.
 */
#include <charconv>

#include "engine/anim/Skeleton.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/input/Pointer.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "gameplay/MiniGame.h"
#include "newbundle/chuiPaoPao/Drellik_Tool_Static.h"
#include "platform/QXLocalStorage.h"
#include "shell/MyGameManager.h"
#include "shell/MyTool_animation.h"

namespace calm {
namespace {

constexpr const char* kTemplate = "newAb1_enterGame_chuiPaoPao";
// The skin's number is appended, so the second skin is stored under "unlock_chuiPaoPao_2".
constexpr const char* kUnlockKey = "unlock_chuiPaoPao_";
constexpr const char* kBubbleTag = "chuiPaoPao_paoPao";
// Skin numbers start at 1 and this array at 0. The strings are passed on as skin names, so their
// spelling must match the skeleton's data.
constexpr std::array<const char*, 6> kSkins{"1red", "2pink", "3yellow", "4bule", "5green", "6per"};

// CheckBangZi compares the wand with kRestPlace exactly and blows nothing there, so the place set
// on release must stay this same constant.
constexpr Vec3 kStartPlace{0, -5, 0}, kRestPlace{0, -5, -5};
constexpr float kDipSeconds = 5.467f, kPuffSeconds = 0.8f, kFirstShakeSeconds = 2.5f, kInputAfterSeconds = 4;
// A burst makes three bubbles, so with the default limit of 30 a dip lasts ten bursts, or about 4
// s of dragging.
constexpr float kBurstEverySeconds = 0.4f, kGrowSeconds = 0.35f, kSecondBirthSound = 0.1f;
constexpr float kSpawnTop = 12.5f;
// The range leans below zero, with a middle of (-1.2 + 1) / 2 = -0.1, so bubbles jitter up and
// down but tend to rise slowly.
constexpr float kDriftGravityLow = -1.2f, kDriftGravityHigh = 1;
constexpr float kPopPitchLow = 0.8f, kPopPitchHigh = 1.1f, kPopSpeed = 1.4f;
// kBackToPoolSeconds must not be shorter than kDropLifeHigh, now also 1.5. Otherwise a bubble
// could be reused while its drops are still away.
constexpr float kPopSeconds = 0.3f, kBackToPoolSeconds = 1.5f;
constexpr int kTouchVibration = 20;
constexpr int kCrowd = 80;
constexpr float kCrowdSpeed = 0.1f;
constexpr float kDropImpulse = 0.8f, kDropMass = 0.1f, kDropLowest = -13, kDropHighest = -7;
constexpr float kDropLifeLow = 1, kDropLifeHigh = 1.5f, kSplashSeconds = 0.43f;
constexpr float kClearStepSeconds = 0.01f, kClearShare = 0.3f;
constexpr float kNodScale = 1.08f, kNodSeconds = 0.12f;

// A number outside 1 to 6 gives an empty name instead of an exception from at(); 4 gives "4bule".
std::string skinOf(int n) { return n >= 1 && n <= int(kSkins.size()) ? kSkins.at(std::size_t(n - 1)) : std::string(); }

}  // namespace

/// Holds the template's sum; nothing reads it.
struct ChuiPaoPao_SumControl : Component {};
CALM_COMPONENT(ChuiPaoPao_SumControl) {}

/// On each pop animation: the bubble that owns it.
struct ChuiPaoPao_baoSkeleton : Component {
  // Bao fills this at the first pop if the template left it empty.
  Ref<Object> par;
};
CALM_COMPONENT(ChuiPaoPao_baoSkeleton) { FIELDS(par); }

class ChuiPaoPao_BangzIPar;

/// The bubble wand: dip it, drag it to blow streams of bubbles, tap it for a puff; pop what floats.
class ChuiPaoPao_GameControl : public MiniGame {
 public:
  Ref<ChuiPaoPao_SumControl> chuiPaoPao_SumControl;
  MyTool::SkinRecord skinDicts;
  MyTool::PlayingRecord skeletonAniDicts;
  // While this is false the wand ignores the finger. It goes off for a new dip and for the puff of
  // a tap, and each animation's end callback turns it on again.
  bool canControlBangZi = false;
  Ref<Object> bangZiPar, bangZi, yinDao;
  std::vector<Ref<Object>> selectImgs;
  float bangBirthTimer = 0;
  // Bubbles blown since the last dip. It returns to 0 only when the next dip's animation has
  // ended.
  int bangHasBirthNumOnce = 0;
  // Compared before a burst and not inside it, so a limit that is no multiple of three would be
  // overshot by one or two.
  int maxBangBirthNumOnce = 30;
  Ref<ChuiPaoPao_BangzIPar> chuiPaoPao_BangzIPar;
  // Bubbles ready for use, taken from the front and returned to the back, so the one that popped
  // last waits longest.
  std::vector<Ref<Object>> paoPaoPools;
  Ref<Object> birthPaoPaosObj, paoPaoTemplatesObj;
  std::vector<Ref<Object>> birthPaoPaoPoints;
  Ref<Object> leftSide, rightSide;
  float leftBirthVal = 0, rightBirthVal = 0;
  Ref<Object> shuiZhuSpaces, baoSkeletonsSpace;
  Asset<Clip> pressClip;
  std::vector<Ref<Object>> shuiZhuTxs;
  Asset<Clip> huangDongClip, zhuanShuiClip;
  Ref<AudioPlayer> chuiSource;
  Asset<Clip> birthPaoPaoClip;
  bool isPlayingChui = false;
  std::vector<Ref<Object>> vedioIcons;
  /// Says that the wand is being dipped, for as long as the first dip keeps it from the finger.
  Ref<Object> dipHint;

  static bool PopupOpen() { return Progress::interrupted(); }
  // A popped bubble stays a child until its animation ends 0.3 s later, so it is still counted for
  // that time.
  int Alive() const { return birthPaoPaosObj->childCount(); }

  void Btn_SetSkin(Ref<Object> button);
  void Btn_Clear();
  void ChuiAudioSourceStop() {
    if (MyGameManager::IsOpenSound() && chuiSource->isPlaying()) chuiSource->stop();
    isPlayingChui = false;
  }
  void BirthPaoPao(bool isMove);
  void CheckBangZi();
  // One point for a bubble blown or popped by a finger. Pops in a crowd earn nothing, and clearing
  // reports its own sum.
  static void AddRankVal() {
    if (MyGameManager::GameIsOpenRankMode(kTemplate)) Progress::report({1});
  }
  void SetSkin(int n) {
    MyTool::WorldSkeleton_SetSkin(bangZi, skinOf(n), &skinDicts);
    for (std::size_t i = 0; i < selectImgs.size(); ++i) selectImgs[i]->setActive(int(i) + 1 == n);
  }
  void PlayZhanShuiSheng_1() {
    after(0.5f, [this] { play(zhuanShuiClip); });
    after(1.0f, [this] { play(zhuanShuiClip); });
  }
  void PlayZhanShuiSheng_2() { PlayZhanShuiSheng_1(); }
  // The flag makes a second call within the 0.8 s of a puff do nothing, so the sound is not
  // restarted halfway.
  void ChuiAudioSourcePlay() {
    if (!MyGameManager::IsOpenSound() || isPlayingChui) return;
    chuiSource->stop();
    chuiSource->play();
    isPlayingChui = true;
    after(kPuffSeconds, [this] {
      chuiSource->stop();
      isPlayingChui = false;
    });
  }
  static void play(const Asset<Clip>& clip, float pitch = 1) { MyAudios::Instance()->PlaySound(clip, false, 1, pitch); }

  /// The wand was let go; `moved` tells a drag from a tap.
  void WandReleased(bool moved);

 private:
  void onStart() override;
  void onUpdate() override;
  void onPhysicsStep() override;
  // The delayed stop may not come once the game is gone, so the puff's sound is ended here.
  void onDestroy() override {
    if (chuiSource) chuiSource->stop();
  }
  void loopWand(const char* animation) { MyTool::WorldSkeleton_Play(bangZi, animation, &skeletonAniDicts, true); }
  void applySkin(Ref<Object> button, int n);
  void birthAt(std::size_t point, bool isMove);
  /// The clear-all task.
  Task enumerator();

  // Kept so that the next early touch can end a nod still in progress.
  Tween nod_;
};

CALM_COMPONENT(ChuiPaoPao_GameControl) {
  FIELDS(chuiPaoPao_SumControl, canControlBangZi, bangZiPar, bangZi, yinDao, selectImgs, bangBirthTimer,
         bangHasBirthNumOnce, maxBangBirthNumOnce, chuiPaoPao_BangzIPar, paoPaoPools, birthPaoPaosObj,
         paoPaoTemplatesObj, birthPaoPaoPoints, leftSide, rightSide, leftBirthVal, rightBirthVal, shuiZhuSpaces,
         baoSkeletonsSpace, pressClip, shuiZhuTxs, huangDongClip, zhuanShuiClip, chuiSource, birthPaoPaoClip,
         isPlayingChui, vedioIcons, dipHint);
  HANDLERS(Btn_SetSkin, Btn_Clear, ChuiAudioSourceStop);
}

/// On the wand's holder: it is pressed, dragged and let go.
class ChuiPaoPao_BangzIPar : public Component, public PressHandler, public DragHandler {
 public:
  Ref<ChuiPaoPao_GameControl> chuiPaoPao_GameControl;
  // The game's physics step reads this to go on blowing, and bubbles read it so that a finger
  // dragging the wand does not pop them.
  bool isPressDown = false;
  // Where the finger went down, in screen coordinates. Comparing the release with it tells a drag
  // from a tap.
  Vec3 startPos{0};

 private:
  void onPointerDown(const PointerEvent& event) override {
    if (!accepts()) return;
    chuiPaoPao_GameControl->yinDao->setActive(false);
    isPressDown = true;
    startPos = Vec3(event.position, 0);
  }
  void onDrag(const PointerEvent& event) override {
    if (!accepts()) return;
    isPressDown = true;
    // An event without movement must leave the wand at its rest place, or a finger held still
    // would start a stream.
    if (Vec3(event.position, 0) == startPos) return;
    chuiPaoPao_GameControl->yinDao->setActive(false);
    const Vec3 world = Camera::main()->screenToWorld(Vec3(event.position, 10));
    object()->setPosition({world.x, world.y, -5});
  }
  void onPointerUp(const PointerEvent& event) override {
    if (!accepts()) return;
    chuiPaoPao_GameControl->yinDao->setActive(false);
    isPressDown = false;
    // Put back before the game hears of the release, so the wand is already at rest when the next
    // animation begins.
    object()->setLocalPosition(kRestPlace);
    chuiPaoPao_GameControl->WandReleased(Vec3(event.position, 0) != startPos);
  }
  bool accepts() const { return !ChuiPaoPao_GameControl::PopupOpen() && chuiPaoPao_GameControl->canControlBangZi; }
};

CALM_COMPONENT(ChuiPaoPao_BangzIPar) { FIELDS(chuiPaoPao_GameControl, isPressDown, startPos); }

/// One soap bubble: it wanders, bumps its neighbours, and pops under a finger or in a crowd.
class ChuiPaoPao_PaoPao : public Component, public PressHandler, public HoverHandler, public ContactHandler2D {
 public:
  Ref<ChuiPaoPao_GameControl> chuiPaoPao_GameControl;
  Ref<Body2D> rigidbody2D;
  float grave = 1;
  // The template group the bubble came from, noted by birthAt before the first move and used by
  // Bao to put it back.
  Ref<Object> parent;
  Ref<SpriteRenderer> spriteRenderer;

  void Bao();

 private:
  void onWake() override {
    rigidbody2D = object()->get<Body2D>();
    spriteRenderer = object()->get<SpriteRenderer>();
  }
  // Bao hides the sprite to mark the bubble as popped; showing it again makes a reused bubble able
  // to pop.
  void onEnable() override {
    if (spriteRenderer) spriteRenderer->setEnabled(true);
  }
  void onPhysicsStep() override {
    // Drawn anew in each physics step, so the drift is a random walk and not a steady rise or
    // fall.
    grave = rng().range(kDriftGravityLow, kDriftGravityHigh);
    rigidbody2D->gravityScale = grave;
  }
  void onPointerDown(const PointerEvent&) override {
    if (ChuiPaoPao_GameControl::PopupOpen()) return;
    ChuiPaoPao_GameControl::AddRankVal();
    MyGameManager::Vibrate(kTouchVibration);
    Bao();
  }
  void onPointerEnter(const PointerEvent&) override {
    if (ChuiPaoPao_GameControl::PopupOpen() || !Input::held()) return;
    // The finger is busy with the wand, and the stream being blown would otherwise burst under it.
    if (chuiPaoPao_GameControl->chuiPaoPao_BangzIPar->isPressDown) return;
    ChuiPaoPao_GameControl::AddRankVal();
    MyGameManager::Vibrate(kTouchVibration);
    Bao();
  }
  // Keeps the screen from filling up: with 80 or more bubbles alive, one that meets another faster
  // than 0.1 pops. Contacts with anything not tagged as a bubble, such as a wall, are ignored.
  void onContactBegin(const Contact2D& contact) override {
    if (!contact.body || contact.body->object()->tag != kBubbleTag) return;
    if (chuiPaoPao_GameControl->Alive() < kCrowd) return;
    if (glm::length(contact.relativeVelocity) <= kCrowdSpeed) return;
    Bao();
  }
};

CALM_COMPONENT(ChuiPaoPao_PaoPao) { FIELDS(chuiPaoPao_GameControl, rigidbody2D, grave, parent, spriteRenderer); }

/// A drop of soap flung from a popped bubble; it splashes where it lands.
class ChuiPaoPao_ShuiZhu : public Component {
 public:
  Ref<ChuiPaoPao_PaoPao> chuiPaoPao_PaoPao;
  // The drop's home inside its bubble. It is empty until the bubble's first pop, and that is how
  // onEnable knows the drop is not yet flying.
  Ref<Object> par;
  Vec3 originLocalPos{0};
  Ref<Body2D> rigidbody2D;
  float targetPosY = -7;
  bool canCheck = true;

 private:
  void onWake() override { rigidbody2D = object()->get<Body2D>(); }
  void onEnable() override {
    if (!par) return;  // Only a drop that has left its bubble flies.
    canCheck = true;
    targetPosY = rng().range(kDropLowest, kDropHighest);
    object()->get<CircleCollider2D>()->setEnabled(false);
    rigidbody2D->mass = kDropMass;
    // The vertical part is -1 and the sideways part lies between -1 and 1, so drops fly at most 45
    // degrees from straight down. Normalising gives them equal strength at any angle.
    rigidbody2D->addImpulse(glm::normalize(Vec2(rng().range(-1.f, 1.f), -1)) * kDropImpulse);
    ChuiPaoPao_GameControl& game = *chuiPaoPao_PaoPao->chuiPaoPao_GameControl;
    MyTool::DelayToDo(
        [this] {
          // Switched off before it goes home, so the drop does not take off by itself when its
          // bubble is shown again. This happens after 1 to 1.5 s whether or not it has splashed.
          object()->setActive(false);
          object()->setParent(par, false);
          object()->setLocalPosition(originLocalPos);
        },
        rng().range(kDropLifeLow, kDropLifeHigh), &game.allTweens);
  }
  void onUpdate() override {
    if (!canCheck || object()->position().y > targetPosY) return;
    // One splash per flight; onEnable sets the flag again for the next.
    canCheck = false;
    ChuiPaoPao_GameControl& game = *chuiPaoPao_PaoPao->chuiPaoPao_GameControl;
    // An inactive splash is a free one. If all are in use, the drop simply falls on without a
    // splash.
    const auto free = std::ranges::find_if(game.shuiZhuTxs.rbegin(), game.shuiZhuTxs.rend(),
                                           [](Ref<Object> splash) { return !splash->activeSelf(); });
    if (free == game.shuiZhuTxs.rend()) return;
    const Ref<Object> splash = *free;
    splash->setPosition({object()->position().x, object()->position().y, splash->position().z});
    splash->setActive(true);
    MyTool::WorldSkeleton_Play_Simple(
        splash, "animation", false, kSplashSeconds, [splash] { splash->setActive(false); }, &game.allTweens);
  }
};

CALM_COMPONENT(ChuiPaoPao_ShuiZhu) {
  FIELDS(chuiPaoPao_PaoPao, par, originLocalPos, rigidbody2D, targetPosY, canCheck);
}

// Pops the bubble in stages: it hides at once, shows the pop animation for 0.3 s, releases its
// drops and goes back to its group, and 1.5 s later joins the pool. The sprite doubles as the
// guard, so a second call while it is hidden does nothing.
void ChuiPaoPao_PaoPao::Bao() {
  if (!spriteRenderer->enabled()) return;
  spriteRenderer->setEnabled(false);
  ChuiPaoPao_GameControl& game = *chuiPaoPao_GameControl;
  ChuiPaoPao_GameControl::play(game.pressClip, rng().range(kPopPitchLow, kPopPitchHigh));
  const Ref<Object> bao = object()->find("bao");
  if (!bao) return;
  const Ref<ChuiPaoPao_baoSkeleton> mark = bao->get<ChuiPaoPao_baoSkeleton>();
  if (!mark->par) mark->par = object();
  // Moved out of the bubble so that the animation stays where the pop happened. Its rotation is
  // then cleared, because a drifting bubble may have turned.
  bao->setParent(game.baoSkeletonsSpace);
  bao->setLocalEuler({0, 0, 0});
  bao->setActive(true);
  bao->get<Skeleton>()->speed = kPopSpeed;
  MyTool::WorldSkeleton_Play_Simple(bao, "animation", false);
  Ref<Object> self = object();
  MyTool::DelayToDo(
      [this, bao, self] {
        ChuiPaoPao_GameControl& game = *chuiPaoPao_GameControl;
        bao->setActive(false);
        bao->setParent(self, false);
        bao->setLocalPosition({0, 0, 0});
        for (Ref<Object> drop : self->find("shuiZhus")->children()) {
          const Ref<ChuiPaoPao_ShuiZhu> it = drop->get<ChuiPaoPao_ShuiZhu>();
          // The home has to be noted before the drop is moved, and before it is activated, because
          // onEnable returns early while par is empty.
          if (!it->par) {
            it->par = drop->parent();
            it->originLocalPos = drop->localPosition();
          }
          drop->setParent(game.shuiZhuSpaces);
          drop->setActive(true);
        }
        self->setParent(parent, false);
        self->setActive(false);
        // The wait lets the longest-lived drop return first, since a new pop looks for its drops
        // among the bubble's children.
        MyTool::DelayToDo([&game, self] { game.paoPaoPools.push_back(self); }, kBackToPoolSeconds, &game.allTweens);
      },
      kPopSeconds, &game.allTweens);
}

void ChuiPaoPao_GameControl::onStart() {
  // Starts at 1 because the first skin has no lock. Index 1 belongs to skin 2, hence k + 1 in the
  // key.
  for (std::size_t k = 1; k < vedioIcons.size(); ++k) {
    vedioIcons[k]->setActive(QXLocalStorage::getStringItem(kUnlockKey + std::to_string(k + 1), "false") != "true");
  }
  leftBirthVal = MyTool::SetScreenRepairVal(-7, -5.4f);
  rightBirthVal = MyTool::SetScreenRepairVal(7, 5.4f);
  MyTool::Init_2dWorld_LeftRightSides(leftSide, rightSide, -11.4f, -9.797f, 11.4f, 9.797f);
  // The pool begins with every bubble of every template group; the shuffle after it mixes the
  // groups, which would otherwise come out one after another.
  for (Ref<Object> group : paoPaoTemplatesObj->children()) {
    for (Ref<Object> bubble : group->children()) paoPaoPools.push_back(bubble);
  }
  Drellik_Tool_Static::ShuffleList(paoPaoPools);

  SetSkin(1);
  bangZiPar->setLocalPosition(kStartPlace);
  bangZiPar->setActive(true);
  after(kFirstShakeSeconds, [this] { play(huangDongClip); });
  PlayZhanShuiSheng_1();
  after(kInputAfterSeconds, [this] { canControlBangZi = true; });
  after(kInputAfterSeconds, [this] {
    yinDao->setActive(true);
    if (dipHint) dipHint->setActive(false);
  });
  MyTool::WorldSkeleton_Play(
      bangZi, "don1", &skeletonAniDicts, false, kDipSeconds,
      [this] {
        loopWand("daiji2");
        canControlBangZi = true;
      },
      &allTweens);
}

void ChuiPaoPao_GameControl::onUpdate() {
  // A finger that comes too soon sees the advice nod.
  if (!dipHint || !dipHint->activeInHierarchy() || !Input::pressed()) return;
  // Touches in quick succession would otherwise start from a half-grown size, so the old nod is
  // ended and the scale reset. The new one grows to 1.08 and returns, 0.24 s in all.
  nod_.kill();
  dipHint->setLocalScale(1);
  nod_ = tweens.scale(dipHint, kNodScale, kNodSeconds).ease(Ease::OutQuad).loops(2, Loop::Yoyo);
}

void ChuiPaoPao_GameControl::onPhysicsStep() {
  if (chuiPaoPao_BangzIPar->isPressDown) CheckBangZi();
}

// Runs in each physics step while the wand is held. Time adds up until 0.4 s is reached, and then
// a burst is born and BirthPaoPao sets the timer back to 0.
void ChuiPaoPao_GameControl::CheckBangZi() {
  if (bangZiPar->localPosition() == kRestPlace) return;
  // With the dip used up or the pool empty, the wand changes to another loop and blows nothing;
  // the new dip starts only on release.
  if (bangHasBirthNumOnce >= maxBangBirthNumOnce || paoPaoPools.empty()) return loopWand("daiji3");
  loopWand("chui2");
  bangBirthTimer += Time::kPhysicsStep;
  if (bangBirthTimer >= kBurstEverySeconds) BirthPaoPao(true);
}

// A release has three outcomes. After a drag with bubbles left, the wand just idles; after a tap
// with bubbles left, it gives one puff of three; with the limit reached, either kind of release
// starts a new dip.
void ChuiPaoPao_GameControl::WandReleased(bool moved) {
  bangBirthTimer = 0;
  if (bangHasBirthNumOnce < maxBangBirthNumOnce && moved) return loopWand("daiji2");
  canControlBangZi = false;
  if (bangHasBirthNumOnce < maxBangBirthNumOnce) {
    ChuiAudioSourcePlay();
    BirthPaoPao(false);
    // Forgets what the wand was last playing, so that the single "chui2" is not taken for a loop
    // of the same name left by a drag.
    skeletonAniDicts.erase(bangZi);
    MyTool::WorldSkeleton_Play(
        bangZi, "chui2", &skeletonAniDicts, false, kPuffSeconds,
        [this] {
          loopWand("daiji2");
          canControlBangZi = true;
        },
        &allTweens);
    return;
  }
  after(0.1f, [this] { play(huangDongClip); });
  after(0.1f + 3, [this] { play(huangDongClip); });
  PlayZhanShuiSheng_2();
  MyTool::WorldSkeleton_Play(
      bangZi, "don2", &skeletonAniDicts, false, kDipSeconds,
      [this] {
        loopWand("daiji2");
        canControlBangZi = true;
        // Reset at the end of the dip and not at its start, so the wand counts as used up until it
        // is wet again.
        bangHasBirthNumOnce = 0;
        bangBirthTimer = 0;
      },
      &allTweens);
}

// Needs at least three entries in birthPaoPaoPoints, because birthAt looks them up with at().
void ChuiPaoPao_GameControl::BirthPaoPao(bool isMove) {
  bangBirthTimer = 0;
  for (std::size_t point = 0; point < 3; ++point) birthAt(point, isMove);
}

void ChuiPaoPao_GameControl::birthAt(std::size_t point, bool isMove) {
  // Checked for each bubble, so a burst with one left in the pool gives one bubble and not three.
  if (paoPaoPools.empty()) return;
  const Ref<Object> bubble = paoPaoPools.front();
  paoPaoPools.erase(paoPaoPools.begin());
  const Ref<ChuiPaoPao_PaoPao> it = bubble->get<ChuiPaoPao_PaoPao>();
  if (!it->parent) it->parent = bubble->parent();
  bubble->setParent(birthPaoPaosObj);
  const Vec3 at = birthPaoPaoPoints.at(point)->position();
  // The wand can be dragged to the edge of the screen, so the place is clamped to keep new bubbles
  // within the side limits.
  bubble->setPosition({std::clamp(at.x, leftBirthVal, rightBirthVal), std::clamp(at.y, -kSpawnTop, kSpawnTop), 0});
  bubble->setLocalScale(0);
  bubble->setActive(true);
  tweens.scale(bubble, 1, kGrowSeconds).in(allTweens);
  ++bangHasBirthNumOnce;
  // A burst of three makes two sounds, the second 0.1 s later. A tap makes none here, since
  // WandReleased plays the puff for it.
  if (isMove && point == 0) play(birthPaoPaoClip);
  if (isMove && point == 1) after(kSecondBirthSound, [this] { play(birthPaoPaoClip); });
  AddRankVal();
}

void ChuiPaoPao_GameControl::Btn_SetSkin(Ref<Object> button) {
  const std::string& name = button->name;
  const auto underscore = name.find('_');
  // The number follows the first underscore of the button's name, so a name ending in "_3" gives
  // 3. Without an underscore or digits it stays 0, which matches none of the skins.
  int n = 0;
  if (underscore != std::string::npos) {
    std::from_chars(name.data() + underscore + 1, name.data() + name.size(), n);
  }
  MyAudios::Instance()->PlayGameBtnCommonSound_1();
  const Ref<Object> lock = button->find("vedioIcon");
  if (!lock || !lock->activeSelf()) return applySkin(button, n);
  // The video may end long after the press, so the callback, which uses this object, is wrapped in
  // whileAlive.
  MyGameManager::ShowVideoAd(whileAlive([this, button, n] { applySkin(button, n); }), "解锁成功", "unlock succeed");
}

void ChuiPaoPao_GameControl::applySkin(Ref<Object> button, int n) {
  // The button may be gone by the time the video ends, so it is checked before its lock is looked
  // up.
  if (const Ref<Object> lock = button ? button->find("vedioIcon") : Ref<Object>()) lock->setActive(false);
  QXLocalStorage::setStringItem(kUnlockKey + std::to_string(n), "true");
  SetSkin(n);
}

void ChuiPaoPao_GameControl::Btn_Clear() {
  MyAudios::Instance()->PlayGameBtnCommonSound_1();
  // The vibration grows with the number of bubbles: 10 give 40, 35 give 80 and 60 give 120. An
  // empty screen gives none.
  if (const int n = Alive(); n > 0) MyGameManager::Vibrate(n >= 50 ? 120 : n >= 20 ? 80 : 40);
  (void)run(enumerator());
}

Task ChuiPaoPao_GameControl::enumerator() {
  // A copy, because each pop later takes its bubble out of this parent while the task is still
  // waiting between steps. Sorting by height makes the pops run from top to bottom.
  std::vector<Ref<Object>> living = birthPaoPaosObj->children();
  const int n = int(living.size());
  std::ranges::stable_sort(living, std::greater{}, [](Ref<Object> it) { return it->position().y; });
  for (Ref<Object> bubble : living) {
    // A bubble may be destroyed during the waits, hence the check. One popped by a finger
    // meanwhile is passed over by the guard in Bao.
    if (bubble) bubble->get<ChuiPaoPao_PaoPao>()->Bao();
    co_await waitSeconds(kClearStepSeconds);
  }
  // Uses the number counted at the start, so clearing 10 bubbles reports 3.
  if (MyGameManager::GameIsOpenRankMode(kTemplate)) Progress::report({float(n) * kClearShare});
}

}  // namespace calm

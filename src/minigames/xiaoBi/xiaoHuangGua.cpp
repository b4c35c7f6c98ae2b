#include "engine/effects/Particles.h"
#include "engine/host/Options.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "gameplay/MiniGame.h"
#include "gameplay/Takes.h"
#include "gameplay/erase/DiscEraser.h"
#include "minigames/xiaoBi/PeelRibbon.h"
#include "shell/MyGameManager.h"

namespace calm {
namespace {

constexpr int kPasses = 3;
constexpr float kPassSeconds = 2, kNextCucumberSeconds = 3;
constexpr ProgressStep kPressProgress{.step = 5, .smallStep = 0.1f, .above = 93};
/// The shares of the skin's texels at which peel drops. The last one ends the round.
constexpr std::array kPeelShares{0.057f, 0.16f, 0.255f, 0.29f, 0.44f};

constexpr float kLaneChangeSeconds = 0.1f, kCurlTurnsPerSecond = 7, kPixelsPerDrop = 22;
constexpr float kShowOffSeconds = 0.45f, kPeelerBackSeconds = 0.2f, kPeelerAwayPixels = 920;

AudioPlayer& peelingPlayer() { return *MyAudios::Instance()->audioSources.at(0); }

void stopPeelingSound() {
  peelingPlayer().stop();
  peelingPlayer().clip = {};
}

}  // namespace

/// Cucumber peeling: while a finger is down the cucumber slides under a fixed blade, in three passes.
class xiaoHuangGua : public MiniGame {
 public:
  Ref<Object> state_1_start, state_1_end, state_2_start, state_2_end, state_3_start, state_3_end;
  std::vector<Ref<Object>> huangGuanPianStartPos;
  Ref<Object> huangGuaTemplate;
  std::vector<Ref<Object>> huangGuaPianTemplates;
  Ref<Object> gameSpace, huangGuaPiansPar, curHuangGua;
  /// The last pass stays here when it is over.
  std::optional<Tween> curHuangGuaTween;
  int GameStage = 1;
  std::vector<Ref<Object>> curHuangGuaPians;
  Asset<Clip> xiaoHuangGuaClip;
  bool isPlayingTween = false;

  Ref<Object> peeler;
  /// The strip that still hangs on the blade.
  Ref<PeelRibbon> curl;
  Ref<Particles> spray, sparkle;
  /// Not the pool, whose first player is taken and cleared at every press and release.
  Ref<AudioPlayer> effectPlayer;
  std::vector<Asset<Clip>> dropClips;
  Asset<Clip> doneClip;

  void StartGame() {
    if (curHuangGua) curHuangGua->destroy();
    for (Ref<Object> piece : std::exchange(curHuangGuaPians, {})) piece->destroy();
    curHuangGua = place(huangGuaTemplate, gameSpace, state_1_start);
    if (curHuangGuaTween) curHuangGuaTween->kill();
    curHuangGuaTween.reset();
    GameStage = 1;
    isPlayingTween = false;
    curl->length = 0;
    tweens.cancel(peeler);
    tweens.moveLocal(peeler, Vec3(), kPeelerBackSeconds);
  }

  void getMouseDown() {
    if (!curHuangGuaTween && GameStage >= 1 && GameStage <= kPasses) beginPass();
    if (curHuangGuaTween) curHuangGuaTween->resume();
    if (!isPlayingTween) return;
    Progress::report(kPressProgress);
    AudioPlayer& player = peelingPlayer();
    player.clip = xiaoHuangGuaClip;
    player.loop = true;
    player.volume = player.pitch = 1;
    if (MyGameManager::IsOpenSound()) player.play();
  }

  void BirthHuangGuaPi(int gameStage) {
    for (int count = MyTool::GetRandomIntNum(1, 3); count > 0; --count) {
      const Ref<Object> piece = rng().pick(huangGuaPianTemplates);
      curHuangGuaPians.push_back(place(piece, huangGuaPiansPar, rng().pick(huangGuanPianStartPos)));
    }
    curl->length = 0;
    playEffect(drops.next(dropClips));
    if (gameStage != std::ssize(kPeelShares)) return;

    isPlayingTween = false;
    stopPeelingSound();
    playEffect(doneClip);
    if (GameStage >= kPasses) showOff();
    endRound([this] { StartGame(); }, kNextCucumberSeconds);
  }

  /// The blade has taken off another `pixels` of strip.
  void lengthenCurl(float pixels) {
    if (!isPlayingTween || pixels <= 0) return;
    curl->length += pixels;
    if (rng().range(0, kPixelsPerDrop) < pixels) spray->emit(1);
  }

 private:
  Takes drops;

  void onStart() override { StartGame(); }

  void onUpdate() override {
    if (Input::released() && curHuangGuaTween) {
      curHuangGuaTween->pause();
      stopPeelingSound();
    }
    curl->heading =
        curl->length > 0 ? moveTowards(curl->heading, heading, 2 * kCurlTurnsPerSecond * Time::delta()) : heading;
  }

  void beginPass() {
    const std::array<std::array<Ref<Object>, 2>, kPasses> passes{
        {{state_1_start, state_1_end}, {state_2_start, state_2_end}, {state_3_start, state_3_end}}};
    const auto [start, end] = passes.at(GameStage - 1);
    // The cucumber is put there at once, and its picture catches up.
    const Ref<Object> picture = curHuangGua->find("Body");
    const Vec3 seenAt = picture->position();
    curHuangGua->setPosition(start->position());
    picture->setPosition(seenAt);
    tweens.moveLocal(picture, Vec3(), kLaneChangeSeconds);
    heading = end->position().y > start->position().y ? 1 : -1;

    curHuangGuaTween = tweens.move(curHuangGua, end->position(), kPassSeconds).in(allTweens).onComplete([this] {
      if (++GameStage > kPasses) return;
      curHuangGuaTween.reset();
      getMouseDown();
    });
    isPlayingTween = true;
  }

  /// The peeler is taken away, and the cucumber comes back to the middle along the strip that it has just lost.
  void showOff() {
    tweens.moveLocal(peeler, kRight * kPeelerAwayPixels, kShowOffSeconds).ease(Ease::InBack);
    tweens.move(curHuangGua->find("Body"), Axis::Y, sparkle->object()->position().y, 2 * kShowOffSeconds)
        .ease(Ease::InOutQuad);
    sparkle->play();
  }

  static Ref<Object> place(Ref<Object> original, Ref<Object> parent, Ref<Object> marker) {
    const Ref<Object> copy = instantiate(original, {.parent = parent, .position = marker->position()});
    copy->setLocalScale(1);
    copy->setActive(true);
    return copy;
  }

  void playEffect(const Asset<Clip>& clip) {
    if (MyGameManager::IsOpenSound()) effectPlayer->playOneShot(clip);
  }

  /// Of the current pass: 1 up the screen, -1 down.
  float heading = 1;
};

CALM_COMPONENT(xiaoHuangGua) {
  FIELDS(state_1_start, state_1_end, state_2_start, state_2_end, state_3_start, state_3_end, huangGuanPianStartPos,
         huangGuaTemplate, huangGuaPianTemplates, gameSpace, huangGuaPiansPar, curHuangGua, GameStage);
  FIELDS(curHuangGuaPians, xiaoHuangGuaClip, isPlayingTween, peeler, curl, spray, sparkle, effectPlayer, dropClips,
         doneClip);
}

/// The press area.
class xiaoBi_IPoint : public Component, public PressHandler {
 public:
  Ref<xiaoHuangGua> xiaoHuangGua_1;

 private:
  void onPointerDown(const PointerEvent&) override { xiaoHuangGua_1->getMouseDown(); }
};

CALM_COMPONENT(xiaoBi_IPoint) { FIELDS(xiaoHuangGua_1); }

/// The skin. It is erased under the blade in every frame, and under a finger that is dragged over it.
class xiaoHuangGua_changePixel : public DiscEraser, public DragHandler {
 public:
  Ref<xiaoHuangGua> xiaoHuangGua_1;
  bool isPlayingSound = false;
  /// The blade, a child of the canvas `canvasRect`, and where it is on the screen.
  Ref<Object> caCuDian, canvasRect;
  Vec2 moniMousePos;
  float sumPixelCount = 0;
  /// How many of the shares have been reached.
  int huangGuaPiStage = 0;

  void CaluteMoniMousePos() {
    moniMousePos = (Vec2(caCuDian->localPosition()) / canvasRect->size() + 0.5f) * Screen::size();
  }

  void auToCaChu() { scrape(Input::pointer()); }

 private:
  void onStart() override {
    DiscEraser::onStart();
    CaluteMoniMousePos();
    sumPixelCount = float(texelCount());
    huangGuaPiStage = 0;
  }

  void onUpdate() override {
    if (huangGuaPiStage < std::ssize(kPeelShares) &&
        float(m_PixelAcount) / sumPixelCount >= kPeelShares.at(huangGuaPiStage)) {
      xiaoHuangGua_1->BirthHuangGuaPi(++huangGuaPiStage);
    }
    xiaoHuangGua_1->lengthenCurl(float(scrape(moniMousePos)) / float(2 * std::max(Radius, 1)));
    if (Input::released() && std::exchange(isPlayingSound, false)) stopPeelingSound();
  }

  void onDrag(const PointerEvent& event) override {
    Log::info("({:.2f}, {:.2f})", event.position.x, event.position.y);
    auToCaChu();
  }

  /// Gives the number of texels that came off.
  int scrape(Vec2 screenPoint) {
    const int before = m_PixelAcount;
    eraseAt(screenPoint);
    const int erased = m_PixelAcount - before;
    countStroke();
    isPlayingSound = true;
    return erased;
  }
};

CALM_COMPONENT(xiaoHuangGua_changePixel) {
  BASE(DiscEraser);
  FIELDS(xiaoHuangGua_1, isPlayingSound, caCuDian, canvasRect, moniMousePos, sumPixelCount, huangGuaPiStage);
  HANDLERS(auToCaChu);
}

}  // namespace calm

/*
 * Runs the overlay that lies over a game: its buttons, advertisements, stage pips, offer of
 * another game and progress bar. Turning the object on prepares all of these, and turning it off
 * ends the game and undoes what the game changed. The buttons therefore work mostly by switching
 * the object. Tweens are put in allTweens so that onDisable can stop them together.
 */
#include "shell/newUI_gameUI.h"

#include "engine/anim/Skeleton.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics3d/Physics.h"
#include "engine/ui/Image.h"
#include "platform/QxUtils.h"
#include "shell/MyAudios.h"
#include "shell/MyGameManager.h"
#include "shell/MyTool.h"
#include "shell/ProjectLoadingUI.h"
#include "shell/ProjectStart.h"
#include "shell/RankUI.h"
#include "shell/StagedGame.h"
#include "shell/newUI_mainUI.h"

namespace calm {

CALM_COMPONENT(newUI_gameUI) {
  FIELDS(mainUIObj, backMainUIBtn, btn_nextRandomNextGame, curTargetGameBtn, squicGameName, squicGame_gameUI_obj,
         squicGamePro_green, squicGamePro_target, jieYaJinDu_ui, jieYaJinDu_full, headAni, zhuTouAni, starAni,
         biaoQings, jieYaJinDuProgress, zhuTouAniIsPlaying, nextGameImage);
  HANDLERS(Btn_Home, BtnRandomNextGame, HideSquicGameUI);
}

namespace {

constexpr float kBarWidth = 540, kHeartbeatSeconds = 0.3f, kGlowSeconds = 1.5f;
constexpr float kOfferAfterSeconds = 7, kOfferScale = 0.45f;
constexpr int kWeChatAdLocations[] = {4, 5, 6};

Ref<newUI_mainUI> menu() { return ProjectStart::Instance->mainUI; }

/// For the overlay's own buttons, which run outside the game's code: nothing of the game gets another turn.
void destroyGameNow() {
  if (newUI_mainUI::game) newUI_mainUI::game->destroyNow();
}

/// What a toy may have changed for the whole world.
void restoreWorld() {
  Physics::resetSettings();
  Physics2D::resetSettings();
  Input::setMultiTouch(true);
}

}  // namespace

void newUI_gameUI::onEnable() {
  ProjectStart::Instance->projectLoadingUI->get<ProjectLoadingUI>()->hide();
  ShowAd();
  // Reads squicGameName and whether the pips' object is active, so both must be set before the
  // overlay is turned on.
  SetSquicGameProgress();
  InitJieYaJinDuUI();
  SetRandomNextGameIcon();
}

// Clears up however the overlay was closed, so it also ends a game that no button has destroyed.
// The tweens are stopped and the world settings restored before gameEnded is called.
void newUI_gameUI::onDisable() {
  HideAd();
  if (newUI_mainUI::game) newUI_mainUI::game->destroy();
  allTweens.killAll();
  restoreWorld();
  // Both are gone already when the overlay goes with its scene.
  if (const Ref<MyAudios> audios = MyAudios::Instance()) audios->Reset();
  if (const Ref<RankUI> rank = RankUI::Instance()) rank->endGame();
  gameEnded();
}

void newUI_gameUI::Btn_Home() {
  MyAudios::Instance()->PlayBtnSound();
  destroyGameNow();
  mainUIObj->setActive(true);
  object()->setActive(false);
}

void newUI_gameUI::BtnRandomNextGame() {
  destroyGameNow();
  // Turning the overlay off lets onDisable clear up after the old game before EnterGame starts the
  // next. The target was chosen by offerNextGame, which is also what shows this button.
  object()->setActive(false);
  menu()->EnterGame(curTargetGameBtn);
}

void newUI_gameUI::SetRandomNextGameIcon() {
  btn_nextRandomNextGame->setActive(false);
  // Belongs to allTweens, so leaving within the seven seconds cancels the offer.
  tweens.after(this, kOfferAfterSeconds, [this] { offerNextGame(); }).in(allTweens);
}

void newUI_gameUI::offerNextGame() {
  std::vector<Ref<Object>> others = menu()->alllSmallGameIcons;
  std::erase(others, menu()->curGameSelectBtn);
  // With no other game to offer, the button stays hidden.
  if (others.empty()) return;
  curTargetGameBtn = rng().pick(others);
  const Ref<Object> picture = curTargetGameBtn->find("gameIcon");
  nextGameImage->sprite = picture->get<Image>()->sprite;
  nextGameImage->setNaturalSize();
  // Starts from the menu picture's own scale, so icons that are sized differently there keep their
  // proportions: a scale of 0.8 becomes 0.36.
  nextGameImage->object()->setLocalScale(picture->localScale() * kOfferScale);
  btn_nextRandomNextGame->setActive(true);
}

void newUI_gameUI::HideSquicGameUI() { squicGame_gameUI_obj->setActive(false); }

void newUI_gameUI::SetSquicGameProgress() {
  if (!squicGame_gameUI_obj->activeInHierarchy()) return;
  const StagedGameInfo* staged = StagedGameInfo::find(squicGameName);
  // Stages count from 1 and difficulties from 0. Difficulty 2 is stage 3: the green pips 1 to 3
  // light up, and of the targets just the third. A name that is not a staged game's counts as
  // stage 1.
  const int stage = (staged ? staged->difficulty() : 0) + 1;
  for (int pip = 1; pip <= StagedGameInfo::kStages; ++pip) {
    squicGamePro_green->find(format("green_{}", pip))->setActive(pip <= stage);
    squicGamePro_target->find(format("target_{}", pip))->setActive(pip == stage);
  }
}

void newUI_gameUI::ShowAd() {
  const Action banner = [] { QxUtils::adManager->showBannerAd(QxAdLocation::Level); };
  MyGameManager::RunAd(banner, banner, [&] {
    banner();
    for (const int location : kWeChatAdLocations) QxUtils::adManager->showCustomAd({.location = location});
    const std::string& name = menu()->curGameName;
    // These games go without the banner, so the one just requested is hidden again.
    if (name == "牙医" || name == "吹泡泡" || name == "播音机") QxUtils::adManager->hideBannerAd();
  });
}

void newUI_gameUI::HideAd() {
  // The manager may be gone by the time the overlay is turned off.
  if (!QxUtils::adManager) return;
  MyGameManager::RunAd({}, {}, [] {
    for (const int location : kWeChatAdLocations) QxUtils::adManager->hideCustomAd(location);
  });
}

// The bar

void newUI_gameUI::InitJieYaJinDuUI() {
  jieYaJinDu_full->setActive(false);
  jieYaJinDuProgress->fillAmount = 0;
  zhuTouAni->get<Skeleton>()->reset();
  // onDisable may have stopped the tween that clears this flag. Left set, it would keep fillBar
  // from ever playing the heartbeat again.
  zhuTouAniIsPlaying = false;
  starAni->setActive(false);
  showFace(1, false);
  placeHead(0);
  headAni->setActive(true);
  headAni->find("tx")->setActive(false);
  RankUI::Instance()->lastStage = 1;
}

void newUI_gameUI::showFace(int face, bool changed) {
  // The faces are children named by number, and face 1 is the one an empty bar starts with.
  MyTool::ShowObjTargetChildObj(biaoQings, std::to_string(face));
  if (!changed) return;
  const Ref<Object> sparkle = headAni->find("tx");
  sparkle->setActive(true);
  sparkle->get<Skeleton>()->reset();
}

// The bar is centred on 0, so an amount of 0 puts the head at -270, 0.5 at 0 and 1 at 270.
void newUI_gameUI::placeHead(float amount) { headAni->setLocalPosition({(amount - 0.5f) * kBarWidth, 0, 0}); }

Tween newUI_gameUI::fillBar(float amount, float seconds) {
  // The flag stays set for 0.3 seconds, so quick calls in a row do not restart the animation.
  if (!std::exchange(zhuTouAniIsPlaying, true)) {
    zhuTouAni->get<Skeleton>()->play("animation");
    tweens.after(this, kHeartbeatSeconds, [this] { zhuTouAniIsPlaying = false; }).unscaled().in(allTweens);
  }
  headAni->setActive(true);
  // Reads the fill as it is being tweened, not the goal, which keeps the head at the bar's moving
  // edge. Unscaled time lets both move on while the game's time is slowed or stopped.
  const auto follow = [this] { placeHead(jieYaJinDuProgress->fillAmount); };
  return tweens.fill(jieYaJinDuProgress, amount, seconds).unscaled().in(allTweens).onUpdate(follow);
}

void newUI_gameUI::showFullBar() {
  headAni->setActive(false);
  starAni->setActive(true);
  starAni->get<Skeleton>()->reset();
  jieYaJinDu_full->setActive(true);
  const Ref<Image> glow = jieYaJinDu_full->get<Image>();
  glow->color = {1, 1, 1, 0};
  // Brightens for 1.5 seconds, dims for as long, and repeats until killed. Being in both groups,
  // it can be ended with the bar's own tweens or with all of the overlay's.
  tweens.fade(glow, 1, kGlowSeconds).loops(kForever, Loop::Yoyo).unscaled().in(allTweens).in(jieYaAllTweens);
}

}  // namespace calm

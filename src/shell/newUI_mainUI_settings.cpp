/*
 * Runs what surrounds the menu's grid: the settings drawer, the first-play tip, the score, ads,
 * titles and aids for testing. Switches are stored first and then drawn from the stored values, so
 * the marks follow what was saved. Work that depends on the server's configuration is registered
 * to run once that has arrived, guarded against the menu being gone by then. Most displays repeat
 * the same steps, and a few flags that fall once tell the first display from a return.
 */
#include "engine/input/Input.h"
#include "engine/io/Parse.h"
#include "engine/ui/Text.h"
#include "platform/PlatUtils.h"
#include "platform/QXLocalStorage.h"
#include "platform/QxUtils.h"
#include "shell/MyAudios.h"
#include "shell/MyGameManager.h"
#include "shell/RankUI.h"
#include "shell/newUI_mainUI.h"

namespace calm {
namespace {

constexpr const char* kFirstPlayKey = "isFirstPlay";
constexpr float kGearDegrees = 100, kGearSeconds = 1, kDrawerSeconds = 0.3f, kUsualBannerHeight = 150;
// ShowAD and HideAd walk the same list, so what is hidden matches what was shown.
constexpr int kWeChatAdLocations[] = {1, 2, 3};

// The enum's value is the index, so the order of the stems must follow TestGame: 2 gives
// "enterGame_muTouRen". An empty stem gives an empty name, as does a value outside the list, a
// negative one included, since the cast makes it huge.
std::string templateOf(TestGame game) {
  static const char* const kStems[] = {"",           "",        "muTouRen",  "tangBing",   "boLiQiao",
                                       "kuPao",      "baHe",    "puppet",    "duMuQiao",   "yaYi",
                                       "chuiPaoPao", "boYinJi", "jingXiDan", "quanJiBiSai"};
  const std::string stem = std::size_t(game) < std::size(kStems) ? kStems[int(game)] : "";
  return stem.empty() ? "" : MyGameManager::GetTemplateName("enterGame_" + stem);
}

}  // namespace

// The drawer

void newUI_mainUI::Btn_Set() {
  MyAudios::Instance()->PlayBtnSound();
  // The flag keeps a second tap from starting another spin on top of the first. The drawer below
  // is judged apart from it by its own scale.
  if (!std::exchange(setImgIsTuring, true)) {
    tweens.spin(setImg, kForward, -kGearDegrees, kGearSeconds).in(allTweens).onComplete([this] {
      setImgIsTuring = false;
    });
  }
  const float openness = setImgs->localScale().y;
  // A scale between 0 and 1 means the drawer is still moving, and the tap is ignored for it.
  if (openness != 0 && openness != 1) return;
  const bool opens = openness == 0;
  // The platform puts its privacy button just where the drawer opens.
  setImgs->parent()->moveToFront();
  // The buttons change only when the movement ends, so they appear in a fully open drawer and stay
  // until it has closed.
  tweens.scale(setImgs, Axis::Y, opens ? 1 : 0, kDrawerSeconds)
      .ease(opens ? Ease::InQuad : Ease::OutQuad)
      .in(allTweens)
      .onComplete([this, opens] { showDrawerButtons(opens); });
}

// onDisable can kill the drawer's tweens midway, so the flag, the scale and the buttons are put
// back by hand. Otherwise a scale stuck between 0 and 1 would make Btn_Set ignore the drawer.
void newUI_mainUI::closeDrawer() {
  setImgIsTuring = false;
  setImgs->setLocalScale({1, 0, 1});
  ReflashUI();
  showDrawerButtons(false);
}

void newUI_mainUI::showDrawerButtons(bool shown) {
  btnSound->setActive(shown);
  btnZhenDong->setActive(shown);
}

void newUI_mainUI::Btn_Sound() {
  MyAudios::Instance()->PlayBtnSound();
  MyGameManager::storeSound(!MyGameManager::IsOpenSound());
  // The value is read back after the store, so what follows uses the new setting.
  const bool on = MyGameManager::IsOpenSound();
  Audio::setPaused(false);
  // Oppo keeps its volume at 1 even with sound off and is silenced by the separate call below.
  // Elsewhere the music may run on at volume 0, which is why it is played again only if it has
  // stopped.
  Audio::setVolume(on || PlatUtils::isOppoKyx() ? 1 : 0);
  if (on && (PlatUtils::isOppoKyx() || !mainAudio->isPlaying())) mainAudio->play();
  if (!on && PlatUtils::isOppoKyx()) MyAudios::Instance()->CloseSound_For_Oppo();
  ReflashUI();
}

void newUI_mainUI::Btn_Vibrazione() {
  MyAudios::Instance()->PlayBtnSound();
  MyGameManager::storeVibration(!MyGameManager::IsOpenVibration());
  ReflashUI();
  MyGameManager::Vibrate(20);
}

void newUI_mainUI::ReflashUI() {
  // The marks stand for "off", so each is active when its setting is not.
  setImgs->find("soundClose")->setActive(!MyGameManager::IsOpenSound());
  setImgs->find("virtureClose")->setActive(!MyGameManager::IsOpenVibration());
}

// The tip and the score

void newUI_mainUI::SetTip() {
  // The configuration may come late or not at all, so the tip starts hidden.
  tipAniObj->setActive(false);
  if (!QxUtils::openAd) return showTipOnFirstPlay();
  QxUtils::registerServerInitEvent(whileAlive([this] {
    constexpr int kOnComingBack = 1, kAlways = 2;
    const int rule = QxUtils::getConfigIntValue("setShowMainUiTip", kOnComingBack);
    // Rule 1 skips the first answer, which only clears the flag, and allows the tip from the
    // second display on. Rule 2 allows it each time and leaves the flag alone. Other values keep
    // it hidden.
    if (rule == kAlways || (rule == kOnComingBack && !std::exchange(isFirstEnter_useForTeach, false))) {
      showTipOnFirstPlay();
    }
  }));
}

void newUI_mainUI::showTipOnFirstPlay() {
  // A missing entry reads as "true", so a new player gets the tip.
  tipAniObj->setActive(QXLocalStorage::getStringItem(kFirstPlayKey, "true") == "true");
}

void newUI_mainUI::onUpdate() {
  // Only a press while the tip is visible counts as having seen it. Earlier presses leave the
  // stored flag alone.
  if (!Input::pressed() || !tipAniObj->activeSelf()) return;
  QXLocalStorage::setStringItem(kFirstPlayKey, "false");
  tipAniObj->setActive(false);
}

void newUI_mainUI::SetJieYaZhiUI() {
  // At the first display the leaderboard has not been built yet.
  const int score = std::exchange(isFiestOnEnable, false) ? RankUI::storedScore() : RankUI::Instance()->jieYaZhi;
  jieYaZhiText->text = std::to_string(score);
}

void newUI_mainUI::Btn_OpenRankUI() {
  MyAudios::Instance()->PlayBtnSound();
  RankUI::Instance()->object()->setActive(true);
}

// What the configuration decides

void newUI_mainUI::SetOther() {
  if (!QxUtils::openAd) return;
  QxUtils::registerServerInitEvent(whileAlive([this] {
    // A negative height from the configuration becomes 0.
    const float bannerHeight = std::max(QxUtils::getConfigFloatValue("mainUI_banner_height", kUsualBannerHeight), 0.f);
    Log::info("adBannerHeight: {}", bannerHeight);
    adBaner->setSize({1080, bannerHeight});
    // The configuration can only switch this mode off: it stays on if it was on already and the
    // configured text is "true".
    MyGameManager::isOpenRankMode &= QxUtils::getConfigStrValue("isOpenRankMode", "false") == "true";
    jieYaZhiPanel->setActive(MyGameManager::isOpenRankMode);
    if (PlatUtils::isWechat()) QxUtils::adManager->showIntersititialAd(QxAdLocation::None);
  }));
}

void newUI_mainUI::ShowAD() {
  // The ad work can outlive this call, so the lambdas below hold copies of each other and not
  // references.
  const auto showBanner = [this](bool interstitialWanted) {
    QxUtils::adManager->showBannerAd(QxAdLocation::Home);
    // The flag is cleared by the left operand even if no interstitial is wanted, so the first
    // display never shows one and later ones may.
    if (!std::exchange(isFirstOnable, false) && interstitialWanted) {
      QxUtils::adManager->showIntersititialAd(QxAdLocation::None);
    }
  };
  const auto android = [this, showBanner](bool home) {
    if (home) QxUtils::showPrivacyWidget(QxAdParame{.parent = object(), .top = 220, .right = 0});
    if (!home || PlatUtils::isAndroid()) {
      QxUtils::showMoreGamesWidget(QxAdParame{.parent = object(), .left = 0, .top = 400, .scale = 0.8f});
      QxUtils::adManager->showNativeIconAd({.top = home ? 700.f : 350.f, .right = 0});
    }
    showBanner(QxUtils::getConfigStrValue("isShowIntersWhenBackMainUI", "true") == "true");
  };
  const auto weChat = [showBanner] {
    for (const int location : kWeChatAdLocations) QxUtils::adManager->showCustomAd({.location = location});
    showBanner(true);
  };
  // Registration happens only when RunAd calls the chosen action, so the work for the other
  // platforms is not registered.
  const auto onceConfigured = [this](Action work) -> Action {
    return [work = whileAlive(work)] { QxUtils::registerServerInitEvent(work); };
  };
  MyGameManager::RunAd(onceConfigured([android] { android(true); }), onceConfigured([android] { android(false); }),
                       onceConfigured(weChat));
}

void newUI_mainUI::HideAd() {
  // The menu can be hidden while there is no ad manager, and the call below would then use a null
  // handle.
  if (!QxUtils::adManager) return;
  MyGameManager::RunAd({}, {}, [] {
    for (const int location : kWeChatAdLocations) QxUtils::adManager->hideCustomAd(location);
  });
}

void newUI_mainUI::ShowLogo() {
  const bool chinese = MyGameManager::isChinese(), shown = !MyGameManager::isHideNewUI_Logo;
  jingQinQiDai_CN->setActive(chinese);
  jingQinQiDai_EN->setActive(!chinese);
  title_dorvaPilenStrucka_EN->setActive(shown && !chinese);
  // The index is cast to LogoName, so this order must match that enum. At most one entry is shown,
  // and none outside Chinese.
  const Ref<Object> byEdition[] = {title_dorvaPilenStrucka_CN, title_mibruKasteloFi_CN, logo_lumaTarenVeshko_cn,
                                   logo_grisolTamberNu_cn, logo_zentaPorvikEbo};
  for (int edition = 0; edition < int(std::size(byEdition)); ++edition) {
    byEdition[edition]->setActive(shown && chinese && LogoName(edition) == MyGameManager::curLogoName);
  }
}

// Aids for testing

void newUI_mainUI::enterTestGame() {
  // The mode is tested first, so the one-time flag is used up only when the mode is on.
  if (!MyGameManager::isTest_DirectEnterSmallGame || !std::exchange(isFirstTestFastEnterSquicGame, false)) return;
  // The layout set up in onStart is due after 0.01 s and turns the loading screen off. Starting at
  // 0.1 s keeps it from hiding the screen of this launch.
  tweens.after(this, 0.1f, [this] { loadAndEnterGame(templateOf(MyGameManager::testDirEnterGameName)); }).in(allTweens);
}

void newUI_mainUI::Btn_MuOuRen_SelectLevelPanel_Sure() {
  const std::string& typed = muOuRenSelectLevel_Panel->find("InputField/Text")->get<Text>()->text;
  const std::optional<int> level = parseNumber<int>(typed);
  // Text that is not a number leaves the stored level unchanged.
  if (!level) return Log::warning("\"{}\" is not a level's number", typed);
  Log::info("输入指定关卡值: {}", *level);
  // The lower bound is applied last, so the result is at least 1. With a highest level of 50,
  // typing 0 stores 1 and typing 80 stores 50.
  QXLocalStorage::setIntItem(MyGameManager::kPuppetLevelKey,
                             std::max(std::min(*level, MyGameManager::maxPuppetLevel), 1));
}

}  // namespace calm

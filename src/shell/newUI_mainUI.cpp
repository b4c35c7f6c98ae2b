/*
 * Lays out the menu's grid of game icons and keeps a separate scroll handle with arrows in step
 * with it. A table of games, first the built-in one and later perhaps the server's, gives the
 * icons' order and lock flags. From it flow the sorted list, the two-column slots, the content's
 * height and the scroll limits, in that order, because each step reads the result of the one
 * before. Each physics step then compares the pointer or the scroll position with the last sample
 * to choose the arrows.
 */
#include "shell/newUI_mainUI.h"

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/ui/ScrollView.h"
#include "platform/PlatUtils.h"
#include "platform/QxUtils.h"
#include "shell/MenuParts.h"
#include "shell/MyGameManager.h"
#include "shell/ProjectStart.h"
#include "shell/RankUI.h"
#include "shell/newUI_gameUI.h"

namespace calm {

CALM_COMPONENT(newUI_mainUI) {
  FIELDS(gameUIObj, curGameImage, curGameSelectBtn, curGameName, lastGameTemplateName, hasOpenGames, curSquicGameName,
         curSquicGameDiff);
  FIELDS(scriewContent, screViewContent, scrollViewContentMaxYObj, jingQingQiDai, scrollView, alllSmallGameIcons,
         scrollViewContentMinY, scrollViewContentMaxY, scrollViewContentDistan, huaDongTiao, huaDongTiaoMaxYObj,
         huaDongTiaoMinYObj, mainUI_HuaTiao_1, huaDongTiao_up, huaDongTiao_down, isScrolling);
  FIELDS(setImgs, setImg, setImgIsTuring, btnSound, btnZhenDong, mainAudio, tipAniObj, jieYaZhiPanel, jieYaZhiText,
         adBaner, muOuRenSelectLevel_Panel, jingQinQiDai_CN, jingQinQiDai_EN, title_dorvaPilenStrucka_CN,
         title_dorvaPilenStrucka_EN, title_mibruKasteloFi_CN, logo_lumaTarenVeshko_cn, logo_grisolTamberNu_cn,
         logo_zentaPorvikEbo);
  HANDLERS(EnterGame, OnScrollView, Btn_Set, Btn_Sound, Btn_Vibrazione, Btn_OpenRankUI,
           Btn_MuOuRen_SelectLevelPanel_Sure, TestJson, TestCCCB);
}

namespace {

// The rows are objects named "2" to "39", so there are 38 rows and 76 slots.
constexpr int kFirstRow = 2, kLastRow = 39;
constexpr float kArrowCheckSeconds = 0.2f;
// The content's height and its end marker's y, as straight lines over the number of rows
constexpr float kContentWidth = 1064, kRowPitch = 520.643f, kHeightWithoutRows = 925.284f;
// Three rows give a height of 520.643 * 3 + 925.284 = 2487.213 and a marker at 520.645 * 3 -
// 1162.965 = 398.97.
constexpr float kMarkerPitch = 520.645f, kMarkerWithoutRows = -1162.965f;

bool isRemovedByBuild(const std::string& key) {
  using M = MyGameManager;
  return (key == "enterGame_duMuQiao" && M::isRemve_game_duMuQiao) || (key == "enterGame_yaYi" && M::isRemoveEyuYaYi) ||
         (key == "enterGame_chuiPaoPao" && M::isRemove_chuiPaoPao) ||
         (key == "enterGame_boYinJi" && M::isRemove_boYinJi) ||
         (key == "enterGame_jingXiDan" && M::isRemove_jingXiDan) ||
         (key == "enterGame_quanJiBiSai" && M::isRemove_quanJiBiSai);
}

// Both tables are keyed by this name and not by the object's own, so lookups must go through here.
std::string nameOf(Ref<Object> icon) { return MyGameManager::GetRealGameName(icon->name); }

void setWorldY(Ref<Object> object, float y) { object->setPosition({object->position().x, y, object->position().z}); }

// The slot's local position is valid for the cell only because both then have the same parent. The
// slot itself stays as a marker, so a later table can fill it with another icon.
void putInSlot(Ref<Object> cell, Ref<Object> slot) {
  cell->setParent(slot->parent(), false);
  cell->setLocalPosition(slot->localPosition());
  cell->setActive(true);
}

}  // namespace

void newUI_mainUI::onEnable() {
  SetTip();
  Log::info("主界面打开");
  SetJieYaZhiUI();
  checkMouseTimer = checkMouseTimer_onNotDrag = 0;
  if (!MyGameManager::IsOpenSound()) {
    mainAudio->stop();
  } else {
    // onDisable pauses the music, or stops it in the web player. Resuming serves the first case,
    // while a stopped track has to be played again.
    mainAudio->resume();
    if (!mainAudio->isPlaying()) mainAudio->play();
  }
  closeDrawer();
  ShowAD();
  enterTestGame();
  // The first arrow check then measures from the present position and not from one sampled before
  // the menu was hidden.
  lastNormalizedPosition = scrollView->fraction().y;
  ShowLogo();
  if (PlatUtils::isWechat()) {
    ProjectStart::Instance->projectLoadingUI->setActive(false);
    Log::info("主界面打开， 关闭加载界面");
  }
  gameUIObj->setActive(false);
}

void newUI_mainUI::onStart() {
  ProjectStart::Instance->fpsUI->setActive(MyGameManager::isOpenFpsUI);
  RankUI::Instance()->InitDate();
  muOuRenSelectLevel_Panel->setActive(MyGameManager::isOpen_MuOuRen_Select_Level_mainUI_ui);
  // The loading screen goes last, so the player does not see the icons before they are placed.
  const auto layOut = [this] {
    SetSmallGameIconPosAndLock();
    SetOther();
    hasLaidOutIcons_ = true;
    ProjectStart::Instance->projectLoadingUI->setActive(false);
  };
  tweens.after(this, 0.01f, layOut).in(allTweens);
}

void newUI_mainUI::onPhysicsStep() { CheckHuaDongTiao(); }

void newUI_mainUI::onDisable() {
  HideAd();
  // The music's player is elsewhere in the scene, and may go first when the scene does.
  if (mainAudio) PlatUtils::isWebPlayer() ? mainAudio->stop() : mainAudio->pause();
  // This also drops a launch that is still waiting out its loading time, since loadAndEnterGame
  // puts that wait in the same list.
  allTweens.killAll();
}

// The grid

void newUI_mainUI::SetSmallGameIconPosAndLock() {
  // The icons are collected and the built-in table read before the first sort, which needs both. A
  // server table that arrives later only sorts again, and a rejected one leaves the grid as it is.
  collectIcons();
  LoadConfigLocation();
  SortGameIcons(true);
  if (!QxUtils::openAd) return;
  QxUtils::registerServerInitEvent(whileAlive([this] {
    if (QxUtils::checkConfigHashKey("models") && readTable(QxUtils::getConfigJsonArryValue("models"))) {
      SortGameIcons(false);
    }
  }));
}

void newUI_mainUI::collectIcons() {
  alllSmallGameIconHands.clear();
  alllSmallGameIconPoints.clear();
  alllSmallGameIcons.clear();
  for (int number = kFirstRow; number <= kLastRow; ++number) {
    const Ref<Object> row = scriewContent->find(std::to_string(number));
    alllSmallGameIconHands.push_back(row);
    // The left slot goes in before the right one, so slot i lies in row i / 2. Slot 5, for
    // example, is the right cell of the row named "4".
    alllSmallGameIconPoints.push_back(row->find("sum/l"));
    alllSmallGameIconPoints.push_back(row->find("sum/r"));
    for (const Ref<LevelCheck>& lock : row->getAllBelow<LevelCheck>(true)) {
      // Each icon starts hidden, and one that the build removes stays so because it never enters
      // the list.
      lock->object()->setActive(false);
      if (!isRemovedByBuild(lock->object()->name)) alllSmallGameIcons.push_back(lock->object());
    }
  }
}

/// Leaves the table in force alone, and says no, when the new one is malformed.
bool newUI_mainUI::readTable(const Json& table) {
  // Both maps are filled as locals and moved in together at the end, so an error halfway cannot
  // leave the order of one table with the locks of another.
  std::map<std::string, int> places;
  std::map<std::string, bool> locks;
  try {
    for (const Json& entry : table.items()) {
      const std::string& name = entry["key"].asText();
      const Json& lock = entry["lock"];
      if (lock.isNull()) throw DataError(name + " has no lock");
      // Places count from 1 in the order of the entries, so the third entry gets 3.
      if (!places.emplace(name, int(places.size()) + 1).second) throw DataError(name + " is listed twice");
      // The number 0 and the text "0" both give false, and other values give true.
      locks[name] = (lock.isText() ? lock.asText() : lock.dump()) != "0";
    }
  } catch (const DataError& error) {
    Log::error("The menu's table of games is ignored: {}", error.what());
    return false;
  }
  smallGameIndexDict = std::move(places);
  smallGameLockDict = std::move(locks);
  // A table without entries is accepted here. LoadConfigLocation refuses that for the built-in
  // table, while the server's may empty the grid.
  return true;
}

void newUI_mainUI::LoadConfigLocation() {
  const std::optional<std::string> text = Resources::text("jieYaGameIndexAndLock");
  if (!text) return ProjectStart::StopForDamagedFiles("找不到本地json文件：jieYaGameIndexAndLock");
  // Without it the menu would hold no game.
  if (!readTable(Json::tryParse(*text).value_or(Json())["models"]) || smallGameIndexDict.empty())
    ProjectStart::StopForDamagedFiles("The menu's own table of games is damaged, so the game cannot start");
}

void newUI_mainUI::SortGameIcons(bool isFromLocate) {
  // placeIcons activates only what it places, so icons that the new table leaves out must be
  // hidden first.
  for (const Ref<Object>& icon : alllSmallGameIcons) icon->setActive(false);
  shownIcons_ = alllSmallGameIcons;
  // Unlisted icons must go before the sort, whose lookup with at() throws for a missing name.
  std::erase_if(shownIcons_, [this](Ref<Object> icon) { return !smallGameIndexDict.contains(nameOf(icon)); });
  // The built-in table trims the full list for good. The server's does not, so an icon it hides
  // can return with a later table.
  if (isFromLocate) alllSmallGameIcons = shownIcons_;
  std::ranges::stable_sort(shownIcons_, {}, [this](Ref<Object> icon) { return smallGameIndexDict.at(nameOf(icon)); });
  placeIcons();
  SetSmallGameLockState();
}

void newUI_mainUI::placeIcons() {
  // Five icons need (5 + 1) / 2 = 3 rows. The fifth takes slot 4, the jingQingQiDai cell fills
  // slot 5, and the rows from the fourth on are hidden.
  const int count = int(shownIcons_.size()), rows = (count + 1) / 2;
  for (int slot = 0; slot < count; ++slot) putInSlot(shownIcons_[slot], alllSmallGameIconPoints.at(slot));
  jingQingQiDai->setActive(false);
  if (count % 2) putInSlot(jingQingQiDai, alllSmallGameIconPoints.at(count));
  for (int row = 0; row < int(alllSmallGameIconHands.size()); ++row) alllSmallGameIconHands[row]->setActive(row < rows);
  SetScrewContent(float(rows));
}

void newUI_mainUI::SetSmallGameLockState() {
  for (const Ref<Object>& icon : alllSmallGameIcons) {
    const auto lock = smallGameLockDict.find(nameOf(icon));
    // Icons hidden by the server's table are updated too, and a name missing from the table gets
    // false.
    icon->get<LevelCheck>()->SetIsLock(lock != smallGameLockDict.end() && lock->second);
  }
}

void newUI_mainUI::SetScrewContent(float rows) {
  scriewContent->setSize({kContentWidth, kRowPitch * rows + kHeightWithoutRows});
  Vec3 marker = scrollViewContentMaxYObj->localPosition();
  marker.y = kMarkerPitch * rows + kMarkerWithoutRows;
  scrollViewContentMaxYObj->setLocalPosition(marker);
  Log::info("当前行数：{}", rows);
  // The limits are read from the marker's world position, so this must follow the marker's move.
  initScrewViewHeight();
}

// The handle and its arrows

void newUI_mainUI::initScrewViewHeight() {
  // The server's table can come when the player has already scrolled, so the top is not where the content is now.
  const float contentY = screViewContent->position().y;
  // This is the world y at which the anchored offset would be zero. Content at 1500 with an offset
  // of 300 gives a lower limit of 1200.
  scrollViewContentMinY = contentY - screViewContent->anchoredPosition().y;
  // A short grid can put the marker below the lower limit. Raising it makes the distance 0, which
  // hides the handle, and keeps the bounds of the clamp below in order.
  scrollViewContentMaxY = std::max(scrollViewContentMaxYObj->position().y, scrollViewContentMinY);
  scrollViewContentDistan = scrollViewContentMaxY - scrollViewContentMinY;
  setWorldY(screViewContent, std::clamp(contentY, scrollViewContentMinY, scrollViewContentMaxY));

  huaDongTiaoMaxWorldMaxY = huaDongTiaoMaxYObj->position().y;
  huaDongTiaoMaxWorldMinY = huaDongTiaoMinYObj->position().y;
  huaDongTiaoDisY = huaDongTiaoMaxWorldMaxY - huaDongTiaoMaxWorldMinY;
  huaDongTiao->parent()->setActive(scrollViewContentDistan > 0);
  OnScrollView();
  // Sampled after the clamp, so a jump caused by a shorter table is not taken for scrolling.
  lastNormalizedPosition = scrollView->fraction().y;
}

void newUI_mainUI::OnScrollView() {
  // During a drag dragHandleTo places both handle and content, and an answer from here would work
  // against it.
  if (mainUI_HuaTiao_1->isDraging) return;
  // With content limits 1000 and 3000, content at 1500 is scrolled by 0.25. A handle range from
  // 1800 down to 600 then puts the handle at 1800 - 0.25 * 1200 = 1500.
  const float scrolled = inverseLerp(scrollViewContentMinY, scrollViewContentMaxY, screViewContent->position().y);
  setWorldY(huaDongTiao, huaDongTiaoMaxWorldMaxY - scrolled * huaDongTiaoDisY);
}

void newUI_mainUI::dragHandleTo(float screenY) {
  // The limits are passed top first, so the top of the range gives 0. In a range from 1800 to 600,
  // a height of 900 gives 0.75.
  const float scrolled = inverseLerp(huaDongTiaoMaxWorldMaxY, huaDongTiaoMaxWorldMinY, screenY);
  scrollView->stop();
  setWorldY(huaDongTiao, huaDongTiaoMaxWorldMaxY - scrolled * huaDongTiaoDisY);
  setWorldY(screViewContent, scrollViewContentMinY + scrolled * scrollViewContentDistan);
}

void newUI_mainUI::CheckHuaDongTiao() {
  const bool dragging = mainUI_HuaTiao_1->isDraging;
  // When a drag starts or ends, both samples are taken anew, so movement from one mode does not
  // point the arrows in the other.
  if (dragging != std::exchange(wasDraggingHandle_, dragging)) {
    lastMousePos = Input::pointer();
    lastNormalizedPosition = scrollView->fraction().y;
    showArrows(Arrows::Hidden);
  }
  float& timer = dragging ? checkMouseTimer : checkMouseTimer_onNotDrag;
  timer += Time::delta();
  // The slack lets a float sum that falls just short of 0.2 count, so ten steps of 0.02 s are
  // enough.
  if (timer < kArrowCheckSeconds - Time::kSlack) return;
  timer = 0;
  dragging ? pointArrowsWithHandle() : pointArrowsWithScroll();
}

void newUI_mainUI::pointArrowsWithHandle() {
  const Vec2 moved = Input::pointer() - std::exchange(lastMousePos, Input::pointer());
  if (moved == Vec2(0)) {
    // A purely sideways move matches neither branch and leaves the arrows as they are.
    showArrows(Arrows::Hidden);
  } else if (moved.y != 0) {
    showArrows(moved.y > 0 ? Arrows::Up : Arrows::Down);
  }
}

void newUI_mainUI::pointArrowsWithScroll() {
  const float position = scrollView->fraction().y, moved = position - std::exchange(lastNormalizedPosition, position);
  if (moved != 0) {
    // The fraction grows towards the top of the content, so a rise means scrolling up.
    showArrows(moved > 0 ? Arrows::Up : Arrows::Down);
  } else if (isScrolling) {
    // isScrolling still holds the previous check's result here, so the arrows are hidden once, at
    // the first check without movement.
    showArrows(Arrows::Hidden);
  }
  isScrolling = moved != 0;
}

void newUI_mainUI::showArrows(Arrows arrows) {
  for (const Ref<Object>& arrow : huaDongTiao_up) arrow->setActive(arrows == Arrows::Up);
  for (const Ref<Object>& arrow : huaDongTiao_down) arrow->setActive(arrows == Arrows::Down);
}

}  // namespace calm

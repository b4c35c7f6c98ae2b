/*
 * Builds a list of 5007 places around the player's saved score and place, draws fifteen rows of it
 * and animates the player's climb. InitDate has to run before ShowUI, which reads scores and names
 * by place and binds items and playerItem for WatchEndFun. The climb only moves and relabels rows;
 * when it ends, showResult calls AddJieYaZhi, which updates the lists and saves. Both use
 * placesPassed on the same scores, so the place shown and the place stored agree.
 */
#include "engine/anim/Skeleton.h"
#include "engine/math/Random.h"
#include "engine/ui/ScrollView.h"
#include "platform/QXLocalStorage.h"
#include "shell/MyAudios.h"
#include "shell/MyGameManager.h"
#include "shell/MyTool.h"
#include "shell/RankUI.h"

namespace calm {
namespace {

constexpr const char* kScoreKey = "jieYaZhi";
constexpr const char* kPlaceKey = "jieYaPaiMing";
constexpr const char* kPlayerName = "Quinn";
constexpr int kCredit = 100, kMostPlacesPassed = 21, kRivalNames = 50;
constexpr int kRows = 15, kEllipsisRow = 4, kRowsInView = 7, kMedals = 3;
constexpr float kRowHeight = 135, kClimbSeconds = 2.5f;

// Row 1 is centred at y = -67.5 and row 2 at -202.5.
Vec3 slotOf(int row) { return {0, (0.5f - float(row)) * kRowHeight, 0}; }

void write(Ref<Object> row, const char* path, const std::string& text) { row->find(path)->get<Text>()->text = text; }

void showScore(Ref<Object> row, int score) { write(row, "nameAndJieYaZhi/jieYaZhi/Text", std::to_string(score)); }

void showPlace(Ref<Object> row, int place) {
  MyTool::ShowObjTargetChildObj(row->find("paiMing"), place <= kMedals ? std::to_string(place) : "otherPaiMing");
  write(row, "paiMing/otherPaiMing", std::to_string(place));
}

void dressRow(Ref<Object> row, bool isPlayer, bool isEllipsis) {
  row->find("bg_ai")->setActive(!isPlayer);
  row->find("bg_player")->setActive(isPlayer);
  row->find("nameAndJieYaZhi/jieYaZhi/bg")->setActive(!isPlayer);
  row->find("nameAndJieYaZhi")->setActive(!isEllipsis);
  row->find("paiMing")->setActive(!isEllipsis);
  row->find("shengLue")->setActive(isEllipsis);
  row->find("upAni")->setActive(false);
}

// Needs to <= from. Moving from 5007 to 5004 shifts the entries at 5004 to 5006 down by one; with
// equal places it just replaces the value.
template <class T>
void moveUp(std::vector<T>& list, int from, int to, T value) {
  list.erase(list.begin() + from);
  list.insert(list.begin() + to, std::move(value));
}

}  // namespace

int RankUI::storedScore() {
  const int score = MyGameManager::jieYaZhi != -1 ? MyGameManager::jieYaZhi : QXLocalStorage::getIntItem(kScoreKey);
  return std::clamp(score, -kHighestScore, kHighestScore);
}

void RankUI::InitDate() {
  jieYaZhi = storedScore();
  const int forcedPlace = MyGameManager::jieYaPaiMing;
  // A saved -4 becomes 1 and 99999 becomes 5007, so the place is a valid index below. -1 means
  // that no place is forced.
  jieYaPaiMing =
      std::clamp(forcedPlace != -1 ? forcedPlace : QXLocalStorage::getIntItem(kPlaceKey, kLastPlace), 1, kLastPlace);
  scores.assign(kLastPlace + 1, 0);
  InitScores();

  names.resize(kLastPlace + 1);
  // Reads entries 1 to 50, so name_100 needs at least 51 or at() throws.
  for (int place = 0; place <= kLastPlace; ++place) names[place] = name_100.at(1 + place % kRivalNames);
  names[1] = "Ramona";
  names[2] = "Theodore";
  names[3] = "Willette";
  // Comes last so that the player replaces a fixed name when among the first three.
  names[jieYaPaiMing] = kPlayerName;
}

// Works outward from the player, so that scores fall from place to place. Rivals above are 26 to
// 27 points apart: the third is at most 81 ahead and the fourth at least 104, so the first credit
// of 100 passes three. Places below are filled only down to 15, the last that a row can show
// there.
void RankUI::InitScores() {
  scores[jieYaPaiMing] = jieYaZhi;
  for (int place = jieYaPaiMing + 1; place <= kRows; ++place) scores[place] = scores[place - 1] - rng().between(5, 20);
  for (int place = jieYaPaiMing - 1; place >= 1; --place) scores[place] = scores[place + 1] + rng().between(26, 27);
}

void RankUI::ShowUI() {
  // At place 5007 the player is in row 15 and skipped is 4992, so row 5 shows place 4997 and row 4
  // stands for the gap. Up to place 15, row and place are the same.
  const int playerRow = std::min(jieYaPaiMing, kRows), skipped = jieYaPaiMing - playerRow;
  for (int number = 1; number <= kRows; ++number) {
    // Looked up by name each time because a climb renames the rows.
    const Ref<Object> row = items[number] = content->find(std::to_string(number));
    const int place = number > kEllipsisRow ? number + skipped : number;
    // A climb that was cut short leaves rows between their slots.
    row->setLocalPosition(slotOf(number));
    row->setLocalScale(1);
    showPlace(row, place);
    write(row, "nameAndJieYaZhi/name", names.at(place));
    showScore(row, scores.at(place));
    dressRow(row, number == playerRow, skipped > 0 && number == kEllipsisRow);
  }
  playerItem = items[playerRow];
  scrollRect->stop();
  content->setAnchoredPosition({0, float(std::max(playerRow - kRowsInView, 0)) * kRowHeight});
}

// A tie counts as passed. The search reaches at most 21 places up and stops short of the unused
// entry 0.
int RankUI::placesPassed(int score) const {
  const auto first = scores.begin() + std::max(jieYaPaiMing - kMostPlacesPassed, 1);
  return int(std::count_if(first, scores.begin() + jieYaPaiMing, [score](int rival) { return rival <= score; }));
}

void RankUI::WatchEndFun() {
  const int playerRow = std::min(jieYaPaiMing, kRows), passed = placesPassed(jieYaZhi + kCredit);
  const int newRow = std::max(playerRow - passed, 1);
  const auto moveTo = [this](Ref<Object> row, int number) {
    row->name = std::to_string(number);
    return tweens.moveLocal(row, slotOf(number), kClimbSeconds).unscaled().in(allTweens);
  };
  for (int number = playerRow - 1; number >= newRow; --number) {
    showPlace(items[number], jieYaPaiMing + number - playerRow + 1);
    // The rivals give way one after the other, as the player's row goes by.
    const float middle = (float(playerRow - number) - 0.5f) / float(playerRow - newRow) * 0.7f + 0.05f;
    // With four rivals the first has its middle at 0.5 / 4 * 0.7 + 0.05 = 0.1375, so subtracting
    // 0.14 would go below zero. The floor keeps the curve's keys in rising order.
    const float start = std::max(middle - 0.14f, 0.01f);
    moveTo(items[number], number + 1).ease(Curve{{{0, 0}, {start, 0}, {middle + 0.14f, 1}, {1, 1}}});
  }

  showScore(playerItem, jieYaZhi + kCredit);
  showPlace(playerItem, jieYaPaiMing - passed);
  playerItem->moveToFront();
  const Ref<Object> arrows = playerItem->find("upAni");
  arrows->setActive(true);
  arrows->get<Skeleton>()->reset();
  // The row grows to 1.045 of its size, dips to 0.9865 near the end and settles at 1.
  const Curve liftAndSetDown{{{0, 0}, {0.1f, 1}, {0.86f, 1}, {0.95f, -0.3f}, {1, 0}}};
  const auto lift = [this, liftAndSetDown](float t) { playerItem->setLocalScale(1 + 0.045f * liftAndSetDown.at(t)); };
  tweens.value(this, 0.f, 1.f, kClimbSeconds, lift).ease(Ease::Linear).unscaled().in(allTweens);
  moveTo(playerItem, newRow).ease(Curve{{{0, 0, 0, 0.8f}, {0.85f, 1}, {1, 1}}}).onComplete([this, arrows] {
    arrows->setActive(false);
    showResult();
  });
  playClimbSounds(passed);
}

void RankUI::playClimbSounds(int passed) {
  // Three places get three chimes; any other number gets four, even a single place.
  const int count = passed == 3 ? 3 : 4;
  const float gapSeconds = passed == 3 ? 0.5f : 0.45f;
  const auto chime = [this] { MyAudios::Instance()->PlaySound(jieYaPaiMingUpClip); };
  chime();
  for (int i = 1; i < count; ++i) tweens.after(this, float(i) * gapSeconds, chime).unscaled().in(allTweens);
}

void RankUI::AddJieYaZhi() {
  jieYaZhi += kCredit;
  const int oldPlace = jieYaPaiMing;
  jieYaPaiMing -= placesPassed(jieYaZhi);
  // A score without its place would put the player among the wrong rivals at the next start.
  QXLocalStorage::setIntItems({{kScoreKey, jieYaZhi}, {kPlaceKey, jieYaPaiMing}});
  moveUp<std::string>(names, oldPlace, jieYaPaiMing, kPlayerName);
  moveUp(scores, oldPlace, jieYaPaiMing, jieYaZhi);
}

void RankUI::DebugScores() const {
  for (int place = 1; place < int(scores.size()); ++place) Log::info("{}: {}", place, scores[place]);
}

}  // namespace calm

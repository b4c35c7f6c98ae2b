#include <charconv>

#include "engine/effects/Particles.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "gameplay/MiniGame.h"
#include "gameplay/Takes.h"
#include "shell/MyGameManager.h"
#include "shell/RankUI.h"

namespace calm {
namespace {

constexpr int kCuts = 4, kParts = 5;
constexpr ProgressStep kCutProgress{.step = 2, .smallStep = 0.1f, .above = 95};
constexpr float kFastestClock = 5;
constexpr float kCutDelayAtTopSpeed = 0.2f, kClipPauseSeconds = 1, kNextLoafSeconds = 1;
constexpr int kCutVibrationMs = 20;
/// Where the knife goes among the loaf's children for each cut, so that it is drawn just behind the slice that it
/// cuts off and in front of the rest of the loaf.
constexpr std::array<int, kCuts> kKnifePlace{4, 3, 2, 1};
/// The slices that have slid to their places fan out, the outer ones leaning this many degrees.
constexpr float kLean = 5;
constexpr int kCrumbsPerChop = 12;
/// A new loaf falls onto the board from this many pixels, in less time than the quickest cut takes to begin.
constexpr float kDropHeight = 90, kDropSeconds = 0.16f;
constexpr float kMostStreak = 0.4f;
/// How many frames of its way each ghost lags behind the one before.
constexpr float kStreakFrames = 1.2f;

/// The number after the first underscore of a part's name, or 0.
int partNumber(const std::string& name) {
  const std::size_t underscore = name.find('_');
  if (underscore == std::string::npos) return 0;
  int number = 0;
  const char* first = name.data() + underscore + 1;
  const auto [end, error] = std::from_chars(first, name.data() + name.size(), number);
  return error == std::errc() && end != first && number >= 1 && number <= kParts ? number : 0;
}

}  // namespace

/// Bread slicing: each press brings the knife down on a loaf of five parts, and one slice comes off and slides to
/// the board while the rest of the loaf moves up to the knife. Pressing fast speeds the knife up, and with it the
/// game's clock. Four cuts finish a loaf.
class qieMianBao_dao : public MiniGame, public PressHandler {
 public:
  Ref<Object> dao, daoStartPoint, daoQiePoint;
  float startY = 0, qieY = 0;
  /// The knife's speed in pixels a frame, what a press adds, what each frame takes away, and the most it can be.
  float qieSpeed = 16, addQieSpeed = 7, slowQieSpeed = 0.25f, maxQieSpeed = 48;
  float startQieSpeed = 16;
  Vec3 daoWorldPos;
  bool isDowning = false, isUping = false;
  Ref<Object> curMianBao, curMianBaoPar, templateMianBao;
  int miaoBaoIndex = 1;
  std::vector<Ref<Object>> curMianBaoParts, mianBaoPartEndPoints, dao_1_points, dao_2_points, dao_3_points;
  float moveToNextTime = 0.5f, moveToEndTime = 0.5f;
  Ref<Object> daoPar;
  /// Takes of the chop.
  std::vector<Asset<Clip>> qieMianBaoClip;
  Asset<Clip> loafClip;
  bool canPlayClip = true, canQieMaioBao = false;
  Ref<Particles> crumbs;
  /// Ghosts of the knife that trail behind it, the more clearly the faster it goes.
  std::vector<Ref<Image>> streaks;

  void StartGame() {
    if (curMianBao) {
      if (dao->parent() == curMianBao) dao->setParent(daoPar);
      curMianBao->destroy();
    }
    canQieMaioBao = true;
    curMianBao = instantiate(templateMianBao, {.parent = curMianBaoPar, .position = templateMianBao->position()});
    curMianBao->setLocalScale(1);
    curMianBao->setActive(true);
    miaoBaoIndex = 1;
    readLoaf();
    land();
    dao->setParent(curMianBao);
    dao->setSiblingIndex(kKnifePlace.front());
  }

  void QieMiaoBao() {
    const int cut = miaoBaoIndex;
    Progress::report(kCutProgress);
    if (cut < kCuts) {
      slide(cut, moveToEndTime);
      const std::array<const std::vector<Ref<Object>>*, 3> next{&dao_1_points, &dao_2_points, &dao_3_points};
      for (int part = cut + 1; part <= kParts; ++part) {
        const Tween move =
            tweens.move(curMianBaoParts.at(part), next.at(cut - 1)->at(part)->position(), moveToNextTime).in(allTweens);
        if (part == kParts) move.onComplete([this, cut] { cutDone(cut); });
      }
    } else {
      slide(kCuts, moveToEndTime);
      slide(kParts, moveToEndTime).onComplete([this] { cutDone(kCuts); });
    }
    // The crumb of the part behind the cut comes into view.
    if (const Ref<Object> face = curMianBaoParts.at(cut + 1)->find("Face")) face->setActive(true);
  }

 private:
  void onStart() override {
    startY = daoStartPoint->position().y;
    qieY = daoQiePoint->position().y;
    daoWorldPos = dao->position();
    isDowning = isUping = false;
    startQieSpeed = qieSpeed;
    canPlayClip = true;
    StartGame();
  }

  void onDestroy() override { Time::setScale(1); }

  void onUpdate() override {
    qieSpeed -= slowQieSpeed;
    if (qieSpeed <= startQieSpeed) {
      qieSpeed = startQieSpeed;
      Time::setScale(1);
    } else {
      Time::setScale(RankUI::Instance()->jieYaJinDuZhi >= RankUI::kFull ? 1 : kFastestClock * qieSpeed / maxQieSpeed);
    }
    if (isDowning) {
      daoWorldPos.y -= qieSpeed;
      if (daoWorldPos.y <= qieY) {
        daoWorldPos.y = qieY;
        isDowning = false;
        isUping = true;
        chop();
      }
    } else if (isUping) {
      daoWorldPos.y += qieSpeed;
      if (daoWorldPos.y >= startY) {
        daoWorldPos.y = startY;
        isUping = false;
      }
    }
    dao->setPosition(daoWorldPos);
    trail();
  }

  void onPointerDown(const PointerEvent&) override {
    if (isDowning || isUping) {
      qieSpeed = std::min(qieSpeed + addQieSpeed, maxQieSpeed);
    } else {
      isDowning = true;
    }
    if (!canQieMaioBao) return;
    MyGameManager::Vibrate(kCutVibrationMs);
    canQieMaioBao = false;
    after(kCutDelayAtTopSpeed * maxQieSpeed / qieSpeed, [this] { QieMiaoBao(); });
  }

  /// The loaf comes down onto the board, its parts together, and lands with a soft thump.
  void land() {
    for (int n = 1; n <= kParts; ++n) {
      const Ref<Object> part = curMianBaoParts.at(n);
      const Vec3 place = part->localPosition();
      part->setLocalPosition(place + Vec3(0, kDropHeight, 0));
      tweens.moveLocal(part, place, kDropSeconds).ease(Ease::InQuad).in(allTweens);
    }
    after(kDropSeconds, [this] {
      MyAudios::Instance()->PlaySound(loafClip);
      crumbs->emitAt(curMianBao->position(), kCrumbsPerChop);
    });
  }

  void trail() {
    const float haste = (qieSpeed - startQieSpeed) / std::max(maxQieSpeed - startQieSpeed, 1.f);
    const float behind = isDowning ? 1.f : isUping ? -1.f : 0.f;
    for (int n = 0; n < std::ssize(streaks); ++n) {
      const Ref<Image>& ghost = streaks[n];
      ghost->color.a = kMostStreak * haste * std::abs(behind) / float(n + 1);
      ghost->object()->setLocalPosition({0, behind * qieSpeed * kStreakFrames * float(n + 1), 0});
    }
  }

  /// The blade meets the board: crumbs fly, and the chop sounds unless it sounded within the last second.
  void chop() {
    crumbs->emitAt(daoWorldPos, kCrumbsPerChop);
    if (!canPlayClip) return;
    canPlayClip = false;
    AudioPlayer& player = *MyAudios::Instance()->audioSources.at(0);
    player.clip = chops_.next(qieMianBaoClip);
    player.loop = false;
    player.volume = 1;
    if (MyGameManager::IsOpenSound()) player.play();
    after(kClipPauseSeconds, [this] { canPlayClip = true; });
  }

  Tween slide(int number, float seconds) {
    const Ref<Object> part = curMianBaoParts.at(number);
    const float lean = kLean * float(kParts + 1 - 2 * number) / float(kParts - 1);
    tweens.rotate(part, Vec3(0, 0, lean), seconds).ease(Ease::OutBack).in(allTweens);
    return tweens.move(part, mianBaoPartEndPoints.at(number)->position(), seconds).ease(Ease::OutBack).in(allTweens);
  }

  void cutDone(int cut) {
    if (cut < kCuts) {
      dao->setSiblingIndex(kKnifePlace.at(cut));
      canQieMaioBao = true;
      miaoBaoIndex = cut + 1;
      return;
    }
    dao->setParent(daoPar);
    if (RankUI::Instance()->jieYaJinDuZhi >= 90) {
      canQieMaioBao = false;
      Time::setScale(1);
      MyAudios::Instance()->Reset();
    }
    endRound([this] { StartGame(); }, kNextLoafSeconds);
  }

  /// The parts by their numbers, and the points that they move to.
  void readLoaf() {
    curMianBaoParts.assign(kParts + 1, {});
    mianBaoPartEndPoints.assign(kParts + 1, {});
    dao_1_points.assign(kParts + 1, {});
    dao_2_points.assign(kParts + 1, {});
    dao_3_points.assign(kParts + 1, {});
    for (Ref<Object> child : curMianBao->children()) {
      if (child->name == "pos") continue;
      const int number = partNumber(child->name);
      if (number == 0) {
        Log::error("面包的部分没有编号: {}", child->name);
        continue;
      }
      curMianBaoParts.at(number) = child;
    }
    const Ref<Object> pos = curMianBao->find("pos");
    for (int n = 1; n <= kParts; ++n) mianBaoPartEndPoints.at(n) = pos->find("targetPut/" + std::to_string(n));
    for (int n = 2; n <= kParts; ++n) dao_1_points.at(n) = pos->find("dao_1/p" + std::to_string(n));
    for (int n = 3; n <= kParts; ++n) dao_2_points.at(n) = pos->find("dao_2/p" + std::to_string(n));
    for (int n = 4; n <= kParts; ++n) dao_3_points.at(n) = pos->find("dao_3/p" + std::to_string(n));
  }

  Takes chops_;
};

CALM_COMPONENT(qieMianBao_dao) {
  FIELDS(dao, daoStartPoint, daoQiePoint, startY, qieY, qieSpeed, addQieSpeed, slowQieSpeed, maxQieSpeed, startQieSpeed,
         daoWorldPos, isDowning, isUping, curMianBao, curMianBaoPar, templateMianBao, miaoBaoIndex, curMianBaoParts,
         mianBaoPartEndPoints, dao_1_points, dao_2_points, dao_3_points, moveToNextTime, moveToEndTime, daoPar,
         qieMianBaoClip, loafClip, canPlayClip, canQieMaioBao, crumbs, streaks);
}

}  // namespace calm

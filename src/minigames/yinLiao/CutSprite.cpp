/*
 * Turns cuts through a fruit into juice, sound, flying pieces, shadows and progress. Two paths run
 * side by side: onSliced answers every cut at once with juice, sound and a push apart, while
 * onUpdate compares the number of pieces from frame to frame and lets the first three changes
 * score. Both lean on the game component for its tween list, its stroke angle and its sound. A
 * second small component sits on the pieces and hides those with too few corners.
 */
#include "engine/effects/Particles.h"
#include "engine/physics2d/Collider2D.h"
#include "minigames/yinLiao/CutManager.h"
#include "minigames/yinLiao/enterGame_qieShuiGuo.h"

namespace calm {
namespace {

// Reported once for each of three stages, so one fruit gives at most 6.
constexpr ProgressStep kCutProgress{.step = 2};
constexpr float kSplashSeconds = 0.5f, kShadowSeconds = 0.3f;
constexpr std::size_t kSliverPoints = 6;
constexpr int kJuiceSpouts = 6, kDropsPerSpout = 5;
/// How the blade alone parts two pieces: units and degrees a second.
constexpr float kPartingSpeed = 3, kPartingSpin = 45;

/// The higher a piece is flung, the harder.
float scatterStrength(Vec2 direction) {
  // The angle is measured from straight down. Straight up is 180 and gives 22; sideways is 90, a
  // third of the way from 45 to 180, and gives 10 + 12 / 3 = 14.
  return lerp(10.f, 22.f, inverseLerp(45, 180, angleBetween(Vec3(direction, 0), -kUp)));
}

}  // namespace

/// The root of one fruit. Its first three cuts scatter the pieces and count; every cut spills juice.
class CutSprite : public Component, public SliceHandler {
 public:
  Ref<enterGame_qieShuiGuo> enterGame_qieShuiGuo_1;
  Ref<Object> cutObject;
  CutManager cut;
  bool canUpdate_1 = true, canUpdate_2 = false, canUpdate_3 = false;
  std::vector<Ref<Object>> hasCutObjs;
  int cut_1_childs = 0, cut_2_childs = 0;
  Ref<Object> daoYing_1, daoYing_2, daoYing_3;

  Ref<Particles> juice;
  std::vector<Asset<Clip>> cutClips;
  /// More than the whole fruit's, so that scattered pieces stay within reach of the next stroke.
  float pieceMass = 1;

  // The first piece flies in a random direction and all others in the opposite one. On the first
  // cut the list must not be empty, since its first piece supplies the splash.
  void SanKai(const std::vector<Ref<Object>>& objs, bool isFirstCut) {
    const Vec2 first = normalized(Vec2{rng().range(-1, 1), rng().range(-1, 1)});
    for (Ref<Object> piece : objs) {
      const Vec2 direction = piece == objs.front() ? first : -first;
      piece->get<Body2D>()->addImpulse(direction * scatterStrength(direction));
    }
    if (isFirstCut) spread(objs.at(0)->find("wuZi"));
  }

  // The id counts from 1 to 3; anything else makes at() throw.
  void showDaoYing(int daoYingId, Vec3 targetWoroldPos) {
    Progress::report(kCutProgress);
    const std::array shadows{daoYing_1, daoYing_2, daoYing_3};
    const Ref<Object> shown = shadows.at(daoYingId - 1);
    shown->setPosition(targetWoroldPos);
    shown->setEuler({0, 0, enterGame_qieShuiGuo_1->angle});
    for (Ref<Object> shadow : shadows) shadow->setActive(shadow == shown);
    // Each shadow is shown for one stage only, so no older timer can hide it early. It is owned by
    // the shadow because the fruit may be destroyed within these 0.3 seconds.
    MyTool::DelayToDo([shown] { shown->setActive(false); }, kShadowSeconds, &enterGame_qieShuiGuo_1->allTweens)
        .ownedBy(shown);
  }

 private:
  void onStart() override {
    daoYing_1 = object()->find("daoYing_1");
    daoYing_2 = object()->find("daoYing_2");
    daoYing_3 = object()->find("daoYing_3");
    cut.AddCutControl(object());
    cut.AddCutObj(cutObject);
  }

  // The three flags pass the turn along, one stage a frame at most. With 1, 2, 3 and 4 pieces in
  // turn, stages 1, 2 and 3 are answered; after that all flags are false and further cuts no
  // longer count. Two cuts seen in the same frame make one stage.
  void onUpdate() override {
    std::vector<Ref<Object>> pieces = object()->children();
    // Shadows are children of the root too, so only names with "cutObj" may be counted.
    std::erase_if(pieces, [](Ref<Object> child) { return child->name.find("cutObj") == std::string::npos; });
    const int count = int(pieces.size());
    if (canUpdate_1 && count > 1) {
      canUpdate_1 = false;
      cut_1_childs = count;
      answerCut(1, pieces);
      canUpdate_2 = true;
    } else if (canUpdate_2 && count != cut_1_childs) {
      canUpdate_2 = false;
      cut_2_childs = count;
      answerCut(2, pieces);
      canUpdate_3 = true;
    } else if (canUpdate_3 && count != cut_2_childs) {
      canUpdate_3 = false;
      answerCut(3, pieces);
    }
  }

  void answerCut(int stage, std::vector<Ref<Object>> pieces) {
    // Pieces answered at an earlier stage are left out, so only new ones are flung. At least one
    // must remain for the shadow's position.
    std::erase_if(pieces, [this](Ref<Object> piece) { return std::ranges::count(hasCutObjs, piece) > 0; });
    hasCutObjs.insert(hasCutObjs.end(), pieces.begin(), pieces.end());
    SanKai(pieces, stage == 1);
    showDaoYing(stage, pieces.at(0)->position());
  }

  void spread(Ref<Object> splash) {
    enterGame_qieShuiGuo& game = *enterGame_qieShuiGuo_1;
    // Taken off its piece, the splash stays where the cut was while the piece flies on. It grows
    // for half a second, fades for another half and is then destroyed.
    splash->setParent(game.GameSpece);
    tweens.scale(splash, 1, kSplashSeconds).ease(Ease::OutExpo).in(game.allTweens);
    tweens.fade(splash->find("spr")->get<Tintable>(), 0, kSplashSeconds)
        .delay(kSplashSeconds)
        .onComplete([splash] { splash->destroy(); })
        .in(game.allTweens);
  }

  void onSliced(const Slice& slice) override {
    enterGame_qieShuiGuo_1->playCutSound(cutClips);
    for (int spout = 0; spout < kJuiceSpouts; ++spout) {
      // The spouts sit in the middle of six equal parts of the cut, at 1/12, 3/12 and so on to
      // 11/12, which makes 30 drops a cut.
      juice->emitAt({lerp(slice.entry, slice.exit, (spout + 0.5f) / kJuiceSpouts), 0}, kDropsPerSpout);
    }
    Vec2 away = Cut{slice.entry, slice.exit}.inward() * kPartingSpeed;
    float spin = kPartingSpin;
    for (Ref<Object> piece : slice.pieces) {
      Body2D& body = *piece->get<Body2D>();
      body.mass = pieceMass;
      // The exchange hands out the current push and flips it for the next piece, so two pieces
      // part in opposite directions and spin opposite ways.
      body.setVelocity(body.velocity() + std::exchange(away, -away));
      body.setAngularVelocity(body.angularVelocity() + std::exchange(spin, -spin));
    }
  }
};

CALM_COMPONENT(CutSprite) {
  FIELDS(enterGame_qieShuiGuo_1, cutObject, canUpdate_1, canUpdate_2, canUpdate_3, hasCutObjs, cut_1_childs,
         cut_2_childs, daoYing_1, daoYing_2, daoYing_3, juice, cutClips, pieceMass);
}

/// On a fruit's body, and so on each of its pieces: hides a sliver.
class qieShuiGuo_obj : public Component {
 public:
  Ref<PolygonCollider2D> polygonCollider2D;

 private:
  void onStart() override {
    // Six corners are hidden, seven stay. The piece is switched off, not destroyed, so it remains
    // a child of the root and still counts as a cut.
    if (polygonCollider2D->points.size() <= kSliverPoints) object()->setActive(false);
  }
};

CALM_COMPONENT(qieShuiGuo_obj) { FIELDS(polygonCollider2D); }

}  // namespace calm

#include "engine/effects/Particles.h"
#include "engine/input/Pointer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/MiniGame.h"
#include "gameplay/Takes.h"
#include "shell/MyGameManager.h"

namespace calm {
namespace {

constexpr int kPlaces = 16, kPairs = 8;
constexpr int kMemoriseSeconds = 8;
constexpr float kTickVolume = 0.4f;
constexpr float kTurnSeconds = 0.25f, kMatchSeconds = 0.5f, kMismatchSeconds = 0.2f;
constexpr float kFailSoundGuardSeconds = 1.5f, kNextDealSeconds = 1;
constexpr ProgressStep kTurnProgress{.step = 2, .smallStep = 0.01f, .above = 97};

/// A card turns as a card does: one side narrows to its edge in the first half of the turn, and the other opens
/// from its edge in the second, each slow at the edge and quick in the middle.
const Curve kNarrowFirst{{{0, 0, 0, 2.6f}, {0.5f, 1, 0, 0}}};
const Curve kOpenSecond{{{0, 0}, {0.5f, 0, 0, 0}, {1, 1, 2.6f, 0}}};
/// It rises from the table as it turns, so its shadow grows and drifts away from it.
constexpr float kLiftScale = 1.09f;
constexpr float kSettledShadowX = 1, kTurningShadowX = 0.2f;
constexpr float kMatchedPopScale = 1.16f;
constexpr float kShakePixels = 12;

}  // namespace

/// Memory cards: sixteen cards in eight pairs, shown for a few seconds and then turned two at a time.
class enterGame_fanPai : public MiniGame {
 public:
  std::vector<Vec3> allPos;
  Ref<Object> cards;
  int clickIndex = -1;
  Ref<Object> click_1_obj;
  int fnishCount = 0;
  bool canClick = false;
  /// Its parent is the pill that it is written on, which comes and goes with it.
  Ref<Text> tip;
  Ref<Object> daoJiShiObj;
  Ref<Text> daoJiShiText;
  bool canPlayFail = true;
  Ref<AudioPlayer> failAudio;
  std::vector<Asset<Clip>> turnClips;
  Ref<Particles> sparkle;

  void XiPai() {
    clickIndex = -1;
    fnishCount = 0;
    canClick = false;
    tip->text =
        MyGameManager::language == Language::Chinese ? "8秒内记住牌的位置" : "Remember position of the card in 8s";
    tip->object()->parent()->setActive(true);

    for (int n = int(allPos.size()); n >= 2; --n) std::swap(allPos[rng().below(n)], allPos[n - 1]);
    const std::vector<Ref<Object>> all = cards->children();
    for (std::size_t i = 0; i < all.size() && i < allPos.size(); ++i) deal(all[i], allPos[i]);

    daoJiShiText->text = format("{}s", kMemoriseSeconds);
    daoJiShiObj->setActive(true);
    for (int k = 1; k < kMemoriseSeconds; ++k) {
      after(float(k), [this, k] {
        daoJiShiText->text = format("{}s", kMemoriseSeconds - k);
        MyAudios::Instance()->PlayCommonDaoJiShi(kTickVolume);
      });
    }
    after(float(kMemoriseSeconds), [this] {
      daoJiShiObj->setActive(false);
      for (Ref<Object> card : cards->children()) {
        PlayCardAni(false, card, [this] {
          canClick = true;
          clickIndex = 0;
          tip->object()->parent()->setActive(false);
        });
      }
    });
  }

  void ClickCrad(Ref<Object> clickObj) {
    if (!canClick || face(clickObj)->localScale().x != 0) return;
    Progress::report(kTurnProgress);
    canClick = false;
    MyAudios::Instance()->PlaySound(turns.next(turnClips));
    PlayCardAni(true, clickObj, [this, clickObj] {
      ++clickIndex;
      if (clickIndex == 1) {
        click_1_obj = clickObj;
        canClick = true;
      } else if (clickIndex == 2) {
        clickObj->name == click_1_obj->name ? matched(click_1_obj, clickObj) : mismatched(click_1_obj, clickObj);
      }
    });
  }

  void PlayCardAni(bool isOpen, Ref<Object> cardObj, Action onFinish) {
    const Ref<Object> back = cardObj->find("bg"), front = face(cardObj);
    const Tween shut = tweens.scale(isOpen ? back : front, Axis::X, 0, kTurnSeconds).ease(kNarrowFirst);
    const Tween open = tweens.scale(isOpen ? front : back, Axis::X, 1, kTurnSeconds).ease(kOpenSecond);
    allTweens.add(shut);
    allTweens.add(open);
    (isOpen ? shut : open).onComplete(std::move(onFinish));
    lift(cardObj);
  }

 private:
  void onWake() override {
    for (Ref<Object> card : cards->children()) {
      if (allPos.size() < kPlaces) allPos.push_back(card->localPosition());
    }
    XiPai();
  }

  static Ref<Object> face(Ref<Object> card) { return card->find("val"); }

  static void deal(Ref<Object> card, Vec3 place) {
    tweens.cancel(card);
    card->setLocalPosition(place);
    card->setLocalScale(1);
    card->setActive(true);
    face(card)->get<Image>()->color = Color::rgb(0xffffff);
    card->find("bg")->setLocalScale({0, 1, 1});
    face(card)->setLocalScale({1, 1, 1});
    card->find("Shadow")->setLocalScale({kSettledShadowX, 1, 1});
  }

  /// The card rises a little while it turns and settles again, and its shadow narrows with it.
  void lift(Ref<Object> card) {
    const float half = kTurnSeconds / 2;
    allTweens.add(tweens.scale(card, kLiftScale, half).ease(Ease::OutSine).loops(2, Loop::Yoyo));
    const Ref<Object> shadow = card->find("Shadow");
    allTweens.add(tweens.scale(shadow, Axis::X, kTurningShadowX, half).ease(Ease::InSine).loops(2, Loop::Yoyo));
  }

  void matched(Ref<Object> first, Ref<Object> second) {
    MyAudios::Instance()->PlayPaiShouSussSoundShort();
    for (Ref<Object> card : {first, second}) {
      sparkle->emitAt(card->position(), 14);
      // A hop of joy, then the pair leaves the table.
      allTweens.add(tweens.sequence()
                        .append(tweens.scale(card, kMatchedPopScale, kMatchSeconds * 0.4f).ease(Ease::OutBack))
                        .append(tweens.scale(card, 0, kMatchSeconds * 0.6f).ease(Ease::InBack)));
    }
    const Tween fade = tweens.fade(face(second)->get<Image>(), 1, kMatchSeconds);
    allTweens.add(tweens.fade(face(first)->get<Image>(), 1, kMatchSeconds));
    allTweens.add(fade.onComplete([this, first, second] {
      first->setActive(false);
      second->setActive(false);
      if (++fnishCount == kPairs) {
        endRound([this] { XiPai(); }, kNextDealSeconds);
      } else {
        canClick = true;
        clickIndex = 0;
      }
    }));
  }

  void mismatched(Ref<Object> first, Ref<Object> second) {
    if (canPlayFail) {
      canPlayFail = false;
      failAudio->seek(0);
      failAudio->play();
      after(kFailSoundGuardSeconds, [this] { canPlayFail = true; });
    }
    // Both cards shake their heads.
    for (Ref<Object> card : {first, second}) {
      const Vec3 place = card->localPosition();
      allTweens.add(tweens
                        .value(card, 0, 1, kMismatchSeconds,
                               [card, place](float t) {
                                 card->setLocalPosition(place +
                                                        Vec3(kShakePixels * std::sin(t * 4 * kPi) * (1 - t), 0, 0));
                               })
                        .ease(Ease::Linear));
    }
    after(kMismatchSeconds, [this, first, second] {
      PlayCardAni(false, first, {});
      PlayCardAni(false, second, [this] {
        canClick = true;
        clickIndex = 0;
      });
    });
  }

  Takes turns;
};

CALM_COMPONENT(enterGame_fanPai) {
  FIELDS(allPos, cards, clickIndex, click_1_obj, fnishCount, canClick, tip, daoJiShiObj, daoJiShiText, canPlayFail,
         failAudio, turnClips, sparkle);
  HANDLERS(XiPai, ClickCrad);
}

/// A drag handler that does nothing: the cards are only tapped.
class liangPianDrag : public Component, public DragHandler {
 public:
  Asset<Clip> dragCLip;
  bool isPLayingSound = false;
  TweenList allTweens{this};

  void onDrag(const PointerEvent&) override {}
};

CALM_COMPONENT(liangPianDrag) { FIELDS(dragCLip, isPLayingSound); }

}  // namespace calm

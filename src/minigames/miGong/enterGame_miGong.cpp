/*
 * Steers a marble through a maze: presses and releases on four buttons keep a set of direction
 * flags, and each frame turns those flags into a velocity on the player's physics body. The body
 * and the visible marble are handled apart, so physics moves the one while tweens play the drop
 * and the sink on the other. Touching the goal ends control at once, and after a pause the bar is
 * filled; the callback from that switches mazes and starts the next round. StartGame has to run
 * before steering or winning can work, since it sets both curMapObj and canMove.
 */
#include "engine/effects/Particles.h"
#include "engine/input/Pointer.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/ui/Text.h"
#include "gameplay/MiniGame.h"
#include "gameplay/SpeedSound.h"
#include "gameplay/Takes.h"
#include "shell/MyGameManager.h"
#include "shell/RankUI.h"

namespace calm {
namespace {

// The bar is compared with the limit before a step is added, so holding a button brings it just
// past 99.7 and leaves the rest to Win.
constexpr float kProgressPerFrame = 0.05f, kProgressLimit = 99.7f;
constexpr float kWinSeconds = 1.5f;
constexpr const char* kGoalName = "collider_end";

constexpr float kDropInSeconds = 0.45f, kSinkSeconds = 0.35f;
constexpr float kDropInScale = 1.7f, kSunkScale = 0.74f;
constexpr float kKeyTravelPixels = 14;
constexpr Color kHeldKeyTint = Color::rgb(0xffe2a8);
/// Pixels a second into a wall, below which the marble only grazes it.
constexpr float kKnockSpeed = 120;
constexpr float kSwirlDegreesPerPixel = 1.1f;

}  // namespace

/// A marble in a maze, steered by four held buttons. Two mazes take turns.
class enterGame_miGong : public MiniGame {
 public:
  Asset<Clip> btnClip, winClip;
  Ref<Text> reStartText;
  int curMap = 1;
  Ref<Object> curMapObj;
  bool isMoving = false, isUping = false, isDowning = false, isLefting = false, isRighting = false;
  Ref<Object> map1, map2, player;
  Ref<Body2D> playerRigibody;
  // The velocity last given to the body, in pixels a second. It keeps its value while the marble
  // stands still, because onUpdate returns before touching it.
  Vec3 dir;
  // The buttons held now, each at most once.
  std::vector<Ref<Object>> downButtons;
  Ref<Object> upBtn, downBtn, leftBtn, rightBtn;
  float moveSpeed = 300;
  bool canMove = false;

  /// What is seen of the player: it drops in and sinks into the hole, while the body stays as it is.
  Ref<Object> marble;
  Ref<Particles> confetti;

  void StartGame() {
    curMapObj = curMap == 1 ? map1 : map2;
    map1->setActive(curMap == 1);
    map2->setActive(curMap != 1);
    player->setPosition(curMapObj->find("startPoint")->position());
    canMove = true;
    // A button still held through a restart has to be pressed again, because only a pointer event
    // sets its flag.
    isMoving = isUping = isDowning = isLefting = isRighting = false;
    downButtons.clear();
    dir = {};

    // A sink that is still running would fight the position and scale set below.
    tweens.cancel(marble);
    marble->setLocalPosition({});
    marble->setLocalScale(kDropInScale);
    tweens.scale(marble, 1, kDropInSeconds).ease(Ease::OutBounce);
  }

  void Btn_Start() { MyAudios::Instance()->PlaySound(btnClip); }
  void Btn_Control_Dir(const std::string&) { Btn_Start(); }
  void Btn_ReStart() {
    Btn_Start();
    StartGame();
  }

  void Win() {
    // The exchange lets a round be won only once, however often the goal is touched, and it makes
    // onUpdate hold the body still from the next frame on.
    if (!std::exchange(canMove, false)) return;
    MyAudios::Instance()->PlaySound(winClip);
    after(kWinSeconds, [this] {
      RankUI::Instance()->AddJieYaJinDuTiao(RankUI::kFull, whileAlive([this] {
                                              // The mazes alternate: 1 % 2 + 1 is 2, and 2 % 2 + 1
                                              // is 1.
                                              curMap = curMap % 2 + 1;
                                              StartGame();
                                            }));
    });

    const Vec3 hole = curMapObj->find(kGoalName)->position();
    tweens.move(marble, hole, kSinkSeconds).ease(Ease::OutBack);
    tweens.scale(marble, kSunkScale, kSinkSeconds).delay(kSinkSeconds / 3).ease(Ease::OutBounce);
    confetti->object()->setPosition(hole);
    // Throws the confetti from the hole towards the maze's own position, tilted upwards: a hole
    // straight to the right of it gives (-1, 0.6).
    confetti->direction = normalized(curMapObj->position() - hole) + kUp * 0.6f;
    confetti->play();
  }

  // The button's name picks the flag. Erasing before adding keeps a repeated press from listing a
  // button twice, which would leave isMoving true after its release.
  void setHeld(Ref<Object> button, bool held) {
    if (button->name == "btn_up") isUping = held;
    if (button->name == "btn_down") isDowning = held;
    if (button->name == "btn_left") isLefting = held;
    if (button->name == "btn_right") isRighting = held;
    std::erase(downButtons, button);
    if (held) downButtons.push_back(button);
    isMoving = !downButtons.empty();
  }

 private:
  void onWake() override {
    reStartText->text = MyGameManager::language == Language::Chinese ? "重来" : "restart";
    curMap = 1;
    StartGame();
  }

  void onUpdate() override {
    // Without steering the velocity is zeroed every frame, so the marble stops at once and does
    // not coast.
    if (!isMoving || !canMove) return playerRigibody->setVelocity({});
    // Opposite buttons do not cancel out: right beats left and down beats up, so all four together
    // give (300, -300, 0) at a moveSpeed of 300. A diagonal is not normalized and runs about 1.41
    // times as fast.
    dir = moveSpeed * Vec3(isRighting ? 1 : -int(isLefting), isDowning ? -1 : int(isUping), 0);
    playerRigibody->setVelocity(Vec2(dir));
    if (RankUI::Instance()->jieYaJinDuZhi <= kProgressLimit) Progress::report({kProgressPerFrame});
  }
};

CALM_COMPONENT(enterGame_miGong) {
  FIELDS(btnClip, winClip, reStartText, curMap, curMapObj, isMoving, isUping, isDowning, isLefting, isRighting, map1,
         map2, player, playerRigibody, dir, downButtons, upBtn, downBtn, leftBtn, rightBtn, moveSpeed, canMove, marble,
         confetti);
  HANDLERS(Btn_ReStart, Btn_Start, Btn_Control_Dir);
}

/// A direction button. Its name says which.
class miGong_IPointButton : public Component, public PressHandler {
 public:
  Ref<enterGame_miGong> enterGame_miGong_1;
  /// Sinks while the button is held.
  Ref<Object> cap;

 private:
  void onPointerDown(const PointerEvent&) override {
    enterGame_miGong_1->setHeld(object(), true);
    MyAudios::Instance()->PlaySound(enterGame_miGong_1->btnClip);
    // The spring back from an earlier release may still be moving the cap or its tint.
    tweens.cancel(cap);
    cap->setLocalPosition({0, -kKeyTravelPixels, 0});
    cap->get<Tintable>()->setTint(kHeldKeyTint);
  }

  void onPointerUp(const PointerEvent&) override {
    enterGame_miGong_1->setHeld(object(), false);
    tweens.moveLocal(cap, Vec3(), 0.35f).ease(Ease::OutElastic);
    tweens.color(cap->get<Tintable>(), Color(), 0.15f);
  }
};

CALM_COMPONENT(miGong_IPointButton) { FIELDS(enterGame_miGong_1, cap); }

/// The marble: it reports the goal, knocks against walls, and turns and rumbles as it rolls.
class miMong_player : public Component, public ContactHandler2D {
 public:
  Ref<enterGame_miGong> enterGame_MiGong_1;
  Ref<Object> swirl;
  Ref<SpeedSound> rumble;
  std::vector<Asset<Clip>> knockClips;

 private:
  Takes knocks;

  void onContactBegin(const Contact2D& contact) override {
    if (contact.object->name == kGoalName) return enterGame_MiGong_1->Win();
    // The dot product is the speed straight into the wall: rolling along it at 300 gives 0 and
    // makes no sound, while meeting it head-on gives 300 and knocks.
    if (std::abs(glm::dot(contact.relativeVelocity, contact.normal)) < kKnockSpeed) return;
    MyAudios::Instance()->PlaySound(knocks.next(knockClips));
  }

  void onPhysicsStep() override {
    // The body's velocity is set anew in every frame, against a wall too, so only its travel tells that it rolls.
    const Vec3 travel = object()->position() - std::exchange(lastPosition, object()->position());
    const float full = enterGame_MiGong_1->moveSpeed * Time::delta();
    // Full speed straight ahead gives 1 and a diagonal about 1.41. A travel of twice the full step
    // or more is taken for a jump, such as being put back at the start, and counts as rest.
    pace = glm::length(travel) < 2 * full ? glm::length(travel) / full : 0;
    // Ten pixels up turn the swirl by 11 degrees, ten to the right by -16.5.
    if (pace > 0) swirl->rotateLocal({0, 0, (travel.y - travel.x * 1.5f) * kSwirlDegreesPerPixel});
  }

  // Told every frame, also in the frames that have no physics step.
  void onUpdate() override { rumble->follow(pace); }

  Vec3 lastPosition;
  float pace = 0;
};

CALM_COMPONENT(miMong_player) { FIELDS(enterGame_MiGong_1, swirl, rumble, knockClips); }

}  // namespace calm

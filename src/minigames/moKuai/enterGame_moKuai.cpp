/*
 * Runs a dessert kitchen: pressing a tray button puts a food in the hand, the held picture follows
 * the pointer, and letting go over a drop area copies its sprite into one of seven image slots on
 * the cake. Trigger events keep a flag that says whether a release counts, and the id at the front
 * of a sprite's or button's name decides the kind of food and so its slot. Serving clones the
 * whole work area onto a plate and then empties the stand. Until the introduction is over
 * canControl is false, which blocks both picking a food and moving it.
 */
#include "minigames/moKuai/enterGame_moKuai.h"

#include <charconv>

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"

namespace calm {

namespace {

constexpr ProgressStep kFoodProgress{.step = 5};
// These are compared with the names of scene objects and searched for in sprite names, so they
// must match those letter for letter. The two Chinese words mean fruit and bread.
constexpr const char *kCommonArea = "curFoodArea_common", *kFruitArea = "curFoodArea_firuts", *kBreadName = "mianBao",
                     *kCancelName = "btn_canel", *kFruitWord = "水果", *kBreadWord = "面包";
constexpr float kLandSeconds = 0.35f, kServeSeconds = 0.6f, kServeArc = 160;
const Vec3 kOnPlate{0, 60, 0}, kOnPlateScale{0.7f, 0.7f, 1};

bool contains(std::string_view text, std::string_view word) { return text.find(word) != std::string_view::npos; }

}  // namespace

// All of the text before the first "_" must be a number that fits an int: "12_a" gives 12, while
// "_a", "12" and "1x_a" give -1.
int foodIdOf(std::string_view name) {
  const std::size_t end = name.find('_');
  if (end == std::string_view::npos || end == 0) return -1;
  int id = -1;
  const auto [rest, error] = std::from_chars(name.data(), name.data() + end, id);
  return error == std::errc() && rest == name.data() + end ? id : -1;
}

HeldFood heldFoodOf(int foodId) {
  switch (foodId) {
    case 0:
    case 1:
    case 2:
      return {FoodKind::cream, Vec3(2), {120, 40}, {}};
    case 3:
      return {FoodKind::fruit, Vec3(2), {50, 50}, {}};
    case 4:
      return {FoodKind::fruit, Vec3(2), {40, 40}, {}};
    case 5:
      return {FoodKind::fruit, Vec3(2), {45, 35}, {0, -8}};
    case 6:
    case 7:
    case 8:
      return {FoodKind::chocolate, Vec3(2), {50, 90}, {}};
    case 9:
      return {FoodKind::bread, Vec3(2), {130, 110}, {}};
    case 10:
      // This base alone is carried smaller than the others; HandMouseUp makes the same exception
      // when it places it.
      return {FoodKind::bread, {1.44f, 1.44f, 1}, {100, 100}, {}};
    case 11:
      return {FoodKind::bread, Vec3(2), {190, 150}, {}};
    default:
      // Also reached by the -1 that foodIdOf gives for a name without a number.
      return {FoodKind::none, Vec3(2), {100, 100}, {}};
  }
}

// ---------------------------------------------------------------------------------------------------------------
// The kitchen

void enterGame_tianPinDanGao::onStart() {
  // Control comes 16 seconds after the start: one of delay, then fifteen of introduction.
  canControl = false;
  after(kIntroDelaySeconds, [this] {
    aniObj->setActive(true);
    after(kIntroSeconds, [this] {
      aniObj->setActive(false);
      canControl = true;
    });
  });
}

std::vector<Ref<Image>> enterGame_tianPinDanGao::workImages() const {
  return {curMianBaoImg, curNaiPaoImg, curQiaoKeLi_1, curQiaoKeLi_2, curShuiGuoImg_1, curShuiGuoImg_2, curShuiGuoImg_3};
}

// The id is also the index into foodImgs, so it must lie within that list; at() throws otherwise,
// for -1 too.
void enterGame_tianPinDanGao::SelectFood(int foodId) {
  if (!canControl) return;
  MyAudios::Instance()->PlayGameBtnCommonSound_1();
  handFoodImg->sprite = foodImgs.at(std::size_t(foodId));
  handFoodImg->setNaturalSize();
  if (heldShadow) {
    const Vec2 size = handFoodImg->naturalSize();
    // The shadow is sized from the picture: one of 100 by 80 gets a shadow of 90 by 25 at (8,
    // -46), just below its lower edge.
    heldShadow->setSize({size.x * 0.9f, size.x * 0.25f});
    heldShadow->setLocalPosition({size.x * 0.08f, -size.y * 0.5f - 6, 0});
  }
  const HeldFood held = heldFoodOf(foodId);
  mousePoint->setLocalScale(held.scale);
  if (Ref<BoxCollider2D> box = mousePoint->get<BoxCollider2D>()) {
    box->size = held.colliderSize;
    box->offset = held.colliderOffset;
  }
  // Moved under the pointer before it is shown, so it does not flash up where the last food was
  // let go.
  mousePoint->get<tianPinDanGao_UiFromMouse>()->FollowMouseMove();
  mousePoint->setActive(true);
  // It comes up into the hand with a little spring.
  const Ref<Object> picture = handFoodImg->object();
  // A quick second pick may come while the spring of the first is still running.
  tweens.cancel(picture);
  picture->setLocalScale(0.7f);
  tweens.scale(picture, 1, 0.25f).ease(Ease::OutBack).in(allTweens);
}

// Only hides the slots. Their sprites stay set, so whether a slot is taken is told by its object
// being active and not by its sprite.
void enterGame_tianPinDanGao::hideWork() {
  mousePoint->setActive(false);
  for (const Ref<Image>& image : workImages()) image->object()->setActive(false);
}

void enterGame_tianPinDanGao::ClearFood() {
  MyAudios::Instance()->PlayGameBtnCommonSound_1();
  const bool anything =
      std::ranges::any_of(workImages(), [](const Ref<Image>& image) { return image->object()->activeSelf(); });
  // Asked before hideWork, after which no slot would be active. An empty stand gives just the
  // button's click.
  if (anything) {
    MyAudios::Instance()->PlaySound(clearClip);
    dropPuff->emitAt(curMianBaoImg->object()->position(), 14);
  }
  hideWork();
  btn_canel->setActive(false);
  btn_next->setActive(false);
}

// Takes the first empty plate. Once all are full, lastPanZiIndex names the plate to be replaced
// and moves on 1, 2, 3, 1, so a call changes state and belongs to exactly one dessert.
Ref<Object> enterGame_tianPinDanGao::plateForNextDessert() {
  const std::array<Ref<Object>, 3> plates{panZi_1, panZi_2, panZi_3};
  for (const Ref<Object>& plate : plates) {
    if (plate->childCount() == 0) return plate;
  }
  const Ref<Object> plate = plates.at(std::size_t(std::clamp(lastPanZiIndex, 1, 3) - 1));
  lastPanZiIndex = lastPanZiIndex % 3 + 1;
  return plate;
}

void enterGame_tianPinDanGao::NextFood() {
  MyAudios::Instance()->PlayGameBtnCommonSound_1();
  btn_canel->setActive(false);
  btn_next->setActive(false);
  // What has just landed is served settled.
  for (const Tween& landing : landings_) landing.complete();
  landings_.clear();
  // Cloned under the same parent as the original, so it starts at the same place and size on
  // screen, which are read below before the plate becomes its parent.
  const Ref<Object> dessert = instantiate(curFoodPar, {.parent = curFoodPar->parent()});
  const Ref<Object> plate = plateForNextDessert();
  // The old dessert has to go before the new one is attached, while child 0 is still the old one.
  if (plate->childCount() == 1) {
    dropPuff->emitAt(plate->child(0)->position(), 12);
    plate->child(0)->destroy();
  }
  const Vec3 from = dessert->position(), fromScale = dessert->worldScale();
  dessert->setParent(plate, true);
  dessert->setLocalPosition(kOnPlate);
  dessert->setLocalScale(kOnPlateScale);
  carryToPlate(dessert, from, fromScale);
  // Comes after the cloning, since the copy takes over which images are active; hiding first would
  // serve an empty plate.
  hideWork();
}

// The dessert leaves the stand in an arc, shrinking as it goes, and lands on its plate with a bounce and sparkles.
void enterGame_tianPinDanGao::carryToPlate(Ref<Object> dessert, Vec3 from, Vec3 fromScale) {
  const Ref<Object> plate = dessert->parent();
  // The tweens run in the plate's own space, so the start is converted into it: a world scale of 1
  // on a plate scaled 0.5 starts at 2. No axis of the plate's scale may be 0.
  const Vec3 start = plate->toLocal(from), startScale = fromScale / plate->worldScale();
  dessert->setLocalPosition(start);
  dessert->setLocalScale(startScale);
  tweens.jumpLocal(dessert, kOnPlate, kServeArc, 1, kServeSeconds).ease(Ease::InOutQuad).in(allTweens);
  // Lasts as long as the jump, so its completion also marks the touchdown.
  tweens.scale(dessert, kOnPlateScale, kServeSeconds).ease(Ease::InOutQuad).in(allTweens).onComplete([this, dessert] {
    MyAudios::Instance()->PlaySound(serveClip);
    serveSparkle->emitAt(dessert->position(), 16);
    // The height dips from 0.7 to 0.56 and returns, 0.08 seconds each way.
    tweens.scale(dessert, Axis::Y, kOnPlateScale.y * 0.8f, 0.08f)
        .loops(2, Loop::Yoyo)
        .ease(Ease::OutQuad)
        .in(allTweens);
  });
}

// Each kind keeps its own Takes, so one food's sounds do not disturb the sequence of another's.
// The introduction's cues come through here as well.
void enterGame_tianPinDanGao::playLanding(FoodKind kind) {
  switch (kind) {
    case FoodKind::bread:
      MyAudios::Instance()->PlaySound(breadTakes_.next(breadClips));
      break;
    case FoodKind::cream:
      MyAudios::Instance()->PlaySound(creamTakes_.next(creamClips));
      break;
    case FoodKind::fruit:
      MyAudios::Instance()->PlaySound(fruitTakes_.next(fruitClips));
      break;
    case FoodKind::chocolate:
      MyAudios::Instance()->PlaySound(chocolateTakes_.next(chocolateClips));
      break;
    case FoodKind::none:
      break;
  }
}

void enterGame_tianPinDanGao::bounce(Ref<Object> target, Vec3 rest, float squash) {
  if (!target) return;
  tweens.cancel(target);
  // Put back to rest first, or a bounce cut short would leave its squash behind. With a rest of 1
  // and a squash of 0.05 the height goes to 0.95 and back.
  target->setLocalScale(rest);
  tweens.scale(target, Axis::Y, rest.y * (1 - squash), 0.07f).loops(2, Loop::Yoyo).in(allTweens);
}

void enterGame_tianPinDanGao::popIn(Ref<Object> button) {
  // A drop asks for the buttons again and again; one already showing must not spring up anew.
  if (button->activeSelf()) return;
  button->setActive(true);
  button->setLocalScale(0.4f);
  tweens.scale(button, 1, 0.3f).ease(Ease::OutBack).in(allTweens);
}

void enterGame_tianPinDanGao::landed(Ref<Image> image, FoodKind kind) {
  if (kind == FoodKind::none) return;
  playLanding(kind);
  if (kind == FoodKind::bread) bounce(stand, Vec3(1), 0.05f);
  // It settles: a squash that springs back to the scale it was given.
  const Ref<Object> food = image->object();
  tweens.cancel(food);
  // A base rests at the scale HandMouseUp has just set. Other foods rest at 1 and not at their
  // present scale, which a cancelled landing may have left squashed.
  const Vec3 rest = kind == FoodKind::bread ? food->localScale() : Vec3(1);
  // A base at 2 starts its landing at 2.36 wide and 1.6 high.
  food->setLocalScale(rest * Vec3(1.18f, 0.8f, 1));
  // Kept so that NextFood can finish a landing before it clones the cake; the ones that are done
  // are dropped right after.
  landings_.push_back(tweens.scale(food, rest, kLandSeconds).ease(Ease::OutBack).in(allTweens));
  std::erase_if(landings_, [](const Tween& landing) { return landing.done(); });
  if (kind == FoodKind::bread || kind == FoodKind::cream) dropPuff->emitAt(food->position(), 8);
}

CALM_COMPONENT(enterGame_tianPinDanGao) {
  FIELDS(foodImgs, handFoodImg, mousePoint, curQiaoKeLi_1, curQiaoKeLi_2, curMianBaoImg, curNaiPaoImg, curShuiGuoImg_1,
         curShuiGuoImg_2, curShuiGuoImg_3, aniObj, canControl, btn_canel, btn_next, curFoodPar, panZi_1, panZi_2,
         panZi_3, lastPanZiIndex, breadClips, creamClips, fruitClips, chocolateClips, serveClip, clearClip, dropPuff,
         serveSparkle, heldShadow, stand);
  HANDLERS(ClearFood, NextFood, DemoPressed, DemoLanded, DemoServed);
}

// ---------------------------------------------------------------------------------------------------------------
// The held food

std::string tianPinDanGao_UiFromMouse::heldName() const {
  // An empty name stands for an empty hand, and both trigger handlers then leave the flag alone.
  const Ref<Image>& image = enterGame_TianPinDanGao_1->handFoodImg;
  return image && image->sprite ? image->sprite->name() : std::string();
}

void tianPinDanGao_UiFromMouse::FollowMouseMove() {
  // When the pointer gives no point on the canvas, the food stays where it was.
  if (const std::optional<Vec2> point = localPointAt(canvasRectTransform, Input::pointer())) {
    pos = *point;
    object()->setAnchoredPosition(pos);
  }
}

void tianPinDanGao_UiFromMouse::onUpdate() {
  if (!enterGame_TianPinDanGao_1->canControl) return;
  const Vec2 before = pos;
  // Over the cancel button the food stops following, so a press there does not drag it along.
  if (Input::held() && !MyTool::isTouchTargetUI(Input::pointer(), kCancelName)) FollowMouseMove();
  // Called without any movement too, since that is what brings the food upright again.
  lean(pos - before);
  // Handled last, because it resets the lean and hides this object.
  if (Input::released()) HandMouseUp();
}

// The food leans against the way it is carried, and rights itself when the finger rests.
void tianPinDanGao_UiFromMouse::lean(Vec2 moved) {
  constexpr float kDegreesPerPixel = 0.6f, kMostDegrees = 14, kFollowPerSecond = 12;
  // Ten pixels to the right in a frame ask for -6 degrees; from about 23 pixels on, the limit of
  // 14 holds.
  const float wanted = std::clamp(-moved.x * kDegreesPerPixel, -kMostDegrees, kMostDegrees);
  // At 60 frames a second a fifth of the gap is closed in each frame. The cap at 1 keeps a frame
  // longer than a twelfth of a second from overshooting.
  leaning_ += (wanted - leaning_) * std::min(1.f, kFollowPerSecond * Time::delta());
  enterGame_TianPinDanGao_1->handFoodImg->object()->setLocalEuler({0, 0, leaning_});
}

void tianPinDanGao_UiFromMouse::onTriggerEnter(Ref<Collider2D> other) {
  const std::string name = heldName();
  if (name.empty()) return;
  enterGame_tianPinDanGao& game = *enterGame_TianPinDanGao_1;
  const std::string& area = other->object()->name;
  if (contains(name, kFruitWord)) {
    // A fruit counts only in its own area and only once a base lies on the stand. Everything else
    // uses the common area, where a base alone may land on an empty stand.
    if (area == kFruitArea && game.curMianBaoImg->object()->activeSelf()) isInFoodAera = true;
  } else if (area == kCommonArea && (contains(name, kBreadWord) || game.curMianBaoImg->object()->activeSelf())) {
    isInFoodAera = true;
  }
}

void tianPinDanGao_UiFromMouse::onTriggerExit(Ref<Collider2D> other) {
  const std::string name = heldName();
  if (name.empty()) return;
  const std::string& area = other->object()->name;
  // Only leaving the area that matters for the held food clears the flag; a fruit that leaves the
  // common area may still be over its own.
  if (contains(name, kFruitWord) ? area == kFruitArea : area == kCommonArea) isInFoodAera = false;
}

void tianPinDanGao_UiFromMouse::HandMouseUp() {
  enterGame_tianPinDanGao& game = *enterGame_TianPinDanGao_1;
  if (isInFoodAera) {
    const std::string name = heldName();
    const int id = foodIdOf(name);
    const Asset<Sprite> sprite = game.handFoodImg->sprite;
    switch (heldFoodOf(id).kind) {
      case FoodKind::cream:
        game.curNaiPaoImg->sprite = sprite;
        game.curNaiPaoImg->setNaturalSize();
        game.curNaiPaoImg->object()->setActive(true);
        game.landed(game.curNaiPaoImg, FoodKind::cream);
        break;
      case FoodKind::fruit:
        HandPutFirut(id);
        break;
      case FoodKind::chocolate:
        HandPutQiaoKeLi(id);
        break;
      case FoodKind::bread:
        game.curMianBaoImg->sprite = sprite;
        game.curMianBaoImg->setNaturalSize();
        game.curMianBaoImg->object()->setActive(true);
        // Set before landed is called, which reads this scale as the one to spring back to.
        game.curMianBaoImg->object()->setLocalScale(id == 10 ? Vec3(1.46f, 1.46f, 2) : Vec3(2));
        game.landed(game.curMianBaoImg, FoodKind::bread);
        break;
      case FoodKind::none:
        break;
    }
    game.popIn(game.btn_canel);
    if (!game.btn_next->activeSelf()) {
      // The base alone is not yet a dessert: the serve button appears once another child of the
      // work area is active.
      const bool topped = std::ranges::any_of(curFoodPar->children(), [](const Ref<Object>& child) {
        return child->name != kBreadName && child->activeSelf();
      });
      if (topped) game.popIn(game.btn_next);
    } else if (contains(name, kBreadWord)) {
      // With the serve button already showing, a further base first replaces the one on the cake
      // and then serves the dessert at once.
      game.NextFood();
    }
    Progress::report(kFoodProgress);
  }
  // Reset whether or not the food was placed, so the next one counts as outside until its trigger
  // enters an area. A release elsewhere simply puts the food away.
  isInFoodAera = false;
  leaning_ = 0;
  object()->setActive(false);
}

// Fills the first hidden slot and replaces a fruit only when none is left.
void tianPinDanGao_UiFromMouse::HandPutFirut(int spriteId) {
  enterGame_tianPinDanGao& game = *enterGame_TianPinDanGao_1;
  const std::array<Ref<Image>, 3> slots{game.curShuiGuoImg_1, game.curShuiGuoImg_2, game.curShuiGuoImg_3};
  Ref<Image> slot;
  for (const Ref<Image>& candidate : slots) {
    if (!candidate->object()->activeSelf()) {
      slot = candidate;
      break;
    }
  }
  if (!slot) {
    // All three are on the cake: the one nearest to the finger gives way, the earlier on a tie.
    const Vec3 here = object()->position();
    // Starting from infinity lets the first candidate win its comparison, so a slot is found for
    // ordinary positions.
    float nearest = std::numeric_limits<float>::infinity();
    for (const Ref<Image>& candidate : slots) {
      const float distance = glm::distance(candidate->object()->position(), here);
      if (distance < nearest) {
        nearest = distance;
        slot = candidate;
      }
    }
  }
  slot->sprite = game.foodImgs.at(std::size_t(spriteId));
  slot->setNaturalSize();
  // A fruit stays where it was let go, whereas cream, chocolate and bases appear at the place
  // their slot already has.
  slot->object()->setPosition(object()->position());
  slot->object()->setActive(true);
  game.landed(slot, FoodKind::fruit);
}

void tianPinDanGao_UiFromMouse::HandPutQiaoKeLi(int spriteId) {
  enterGame_tianPinDanGao& game = *enterGame_TianPinDanGao_1;
  const Ref<Image> first = game.curQiaoKeLi_1, second = game.curQiaoKeLi_2;
  Ref<Image> slot;
  if (!first->object()->activeSelf()) {
    slot = first;
  } else if (!second->object()->activeSelf()) {
    slot = second;
  } else {
    const Vec3 here = object()->position();
    // Both are taken, so the nearer piece gives way. The strict comparison picks the first on a
    // tie: distances of 30 and 30 replace the first, 30 and 20 the second.
    slot = glm::distance(second->object()->position(), here) < glm::distance(first->object()->position(), here) ? second
                                                                                                                : first;
  }
  slot->sprite = game.foodImgs.at(std::size_t(spriteId));
  slot->setNaturalSize();
  slot->object()->setActive(true);
  game.landed(slot, FoodKind::chocolate);
}

CALM_COMPONENT(tianPinDanGao_UiFromMouse) {
  FIELDS(enterGame_TianPinDanGao_1, canvas, canvasRectTransform, pos, isInFoodAera, curFoodPar);
}

// ---------------------------------------------------------------------------------------------------------------
// A food's button

void tianPinDanGao_foodBtn::onPointerDown(const PointerEvent&) {
  // The button's own name carries the id, so one whose name begins with "4_" picks foodImgs[4].
  // Renaming a button changes what it gives.
  enterGame_TianPinDanGao_1->SelectFood(foodIdOf(object()->name));
}

CALM_COMPONENT(tianPinDanGao_foodBtn) { FIELDS(enterGame_TianPinDanGao_1); }

}  // namespace calm

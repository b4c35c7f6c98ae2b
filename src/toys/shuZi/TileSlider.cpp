#include <deque>

#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/ui/Canvas.h"
#include "gameplay/Flick.h"
#include "gameplay/MiniGame.h"
#include "toys/shuZi/ControllerFifteen.h"

namespace calm {
namespace {

constexpr int kSide = 4;
// Lengths are in cells, and speeds in cells a second.
constexpr float kTopSpeed = 12, kGlideSpeed = 7;
/// How far past its stop a tile is aimed, so that it arrives with the finger's speed.
constexpr float kLean = 0.15f;
/// The share of the way to the finger that a tile makes in one step.
constexpr float kFollow = 0.6f;
constexpr float kTapTravel = 0.1f, kCommitTravel = 0.4f, kFlickSeconds = 0.06f;
constexpr std::size_t kMostWaitingStrokes = 3;
/// A solved board's tiles hop in turn, from the first to the last.
constexpr float kCheerGapSeconds = 0.06f, kCheerRiseSeconds = 0.12f, kCheerFallSeconds = 0.35f, kCheerScale = 1.15f;

}  // namespace

/// Moves the tiles of the board, which lie row by row around this object with the gap last. Loose tiles would wedge,
/// so all are held fast except those between the finger and the gap, and these run on a rail from cell to cell.
class TileSlider : public Component {
 public:
  Ref<ControllerFifteen> board;
  /// From the middle of one cell to the next, in world units.
  float pitch = 1;
  Event<> solved;

 private:
  /// One finger's press, with its points in cells.
  struct Stroke {
    int finger;
    Vec2 from, at;
    bool lifted = false;
    /// The finger's last flick, in cells a second.
    Flick<Vec2> flick{};
  };
  /// The pressed tile and those ahead of it, as far as the gap.
  struct Train {
    std::vector<Int2> cells;
    Int2 direction;
  };

  void onStart() override {
    for (int i = 0; i < ControllerFifteen::kTiles; ++i) tileIn({i % kSide, i / kSide}) = i;
    run(playStrokes());
  }

  void onUpdate() override {
    for (const Touch& touch : Input::touches()) {
      const Vec2 point = cellsAt(touch.position);
      if (touch.phase == TouchPhase::Began && !Progress::interrupted() && strokes_.size() < kMostWaitingStrokes) {
        strokes_.push_back({touch.id, point, point});
        strokes_.back().flick.start(point);
      }
      for (Stroke& stroke : strokes_) {
        if (stroke.finger != touch.id || stroke.lifted) continue;
        stroke.at = point;
        stroke.flick.follow(point);
        stroke.lifted = touch.lifted();
      }
    }
  }

  /// A quick player presses again before the tiles have come to rest, so strokes wait their turn.
  Task playStrokes() {
    while (true) {
      if (strokes_.empty()) co_await waitUntil([this] { return !strokes_.empty(); });
      const Train train = trainFrom(Int2(glm::round(strokes_.front().from)));
      if (!train.cells.empty()) co_await slide(train);
      strokes_.pop_front();
    }
  }

  Task slide(Train train) {
    const Stroke& stroke = strokes_.front();
    const Int2 held = train.cells.front();
    putOnRail(train);

    float farthest = 0;
    while (!stroke.lifted && !Progress::interrupted()) {
      const float wanted = std::clamp(glm::dot(stroke.at - stroke.from, Vec2(train.direction)), 0.f, 1 + kLean);
      drive(train, held, (wanted - travelOf(train, held)) * kFollow / Time::kPhysicsStep);
      farthest = std::max(farthest, glm::distance(stroke.at, stroke.from));
      co_await nextPhysicsStep();
    }

    const float pulled = glm::dot(stroke.at - stroke.from, Vec2(train.direction));
    const bool tapped = std::max(farthest, glm::distance(stroke.at, stroke.from)) < kTapTravel;
    // The finger's flick, not the tile's speed, which has dropped by the time a finger that rested a frame lifts.
    const float flung = glm::dot(stroke.flick.perSecond(), Vec2(train.direction));
    const bool commits = tapped || pulled + flung * kFlickSeconds > kCommitTravel;
    co_await glide(train, commits);
    if (commits) advance(train);
    co_await seat(train, commits);
    if (commits && inOrder()) {
      solved();
      cheer();
    }
  }

  void cheer() {
    for (int place = 0; place < ControllerFifteen::kTiles; ++place) {
      const Ref<Object> picture = board->cubetti.at(tileIn({place % kSide, place / kSide}))->findBelow("Picture");
      tweens.sequence()
          .appendInterval(kCheerGapSeconds * float(place))
          .append(tweens.scale(picture, kCheerScale, kCheerRiseSeconds))
          .append(tweens.scale(picture, 1, kCheerFallSeconds).ease(Ease::OutBack));
    }
  }

  /// Forwards the last tile pushes the others home; backwards the first does. Both end with a knock.
  Task glide(Train train, bool forwards) {
    const Int2 pusher = forwards ? train.cells.front() : train.cells.back();
    const float remaining = forwards ? 1 - travelOf(train, pusher) : travelOf(train, pusher);
    if (remaining <= 0) co_return;
    const int steps = int(std::ceil(remaining / (kGlideSpeed * Time::kPhysicsStep))) + 1;
    for (int step = 0; step < steps; ++step) {
      drive(train, pusher, forwards ? kGlideSpeed : -kGlideSpeed);
      co_await nextPhysicsStep();
    }
  }

  /// Eases the tiles out of the play between them, back to the middle of their cells.
  Task seat(Train train, bool advanced) {
    constexpr int kSteps = 3;
    for (int left = kSteps; left > 0; --left) {
      for (const Int2& before : train.cells) {
        const Int2 cell = advanced ? before + train.direction : before;
        Body2D& body = bodyIn(cell);
        body.stop();
        body.setKinematic(true);
        body.object()->setLocalPosition(lerp(body.object()->localPosition(), middleOf(cell), 1.f / float(left)));
      }
      co_await nextFrame();
    }
  }

  Train trainFrom(Int2 pressed) const {
    const bool onBoard = std::min(pressed.x, pressed.y) >= 0 && std::max(pressed.x, pressed.y) < kSide;
    if (!onBoard || (pressed.x != gap_.x && pressed.y != gap_.y)) return {};
    Train train{.direction = glm::sign(gap_ - pressed)};
    for (Int2 cell = pressed; cell != gap_; cell += train.direction) train.cells.push_back(cell);
    return train;
  }

  void putOnRail(const Train& train) {
    for (const Int2& cell : train.cells) {
      Body2D& body = bodyIn(cell);
      body.setKinematic(false);
      body.freezePosition = {.x = train.direction.x == 0, .y = train.direction.y == 0};
    }
  }

  void advance(const Train& train) {
    for (auto cell = train.cells.rbegin(); cell != train.cells.rend(); ++cell) {
      tileIn(*cell + train.direction) = tileIn(*cell);
    }
    gap_ = train.cells.front();
  }

  bool inOrder() {
    for (int i = 0; i < ControllerFifteen::kTiles; ++i) {
      const Int2 cell{i % kSide, i / kSide};
      if (cell == gap_ || board->numeri.at(tileIn(cell)) != i + 1) return false;
    }
    return true;
  }

  void drive(const Train& train, Int2 cell, float speed) {
    bodyIn(cell).setVelocity(railOf(train) * std::clamp(speed, -kTopSpeed, kTopSpeed) * pitch);
  }
  float travelOf(const Train& train, Int2 cell) {
    return glm::dot(Vec2(bodyIn(cell).object()->localPosition() - middleOf(cell)), railOf(train)) / pitch;
  }

  // Cells count from the top left, while the world's y points up.
  static Vec2 railOf(const Train& train) { return {train.direction.x, -train.direction.y}; }
  Vec3 middleOf(Int2 cell) const { return Vec3(float(cell.x) - kMiddle, kMiddle - float(cell.y), 0) * pitch; }
  Vec2 cellsAt(Vec2 screenPoint) const {
    const Vec2 point = localPointAt(object(), screenPoint).value_or(Vec2()) / pitch;
    return {kMiddle + point.x, kMiddle - point.y};
  }

  int& tileIn(Int2 cell) { return tiles_[cell.y][cell.x]; }
  Body2D& bodyIn(Int2 cell) { return *board->cubetti.at(tileIn(cell))->get<Body2D>(); }

  static constexpr float kMiddle = (kSide - 1) / 2.f;
  /// Indices into the board's lists; what the gap holds means nothing.
  int tiles_[kSide][kSide] = {};
  Int2 gap_{kSide - 1};
  std::deque<Stroke> strokes_;
};

CALM_COMPONENT(TileSlider) { FIELDS(board, pitch, solved); }

}  // namespace calm

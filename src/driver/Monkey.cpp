// Random play, and the measurements that are taken under it.
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <fstream>

#include "driver/Command.h"
#include "engine/input/Input.h"
#include "engine/input/Pointer.h"
#include "engine/math/Random.h"
#include "engine/render/Graphics.h"
#include "platform/native/NativeLibrary.h"

namespace calm {
namespace {

/// Finger numbers of its own, apart from those of the `down` command.
constexpr int kFirstFinger = 1000;
constexpr float kShakeChance = 0.002f, kVideoAnswerChance = 0.02f, kHomeChance = 0.012f;

/// Whether a press there could end the running game.
bool leavesTheGame(Vec2 point) {
  const auto hits = Pointer::hitsAt(point);
  for (Ref<Object> object = hits.empty() ? nullptr : hits.front().object; object; object = object->parent()) {
    if (object->name.ends_with("Home") || object->tag == "LeavesGame") return true;
  }
  return false;
}

/// Two fingers that tap, hold and drag by chance, one frame at a time. Half the drags lift in the frame of their last
/// move, as a flick does, and the others come to rest first.
class Monkey {
 public:
  Monkey(Driver& driver, bool mayLeave) : driver_(driver), mayLeave_(mayLeave) {}
  ~Monkey() {
    for (int finger : {0, 1}) driver_.up(kFirstFinger + finger);
  }

  void act() {
    for (int finger : {0, 1}) act(finger);
    if (dice().value() < kShakeChance) InputDevice::shake(0.5f);
    if (dice().value() < kVideoAnswerChance) NativeLibrary::answerVideo(dice().between(0, 1), "");
  }

 private:
  struct Gesture {
    Vec2 from, to, bend;
    int frame = 0, frames = 0;
    bool liftsMoving = false;
  };

  /// Apart from the game's generator, so that the monkey's choices do not depend on how often the game draws.
  static Random& dice() {
    static Random generator(Random(*options().seed).next());
    return generator;
  }
  /// Whether a drag lifts while it moves has a generator of its own, so that the gestures themselves are drawn as
  /// they always were.
  static Random& flickDice() {
    static Random generator(Random(*options().seed + 1).next());
    return generator;
  }
  static Vec2 anywhere() { return Vec2{dice().value(), dice().value()} * Screen::size(); }

  void act(int finger) {
    Gesture& gesture = gestures_[finger];
    if (gesture.frames == 0) return begin(finger);
    const float t = float(++gesture.frame) / float(gesture.frames);
    if (t > 1) {
      driver_.up(kFirstFinger + finger);
      gesture = {};
      return;
    }
    const Vec2 point = lerp(gesture.from, gesture.to, t) + gesture.bend * std::sin(t * kPi);
    driver_.move(kFirstFinger + finger, clamp(point, Vec2(0), Screen::size() - 1.f));
    if (gesture.frame == gesture.frames && gesture.liftsMoving) {
      driver_.up(kFirstFinger + finger);
      gesture = {};
    }
  }

  void begin(int finger) {
    const Ref<Object> home = mayLeave_ && finger == 0 && dice().value() < kHomeChance ? driver_.find("*Home") : nullptr;
    if (!home && dice().value() > (finger == 0 ? 0.2f : 0.01f)) return;
    const Vec2 from = home ? driver_.pointOf(home) : anywhere();
    if (!mayLeave_ && leavesTheGame(from)) return;
    const float kind = home ? 0 : dice().value();
    if (kind < 0.4f) {
      gestures_[finger] = {from, from, {}, 0, dice().between(1, 6)};
    } else if (kind < 0.5f) {
      gestures_[finger] = {from, from, {}, 0, dice().between(20, 90)};
    } else {
      gestures_[finger] = {
          from, anywhere(), dice().inCircle() * 300.f, 0, dice().between(4, 50), flickDice().value() < 0.5f};
    }
    driver_.down(kFirstFinger + finger, from);
  }

  Driver& driver_;
  bool mayLeave_;
  std::array<Gesture, 2> gestures_;
};

Json summarise(std::vector<float> milliseconds) {
  std::ranges::sort(milliseconds);
  const auto at = [&](float share) {
    return std::round(milliseconds.at(std::size_t(std::ceil(share * float(milliseconds.size()))) - 1) * 100) / 100;
  };
  return Json::object({{"median", at(0.5f)}, {"p99", at(0.99f)}});
}

float residentMiB() {
  long total = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> total >> resident;
  return std::round(float(resident * sysconf(_SC_PAGESIZE)) / (1 << 20) * 10) / 10;
}

const Command monkeyCommand("monkey SECONDS [all]", [](Driver& driver, const Words& words, Json&) {
  if (words.count() == 2 && words.text(1) != "all") throw std::runtime_error("the last word can only be \"all\"");
  driver.monkey(words.seconds(0), words.count() == 2);
});

const Command benchCommand("bench SECONDS", [](Driver& driver, const Words& words, Json& reply) {
  const Json figures = driver.bench(words.seconds(0));
  for (const auto& [name, value] : figures.members()) reply.set(name, value);
});

}  // namespace

void Driver::monkey(float seconds, bool all) {
  {
    Monkey monkey(*this, all);
    for (int left = int(std::round(seconds / Time::kFrame)); left > 0 && !Engine::exitCode(); --left) {
      monkey.act();
      frames();
    }
  }
  frames(2);
}

Json Driver::bench(float seconds) {
  using Clock = std::chrono::steady_clock;
  const auto since = [](Clock::time_point start) {
    return std::chrono::duration<float, std::milli>(Clock::now() - start).count();
  };
  std::vector<float> logic, whole;
  double drawingMs = 0;
  int drawCalls = 0;
  // The first picture makes the GL context, which a player's window has long before.
  Graphics::draw();
  Graphics::finish();
  Monkey monkey(*this, false);
  const std::clock_t cpuStart = std::clock();
  for (int left = std::max(1, int(std::round(seconds / Time::kFrame))); left > 0; --left) {
    monkey.act();
    const auto start = Clock::now();
    frames();
    logic.push_back(since(start));
    const double drawingStart = threadMs();
    // Each picture is drawn to its end before the next one goes into the screen, as in the window.
    Graphics::draw();
    drawingMs += threadMs() - drawingStart;
    whole.push_back(since(start));
    drawCalls = std::max(drawCalls, Graphics::drawCalls());
  }
  const float cpuMs = 1000.f * float(std::clock() - cpuStart) / CLOCKS_PER_SEC / float(whole.size());
  Graphics::finish();
  return Json::object({{"logicMs", summarise(logic)},
                       {"frameMs", summarise(whole)},
                       {"cpuMs", std::round(cpuMs * 10) / 10},
                       {"drawingMs", std::round(drawingMs / double(whole.size()) * 10) / 10},
                       {"drawCalls", drawCalls},
                       {"rssMiB", residentMiB()}});
}

double threadMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

}  // namespace calm

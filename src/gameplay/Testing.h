#pragma once

#include "driver/Testing.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

// For the tests of the shared components only.
namespace calm {

/// One of the scenes of fixtures/families.template.jsonnet, started.
class Family : public Fixture {
 public:
  explicit Family(const std::string& name, Options options = {}) : Fixture(std::move(options)) {
    root = spawn("gameplay-fixtures/" + name);
    frames();
    Log::take();
  }

  /// Active or not.
  Ref<Object> operator[](std::string_view name) const { return root->findBelow(name); }
  template <class T>
  T& the() const {
    return *root->getBelow<T>(true);
  }
  bool lampIsOn() const { return (*this)["Lamp"]->activeSelf(); }

  /// The screen point over a place of the world.
  static Vec2 over(Vec2 place) { return Camera::main()->worldToScreen({place, 0}); }
  /// What is drawn there: red, green and blue from 0 to 1.
  Vec3 colorAt(Vec2 place) {
    const Bitmap drawn = picture();
    const Vec2 texel = over(place) / Screen::size() * Vec2(drawn.width, drawn.height);
    const Color color = drawn.at(int(texel.x), int(texel.y)).color();
    return {color.r, color.g, color.b};
  }
  /// Moves a finger that is down, evenly, from one place of the world to another.
  void slide(int finger, Vec2 from, Vec2 to, int frameCount) {
    for (int i = 1; i <= frameCount; ++i) {
      move(finger, over(lerp(from, to, float(i) / float(frameCount))));
      frames();
    }
  }
  void press(int finger, Vec2 place) {
    down(finger, over(place));
    frames();
  }
  void lift(int finger) {
    up(finger);
    frames();
  }

  Ref<Object> root;
};

}  // namespace calm

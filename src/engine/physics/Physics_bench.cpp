// Prints the processor time of a frame of logic in typical physics scenes.
#include <ctime>

#include "driver/Driver.h"
#include "engine/math/Random.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics3d/Physics.h"

using namespace calm;

namespace {

// Once sorted, entry 300 serves as the median and entry 594 as the 99th percentile, which leaves
// five slower frames above it.
constexpr int kFrames = 600;

Ref<Object> place(Ref<Object> parent, Vec3 position) {
  Ref<Object> object = Object::create("Thing", parent);
  object->setPosition(position);
  return object;
}

/// `build` fills the scene and returns what stirs it in each frame.
void measure(Driver& game, std::string_view name, const std::function<Action(Ref<Object>)>& build) {
  Ref<Object> scene = Object::create("Scene");
  const Action stir = build(scene);
  std::vector<double> times;
  for (int frame = 0; frame < kFrames; ++frame) {
    stir();
    // The clock starts after the stirring, so only the frame that answers it is timed, not the
    // calls that cause it.
    const std::clock_t start = std::clock();
    game.frames();
    times.push_back(1000.0 * (std::clock() - start) / CLOCKS_PER_SEC);
  }
  // Clears the scene before the next measurement, so that its objects do not add to the following
  // times.
  scene->destroyNow();
  std::ranges::sort(times);
  fmt::print("{:<36} median {:.3f} ms   p99 {:.3f} ms\n", name, times[kFrames / 2], times[kFrames * 99 / 100]);
}

Action hangedRagdoll(Ref<Object> scene) {
  instantiate(Resources::require<Template>("physics3d-fixtures/hanged"), {scene});
  // Draws from the shared generator, so the pushes depend on which scenes were measured before.
  return [body = scene->findBelow("Bip001 Pelvis")->get<Body>()] { body->addImpulse(rng().inSphere() * 20.f); };
}

/// The yardstick of jointed bodies: 440 of them, each with a joint and a collider, swinging into each other.
Action swingingChains(Ref<Object> scene) {
  instantiate(Resources::require<Template>("physics3d-fixtures/chains"), {scene});
  std::vector<Ref<Body>> ends;
  for (const Ref<Body>& body : scene->getAllBelow<Body>()) {
    // Only the bodies named link10 are pushed; the others move through their joints and
    // collisions.
    if (body->object()->name == "link10") ends.push_back(body);
  }
  // Captures by value, because the list of ends must outlive this function.
  return [=] {
    for (const Ref<Body>& end : ends) end->addImpulse(rng().inSphere() * 0.5f);
  };
}

Action brushedSequins(Ref<Object> scene) {
  // Fills a grid 40 wide and 50 high: sphere 85 lands at (5, 2). They have no body and so count as
  // scenery.
  for (int i = 0; i < 2000; ++i) place(scene, {i % 40, i / 40, 0})->add<SphereCollider>();
  Ref<Object> brush = place(scene, {25, 25, 0});
  brush->setLocalScale(4);
  brush->add<SphereCollider>()->isTrigger = true;
  // The brush starts 10 units from the point it circles, which carries it across the grid so that
  // its overlaps keep changing.
  return [=] { brush->orbit({15, 25, 0}, kForward, 3); };
}

Action runners(Ref<Object> scene) {
  place(scene, {0, -1.5f, 0})->add<BoxCollider>()->size = {500, 1, 500};
  for (int i = 0; i < 40; ++i) {
    Ref<Object> runner = place(scene, {i % 8, 0, i / 8});
    runner->add<CapsuleCollider>();
    runner->add<Body>()->freezeRotation = Axes::all();
  }
  // Moves the objects themselves instead of setting velocities, with a random sideways shift that
  // makes neighbours jostle.
  return [=] {
    for (Ref<Body> body : scene->getAllBelow<Body>())
      body->object()->translateWorld({rng().range(-0.03f, 0.03f), 0, 0.1f});
  };
}

Action bubbles(Ref<Object> scene) {
  // The first point is repeated at the end to close the outline around the bubbles.
  scene->add<EdgeCollider2D>()->points = {{-1, -1}, {11, -1}, {11, 20}, {-1, 20}, {-1, -1}};
  for (int i = 0; i < 150; ++i) {
    Ref<Object> bubble = place(scene, {i % 10, i / 10, 0});
    bubble->add<CircleCollider2D>();
    bubble->add<Body2D>();
  }
  return [=] {
    // Each bubble draws a new gravity scale every frame; a negative one makes it rise, so the
    // crowd keeps churning.
    for (Ref<Body2D> body : scene->getAllBelow<Body2D>()) body->gravityScale = rng().range(-1.2f, 1);
  };
}

}  // namespace

int main() {
  Driver game({}, Driver::Boot::EmptyScene);
  // An empty scene shows what a frame costs by itself, as a baseline for the others.
  measure(game, "nothing", [](Ref<Object>) { return [] {}; });
  measure(game, "a shaken ragdoll on a chain", hangedRagdoll);
  measure(game, "440 jointed bodies in 40 chains", swingingChains);
  measure(game, "a trigger over 2,000 colliders", brushedSequins);
  measure(game, "40 jostling capsules", runners);
  measure(game, "150 crowded 2D bubbles", bubbles);
}

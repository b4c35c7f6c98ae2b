// Times whole frames, drawn to completion at 540x960. The budget is 16.7 ms at the 99th percentile.
//   drawing_bench [layers|veils|sprites|sheet|stage|crowd [FRAMES [SHOT.png]]]
#include <chrono>
#include <ctime>
#include <fstream>

#include "driver/Driver.h"
#include "engine/math/Random.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/DynamicResolution.h"

namespace calm {
namespace {

constexpr int kWarmUpFrames = 10, kSprites = 2000;
int frameCount = 300;
std::string shotPath;

// Times `frameCount` frames of a scene and prints one line of figures, then destroys the scene so
// that the next one is measured alone. `move` runs inside the timed part, before each frame.
void measure(
    Driver& game, const std::string& name, Ref<Object> scene, const Action& move = [] {}) {
  using Clock = std::chrono::steady_clock;
  auto frame = [&] {
    const Clock::time_point start = Clock::now();
    move();
    game.frames();
    // As in the window, where a picture is finished while the next frame is prepared.
    Graphics::draw();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  };
  // The first frame is reported apart from the others, and the warm-up frames are not reported at
  // all, so one-off costs stay out of the median.
  const double first = frame();
  Graphics::finish();
  for (int i = 0; i < kWarmUpFrames; ++i) frame();
  // std::clock() counts the processor time of the whole process, while threadMs() covers this
  // thread; both are divided by the number of frames below.
  const std::clock_t cpuStart = std::clock();
  const double ownStart = threadMs();
  std::vector<double> times(frameCount);
  std::ranges::generate(times, frame);
  // Waits for drawing still under way, so that its processor time is counted before the clocks are
  // read.
  Graphics::finish();
  const double cpu = 1000.0 * double(std::clock() - cpuStart) / CLOCKS_PER_SEC / frameCount;
  const double own = (threadMs() - ownStart) / frameCount;
  // Sorted so that percentiles can be read by index: of 300 frames, the median is times[150] and
  // the 99th percentile times[297].
  std::ranges::sort(times);
  fmt::print(
      "{:<14} median {:5.2f} ms, p99 {:5.2f} ms, first {:3.0f} ms, CPU of all threads {:5.1f} ms, of this one {:4.1f} "
      "ms, "
      "{} draw calls\n",
      name, times[frameCount / 2], times[frameCount * 99 / 100], first, cpu, own, Graphics::drawCalls());
  // Every measured scene writes to the same path, so with several scenes the last one's picture
  // remains.
  if (!shotPath.empty()) std::ofstream(shotPath, std::ios::binary) << Graphics::capture().encodePng();
  scene->destroyNow();
}

void measureSprites(Driver& game) {
  const Ref<Object> scene = Object::create("Sprites");
  const Ref<Camera> camera = scene->add<Camera>();
  camera->orthographic = true;
  for (int i = 0; i < kSprites; ++i) {
    const Ref<SpriteRenderer> renderer = Object::create("Sprite", scene)->add<SpriteRenderer>();
    renderer->sprite = Resources::require<Sprite>("kit/appIcon");
    renderer->size = Vec2(0.3f);
    // Scattered at random over the camera's whole view, all at the same depth.
    renderer->object()->setPosition(camera->viewportToWorld({rng().range(0.f, 1.f), rng().range(0.f, 1.f), 10}));
  }
  // The label spells out kSprites by hand, so the two must change together. Turning each sprite
  // gives every frame new transforms to work through.
  measure(game, "2,000 sprites", scene, [&] {
    for (const Ref<Object>& sprite : scene->children()) sprite->rotateLocal({0, 0, 2});
  });
}

}  // namespace
}  // namespace calm

int main(int argc, char** argv) {
  using namespace calm;
  std::vector<std::string> names{"layers", "veils", "sprites", "sheet", "stage", "crowd"};
  if (argc > 1) names = {argv[1]};
  // atoi gives 0 for text that is no number; at least one frame keeps `times` from being empty
  // when it is indexed.
  if (argc > 2) frameCount = std::max(std::atoi(argv[2]), 1);
  if (argc > 3) shotPath = argv[3];
  Driver game({}, Driver::Boot::EmptyScene);
  // These scenes measure what a picture costs, so none is drawn smaller for running late.
  gl::keepFullQuality();
  for (const std::string& name : names) {
    if (name == "sprites") {
      measureSprites(game);
    } else {
      // Any name but "sprites" is that of a template among the render fixtures.
      measure(game, name, instantiate(Resources::require<Template>("render-fixtures/" + name)));
    }
  }
}

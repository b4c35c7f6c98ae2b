/*
 * Starts, steps and ends the process's one run. The constructor settles the options before the
 * Startup phase, advance() takes World through one frame in a fixed order, and the destructor
 * quits before the Shutdown phase. Pause and exit requests sit in file-level variables, which is
 * why static functions can answer for them.
 */
#include "engine/host/Engine.h"

#include <chrono>

#include "engine/audio/Audio.h"
#include "engine/io/Files.h"
#include "engine/io/Store.h"
#include "engine/math/Random.h"
#include "engine/scene/World.h"

namespace calm {
namespace {

Options runOptions;
bool hasRun = false, isPaused = false, soundWasPaused = false;
std::optional<int> requestedExit;

std::string usersDataFolder() {
  // With HOME at /home/me and no absolute XDG_DATA_HOME this gives /home/me/.local/share/calmbox;
  // without HOME it is relative to the working folder.
  const char *shared = std::getenv("XDG_DATA_HOME"), *home = std::getenv("HOME");
  // A relative XDG_DATA_HOME is to be ignored.
  return (shared && *shared == '/' ? shared : std::string(home ? home : ".") + "/.local/share") + "/calmbox";
}

}  // namespace

const Options& options() { return runOptions; }

Engine::Engine(Options chosen) {
  if (std::exchange(hasRun, true)) throw std::logic_error("a process runs the engine once: run tests through ctest");
  runOptions = std::move(chosen);
  if (runOptions.resourceFolder.empty()) runOptions.resourceFolder = executableFolder() + "/resources";
  if (runOptions.dataFolder.empty()) runOptions.dataFolder = usersDataFolder();
  Store::claimFolder();
  if (!runOptions.seed) {
    // A simulated run falls back to a fixed seed, so that it can be repeated.
    runOptions.seed = runOptions.simulated ? 1 : std::chrono::system_clock::now().time_since_epoch().count();
  }
  rng() = Random(*runOptions.seed);
  for (const auto& [name, value] : runOptions.settings) Setting::apply(name, value);
  World::startClock(runOptions.simulated);
  World::runPhase(Phase::Startup);
}

Engine::~Engine() {
  World::quit();
  World::runPhase(Phase::Shutdown);
}

void Engine::advance(float realSeconds) {
  World::loadDueScenes();
  World::advanceClock(realSeconds);
  World::runPhase(Phase::Input);
  World::runPhase(Phase::Services);
  World::runStarts();
  // A frame may hold no physics step or several, so work placed in this loop does not run once a
  // frame.
  while (World::beginPhysicsStep()) {
    World::runPhysicsStep();
    World::runPhase(Phase::StepTweens);
    World::runPhase(Phase::Solve);
    World::runPhase(Phase::Contacts);
    World::runTasks(Wait::When::AfterPhysicsStep);
  }
  World::runPhase(Phase::Pointer);
  World::runUpdates();
  World::runPhase(Phase::Tweens);
  World::runTasks(Wait::When::AfterUpdates);
  World::runPhase(Phase::Animation);
  World::runLateUpdates();
  World::runPhase(Phase::Effects);
  World::runTasks(Wait::When::EndOfFrame);
  World::runDestroys();
  // A second look, so that a scene which fell due during this frame is loaded before Layout.
  World::loadDueScenes();
  World::runPhase(Phase::Layout);
  World::runPhase(Phase::Sound);
  World::freeDestroyed();
}

void Engine::setPaused(bool paused) {
  // A repeated pause must stop here: it would read the engine's own silence as the game's, and
  // resuming would leave the sound off.
  if (std::exchange(isPaused, paused) == paused) return;
  // The game may have paused the listener itself, and then finds it so afterwards.
  if (paused) soundWasPaused = Audio::paused();
  Audio::setPaused(paused || soundWasPaused);
  World::tellPaused(paused);
}

// Only notes the code for exitCode() to report; a later call replaces it.
void Engine::quit(int exitCode) { requestedExit = exitCode; }
std::optional<int> Engine::exitCode() { return requestedExit; }
bool Engine::paused() { return isPaused; }

void Engine::beginPicture() {
  ++World::picture;
  World::runPhase(Phase::BeforeDraw);
}

}  // namespace calm

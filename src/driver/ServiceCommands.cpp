#include <chrono>
#include <thread>

#include "driver/Command.h"
#include "engine/io/Http.h"
#include "engine/io/Store.h"
#include "platform/native/NativeLibrary.h"
#include "shell/AssestBundleManager.h"
#include "shell/ProjectStart.h"

// The commands that reach what lies outside the game: the save, the network and the native library.
namespace calm {
namespace {

constexpr float kLongestNetSeconds = 5;

const Command storeCommand("store KEY [JSON]", [](Driver&, const Words& words, Json& reply) {
  if (words.count() > 1) Store::set(words.text(0), Json::parse(words.text(1)));
  reply.set("value", Store::get(words.text(0)));
});

const Command netCommand("net", [](Driver& driver, const Words&, Json&) { driver.net(); });

const Command nativeCommand("native",
                            [](Driver&, const Words&, Json& reply) { reply.set("calls", NativeLibrary::takeCalls()); });

const Command videoCommand("video CODE MSG", [](Driver&, const Words& words, Json&) {
  if (!NativeLibrary::answerVideo(words.integer(0), words.text(1))) throw std::runtime_error("no video is playing");
});

}  // namespace

void Driver::net() {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<float>(kLongestNetSeconds);
  Http::waitUntilIdle(kLongestNetSeconds);
  // A package is unpacked on a thread of its own, and its task sees the end of it in a frame.
  const auto unpacking = [] {
    return ProjectStart::Instance && ProjectStart::Instance->assestBundleManager->isUnpacking();
  };
  while (unpacking() && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    frames();
  }
  frames();
}

}  // namespace calm

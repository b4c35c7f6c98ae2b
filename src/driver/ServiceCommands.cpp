#include "driver/Command.h"
#include "engine/io/Http.h"
#include "engine/io/Store.h"
#include "platform/native/NativeLibrary.h"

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
  Http::waitUntilIdle(kLongestNetSeconds);
  frames();
}

}  // namespace calm

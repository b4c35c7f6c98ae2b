/*
 * Kills a saving process 200 times and checks after each kill that no acknowledged value is gone.
 * The forked saver reports each serial through a pipe after its setter returns, and the test
 * drains the pipe to learn the last one. A second forked process then reads the folder and answers
 * by its exit status. The next saver carries on from that serial in the same folder.
 */
#include <signal.h>
#include <sys/wait.h>

#include <filesystem>
#include <thread>

#include "driver/Testing.h"
#include "engine/io/Store.h"
#include "engine/math/Random.h"

namespace calm {
namespace {

// Neighbouring serials give texts of different length and ending: 12 gives twelve x's, then "12".
std::string valueFor(int serial) { return std::string(std::size_t(serial % 5000), 'x') + std::to_string(serial); }
std::string keyFor(int serial) { return format("key{}", serial % 7); }

/// Saves without end, and writes each value's serial number to `acknowledgements` once its setter has returned.
[[noreturn]] void saveForever(const std::string& folder, int serial, int acknowledgements) {
  Fixture game({.dataFolder = folder});
  for (;; ++serial) {
    Store::setText(keyFor(serial), valueFor(serial));
    if (write(acknowledgements, &serial, sizeof serial) != sizeof serial) std::_Exit(1);
  }
}

bool holdsAllUpTo(const std::string& folder, int acknowledged) {
  const pid_t reader = fork();
  if (reader == 0) {
    Fixture game({.dataFolder = folder});
    // Serials rotate through seven keys, so the last seven cover each key once.
    for (int serial = acknowledged - 6; serial <= acknowledged; ++serial) {
      // The value that was being saved at the kill may have replaced the oldest one.
      const std::string found = Store::getText(keyFor(serial));
      // With 20 acknowledged, serial 14 lies under key0, which an unreported 21 may already have
      // replaced.
      if (found != valueFor(serial) && !(serial == acknowledged - 6 && found == valueFor(serial + 7))) std::_Exit(1);
    }
    std::_Exit(0);
  }
  int status = 1;
  waitpid(reader, &status, 0);
  return status == 0;
}

TEST(Kills, TwoHundredWhileSavingLoseNoAcknowledgedValue) {
  const std::string folder = format("{}/calmbox-kills-{}", testing::TempDir(), getpid());
  Random dice(1);
  int acknowledged = 0;
  for (int kills = 0; kills < 200; ++kills) {
    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    const pid_t saver = fork();
    if (saver == 0) saveForever(folder, acknowledged + 1, channel[1]);
    close(channel[1]);
    const auto next = [&] { return read(channel[0], &acknowledged, sizeof acknowledged) > 0; };
    // The first round waits for seven, so that every key holds a value before the check.
    for (int saves = kills == 0 ? 7 : 1; saves > 0; --saves) ASSERT_TRUE(next());
    std::this_thread::sleep_for(std::chrono::microseconds(dice.below(4000)));
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);
    while (next()) continue;
    close(channel[0]);
    ASSERT_TRUE(holdsAllUpTo(folder, acknowledged)) << "after kill " << kills;
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace calm

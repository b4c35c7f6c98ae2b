#include "gameplay/SpeedSound.h"

#include "shell/MyGameManager.h"

namespace calm {

CALM_COMPONENT(SpeedSound) { FIELDS(quiet, loud, leastVolume, mostVolume, lowPitch, highPitch, fadePerSecond); }

namespace {

/// Below this the voice is as good as gone, so the player stops instead of looping unheard.
constexpr float kInaudible = 0.01f;

}  // namespace

void SpeedSound::onLateUpdate() {
  const SpeedCurve shape = curve();
  const float speed = std::exchange(speed_, 0.f);
  level_ = moveTowards(level_, shape.volumeAt(speed), fadePerSecond * Time::delta());
  AudioPlayer& player = *get<AudioPlayer>();
  if (level_ < kInaudible || !MyGameManager::IsOpenSound()) {
    if (player.isPlaying()) player.stop();
    return;
  }
  player.volume = level_;
  // The pitch follows the speed at once: it is the volume's fade that keeps a sudden stop from clicking.
  if (speed > quiet) player.pitch = shape.pitchAt(speed);
  player.loop = true;
  if (!player.isPlaying()) player.play();
}

void SpeedSound::onDisable() { level_ = speed_ = 0; }

}  // namespace calm

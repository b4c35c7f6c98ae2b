#pragma once

#include "engine/audio/Audio.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace calm {

class BoYinJi_Game_Control;

/// Records the player's voice from the default microphone and plays it back. Its label says what it does; the
/// broadcaster drives the order of begin, stop and play.
class TestMicro : public Component {
 public:
  Ref<BoYinJi_Game_Control> boYinJi_Game_Control;
  Ref<AudioPlayer> audioSource;
  Ref<Text> Infotxt;
  Asset<Clip> RecordedClip;
  /// A microphone was found at start.
  bool micConnected = false;
  /// The default device's rates; the highest is the one recorded at.
  int minFreq = 0, maxFreq = 0;

  /// False, with the label saying why, when no recording could start.
  bool Begin();
  void Stop();
  void Player();
  /// Cuts the clip to what has been recorded and gives it as 16-bit little-endian samples.
  static std::vector<std::uint8_t> GetRealAudio(Asset<Clip>& clip);
  /// Ends a capture that this recorder started and that still runs.
  void Release();

  void say(const std::string& text) {
    if (Infotxt) Infotxt->text = text;
  }

 private:
  void onStart() override;
  void onDestroy() override { Release(); }

  bool capturing_ = false;
};

/// Samples in [-1, 1] as 16-bit little-endian integers, each cut toward zero.
std::vector<std::uint8_t> toPcm16(const std::vector<float>& samples);

}  // namespace calm

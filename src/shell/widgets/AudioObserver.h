#pragma once

#include "engine/audio/Audio.h"

namespace calm {

/// Keeps the AudioPlayer on its object in step with a process-wide volume rate and two switches.
class AudioObserver : public Component {
 public:
  static inline Event<> onChangeVolumeRate;
  static inline Event<bool> onChangeSFX, onChangeBGM;

  /// The player plays sound effects, not music.
  bool sfx = true;

  static void SetVolume(float volumeRate);
  static void SetSFX(bool on);
  static void SetBGM(bool on);

 protected:
  void onWake() override;

 private:
  void OnMsgChangeVolumeRate() const;
  void OnMsgChangeSFX(bool on) const;
  void OnMsgChangeBGM(bool on) const;

  static inline float _volumeRate = 1;
  static inline bool _sfx = true, _bgm = true;
  /// The player's own volume, as it was at the wake.
  float _volume = 1;
};

namespace AudioSourceExtensionsForAudioObserver {

/// The player's observer, added now when it has none.
Ref<AudioObserver> RegisterAudioObserver(Ref<AudioPlayer> source);

}  // namespace AudioSourceExtensionsForAudioObserver
}  // namespace calm

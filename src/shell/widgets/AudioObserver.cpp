/*
 * Holds one volume rate and two switches for the whole process and sends changes out through
 * static events. Each observer subscribes at its wake, and all handlers end in
 * OnMsgChangeVolumeRate(), which works out the player's volume and mute afresh.
 */
#include "shell/widgets/AudioObserver.h"

namespace calm {

CALM_COMPONENT(AudioObserver) { FIELDS(sfx); }

void AudioObserver::SetVolume(float volumeRate) {
  // The new rate is in place before the event, and an unchanged one sends none.
  if (std::exchange(_volumeRate, volumeRate) != volumeRate) onChangeVolumeRate();
}

void AudioObserver::SetSFX(bool on) {
  _sfx = on;
  onChangeSFX(on);
}

void AudioObserver::SetBGM(bool on) {
  _bgm = on;
  onChangeBGM(on);
}

void AudioObserver::onWake() {
  onChangeVolumeRate.add(this, [this] { OnMsgChangeVolumeRate(); });
  onChangeSFX.add(this, [this](bool on) { OnMsgChangeSFX(on); });
  onChangeBGM.add(this, [this](bool on) { OnMsgChangeBGM(on); });
  // Must be read before the call below, which overwrites it. A volume of 0.8 at rate 0.5 plays at
  // 0.4.
  if (const Ref<AudioPlayer> player = get<AudioPlayer>()) _volume = player->volume;
  OnMsgChangeVolumeRate();
}

void AudioObserver::OnMsgChangeVolumeRate() const {
  const Ref<AudioPlayer> player = get<AudioPlayer>();
  if (!player) return;
  const bool on = sfx ? _sfx : _bgm;
  player->volume = on ? _volume * _volumeRate : 0;
  player->mute = !on;
}

void AudioObserver::OnMsgChangeSFX(bool on) const {
  _sfx = on;
  OnMsgChangeVolumeRate();
}

void AudioObserver::OnMsgChangeBGM(bool on) const {
  _bgm = on;
  OnMsgChangeVolumeRate();
}

Ref<AudioObserver> AudioSourceExtensionsForAudioObserver::RegisterAudioObserver(Ref<AudioPlayer> source) {
  const Ref<AudioObserver> observer = source->get<AudioObserver>();
  return observer ? observer : source->object()->add<AudioObserver>();
}

}  // namespace calm

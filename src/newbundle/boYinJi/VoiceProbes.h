#pragma once

#include <optional>

#include "engine/audio/Audio.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"

namespace calm {

/// Whether a device name is already in the composed form; a probe leaves any other device alone.
bool IsNormalisedName(const std::string& name);
/// A level typed into a field; none when the text is not a number.
std::optional<float> ParseLevel(const std::string& typed);

/// Shows how loud each microphone is. `ResetCheck` starts it.
class CheckMirroSound : public Component {
 public:
  std::vector<float> volume;
  float realVolume = 0;
  std::vector<Asset<Clip>> micRecord;
  std::vector<std::string> Devices;
  bool canCheck = false;

  void ResetCheck();
  float GetMaxVolume(int device);

 private:
  void onUpdate() override;
  void onDestroy() override;
};

/// Records a take while the voice is loud enough, and plays it once it has been quiet for a while. `EnterCheck`
/// starts it; the three fields give the start level, the stop level and the quiet seconds.
class AutomaticRecord : public Component {
 public:
  float volume = 0;
  Ref<AudioPlayer> audioSource;
  bool isRecord = false, isStart = false;
  float minVolume_Number = 0;
  int start = 0, end = 0;
  bool isEnterCheck = false, canEnterCheck = false;
  float luClipLength = 0;
  Ref<Text> infoText, yinLiangText;
  Ref<TextField> luYinKaiShi_yinLiang_text, luYinTingZhi_yinLiang_text, luYinKTingZhi_shiJian_text;
  float maxVolume = 4, minVolume = 4, minVolume_Sum = 2;
  TweenList allTweens{this};
  bool canPress = true;
  std::vector<float> allVoume;

  void Btn_StartLu();
  void EnterCheck();
  static float GetVolume(const Asset<Clip>& clip, int count);
  void ShowVoume(float level);
  void RecordOpenClose();
  static std::vector<std::uint8_t> AudioClipToByte(const Asset<Clip>& clip, int from, int to);

 private:
  void onStart() override;
  void onPhysicsStep() override;
  void onDestroy() override;
};

}  // namespace calm

/*
 * Holds two microphone tools and the text helpers they use. The first opens a looping capture on
 * each device with an acceptable name and reads the peak level of each one every frame. The second
 * watches one microphone: a loud enough sound opens a recording, a long enough quiet closes it and
 * plays it back, and then it listens again. Both measure a short window of samples just behind the
 * write position.
 */
#include <charconv>

#include "engine/audio/Microphone.h"
#include "engine/ui/Controls.h"
#include "gameplay/MiniGame.h"
#include "newbundle/boYinJi/BoYinJi_Game_Control.h"
#include "newbundle/boYinJi/VoiceProbes.h"
#include "shell/MyGameManager.h"

namespace calm {
namespace {

constexpr int kProbeRate = 44100, kProbeWindow = 128;
constexpr float kProbeSeconds = 999;
constexpr int kCheckRate = 16000;
constexpr float kCheckSeconds = 600;
constexpr int kShownAfter = 20;

/// The largest of the samples, never below 0.
float loudest(const std::vector<float>& samples) {
  float most = 0;
  for (float sample : samples) most = std::max(most, sample);
  return most;
}

void setText(Ref<Text> label, const std::string& text) {
  if (label) label->text = text;
}

}  // namespace

bool IsNormalisedName(const std::string& name) {
  // A name whose accents are written as separate combining marks is not in the composed form.
  for (std::size_t i = 0; i < name.size();) {
    const auto lead = std::uint8_t(name[i]);
    // The lead byte tells how many bytes the character takes. For CC 81 the length is 2 and the
    // bits join to 0x301, a combining accent, so "e" followed by it is refused while the single
    // character 0xE9 passes.
    const std::size_t length = lead < 0x80 ? 1 : lead >> 5 == 0x6 ? 2 : lead >> 4 == 0xe ? 3 : 4;
    // A name cut off in the middle of a character counts as not normalised.
    if (i + length > name.size()) return false;
    char32_t code = length == 1 ? lead : length == 2 ? lead & 0x1f : length == 3 ? lead & 0x0f : lead & 0x07;
    for (std::size_t k = 1; k < length; ++k) code = (code << 6) | (std::uint8_t(name[i + k]) & 0x3f);
    const bool combining = (code >= 0x300 && code <= 0x36f) || (code >= 0x1ab0 && code <= 0x1aff) ||
                           (code >= 0x1dc0 && code <= 0x1dff) || (code >= 0x20d0 && code <= 0x20ff) ||
                           (code >= 0xfe20 && code <= 0xfe2f) || (code >= 0x3099 && code <= 0x309a);
    // A mark at the very start has no letter before it to combine with, so it is let through.
    if (combining && i > 0) return false;
    i += length;
  }
  return true;
}

std::optional<float> ParseLevel(const std::string& typed) {
  float value = 0;
  const char* end = typed.data() + typed.size();
  const auto [at, error] = std::from_chars(typed.data(), end, value);
  // The whole text must be one finite number: "4" gives 4, while "4x", an empty text and "inf"
  // give nothing.
  if (error != std::errc() || at != end || !std::isfinite(value)) return {};
  return value;
}

// ---- The level probe

void CheckMirroSound::ResetCheck() {
  if (!BoYinJi_Game_Control::Envir_Is_LuYin_CanOpen()) return;
  Devices = Microphone::devices();
  if (Devices.empty()) {
    Log::error("找不到麦克风");
  } else {
    // Both lists are sized to Devices, so one index serves all three. A device passed over below
    // keeps a null clip, which GetMaxVolume reads as 0.
    micRecord.assign(Devices.size(), {});
    volume.assign(Devices.size(), 0);
    for (std::size_t i = 0; i < Devices.size(); ++i) {
      if (IsNormalisedName(Devices[i])) micRecord[i] = Microphone::start(Devices[i], true, kProbeSeconds, kProbeRate);
    }
  }
  canCheck = true;
}

void CheckMirroSound::onUpdate() {
  if (!BoYinJi_Game_Control::Envir_Is_LuYin_CanOpen() || !canCheck || Devices.empty()) return;
  volume.resize(Devices.size(), 0);
  for (std::size_t i = 0; i < Devices.size(); ++i) {
    volume[i] = GetMaxVolume(int(i));
    // Keeps the last reading that was not 0, so silence does not clear it; when several devices
    // are heard, the later one wins.
    if (volume[i] != 0) realVolume = volume[i];
  }
}

float CheckMirroSound::GetMaxVolume(int device) {
  // A device that was passed over for its name has nothing to read.
  if (device < 0 || std::size_t(device) >= micRecord.size() || !micRecord[std::size_t(device)]) return 0;
  const int from = Microphone::position(Devices.at(std::size_t(device))) - (kProbeWindow - 1);
  // Fewer than 127 samples have been written since the start, or since the looping clip began
  // again, so there is no full window to read.
  if (from < 0) return 0;
  return loudest(micRecord[std::size_t(device)]->samples(from, kProbeWindow));
}

void CheckMirroSound::onDestroy() {
  for (std::size_t i = 0; i < micRecord.size() && i < Devices.size(); ++i) {
    if (micRecord[i]) Microphone::end(Devices[i]);
  }
}

CALM_COMPONENT(CheckMirroSound) {
  FIELDS(volume, realVolume, micRecord, Devices, canCheck);
  HANDLERS(ResetCheck);
}

// ---- The voice-activated recorder

void AutomaticRecord::onStart() {
  for (auto [field, text] : {std::pair{luYinKaiShi_yinLiang_text, "4"},
                             {luYinTingZhi_yinLiang_text, "4"},
                             {luYinKTingZhi_shiJian_text, "2"}}) {
    if (field) field->setText(text);
  }
  audioSource = object()->get<AudioPlayer>();
}

void AutomaticRecord::Btn_StartLu() {
  MyAudios::Instance()->PlayGameBtnCommonSound_1();
  if (isEnterCheck || !canPress) return;
  canPress = false;
  MyTool::DelayToDo([] {}, 1, &allTweens);
}

void AutomaticRecord::EnterCheck() {
  const auto read = [](Ref<TextField> field, float& into) {
    if (!field) return;
    // Text that does not parse leaves the earlier value in place.
    if (const std::optional<float> typed = ParseLevel(field->text())) into = *typed;
  };
  read(luYinKaiShi_yinLiang_text, maxVolume);
  read(luYinTingZhi_yinLiang_text, minVolume);
  read(luYinKTingZhi_shiJian_text, minVolume_Sum);
  if (!audioSource) return;
  // The capture loops, so listening can go on past the clip's 600 seconds.
  audioSource->clip = Microphone::start("", true, kCheckSeconds, kCheckRate);
  isEnterCheck = true;
  canEnterCheck = true;
  Log::info("开始检测");
}

void AutomaticRecord::onPhysicsStep() {
  if (!isEnterCheck || !audioSource) return;
  volume = GetVolume(audioSource->clip, kProbeWindow);
  ShowVoume(volume);
  RecordOpenClose();
}

float AutomaticRecord::GetVolume(const Asset<Clip>& clip, int count) {
  if (!clip || !Microphone::isRecording()) return 0;
  const int written = Microphone::position();
  // Passing this check keeps the read inside the clip: at 129 written samples it begins at 0.
  if (written <= count) return 0;
  // Brings a peak of 1 to 99, the scale of the typed thresholds; a peak of 0.05 gives 4.95 and
  // passes a threshold of 4.
  return 99 * loudest(clip->samples(written - count - 1, count));
}

void AutomaticRecord::ShowVoume(float level) {
  allVoume.push_back(level);
  // The 21st level triggers the display, which averages the first 20; then the list starts over.
  if (int(allVoume.size()) <= kShownAfter) return;
  float sum = 0;
  for (std::size_t i = 0; i < std::size_t(kShownAfter); ++i) sum += allVoume[i];
  setText(yinLiangText, format("当前音量：{}", sum / kShownAfter));
  allVoume.clear();
}

void AutomaticRecord::RecordOpenClose() {
  const auto level = [this] { return audioSource ? GetVolume(audioSource->clip, kProbeWindow) : 0.f; };
  // Opening uses maxVolume and closing uses minVolume, so the two can be set apart and a voice
  // wavering between them keeps its recording open.
  if (level() >= maxVolume && canEnterCheck) {
    // The start position and length are set once for each recording, not at every loud step within
    // it.
    if (!isStart) {
      isStart = true;
      start = Microphone::position();
      luClipLength = 0;
      setText(infoText, "开始录音");
    }
    minVolume_Number = 0;
    isRecord = true;
  }
  if (!isRecord) return;
  if (level() < minVolume) {
    // The quiet must last longer than minVolume_Sum seconds before the recording closes.
    if (minVolume_Number > minVolume_Sum) {
      end = Microphone::position();
      minVolume_Number = 0;
      // With canEnterCheck off, the sound of the playback cannot open a new recording; it comes
      // back on when the playback ends.
      isRecord = isStart = canEnterCheck = false;
      if (MyGameManager::IsOpenSound()) {
        setText(infoText, "录音结束，开始播放录音");
        audioSource->play();
        MyTool::DelayToDo(whileAlive([this] {
                            audioSource->stop();
                            canEnterCheck = true;
                            setText(infoText, "播放录音结束，进行检测中");
                          }),
                          luClipLength, &allTweens);
      } else {
        // No playback to wait for: the check listens again at once.
        canEnterCheck = true;
        setText(infoText, "播放录音结束，进行检测中");
      }
    }
    minVolume_Number += Time::kPhysicsStep;
  }
  if (isRecord) {
    // One step at or above the threshold clears the count, so short pauses do not add up to an
    // ending.
    if (level() >= minVolume) minVolume_Number = 0;
    luClipLength += Time::kPhysicsStep;
    setText(infoText, "录音中");
  }
}

std::vector<std::uint8_t> AutomaticRecord::AudioClipToByte(const Asset<Clip>& clip, int from, int to) {
  if (!clip) return {};
  // An end at or before the start means the range ran past the clip's end: from 900 to 100 in a
  // clip of 1000 counts 200 samples.
  const int count = to > from ? to - from : clip->sampleCount() - from + to;
  return toPcm16(clip->samples(from, std::max(0, count)));
}

void AutomaticRecord::onDestroy() {
  if (isEnterCheck && Microphone::isRecording()) Microphone::end();
}

CALM_COMPONENT(AutomaticRecord) {
  FIELDS(volume, audioSource, isRecord, isStart, minVolume_Number, start, end, isEnterCheck, canEnterCheck,
         luClipLength, infoText, yinLiangText, luYinKaiShi_yinLiang_text, luYinTingZhi_yinLiang_text,
         luYinKTingZhi_shiJian_text, maxVolume, minVolume, minVolume_Sum, canPress);
  HANDLERS(Btn_StartLu, EnterCheck);
}

}  // namespace calm

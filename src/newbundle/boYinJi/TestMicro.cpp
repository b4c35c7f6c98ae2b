/*
 * Wraps the microphone for the game: a check at start decides whether recording is possible, then
 * Begin, Stop and Player run in that order, each putting its outcome on the label. The captured
 * clip stays in RecordedClip for playback, and a private flag remembers whether this recorder
 * started the capture. Helpers turn samples into bytes.
 */
#include "newbundle/boYinJi/TestMicro.h"

#include "engine/audio/Microphone.h"
#include "newbundle/boYinJi/BoYinJi_Game_Control.h"
#include "shell/MyAudios.h"

namespace calm {
namespace {

constexpr float kClipSeconds = 60;
// Taken when the device reports 0 for both ends of its rate range.
constexpr int kAnyRate = 44100;

}  // namespace

std::vector<std::uint8_t> toPcm16(const std::vector<float>& samples) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(samples.size() * 2);
  for (float sample : samples) {
    // Clamping comes first so the result fits 16 bits: 1.0 gives 32767, 2.0 the same, and 0.5
    // gives 16383. The unsigned cast makes the shift below work on plain bits.
    const auto value = std::uint16_t(std::int16_t(std::trunc(std::clamp(sample, -1.f, 1.f) * 32767)));
    bytes.push_back(std::uint8_t(value & 0xff));
    bytes.push_back(std::uint8_t(value >> 8));
  }
  return bytes;
}

void TestMicro::onStart() {
  if (!BoYinJi_Game_Control::Envir_Is_LuYin_CanOpen()) return;
  if (Microphone::devices().empty()) {
    say("缺少麦克风设备！");
    return;
  }
  say("点击按钮开始录音");
  micConnected = true;
  const Int2 range = Microphone::rateRange();
  minFreq = range.x;
  maxFreq = range.y;
  if (minFreq == 0 && maxFreq == 0) maxFreq = kAnyRate;
}

bool TestMicro::Begin() {
  if (!micConnected) {
    say("请确认麦克风设备是否已连接！");
    return false;
  }
  Asset<Clip> clip = Microphone::start("", false, kClipSeconds, maxFreq);
  if (!clip) {
    // The device went away since the start.
    say("请确认麦克风设备是否已连接！");
    return false;
  }
  // Replaced only after a successful start, so a failed one keeps the earlier recording.
  RecordedClip = std::move(clip);
  capturing_ = true;
  say("录音中,点击按钮停止录音");
  return true;
}

void TestMicro::Stop() {
  Microphone::end();
  capturing_ = false;
  say("录音结束！");
}

void TestMicro::Player() {
  if (Microphone::isRecording()) {
    say("正在录音中，请先停止录音！");
    return;
  }
  if (!RecordedClip || !audioSource) return;
  audioSource->clip = RecordedClip;
  // Stands in when no controller is set, because the call needs a list.
  static std::vector<Ref<AudioPlayer>> unowned;
  MyAudios::Instance()->AudioSouecePlay(audioSource,
                                        boYinJi_Game_Control ? boYinJi_Game_Control->allAudioSources : unowned);
  say("正在播放录音！");
}

void TestMicro::Release() {
  // The flag keeps this from ending a capture that something else started. A second call does
  // nothing.
  if (capturing_ && Microphone::isRecording()) Microphone::end();
  capturing_ = false;
}

std::vector<std::uint8_t> TestMicro::GetRealAudio(Asset<Clip>& clip) {
  if (!clip) return {};
  int n = Microphone::position();
  // A position of 0 or beyond the end selects the whole clip.
  if (n <= 0 || n > clip->sampleCount()) n = clip->sampleCount();
  std::vector<float> samples = clip->samples(0, n);
  std::vector<float> mono;
  if (clip->channels() == 1) {
    mono = samples;
  } else {
    // A clip of ours is mono; one of several channels keeps its first.
    for (std::size_t i = 0; i < samples.size(); i += std::size_t(clip->channels())) mono.push_back(samples[i]);
  }
  std::vector<std::uint8_t> bytes = toPcm16(samples);
  clip = Clip::create(clip->path.empty() ? "Microphone" : clip->path, std::move(mono), clip->sampleRate());
  Log::info("position={}  outData.leng={}", n, bytes.size());
  return bytes;
}

CALM_COMPONENT(TestMicro) {
  FIELDS(boYinJi_Game_Control, audioSource, Infotxt, RecordedClip, micConnected, minFreq, maxFreq);
}

}  // namespace calm

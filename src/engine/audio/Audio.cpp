/*
 * Moves sounding players along by the frame time and keeps the mixer's channels in step with them.
 * Calls on a player change its State and, when a voice starts, put the player in the Listener's
 * list. The Sound hook then runs endFrame, which works out gain and pitch from the fields,
 * advances the voices, drops those that have ended and delists players left without one. Under
 * simulation it also renders the frame into the tape, from which the driver's questions are
 * answered. The list holds plain pointers, so a player must leave it before it dies.
 */
#include "engine/audio/Audio.h"

#include <sndfile.h>

#include <list>
#include <utility>

#include "engine/audio/ClipState.h"
#include "engine/host/Options.h"
#include "engine/render/Camera.h"

namespace calm {
namespace {

constexpr float kHighestPitch = 16;

/// Also turns NaN into silence.
float clampedVolume(float volume) { return volume > 0 ? std::min(volume, 1.f) : 0; }

/// One clip on its way. Its position follows the frames; the mixer's channel only makes it heard.
class Voice {
 public:
  Voice(Asset<Clip> clip, float volume, std::optional<float> from)
      : clip(std::move(clip)), volume_(volume), position_(from) {}

  float position() const { return float(position_.value_or(0)); }
  void seek(float seconds) {
    position_ = seconds;
    hush();
  }
  /// The next advance takes the sound up again where it then stands.
  void hush() { channel_.reset(); }

  /// Plays the next `seconds`. False when that was the end.
  bool advance(float seconds, float gain, float pitch, bool loop) {
    const double length = clip->length();
    if (!position_) position_ = pitch < 0 ? length : 0;
    // The channel must be started before the position moves on, or the frame's own stretch of the
    // clip would be skipped.
    sound(clampedVolume(gain * volume_), pitch, loop);

    double& position = *position_ += double(seconds) * pitch;
    if (loop && length > 0) {
      // Rounding down wraps in both directions: in a clip of 1 second, 1.25 becomes 0.25 and -0.25
      // becomes 0.75.
      position -= std::floor(position / length) * length;
      return true;
    }
    const bool ended = pitch < 0 ? position <= Time::kSlack : position >= length - Time::kSlack;
    if (ended && channel_) channel_->ringOut();
    return !ended;
  }

  Asset<Clip> clip;

 private:
  void sound(float gain, float pitch, bool loop) {
    // Silence, a standstill or a turn drops the channel while advance() keeps counting. A turn
    // needs the buffer for the other direction.
    if (gain == 0 || pitch == 0 || reversed_ != (pitch < 0)) hush();
    // A long loop that plays silent is made ready meanwhile, so that the frame that turns it up need not decode it.
    if (gain == 0) clip->state().prepare(pitch < 0);
    if (gain == 0 || pitch == 0) return;
    reversed_ = pitch < 0;
    // A channel that has not started is replaced below, so that it asks for the buffer again and
    // begins at the present position.
    if (channel_ && channel_->started()) return channel_->set({gain, std::abs(pitch), loop});
    // Joining in mid-wave would click, so such a channel starts silent and fades in with the next frame.
    const float from = reversed_ ? clip->length() - position() : position();
    // The reversed buffer runs from the clip's end, so 0.2 seconds into a clip of 1 second lies
    // 0.8 seconds into that buffer.
    channel_.emplace(clip->state().buffer(reversed_), from,
                     Mixer::Channel::Settings{from > 0 ? 0 : gain, std::abs(pitch), loop});
  }

  // The voice's own share, multiplied by the player's gain before clamping: a one-shot at 3 on a
  // player at 0.25 is heard at 0.75.
  float volume_;
  /// Unset until the first advance, whose direction decides at which end it begins.
  std::optional<double> position_;
  bool reversed_ = false;
  std::optional<Mixer::Channel> channel_;
};

/// What the driver can ask about the simulated mix.
class Tape {
 public:
  void record(float seconds) {
    due_ += double(seconds) * Audio::kMixRate;
    // The 0.01 makes up for rounding: 734.999 frames due give 735, and the -0.001 left over is
    // carried into the next frame.
    const auto frames = std::size_t(due_ + 0.01);
    due_ -= frames;
    block_.resize(2 * frames);
    if (!Mixer::render(block_)) {
      silenceOwed_ = std::min(silenceOwed_ + block_.size(), kCapacity);
      return;
    }
    for (; silenceOwed_ > 0; --silenceOwed_) append(0);
    for (float sample : block_) {
      append(sample);
      peak = std::max(peak, std::abs(sample));
    }
  }

  std::vector<float> recent(float seconds) const {
    const std::size_t wanted = 2 * std::size_t(std::lround(std::clamp(seconds, 0.f, kSeconds) * Audio::kMixRate));
    std::vector<float> samples(std::min(wanted, written_ + silenceOwed_));
    // The silence still owed is the newest part and stays as the vector's zeros. Of 1000 samples
    // wanted with 300 owed, the last 700 written are copied.
    const std::size_t sounding = samples.size() - std::min(silenceOwed_, samples.size());
    for (std::size_t i = 0; i < sounding; ++i) samples[i] = ring_[(written_ - sounding + i) % kCapacity];
    return samples;
  }

  static constexpr float kSeconds = 10;
  float peak = 0;
  std::vector<std::string> started;

 private:
  static constexpr auto kCapacity = std::size_t(2 * kSeconds * Audio::kMixRate);

  void append(float sample) {
    if (ring_.empty()) ring_.resize(kCapacity);
    ring_[written_++ % kCapacity] = sample;
  }

  std::vector<float> ring_, block_;
  /// Silence is only counted until a sound follows it, so that a quiet frame costs nothing.
  std::size_t written_ = 0, silenceOwed_ = 0;
  double due_ = 0;
};

Tape tape;

}  // namespace

struct AudioPlayer::State {
  template <class Visit>
  void forEachVoice(Visit visit) {
    if (main) visit(*main);
    for (Voice& voice : oneShots) visit(voice);
  }

  std::optional<Voice> main;
  std::list<Voice> oneShots;
  /// Where the next play() begins.
  std::optional<float> cue;
  bool paused = false, listed = false;
};

/// Moves the players along once a frame.
struct Listener {
  static inline float volume = 1;
  static inline bool paused = false;
  /// Those that have a voice.
  static inline std::vector<AudioPlayer*> players;

  static void add(AudioPlayer& player, const Clip& started) {
    if (!std::exchange(player.state_->listed, true)) players.push_back(&player);
    if (options().simulated) tape.started.push_back(started.path);
  }

  static void endFrame() {
    if (!paused) {
      for (AudioPlayer* player : players) advance(*player);
    }
    // Runs while the listener is paused too, since stop() leaves an emptied player in the list.
    // The test also renews `listed`, which must agree with the list.
    std::erase_if(players, [](AudioPlayer* player) {
      AudioPlayer::State& state = *player->state_;
      state.listed = state.main || !state.oneShots.empty();
      return !state.listed;
    });
    Mixer::sweep();
    if (options().simulated) tape.record(Time::unscaledDelta());
  }

  static void advance(AudioPlayer& player) {
    AudioPlayer::State& state = *player.state_;
    // Checked ahead of the pause, so a paused player that is given another clip loses its old
    // voice as well. One-shots hold clips of their own.
    if (state.main && state.main->clip != player.clip) state.main.reset();
    if (state.paused) return;
    const float gain = player.mute ? 0 : clampedVolume(player.volume) * clampedVolume(volume) * fallOff(player);
    // std::clamp would let NaN through, and it would stick in the position.
    const float pitch = std::isnan(player.pitch) ? 0 : std::clamp(player.pitch, -kHighestPitch, kHighestPitch);
    const float seconds = Time::unscaledDelta();
    if (state.main && !state.main->advance(seconds, gain, pitch, player.loop)) state.main.reset();
    std::erase_if(state.oneShots, [&](Voice& voice) { return !voice.advance(seconds, gain, pitch, false); });
  }

  static float fallOff(const AudioPlayer& player) {
    const Ref<Camera> camera = player.fallsOff ? Camera::main() : Ref<Camera>();
    if (!camera) return 1;
    // A player whose object has gone in this frame is silent until it goes too.
    const Ref<Object> source = player.object();
    if (!source) return 0;
    const float distance = glm::distance(camera->object()->position(), source->position());
    if (distance <= player.nearDistance) return 1;
    // With distances 1 and 11, a source 6 away gets (11 - 6) / 10 = 0.5. If the far distance is
    // not above the near one, the division by 0 gives minus infinity, which is clamped to silence.
    return clampedVolume((player.farDistance - distance) / std::max(player.farDistance - player.nearDistance, 0.f));
  }

  template <class Visit>
  static void forEachUnpausedVoice(Visit visit) {
    for (AudioPlayer* player : players) {
      if (!player->state_->paused) player->state_->forEachVoice(visit);
    }
  }
};

namespace {

const FrameHook startupHook(Phase::Startup, [] { Mixer::open(options().simulated); });
const FrameHook soundHook(Phase::Sound, Listener::endFrame);
const FrameHook shutdownHook(Phase::Shutdown, Mixer::close);

}  // namespace

AudioPlayer::AudioPlayer() : state_(std::make_unique<State>()) {}

AudioPlayer::~AudioPlayer() {
  if (state_->listed) std::erase(Listener::players, this);
}

void AudioPlayer::play() {
  // Dropped before the checks, so a play() that cannot start still ends the clip that was
  // sounding.
  state_->main.reset();
  if (!clip || !isActive()) return;
  state_->main.emplace(clip, 1, std::exchange(state_->cue, {}));
  state_->paused = false;
  Listener::add(*this, *clip);
}

void AudioPlayer::playOneShot(Asset<Clip> shot, float volumeScale) {
  if (!shot || !isActive()) return;
  // A pause is lifted when it holds nothing back; otherwise the new shot waits with the paused
  // voices.
  if (!state_->main && state_->oneShots.empty()) state_->paused = false;
  Listener::add(*this, *state_->oneShots.emplace_back(std::move(shot), volumeScale, std::nullopt).clip);
}

void AudioPlayer::stop() {
  state_->main.reset();
  state_->oneShots.clear();
  state_->cue.reset();
  state_->paused = false;
}

void AudioPlayer::pause() {
  state_->paused = true;
  state_->forEachVoice([](Voice& voice) { voice.hush(); });
}

void AudioPlayer::resume() { state_->paused = false; }

bool AudioPlayer::isPlaying() const { return !state_->paused && (state_->main || !state_->oneShots.empty()); }

float AudioPlayer::position() const { return state_->main ? state_->main->position() : state_->cue.value_or(0); }

void AudioPlayer::seek(float seconds) {
  // NaN, a negative time and a missing clip all give 0.
  seconds = clip && seconds > 0 ? std::min(seconds, clip->length()) : 0;
  // When the clip was replaced and the frame has not ended, the voice still belongs to the old
  // one, so the place is kept for the next play().
  if (state_->main && state_->main->clip == clip) {
    state_->main->seek(seconds);
  } else {
    state_->cue = seconds;
  }
}

void AudioPlayer::onEnable() {
  if (playOnEnable) play();
}

void AudioPlayer::onDisable() { stop(); }

CALM_COMPONENT(AudioPlayer) {
  type.wakeOrder = -1;
  FIELDS(clip, loop, playOnEnable, mute, volume, pitch, fallsOff, nearDistance, farDistance);
  HANDLERS(play, stop, pause, resume);
}

namespace Audio {

float volume() { return Listener::volume; }
void setVolume(float volume) { Listener::volume = volume; }
bool paused() { return Listener::paused; }

void setPaused(bool paused) {
  Listener::paused = paused;
  // At once, since no frame may follow for a long time.
  if (paused) Listener::forEachUnpausedVoice([](Voice& voice) { voice.hush(); });
}

std::vector<std::string> playing() {
  std::vector<std::string> paths;
  Listener::forEachUnpausedVoice([&](const Voice& voice) { paths.push_back(voice.clip->path); });
  return paths;
}

std::vector<std::string> takeStarted() { return std::exchange(tape.started, {}); }
float takePeak() { return std::exchange(tape.peak, 0); }
std::vector<float> recentMix(float seconds) { return tape.recent(seconds); }

bool writeRecentMix(const std::string& wavFile) {
  const std::vector<float> mix = recentMix(Tape::kSeconds);
  SF_INFO info{.samplerate = kMixRate, .channels = 2, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
  SNDFILE* file = sf_open(wavFile.c_str(), SFM_WRITE, &info);
  if (!file) return false;
  // Has libsndfile hold samples beyond [-1, 1] at the limits of 16 bits, where they could
  // otherwise wrap round.
  sf_command(file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
  const bool whole = sf_write_float(file, mix.data(), std::ssize(mix)) == std::ssize(mix);
  // sf_close stands first so that the file is closed after a short write too.
  return sf_close(file) == 0 && whole;
}

}  // namespace Audio
}  // namespace calm

/*
 * Turns a JSON recipe into the bytes of a FLAC clip. A sound is rendered by its kind, then shaped
 * in time, colour and gain, perhaps repeated, and given a room; a mix renders its layers through
 * the same path. The finished signal is then made mono unless it is stereo, cleared of rumble,
 * given its ends or its loop, levelled and encoded. Chance comes from a Dice passed along by
 * reference, so the order of the draws is part of the sound: one draw more or less changes what
 * follows it.
 */
#include "Synth.h"

#include <sndfile.h>
#include <sys/mman.h>
#include <unistd.h>

#include <numbers>
#include <random>
#include <utility>

#include "SoundFont.h"
#include "engine/io/Log.h"
#include "engine/scene/Fields.h"

namespace calm {

CALM_ENUM(Pass, band, low, high);

namespace {

constexpr float kLoudnessDecibels = -18, kPeakDecibels = -4;
/// Just enough to take the step out of a cut, without blunting a strike.
constexpr float kFadeInSeconds = 0.0004f, kFadeOutSeconds = 0.006f;
// Partials at or above the first are left silent; the second is the corner of the highpass that a
// whole clip goes through.
constexpr float kHighestHertz = 18000, kLowestHertz = 25;
// The phase step of 1 Hz in radians, so hertz times this advances an oscillator by one frame.
constexpr double kTurnPerFrame = 2 * std::numbers::pi / kSampleRate;

// Accepted for every kind. A new member has to be listed here or with its kind in renderSource, or
// recipes that use it are refused. The last few, from level on, are read from the outermost recipe
// alone, and mix reads at, gain and pan from its layers.
constexpr std::string_view kCommonMembers =
    "kind, speed, reverse, length, drive, formants, lowpass, highpass, attack, decay, envelope, tremolo, repeat, room, "
    "roomSize, seed, at, gain, pan, level, loop, crossfade, stereo";

/// Gives the same numbers with any standard library, which the distributions do not.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : engine_(seed) {}
  std::uint32_t seed() { return engine_(); }
  // Keeps the upper 24 bits, which a float holds exactly, so the result lies from 0 up to but
  // never at 1.
  float fraction() { return float(engine_() >> 8) / (1 << 24); }
  float eitherWay() { return 2 * fraction() - 1; }

 private:
  std::mt19937 engine_;
};

Contour ratioCurve(const Json& json) { return {json, Contour::Scale::Ratio}; }
Contour linearCurve(const Json& json) { return {json, Contour::Scale::Linear}; }
// Returns a reference, perhaps to a temporary made from a number, so use the result within the
// same expression.
const Json& orElse(const Json& json, const Json& fallback) { return json.isNull() ? fallback : json; }

void applyDecay(Signal& signal, float seconds) {
  const double factor = decayPerFrame(seconds);
  double gain = 1;
  // Below 1e-9 the gain becomes a true zero, which spares a long tail from running through
  // denormal numbers.
  for (Vec2& frame : signal) frame *= float(gain = gain > 1e-9 ? gain * factor : 0);
}

Signal whiteNoise(float seconds, Dice& dice) {
  Signal signal(framesIn(seconds));
  for (Vec2& frame : signal) frame = Vec2(dice.eitherWay());
  return signal;
}

/// One damped partial, which slides to `glide` times its pitch as it dies.
Signal ring(float hertz, float decaySeconds, float glide) {
  Signal signal(framesIn(decaySeconds));
  // The phase is summed up frame by frame, since computing it from the time would make it jump
  // while the pitch slides. With a glide of 0.5, 440 Hz has come down to about 311 Hz halfway.
  double phase = 0;
  for (std::size_t i = 0; i < signal.size(); ++i) {
    const double now = hertz * std::pow(glide, float(i) / signal.size());
    signal[i] = Vec2(now < kHighestHertz ? std::sin(phase) : 0);
    phase += now * kTurnPerFrame;
  }
  applyDecay(signal, decaySeconds);
  return signal;
}

Signal render(const Json& sound, std::uint32_t seed);

Signal noise(const Json& sound, Dice& dice) {
  Signal signal = whiteNoise(sound["length"].asFloat(), dice);
  filter(signal, decode(sound, "filter", Pass::Band), ratioCurve(sound["freq"]), decode(sound, "q", 1.f));
  return signal;
}

Signal tone(const Json& sound, Dice&) {
  constexpr float kAttackSeconds = 0.003f;
  Signal signal(framesIn(sound["length"].asFloat()));
  const Contour frequency = ratioCurve(sound["freq"]);
  const auto harmonics = decode(sound, "harmonics", std::vector<float>{1});
  const Vec2 vibrato = decode(sound, "vibrato", Vec2(0));
  double phase = 0;
  for (std::size_t i = 0; i < signal.size(); ++i) {
    // Vibrato is a rate in hertz and a depth: (5, 0.02) swings 440 Hz between 431.2 and 448.8 five
    // times a second.
    const double hertz = frequency.at(i, signal.size()) * (1 + vibrato.y * std::sin(i * kTurnPerFrame * vibrato.x));
    // Leaves out the harmonics that would lie too high: at 5000 Hz the third, at 15000, is the
    // last one heard.
    for (std::size_t n = 1; n <= harmonics.size() && n * hertz < kHighestHertz; ++n) {
      signal[i] += float(harmonics[n - 1] * std::sin(n * phase));
    }
    phase += hertz * kTurnPerFrame;
  }
  fadeEnds(signal, kAttackSeconds, 0);
  return signal;
}

Signal modes(const Json& sound, Dice& dice) {
  // No two strikes land on the same spot.
  constexpr float kGainVariety = 0.15f;
  Signal signal;
  // A partial is a ratio to freq, a gain and a decay in seconds. With freq 200, (2.5, 0.4, 0.3)
  // rings at 500 Hz for 0.3 seconds, with a gain from 0.34 to 0.46.
  for (const Vec3& partial : decode<std::vector<Vec3>>(sound["partials"])) {
    const Signal ringing = ring(sound["freq"].asFloat() * partial.x, partial.z, decode(sound, "glide", 1.f));
    mixInto(signal, ringing, 0, Vec2(partial.y * (1 + kGainVariety * dice.eitherWay())));
  }
  return signal;
}

Signal grain(const Json& sound, float hertz, Dice& dice) {
  constexpr float kScrapQ = 2.5f;
  const float seconds = decode(sound, "ring", 0.01f) * (1 + 0.5f * dice.eitherWay());
  if (decode(sound, "tonal", false)) return ring(hertz, seconds, decode(sound, "glide", 1.f));
  Signal scrap = whiteNoise(seconds, dice);
  applyDecay(scrap, seconds / 2);
  filter(scrap, Pass::Band, ratioCurve(hertz), kScrapQ);
  return scrap;
}

Signal grains(const Json& sound, Dice& dice) {
  Signal signal;
  const std::size_t frames = framesIn(sound["length"].asFloat());
  const Contour rate = linearCurve(sound["rate"]), frequency = ratioCurve(sound["freq"]);
  // Each frame after the first tosses for a grain with a chance of rate / kSampleRate, so a rate
  // of 200 gives about 200 grains a second.
  for (std::size_t i = 0; i < frames; ++i) {
    // The first grain is certain, so that the sound answers a touch at once.
    if (i > 0 && dice.fraction() * kSampleRate >= rate.at(i, frames)) continue;
    // The spread counts octaves: 1 takes 1000 Hz to anywhere between 500 and 2000.
    const float hertz = frequency.at(i, frames) * std::exp2(decode(sound, "spread", 1.f) * dice.eitherWay());
    // The cube makes loud grains rare: a draw of 0.5 gives 0.275, and the loudest come close to
    // 1.15.
    const float gain = 0.15f + std::pow(dice.fraction(), 3.f);
    Signal one = grain(sound, hertz, dice);
    fadeEnds(one, kFadeInSeconds, 0);
    mixInto(signal, one, i, Vec2(gain));
  }
  return signal;
}

Signal notes(const Json& sound, Dice&) {
  std::vector<Note> list;
  for (const Vec4& note : decode<std::vector<Vec4>>(sound["notes"]))
    list.push_back({note.x, int(note.y), note.z, int(note.w)});
  return playNotes(decode(sound, "bank", 0), sound["program"].asInt(), list);
}

Signal mix(const Json& sound, Dice& dice) {
  Signal signal;
  // A null layer is passed over before a seed is drawn, so it does not alter the layers after it.
  // Since each layer has its own seed, a change inside one leaves the random numbers of the others
  // alone.
  for (const Json& layer : sound["layers"].items()) {
    if (layer.isNull()) continue;
    const Signal part = render(layer, dice.seed());
    const float pan = decode(layer, "pan", 0.f), peak = peakOf(part);
    if (peak == 0) throw DataError(format("a layer of the kind {} is silent", layer["kind"].asText()));
    // Dividing by the peak makes gain mean the layer's own peak, however loud its source is. Pan
    // only turns down the far side: 0.5 gives 0.5 on the left and 1 on the right.
    const Vec2 gain = glm::min(Vec2(1 - pan, 1 + pan), 1.f) * decode(layer, "gain", 1.f) / peak;
    mixInto(signal, part, framesIn(decode(layer, "at", 0.f)), gain);
  }
  return signal;
}

Signal renderSource(const Json& sound, Dice& dice) {
  struct Kind {
    std::string_view members;
    Signal (*render)(const Json&, Dice&);
  };
  // The order must match the names in the indexOfName call below, which picks the entry by
  // position.
  static constexpr Kind kKinds[] = {
      {"freq, q, filter", noise},       {"freq, harmonics, vibrato", tone},
      {"freq, partials, glide", modes}, {"rate, freq, spread, ring, tonal, glide", grains},
      {"bank, program, notes", notes},  {"layers", mix}};
  if (!sound["kind"].isText()) throw DataError("expected a sound made with voices.libsonnet");
  const Kind& kind = kKinds[indexOfName("noise, tone, modes, grains, notes, mix", sound["kind"].asText())];
  requireKnownMembers(sound, format("{}, {}", kind.members, kCommonMembers));
  return kind.render(sound, dice);
}

void shapeTime(Signal& signal, const Json& sound) {
  // Cuts or pads before the speed applies, so a length of 2 at speed 2 lasts one second;
  // finishEnds reckons the same way.
  if (sound.has("length")) signal.resize(framesIn(sound["length"].asFloat()));
  signal = resample(signal, decode(sound, "speed", 1.f));
  if (decode(sound, "reverse", false)) {
    // Silence at the end would otherwise become a delay before the reversed sound.
    if (!sound.has("length")) trimSilence(signal);
    std::ranges::reverse(signal);
  }
}

// The drive comes first so that the filters also act on the overtones it adds. It scales the peak
// to the given value before bending it with tanh, which makes the distortion independent of the
// source's level; a silent signal is skipped, as its peak would divide by zero.
void shapeColour(Signal& signal, const Json& sound) {
  if (sound.has("drive") && peakOf(signal) > 0) {
    const float gain = sound["drive"].asFloat() / peakOf(signal);
    for (Vec2& frame : signal) frame = glm::tanh(frame * gain);
  }
  if (sound.has("formants")) {
    // Each formant (hertz, q, gain) filters the untouched sound, and the bands are added up.
    // Filtering one after the other would leave almost nothing.
    const Signal plain = std::exchange(signal, {});
    for (const Vec3& formant : decode<std::vector<Vec3>>(sound["formants"])) {
      Signal band = plain;
      filter(band, Pass::Band, ratioCurve(formant.x), formant.y);
      mixInto(signal, band, 0, Vec2(formant.z));
    }
  }
  if (sound.has("lowpass")) filter(signal, Pass::Low, ratioCurve(sound["lowpass"]));
  if (sound.has("highpass")) filter(signal, Pass::High, ratioCurve(sound["highpass"]));
}

void shapeGain(Signal& signal, const Json& sound) {
  if (sound.has("decay")) applyDecay(signal, sound["decay"].asFloat());
  if (sound.has("envelope")) {
    const Contour envelope = linearCurve(sound["envelope"]);
    for (std::size_t i = 0; i < signal.size(); ++i) signal[i] *= envelope.at(i, signal.size());
  }
  if (sound.has("tremolo")) {
    const Vec2 tremolo = decode<Vec2>(sound["tremolo"]);
    for (std::size_t i = 0; i < signal.size(); ++i) {
      // A tremolo of (6, 0.5) starts at full gain and dips to half six times a second.
      signal[i] *= float(1 - tremolo.y * (1 - std::cos(i * kTurnPerFrame * tremolo.x)) / 2);
    }
  }
  // Comes last, so no other gain acts on the faded ends. Even an attack of 0 gets the shortest
  // fade.
  fadeEnds(signal, std::max(decode(sound, "attack", 0.f), kFadeInSeconds), kFadeOutSeconds);
}

Signal renderOnce(const Json& sound, Dice& dice) {
  Signal signal = renderSource(sound, dice);
  shapeTime(signal, sound);
  shapeColour(signal, sound);
  shapeGain(signal, sound);
  return signal;
}

Signal renderRepeats(const Json& sound, Dice& dice) {
  const Json& repeat = sound["repeat"];
  requireKnownMembers(repeat, "count, every, jitter, gain, speed, vary");
  // A negative count becomes 0 here; as a std::size_t it would be enormous.
  const std::size_t count = std::max(repeat["count"].asInt(), 0);
  const Contour every = ratioCurve(repeat["every"]), gain = linearCurve(orElse(repeat["gain"], 1)),
                speed = ratioCurve(orElse(repeat["speed"], 1));
  Signal signal;
  float start = 0;
  for (std::size_t i = 0; i < count; ++i) {
    // Both this draw and the one for the jitter happen even if vary and jitter are absent, so
    // setting them keeps the other random numbers. Each take is rendered afresh with dice that
    // have moved on, which is why no two need be alike.
    const float variation = 1 + decode(repeat, "vary", 0.f) * dice.eitherWay();
    const Signal take = resample(renderOnce(sound, dice), speed.at(i, count) * variation);
    mixInto(signal, take, framesIn(start), Vec2(gain.at(i, count)));
    // Four takes have three gaps, so the curve is read over count - 1 and reaches its end at the
    // last gap.
    start += every.at(i, count - 1) * (1 + decode(repeat, "jitter", 0.f) * dice.eitherWay());
  }
  return signal;
}

Signal render(const Json& sound, std::uint32_t seed) {
  Dice dice(seed + 7919 * decode(sound, "seed", 0));
  Signal signal = sound.has("repeat") ? renderRepeats(sound, dice) : renderOnce(sound, dice);
  // Added after the repeats, so that all takes sound in one room and its tail outlasts them.
  if (const float room = decode(sound, "room", 0.f); room > 0) addRoom(signal, room, decode(sound, "roomSize", 0.5f));
  return signal;
}

// Adds what runs past the loop onto its start: with 1000 frames, frame 1003 is added to frame 3.
// Frames must not be 0.
Signal wrapTail(const Signal& signal, std::size_t frames) {
  Signal loop(frames);
  for (std::size_t i = 0; i < signal.size(); ++i) loop[i % frames] += signal[i];
  return loop;
}

/// Leaves out as much of the start as it blends, since a sustained sound takes a moment to build up.
Signal blendEnds(const Signal& signal, std::size_t frames, std::size_t blend) {
  // With 1000 frames and a blend of 100 the loop is frames 100 to 1099, and frames 1100 to 1199
  // fade out over its start. Its first frame is thus frame 1100, the natural successor of its
  // last, and the seam is continuous. Sine and cosine keep the power even during the blend.
  if (blend > frames || signal.size() < frames + 2 * blend) {
    throw DataError("the sound must last for its loop and twice its crossfade");
  }
  Signal loop(signal.begin() + blend, signal.begin() + blend + frames);
  for (std::size_t i = 0; i < blend; ++i) {
    const float angle = std::numbers::pi_v<float> / 2 * i / blend;
    loop[i] = loop[i] * std::sin(angle) + signal[blend + frames + i] * std::cos(angle);
  }
  return loop;
}

/// Turns a loop by a few milliseconds to where it is nearest to zero, so that it also starts without a click.
void startQuietly(Signal& loop) {
  const auto searched = loop.end() - std::min(loop.size(), framesIn(0.02f));
  const auto quieter = [](Vec2 a, Vec2 b) { return glm::dot(a, a) < glm::dot(b, b); };
  const auto quietest = std::min_element(searched, loop.end(), quieter);
  // Rotating changes only where playing begins; the old last frame is still followed by the old
  // first one.
  if (quieter(*quietest, loop.front())) std::rotate(loop.begin(), quietest, loop.end());
}

void finishEnds(Signal& signal, const Json& recipe) {
  if (const std::size_t frames = framesIn(decode(recipe, "loop", 0.f))) {
    const std::size_t blend = framesIn(decode(recipe, "crossfade", 0.f));
    signal = blend > 0 ? blendEnds(signal, frames, blend) : wrapTail(signal, frames);
    startQuietly(signal);
    // Leaves before the fades, which would put a dip into every round of the loop.
    return;
  }
  // A sound with both a length and a repeat is neither trimmed nor cut, since its length is that
  // of one take.
  if (!recipe.has("length")) {
    trimSilence(signal);
  } else if (!recipe.has("repeat")) {
    // Rules may wait for the clip, so not even the room makes it longer than it says.
    signal.resize(framesIn(recipe["length"].asFloat() / decode(recipe, "speed", 1.f)));
  }
  fadeEnds(signal, kFadeInSeconds / 2, kFadeOutSeconds);
}

void setLoudness(Signal& signal, float levelDecibels) {
  const float peak = peakOf(signal), loudness = loudnessOf(signal);
  if (!(peak > 0 && loudness > 0 && std::isfinite(loudness))) throw DataError("is silent");
  // The largest gain that the peak allows caps the result twice. A clip with its peak at -10 dB
  // and a loudness of -30 dB asks for +12 dB but gets +6. A level of -3 then makes that +3, while
  // a level of +3 leaves it at +6.
  const float most = fromDecibels(kPeakDecibels) / peak;
  const float common = std::min(fromDecibels(kLoudnessDecibels) / loudness, most);
  scale(signal, Vec2(std::min(common * fromDecibels(levelDecibels), most)));
}

std::string encodeFlac(const Signal& signal, int channels) {
  std::vector<float> samples;
  // Takes x alone for one channel, which is enough because synthesise has made both sides equal by
  // then.
  for (Vec2 frame : signal) samples.insert(samples.end(), &frame.x, &frame.x + channels);
  const int memory = memfd_create("clip", 0);
  SF_INFO info{.samplerate = kSampleRate, .channels = channels, .format = SF_FORMAT_FLAC | SF_FORMAT_PCM_16};
  // SF_FALSE leaves the descriptor open after sf_close, which must run before the reading because
  // it completes the file. A failed memfd_create also ends here, as a file that does not open.
  SNDFILE* file = sf_open_fd(memory, SFM_WRITE, &info, SF_FALSE);
  const bool written = file && sf_write_float(file, samples.data(), std::ssize(samples)) == std::ssize(samples);
  if (file) sf_close(file);
  std::string bytes(std::max<off_t>(lseek(memory, 0, SEEK_END), 0), '\0');
  const bool read = pread(memory, bytes.data(), bytes.size(), 0) == std::ssize(bytes);
  close(memory);
  if (!written || !read) throw std::runtime_error("cannot be encoded");
  return bytes;
}

}  // namespace

std::string synthesise(const Json& recipe, const Cache& cache) {
  return cache.remember(hashOf({SOURCE_HASH, recipe.dump()}), [&] {
    Signal signal = render(recipe, 1);
    const bool stereo = decode(recipe, "stereo", false);
    if (!stereo) {
      for (Vec2& frame : signal) frame = Vec2((frame.x + frame.y) / 2);
    }
    // Filtered before the ends are made, because a filter starting up on a finished loop would
    // spoil its seam. The loudness is set last, as all the steps before it change the level.
    filter(signal, Pass::High, ratioCurve(kLowestHertz));
    finishEnds(signal, recipe);
    setLoudness(signal, decode(recipe, "level", 0.f));
    return encodeFlac(signal, stereo ? 2 : 1);
  });
}

}  // namespace calm

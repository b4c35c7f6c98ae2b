/*
 * Plays a list of notes on one instrument through FluidSynth and returns the sound. Each note
 * becomes a press and a release, sorted by time, and playNotes alternates between rendering up to
 * the next change and applying it. Afterwards it renders on in short steps until the voices have
 * died away or the tail reaches its limit.
 */
#include "SoundFont.h"

#include <fluidsynth.h>

#include <mutex>

#include "engine/io/Log.h"

namespace calm {
namespace {

constexpr const char* kInstruments = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
constexpr const char* kEffects = "/usr/share/sounds/sf2/FluidR3_GS.sf2";
constexpr float kLongestTailSeconds = 5;

/// Each phrase gets a new synthesiser, so that nothing played earlier can change it.
class Player {
 public:
  Player(int bank, int program) {
    // The library sets up its tables on first use, without a lock.
    static std::mutex starting;
    const std::lock_guard lock(starting);
    for (int level : {FLUID_WARN, FLUID_ERR}) fluid_set_log_function(level, nullptr, nullptr);
    settings_.reset(new_fluid_settings());
    fluid_settings_setnum(settings_.get(), "synth.sample-rate", kSampleRate);
    // Only the samples of selected programs are loaded, which matters because each phrase opens
    // its font anew.
    fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
    for (const char* unwanted : {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory"}) {
      fluid_settings_setint(settings_.get(), unwanted, 0);
    }
    synth_.reset(new_fluid_synth(settings_.get()));
    // Bank 0 and bank 128 come from the first font, except for program 56 of bank 128; that one
    // and all other banks come from the second.
    const char* file = bank == 0 || (bank == 128 && program != 56) ? kInstruments : kEffects;
    const int font = fluid_synth_sfload(synth_.get(), file, 0);
    if (font == FLUID_FAILED) throw DataError(format("cannot load {}", file));
    if (fluid_synth_program_select(synth_.get(), 0, font, bank, program) == FLUID_FAILED) {
      throw DataError(format("the sound fonts have no program {} in bank {}", program, bank));
    }
  }

  /// A velocity of 0 lets the key go.
  void press(int key, int velocity) { fluid_synth_noteon(synth_.get(), 0, key, velocity); }
  bool sounding() const { return fluid_synth_get_active_voice_count(synth_.get()) > 0; }

  void playUntil(std::size_t end, Signal& signal) {
    const std::size_t start = signal.size();
    // Changes that fall on the same frame leave nothing to render between them.
    if (end <= start) return;
    signal.resize(end);
    // Left and right go into the same array, at offsets 0 and 1 with a step of 2, which matches
    // the layout of Vec2.
    fluid_synth_write_float(synth_.get(), int(end - start), &signal[start], 0, 2, &signal[start], 1, 2);
  }

 private:
  // Declared before the synthesiser so that it is destroyed after it, as FluidSynth requires.
  std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings_{nullptr, delete_fluid_settings};
  std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth_{nullptr, delete_fluid_synth};
};

}  // namespace

Signal playNotes(int bank, int program, const std::vector<Note>& notes) {
  struct Change {
    std::size_t frame;
    int velocity, key;
    // Compares in the order of the members. On the same frame, releases with velocity 0 thus come
    // before presses, so a repeated key is not cut off at once.
    auto operator<=>(const Change&) const = default;
  };
  std::vector<Change> changes;
  for (const Note& note : notes) {
    // A key is let go a little early, so that rounding never ends the next note on the same key instead.
    constexpr float kEarlySeconds = 0.002f;
    // The lower limit of 1 keeps a very soft note from being taken for a release.
    changes.push_back({framesIn(note.start), std::clamp(note.velocity, 1, 127), note.key});
    // A note held for 0.5 s is let go after 0.498 s, and even one of no length sounds for 0.002 s.
    changes.push_back({framesIn(note.start + std::max(note.held - kEarlySeconds, kEarlySeconds)), 0, note.key});
  }
  std::ranges::sort(changes);

  Player player(bank, program);
  Signal signal;
  for (const Change& change : changes) {
    player.playUntil(change.frame, signal);
    player.press(change.key, change.velocity);
  }
  const std::size_t latest = signal.size() + framesIn(kLongestTailSeconds);
  while (player.sounding() && signal.size() < latest) player.playUntil(signal.size() + framesIn(0.1f), signal);
  // A voice that still sounds at the limit, such as a looping one, would otherwise stop abruptly.
  if (player.sounding()) fadeEnds(signal, 0, 1);
  return signal;
}

}  // namespace calm

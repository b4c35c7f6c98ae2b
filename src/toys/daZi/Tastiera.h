#pragma once

#include <optional>

#include "engine/audio/Audio.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Text.h"
#include "gameplay/touch/Gesture.h"

namespace calm {

/// A keyboard's text and its editing. The text always ends with the cursor, "|".
class Tastiera : public Component {
 public:
  static constexpr char kCursor = '|';

  Ref<Text> scritta;
  /// Letters are typed small while set.
  bool isCaps = true;
  /// Keys type their second character while set.
  bool isShift = false;
  /// Lets delete work however many fingers are down.
  bool debug = false;
  /// Seconds between two deletions while delete is held.
  float tempoRipetizione = 0.15f;

  /// A character, a pair such as "1|!" (plain, then shifted), or "return", "delete", "caps" or "shift".
  void Scrivi(const std::string& lettera);
  void Capo();
  /// Takes the character before the cursor; with only the cursor left there is nothing to take.
  void Cancella();
  void StartCancella();
  /// Also when no repeat runs.
  void StopCancella();
  bool repeating() const { return repeat_.has_value(); }

 private:
  bool oneFingerOrDebug() const;
  Task Ripeti();
  std::optional<RunningTask> repeat_;
};

/// One key of the keyboard: its cap sinks under the finger with a click and types its text.
class PulsanteTastiera : public Component {
 public:
  std::string lettera;
  Ref<Tastiera> tastiera;
  Ref<Object> pulsante;
  float velocitaPressione = 0.1f;
  Ease curvaPressione = Ease::OutQuad;
  float velocitaLascia = 0.12f;
  Ease curvaLascia = Ease::OutBack;
  float randomPitch = 0.15f;
  std::vector<Asset<Clip>> suonoPremuto, suonoLasciato;
  /// The cap is on its way down.
  bool isPressing = false;
  /// The key comes back up when let go: false while caps or shift is held active.
  bool isUp = true;

  static constexpr float kTravel = -0.125f;

  void Premi(const ToccoV2& tocco);
  void Lascia(const ToccoV2& tocco);
};

}  // namespace calm

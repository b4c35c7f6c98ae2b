/*
 * Edits the keyboard's text in place: an edit takes the cursor off the end, changes the text and
 * puts the cursor back. A key press reaches Scrivi, which tells control words from characters,
 * while holding delete runs a separate repeating task that lasts until StopCancella. The keys keep
 * two states of their own, one against typing twice in a press and one that holds caps and shift
 * down.
 */
#include "toys/daZi/Tastiera.h"

#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/tween/Tween.h"
#include "gameplay/toy/GestoreSuoni.h"
#include "shell/MyGameManager.h"

namespace calm {

CALM_COMPONENT(Tastiera) {
  FIELDS(scritta, isCaps, isShift, debug, tempoRipetizione);
  HANDLERS(Scrivi, Capo, Cancella, StartCancella, StopCancella);
}
CALM_COMPONENT(PulsanteTastiera) {
  FIELDS(lettera, tastiera, pulsante, velocitaPressione, curvaPressione, velocitaLascia, curvaLascia, randomPitch,
         suonoPremuto, suonoLasciato, isPressing, isUp);
  HANDLERS(Premi, Lascia);
}

namespace {

constexpr std::int64_t kPressVibrationMs = 5;

/// The bytes of the last character of a UTF-8 text.
std::size_t lastCharacterSize(const std::string& text) {
  // UTF-8 continuation bytes look like 10xxxxxx, so the count runs back to the lead byte: for C3
  // A9 it steps over A9 and gives 2. The text must not be empty.
  std::size_t size = 1;
  while (size < text.size() && (static_cast<unsigned char>(text[text.size() - size]) & 0xC0) == 0x80) ++size;
  return size;
}

char lowered(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

}  // namespace

bool Tastiera::oneFingerOrDebug() const { return debug || Input::touchCount() == 1; }

void Tastiera::Scrivi(const std::string& lettera) {
  std::string& text = scritta->text;
  // The words are matched first, or "return" would type its own letter r.
  if (lettera == "return") return Capo();
  if (lettera == "delete") {
    if (oneFingerOrDebug()) Cancella();
    return;
  }
  if (lettera == "caps") {
    isCaps = !isCaps;
    return;
  }
  if (lettera == "shift") {
    isShift = !isShift;
    return;
  }
  if (lettera.empty()) return;
  if (!text.empty()) text.pop_back();
  std::string typed = lettera.substr(0, 1);
  if (isShift) {
    const std::size_t bar = lettera.find(kCursor);
    // A pair has exactly one bar with text on both sides: "1|!" gives "!" when shifted, while "A"
    // or a lone "|" is typed whole.
    const bool pair = bar != std::string::npos && bar > 0 && lettera.find(kCursor, bar + 1) == std::string::npos &&
                      bar + 1 < lettera.size();
    typed = pair ? lettera.substr(bar + 1) : lettera;
  }
  if (isCaps) std::ranges::transform(typed, typed.begin(), lowered);
  text += typed;
  text += kCursor;
}

void Tastiera::Capo() {
  std::string& text = scritta->text;
  if (!text.empty()) text.pop_back();
  text += "\n";
  text += kCursor;
}

void Tastiera::Cancella() {
  std::string& text = scritta->text;
  // The cursor alone is an empty text: there is nothing before it to take.
  if (text.size() <= 1) return;
  text.pop_back();
  text.resize(text.size() - lastCharacterSize(text));
  text += kCursor;
}

void Tastiera::StartCancella() {
  if (!oneFingerOrDebug()) return;
  // Ending an earlier repeat first keeps one loop at most; overwriting repeat_ would lose the
  // handle that stops it.
  StopCancella();
  repeat_ = run(Ripeti());
}

void Tastiera::StopCancella() {
  // A release of the key whose press started nothing, as with two fingers down, has nothing to stop.
  if (!repeat_) return;
  repeat_.value().stop();
  repeat_.reset();
}

Task Tastiera::Ripeti() {
  for (;;) {
    co_await waitRealSeconds(tempoRipetizione);
    Cancella();
  }
}

void PulsanteTastiera::Premi(const ToccoV2&) {
  toyTweens.cancel(pulsante);
  toyTweens.moveLocal(pulsante, Axis::Y, kTravel, velocitaPressione).ease(curvaPressione).onComplete([this] {
    isPressing = false;
  });
  if (!suonoPremuto.empty())
    GestoreSuoni::Instance()->Play(rng().pick(suonoPremuto),
                                   {.channel = SoundChannel::Stroke, .randomPitch = randomPitch});
  // isPressing is still set if the cap has not finished sinking, and such a press types nothing.
  if (!isPressing && !lettera.empty()) {
    tastiera->Scrivi(lettera);
    // The first press on caps clears isUp, so Lascia leaves the cap down; the second sets it and
    // the release lifts the cap.
    if (lettera == "caps" || lettera == "shift") isUp = !isUp;
  }
  isPressing = true;
  MyGameManager::Vibrate(kPressVibrationMs);
}

void PulsanteTastiera::Lascia(const ToccoV2&) {
  if (!isUp) return;
  // The way up takes over from the way down, which would have ended the press.
  toyTweens.cancel(pulsante);
  isPressing = false;
  toyTweens.moveLocal(pulsante, Axis::Y, 0, velocitaLascia).ease(curvaLascia);
  if (!suonoLasciato.empty()) GestoreSuoni::Instance()->Play(rng().pick(suonoLasciato), {.randomPitch = randomPitch});
}

}  // namespace calm

#include "engine/math/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "gameplay/toy/GestoreSuoni.h"
#include "shell/MyGameManager.h"

namespace calm {
namespace {

enum Mark { kEmpty = 0, kCross = 1, kNought = 2 };
enum Sound { kPlayerWins, kDraw, kComputerWins, kMarkPlaced };

constexpr int kTapVibrateMs = 7;
constexpr float kMarkFadeSeconds = 0.5f, kLineFadeSeconds = 0.8f, kMarkPitchJitter = 0.2f;

/// The cells of each line, numbered as the line pictures are.
constexpr int kLines[8][3] = {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6}, {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}};
/// Two crosses, and the end of their line that the computer takes to block them, tried in this order. The middle of
/// a line is never blocked.
constexpr int kBlocks[16][3] = {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {1, 2, 0}, {4, 5, 3}, {7, 8, 6}, {0, 3, 6}, {1, 4, 7},
                                {2, 5, 8}, {3, 6, 0}, {4, 7, 1}, {5, 8, 2}, {0, 4, 8}, {4, 8, 0}, {2, 4, 6}, {4, 6, 2}};

}  // namespace

/// Crosses against noughts on a board of nine cells. The player draws crosses; the computer blocks two crosses in a
/// row where it sees them and otherwise plays at random. A finished line shows in its owner's colour, then the board
/// clears and the next round begins.
class TrisController : public Component {
 public:
  std::vector<int> matrice = std::vector<int>(9, kEmpty);
  std::vector<Color> colori;
  std::vector<Ref<Image>> xObj, oObj, lineeVittoria;
  std::vector<Asset<Clip>> suoni;
  bool tuoTurno = true;
  bool cantTouch = false;
  bool vinto = false;
  int doveMetteNemico = -1;

  void CliccaHotspot(int val) {
    if (cantTouch || !tuoTurno || val < 0 || val > 8 || matrice[val] != kEmpty) return;
    MyGameManager::Vibrate(kTapVibrateMs);
    Compari(kCross, val);
    ControllaSeVinto();
  }

  void Compari(int cosa, int dove) {
    cantTouch = true;
    const Ref<Image> mark = (cosa == kCross ? xObj : oObj).at(std::size_t(dove));
    mark->color = Color{1, 1, 1, 0};
    GestoreSuoni::Instance()->Play(suoni.at(kMarkPlaced),
                                   {.channel = SoundChannel::Tap, .randomPitch = kMarkPitchJitter});
    // The hand-over waits for the mark to be seen whole, and nothing cancels it, not even a cleared board.
    tweens.fade(mark, 1, kMarkFadeSeconds).onComplete([this, cosa] {
      if (cosa == kCross)
        TuoTurno();
      else
        SuoTurno();
    });
    mark->object()->setActive(true);
    matrice[dove] = cosa;
  }

  void ControllaSeVinto() {
    int line = -1, winner = kEmpty;
    for (const int mark : {kCross, kNought}) {
      for (int i = 0; i < 8; ++i) {
        const auto& cells = kLines[i];
        if (matrice[cells[0]] == mark && matrice[cells[1]] == mark && matrice[cells[2]] == mark)
          line = i, winner = mark;
      }
    }
    if (line < 0) {
      if (IsPieno()) Pareggio();
      return;
    }
    const Ref<Image> stroke = lineeVittoria.at(std::size_t(line));
    const Color colour = colori.at(std::size_t(winner));
    stroke->color = Color{colour.r, colour.g, colour.b, 0};
    stroke->object()->setActive(true);
    tweens.fade(stroke, 1, kLineFadeSeconds).onComplete([this] { Ripeti(); });
    GestoreSuoni::Instance()->Play(suoni.at(winner == kNought ? kComputerWins : kPlayerWins),
                                   {.channel = SoundChannel::Stroke});
    tuoTurno = true;
    cantTouch = true;
    vinto = true;
  }

  void TurnoAvversario() {
    if (vinto || IsPieno()) return;
    int cell = -1;
    for (const auto& [first, second, target] : kBlocks) {
      if (matrice[first] == kCross && matrice[second] == kCross && matrice[target] == kEmpty) {
        cell = target;
        break;
      }
    }
    while (cell < 0 || matrice[cell] != kEmpty) cell = rng().below(9);
    doveMetteNemico = cell;
    Compari(kNought, cell);
    tuoTurno = true;
    ControllaSeVinto();
  }

  bool IsPieno() const {
    return std::ranges::none_of(matrice, [](int cell) { return cell == kEmpty; });
  }

  void TuoTurno() {
    if (!vinto) tuoTurno = false;
  }

  void SuoTurno() {
    if (vinto) return;
    tuoTurno = true;
    cantTouch = false;
  }

  void CanPlay() { cantTouch = false; }

  void Pareggio() {
    GestoreSuoni::Instance()->Play(suoni.at(kDraw), {.channel = SoundChannel::Stroke});
    Ripeti();
    // The ninth mark is still fading in, and its end hands the move over. A tap before then would queue a second
    // hand-over, and the computer would move twice, so the board waits for it.
    cantTouch = true;
  }

  void Ripeti() {
    tuoTurno = true;
    cantTouch = false;
    for (std::size_t cell = 0; cell < matrice.size(); ++cell) {
      xObj.at(cell)->object()->setActive(false);
      oObj.at(cell)->object()->setActive(false);
      matrice[cell] = kEmpty;
    }
    for (const Ref<Image>& line : lineeVittoria) line->object()->setActive(false);
    vinto = false;
  }

 private:
  void onUpdate() override {
    if (!tuoTurno) TurnoAvversario();
  }
};

CALM_COMPONENT(TrisController) {
  FIELDS(matrice, colori, xObj, oObj, lineeVittoria, suoni, tuoTurno, cantTouch, vinto, doveMetteNemico);
  HANDLERS(CliccaHotspot, ControllaSeVinto, TurnoAvversario, TuoTurno, SuoTurno, CanPlay, Pareggio, Ripeti);
}

}  // namespace calm

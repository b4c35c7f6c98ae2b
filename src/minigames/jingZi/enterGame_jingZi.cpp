/*
 * Plays tic-tac-toe in rounds, reading the board from which cross and nought objects are active. A
 * tap places a cross and locks the board; a second later EquicRes judges the position and either
 * ends the round or passes the turn, upon which the opponent places a nought and the position is
 * judged again. Each ending stores its result before startGame runs, because that result decides
 * who opens the next round.
 */
#include "gameplay/MiniGame.h"

namespace calm {
namespace {

using Line = std::array<int, 3>;
using Marks = std::array<Ref<Object>, 10>;

/// Cells count from 1, row by row. A line's place in this list, from 1, names its strike.
constexpr std::array<Line, 8> kLines{
    {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {1, 4, 7}, {2, 5, 8}, {3, 6, 9}, {3, 5, 7}, {1, 5, 9}}};
constexpr ProgressStep kTapProgress{.step = 4, .smallStep = 0.1f, .above = 95};
constexpr float kThinkingSeconds = 1, kPauseSeconds = 0.5f;
constexpr float kPlayerPitch = 0.8f;

int countOn(const Line& line, const Marks& marks) {
  return int(std::ranges::count_if(line, [&](int cell) { return marks[cell]->activeInHierarchy(); }));
}

/// The number of the first line that the marks fill, or 0.
int fullLine(const Marks& marks) {
  // One mark can fill two lines; the lower number is then returned, so a mark on 1 that completes
  // 1-2-3 and 1-4-7 gives 1.
  const auto line = std::ranges::find_if(kLines, [&](const Line& cells) { return countOn(cells, marks) == 3; });
  return line == kLines.end() ? 0 : int(line - kLines.begin()) + 1;
}

}  // namespace

enum class jingZi_RES { Win, Fail, PingJu, jiXu };

/// Tic-tac-toe against an easy-going opponent, who blocks but never plans.
class enterGame_jingZi : public MiniGame {
 public:
  Asset<Clip> winClip, pingJuClip, failClip, clickClip;
  // By cell; entry 0 is not used.
  Marks btn_qiZis, qi_os, qi_xs;
  Ref<Object> resGang;
  jingZi_RES jingZi_res = jingZi_RES::Win;
  // The first flag says whose turn it is; the second shuts the board while the opponent's delay
  // runs. A tap needs both.
  bool isPlayerXiaQi = true, canPlayerXiaQi = true;

  void startGame() {
    for (int cell = 1; cell <= 9; ++cell) {
      qi_os[cell]->setActive(false);
      qi_xs[cell]->setActive(false);
    }
    // After a loss the opponent opens. The marks must be cleared by now, since that move looks for
    // a free cell; its check then hands the turn to the player.
    isPlayerXiaQi = jingZi_res != jingZi_RES::Fail;
    if (!isPlayerXiaQi) AiXiaQi_SuiJi();
    canPlayerXiaQi = true;
  }

  void XiaQi(Ref<Object> obj) {
    if (!isPlayerXiaQi || !canPlayerXiaQi) return;
    Progress::report(kTapProgress);
    const int cell = int(std::ranges::find(btn_qiZis, obj) - btn_qiZis.begin());
    if (!isEmptyPos(cell)) return;
    place(qi_xs[cell], kPlayerPitch);
    canPlayerXiaQi = false;
    after(kThinkingSeconds, [this] { EquicRes(); });
  }

  void EquicRes() {
    // Full lines come before free cells, so a ninth mark that fills a line is no draw.
    if (const int line = fullLine(qi_os)) {
      strike(line, jingZi_RES::Fail, failClip, [this] { startGame(); });
    } else if (const int line = fullLine(qi_xs)) {
      strike(line, jingZi_RES::Win, winClip, [this] { endRound([this] { startGame(); }); });
    } else if (firstFreeCell() < 0) {
      jingZi_res = jingZi_RES::PingJu;
      after(kPauseSeconds, [this] {
        MyAudios::Instance()->PlaySound(pingJuClip);
        endRound([this] { startGame(); }, kPauseSeconds);
      });
    } else {
      passTurn();
    }
  }

  /// The free cell of the first line in which the player has two crosses, or -1.
  int GetInterceptionPosition() const {
    // Lines are tried in list order: with crosses on 5, 6 and 9 and the rest free, 4 is returned,
    // from 4-5-6, not 3, from 3-6-9.
    for (const Line& line : kLines) {
      for (const int cell : line) {
        if (isEmptyPos(cell) && countOn(line, qi_xs) == 2) return cell;
      }
    }
    return -1;
  }

  void AiXiaQi_SuiJi() { answerAt(firstFreeCell()); }
  void ShowResGang(int i) { MyTool::ShowObjTargetChildObj(resGang, format("res_{}", i)); }
  bool isEmptyPos(int pos) const { return !qi_xs.at(pos)->activeInHierarchy() && !qi_os.at(pos)->activeInHierarchy(); }

 private:
  void onWake() override { startGame(); }

  int firstFreeCell() const {
    for (int cell = 1; cell <= 9; ++cell) {
      if (isEmptyPos(cell)) return cell;
    }
    return -1;
  }

  void place(Ref<Object> mark, float pitch) {
    mark->setActive(true);
    MyAudios::Instance()->PlaySound(clickClip, false, 1, pitch);
  }

  void passTurn() {
    isPlayerXiaQi = !isPlayerXiaQi;
    if (isPlayerXiaQi) {
      canPlayerXiaQi = true;
    } else if (const int block = GetInterceptionPosition(); block > 0) {
      answerAt(block);
    } else {
      AiXiaQi_SuiJi();
    }
  }

  // The check after the nought passes the turn back, so the whole answer runs inside the EquicRes
  // call that began it.
  void answerAt(int cell) {
    if (cell > 0) place(qi_os[cell], 1);
    EquicRes();
  }

  void strike(int line, jingZi_RES result, Asset<Clip> clip, Action next) {
    jingZi_res = result;
    ShowResGang(line);
    // The strike is already showing; its sound follows after 0.5 s and the next step after 1 s.
    after(kPauseSeconds, [clip] { MyAudios::Instance()->PlaySound(clip); });
    after(2 * kPauseSeconds, [this, next] {
      ShowResGang(0);
      next();
    });
  }
};

CALM_COMPONENT(enterGame_jingZi) {
  FIELDS(winClip, pingJuClip, failClip, clickClip, btn_qiZis, qi_os, qi_xs, resGang, jingZi_res, isPlayerXiaQi,
         canPlayerXiaQi);
  HANDLERS(XiaQi);
}

}  // namespace calm

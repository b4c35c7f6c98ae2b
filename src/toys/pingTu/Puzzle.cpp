#include "engine/physics3d/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Task.h"
#include "gameplay/MiniGame.h"
#include "gameplay/touch/Touchable.h"
#include "gameplay/toy/GestoreSuoni.h"
#include "shell/MyGameManager.h"
#include "shell/RankUI.h"

namespace calm {
namespace {

constexpr int kSets = 4;
constexpr float kRestScale = 2, kHeldScale = 2.2f, kScaleSeconds = 0.1f;
constexpr float kSnapSeconds = 0.1f, kShuffleSeconds = 0.3f;
constexpr float kFollowRate = 20;
constexpr float kTickVolume = 0.2f, kSnapVolume = 0.5f, kShutterVolume = 0.4f;
constexpr int kSnapMilliseconds = 20;
constexpr ProgressStep kSnapProgress{.step = 6};
constexpr float kSnapFeedsUpTo = 90;
constexpr float kFlashSeconds = 1, kNextPictureSeconds = 1.5f;
constexpr int kFirstDrawingOrder = 20;
constexpr float kFirstDepth = -0.02f, kDepthStep = 0.001f;
/// Where the pieces are scattered, in the pieces' parent.
constexpr float kScatterX = 2.89f, kScatterLow = -3.77f, kScatterHigh = -0.64f;

Vec3 flat(Vec3 point) { return {point.x, point.y, 0}; }

/// The integer in the second "_"-separated field of a piece's name.
int orderInName(const std::string& name) {
  const std::size_t first = name.find('_');
  int order = 0;
  if (first != std::string::npos) {
    const std::size_t second = name.find('_', first + 1);
    MyTool::TryParseInt(std::string_view(name).substr(first + 1, second - first - 1), order);
  }
  return order;
}

}  // namespace

/// The jigsaw. A picture is shown whole, counted down and scattered; the player drags the pieces back to their slots,
/// where each snaps in. The last one brings the finish, a flash, and the next of four pictures.
class Puzzle : public MiniGame {
 public:
  Asset<Clip> daoJiShiClip;
  int selectPartIndex = 0;
  int numPuzzle = 0;
  int pezzoSelezionato = 0;
  /// How near its slot a dropped piece must lie to snap in.
  float sogliaIncastro = 0.5f;
  Curve curvaIncastro;
  std::vector<Ref<Object>> pezzi;
  /// Element i is the home of piece i.
  std::vector<Ref<Object>> incavi;
  std::vector<bool> pezziMessi;
  /// Shuts touches out while the picture is shown and shuffled.
  Ref<Object> triggerOverlay;
  std::vector<Vec3> posizioniCasuali;
  Asset<Clip> suonoPezzoMesso, suonoVittoria, suonoOtturatore;
  std::vector<Asset<Sprite>> spritePuzzle_1, spritePuzzle_2, spritePuzzle_3, spritePuzzle_4;
  Ref<Object> griglia, posizionePreso, posizioneAppoggiato;
  Ref<SpriteRenderer> flash;
  /// Stars that burst where a piece snaps in.
  Ref<Object> scintilla;
  bool primaVolta = true;
  bool isPezzoPreso = false;
  std::vector<Ref<BoxCollider>> pezziCollider;
  int currentSortingOrder = 0;
  /// The countdown's numbers.
  Ref<Object> aniObj;
  /// What the screen says while the blocker is up, and the advice shown once, when the pieces are first let go.
  Ref<Object> avvisoAttesa, avvisoGioco;
  int curSelectIndex = kFirstDrawingOrder;
  float minZ = kFirstDepth;

  void Inizializza() {
    curSelectIndex = kFirstDrawingOrder;
    minZ = kFirstDepth;
    SetInput(false);
    if (primaVolta) {
      pezziMessi.assign(pezzi.size(), false);
      pezziCollider.clear();
      posizioniCasuali.clear();
      for (const Ref<Object>& piece : pezzi) {
        pezziCollider.push_back(piece->get<BoxCollider>());
        posizioniCasuali.push_back(piece->position());
      }
    }
    const std::vector<Asset<Sprite>>& pictures = set(numPuzzle);
    for (std::size_t i = 0; i < pezzi.size(); ++i) {
      pezzi[i]->get<SpriteRenderer>()->sprite = pictures.at(i);
      if (numPuzzle == 0) pezzi[i]->setLocalEuler(Vec3(0));
    }
    primaVolta = false;
    riordina = run(RiordinaTask());
  }

  void PezzoSelezionato(int pezzo) {
    if (pezziMessi.at(std::size_t(pezzo))) return;
    pezzoSelezionato = pezzo;
    selectPartIndex = pezzo + 1;
    const Ref<Object> piece = pezzi.at(std::size_t(pezzo));
    toyTweens.cancel(piece);
    DisattivaCollider();
    isPezzoPreso = true;
    piece->get<SpriteRenderer>()->sortingOrder = curSelectIndex;
    setDepth(piece, minZ);
    toyTweens.scale(piece, kHeldScale, kScaleSeconds).in(allTweens);
  }

  void OnBeginDrag(const Tocco&) {}

  /// The held piece follows the finger. The board's touch surface reports it wherever the finger goes, and only a
  /// point on the surface itself is followed: in the frame of the press the finger is still on the piece.
  void OnDrag(const Tocco& tocco) {
    if (!isPezzoPreso || !tocco.isOnObject) return;
    const Ref<Object> piece = held();
    piece->setPosition(lerp(piece->position(), flat(tocco.posizioneWorld), clamp01(Time::delta() * kFollowRate)));
  }

  void OnRelease(const Tocco&) {
    if (!isPezzoPreso) return;
    const std::size_t i = std::size_t(pezzoSelezionato);
    const Ref<Object> piece = held(), slot = incavi.at(i);
    const Ref<SpriteRenderer> picture = piece->get<SpriteRenderer>();
    if (glm::distance(flat(piece->position()), flat(slot->position())) < sogliaIncastro) {
      toyTweens.move(piece, slot->position(), kSnapSeconds).ease(curvaIncastro).in(allTweens);
      pezziMessi.at(i) = true;
      picture->sortingOrder = 0;
      GestoreSuoni::Instance()->Play(suonoPezzoMesso, {.volume = kSnapVolume});
      setDepth(piece, 0);
      MyGameManager::Vibrate(kSnapMilliseconds);
      sparkle(slot->position());
      if (RankUI::Instance()->jieYaJinDuZhi <= kSnapFeedsUpTo) Progress::report(kSnapProgress);
    } else {
      picture->sortingOrder = curSelectIndex;
      setDepth(piece, minZ);
      minZ -= kDepthStep;
      curSelectIndex += 1;
    }
    toyTweens.scale(piece, kRestScale, kScaleSeconds).in(allTweens);
    isPezzoPreso = false;
    AttivaCollider();
    CheckPezzi();
  }

  void DisattivaCollider() {
    for (const Ref<BoxCollider>& collider : pezziCollider) collider->setEnabled(false);
  }
  void AttivaCollider() {
    for (std::size_t i = 0; i < pezziCollider.size(); ++i) pezziCollider[i]->setEnabled(!pezziMessi.at(i));
  }

  void CheckPezzi() {
    if (std::ranges::all_of(pezziMessi, [](bool placed) { return placed; })) PuzzleFinito();
  }

  void PuzzleFinito() { finito = run(PuzzleFinitoTask()); }

  void Flash() {
    pezziMessi.assign(pezziMessi.size(), false);
    flash->sortingOrder = currentSortingOrder + 1;
    flash->color = Color(1, 1, 1, 1);
    GestoreSuoni::Instance()->Play(suonoOtturatore, {.volume = kShutterVolume});
    toyTweens.fade(flash, 0, kFlashSeconds).in(allTweens);
  }

  void Ripeti() {
    numPuzzle = (numPuzzle + 1) % kSets;
    Inizializza();
  }

  void SetInput(bool val) {
    triggerOverlay->setActive(!val);
    if (avvisoAttesa) avvisoAttesa->setActive(!val);
    if (val && avvisoGioco && !advised_) avvisoGioco->setActive(true);
    advised_ = advised_ || val;
  }

 private:
  void onStart() override {
    numPuzzle = MyTool::GetRandomIntNum(0, kSets - 1);
    Inizializza();
  }

  Task RiordinaTask() {
    for (std::size_t i = 0; i < pezzi.size(); ++i) {
      toyTweens.cancel(pezzi[i]);
      pezzi[i]->setPosition(incavi.at(i)->position());
      pezzi[i]->setLocalScale(kRestScale);
    }
    after(2, [this] {
      aniObj->setActive(true);
      after(0.2f, [this] {
        tick();
        after(1.2f, [this] {
          tick();
          after(1.35f, [this] { tick(); });
        });
      });
    });
    co_await waitSeconds(6);
    mescola = run(MescolaTask());
  }

  Task MescolaTask() {
    aniObj->setActive(false);
    for (std::size_t i = 0; i < pezzi.size(); ++i) {
      const float x = MyTool::GetRandomFloatNum(-kScatterX, kScatterX);
      const float y = MyTool::GetRandomFloatNum(kScatterLow, kScatterHigh);
      toyTweens.moveLocal(pezzi[i], {x, y, -0.001f * float(i + 1)}, kShuffleSeconds).ease(Ease::OutQuad).in(allTweens);
      pezzi[i]->get<SpriteRenderer>()->sortingOrder = orderInName(pezzi[i]->name);
    }
    co_await waitSeconds(kShuffleSeconds);
    SetInput(true);
    AttivaCollider();
  }

  Task PuzzleFinitoTask() {
    co_await waitSeconds(2);
    Log::info("Bravo!");
    GestoreSuoni::Instance()->Play(suonoVittoria);
    co_await waitSeconds(2.5f);
    RankUI::Instance()->AddJieYaJinDuTiao(RankUI::kFull, [this] {
      currentSortingOrder = 0;
      Flash();
      after(kNextPictureSeconds, [this] { Ripeti(); });
    });
  }

  void sparkle(Vec3 at) {
    if (!scintilla) return;
    // Showing it again starts its burst again.
    scintilla->setActive(false);
    scintilla->setPosition({at.x, at.y, kFirstDepth * 10});
    scintilla->setActive(true);
  }

  void tick() { MyAudios::Instance()->PlaySound(daoJiShiClip, false, kTickVolume); }

  Ref<Object> held() const { return pezzi.at(std::size_t(pezzoSelezionato)); }
  static void setDepth(const Ref<Object>& piece, float z) {
    const Vec3 at = piece->position();
    piece->setPosition({at.x, at.y, z});
  }
  const std::vector<Asset<Sprite>>& set(int which) const {
    switch (which) {
      case 0:
        return spritePuzzle_1;
      case 1:
        return spritePuzzle_2;
      case 2:
        return spritePuzzle_3;
      default:
        return spritePuzzle_4;
    }
  }

  RunningTask riordina, mescola, finito;
  bool advised_ = false;
};

CALM_COMPONENT(Puzzle) {
  FIELDS(daoJiShiClip, selectPartIndex, numPuzzle, pezzoSelezionato, sogliaIncastro, curvaIncastro, pezzi, incavi,
         pezziMessi, triggerOverlay, posizioniCasuali, suonoPezzoMesso, suonoVittoria, suonoOtturatore, spritePuzzle_1,
         spritePuzzle_2, spritePuzzle_3, spritePuzzle_4, griglia, posizionePreso, posizioneAppoggiato, flash, scintilla,
         primaVolta, isPezzoPreso, pezziCollider, currentSortingOrder, aniObj, avvisoAttesa, avvisoGioco,
         curSelectIndex, minZ);
  HANDLERS(PezzoSelezionato, OnBeginDrag, OnDrag, OnRelease, Ripeti, PuzzleFinito);
}

/// The countdown over the whole picture: three numbers that pop up in turn with the ticks, from the moment it shows.
class PuzzleCountdown : public Component {
 public:
  std::vector<Ref<Object>> numbers;
  /// When each number pops up, in seconds after the countdown shows.
  std::vector<float> times = {0.2f, 1.4f, 2.75f};

 private:
  void onEnable() override {
    for (std::size_t i = 0; i < numbers.size(); ++i) {
      const Ref<Object> number = numbers[i];
      number->setActive(false);
      tweens.after(this, times.at(i), [this, i] { pop(i); });
    }
  }

  void pop(std::size_t i) {
    for (std::size_t other = 0; other < numbers.size(); ++other) numbers[other]->setActive(other == i);
    const Ref<Object> number = numbers[i];
    number->setLocalScale(0.3f);
    tweens.scale(number, 1, 0.35f).ease(Ease::OutBack);
  }
};

CALM_COMPONENT(PuzzleCountdown) { FIELDS(numbers, times); }

}  // namespace calm

#include "engine/effects/Particles.h"
#include "engine/scene/Scene.h"
#include "gameplay/MiniGame.h"
#include "gameplay/Takes.h"
#include "gameplay/erase/DiscEraser.h"
#include "gameplay/erase/TexturePixel.h"

namespace calm {
namespace {

constexpr ProgressStep kBiteProgress{.step = 4, .smallStep = 0.1f, .above = 95};
constexpr float kAniPauseSeconds = 0.5f, kAniSeconds = 2, kNextBiscuitSeconds = 1;
/// Only pixels at least this opaque take a tap.
constexpr float kPieceHitAlpha = 0.5f;
/// Crumbs from every bite, whether or not a bite animation starts.
constexpr int kCrumbsPerBite = 6;
constexpr float kEdgeAlpha = 0.02f;

}  // namespace

class enterGame_chiBingGang;

/// A bite: the piece is lifted off and shrinks away, the teeth's mark opens and fades, and crumbs fly.
class chiBingGang_BiteAni : public Component {
 public:
  Ref<Image> chomp, chunk;

  /// The piece that this bite lifts away.
  void carry(Ref<Image> piece) {
    if (!chunk || !piece) return;
    chunk->sprite = piece->sprite;
    chunk->object()->setSize(piece->object()->size());
  }

 private:
  void onEnable() override {
    if (chomp) {
      chomp->object()->setLocalScale(0.5f);
      chomp->color = {1, 1, 1, 1};
      tweens.scale(chomp->object(), 1.15f, 0.25f).ease(Ease::OutBack);
      tweens.fade(chomp, 0, 0.45f).delay(0.2f);
    }
    if (chunk) {
      const Ref<Object> piece = chunk->object();
      piece->setLocalPosition(Vec3());
      piece->setLocalScale(1);
      piece->setLocalEuler(Vec3());
      chunk->color = {1, 1, 1, 1};
      tweens.scale(piece, 1.1f, 0.07f).onComplete([this, piece] {
        tweens.scale(piece, 0.f, 0.3f).ease(Ease::InBack);
        tweens.moveLocal(piece, Vec3(0, 120, 0), 0.3f).ease(Ease::InQuad);
        tweens.rotateLocal(piece, Axis::Z, rng().range(-25.f, 25.f), 0.3f);
      });
    }
  }
};

/// The glaze over the biscuit, which a finger rubbed over the biscuit licks away. It sits on an object above both
/// the biscuit and its glaze, so that a drag that begins on a piece reaches it, while a tap still bites the piece.
class chiBingGang_ChangeTexturePixel : public DiscEraser, public DragHandler {
 public:
  Asset<Clip> caCuClip;
  bool isPlayingSound = false;
  Ref<enterGame_chiBingGang> enterGame_ChiBing_1;
  float sumPixelCount = 0;
  float progressOnMouseDown = 0;
  /// The glaze of each biscuit.
  std::vector<Asset<Texture>> icings;

  /// Puts a fresh glaze of the biscuit `index` on.
  void cover(int index) {
    m_UITex = imageRectTransform->get<TextureImage>();
    m_UITex->texture = m_MyTex = Texture::create(icings.at(index)->bitmap());
    m_UITex->color = {1, 1, 1, 1};
    m_PixelAcount = 0;
    m_IsDrag = false;
    sumPixelCount = float(texelCount());
  }

  /// The glaze that lay on a piece goes with it.
  void clearUnder(Ref<Image> piece, Ref<Object> biscuit) {
    if (!m_MyTex) return;
    const Vec2 size = imageRectTransform->size(), texels(m_MyTex->width(), m_MyTex->height());
    const Rect area = piece->object()->rect();
    const Vec2 middle = Vec2(piece->object()->localPosition());
    // The piece's rectangle in the glaze's texels, the two being laid on the same middle.
    const Vec2 glazeMiddle = Vec2(biscuit->toLocal(imageRectTransform->position()));
    const auto toTexel = [&](Vec2 local) { return (local - glazeMiddle) / size * texels + texels / 2.f; };
    const Vec2 low = glm::max(toTexel(middle + area.min()), Vec2(0));
    const Vec2 high = glm::min(toTexel(middle + area.max()), texels);
    const Color clear{0, 0, 0, 0};
    // The glaze goes up to the piece's soft edge, not only from where it takes a tap.
    const float hitAlpha = std::exchange(piece->hitAlpha, kEdgeAlpha);
    for (int y = int(low.y); y < int(high.y); ++y) {
      for (int x = int(low.x); x < int(high.x); ++x) {
        const Vec2 local = (Vec2(float(x), float(y)) + 0.5f - texels / 2.f) / texels * size + glazeMiddle - middle;
        if (piece->covers(local)) TexturePixel(m_MyTex, x, y).Scratch(clear);
      }
    }
    piece->hitAlpha = hitAlpha;
    m_MyTex->apply();
  }

  /// Nothing is left to lick: the biscuit is eaten.
  void bare() {
    if (m_UITex) m_UITex->color = {0, 0, 0, 0};
  }

  /// One more, over the whole picture.
  float GetCurPorgress() { return float(++m_PixelAcount) / sumPixelCount; }

 private:
  void onStart() override {
    if (!m_MyTex) cover(0);
  }

  void onBeginDrag(const PointerEvent&) override { progressOnMouseDown = GetCurPorgress(); }

  void onDrag(const PointerEvent& event) override {
    if (m_IsDrag || !m_MyTex) return;
    eraseAt(event.position);
    checkComplete();
    GetCurPorgress();
  }

  void checkComplete();
};

/// Biscuit eating: a tap bites off the piece under it, with a crunch and crumbs; the last bite ends the round.
class enterGame_chiBingGang : public MiniGame {
 public:
  /// Where running bite animations are put, and where the biscuit lies.
  Ref<Object> usingPaintPar, paintPar;
  /// Biscuits whose children are their pieces.
  std::vector<Ref<Object>> templates;
  Ref<Object> curBingGang;
  int curIndex = -1;
  /// Moved to each bite, to place its animation.
  Ref<Object> ani;
  std::vector<Ref<Object>> anis;
  bool canShowAni = true;
  /// Takes of the crunch. Its pitch follows the size of the piece.
  std::vector<Asset<Clip>> chiBingGangClips;
  Ref<Particles> crumbs;
  Ref<chiBingGang_ChangeTexturePixel> eraser;
  /// A round has ended and the next biscuit is on its way.
  bool finishing = false;

  void StartGame() {
    if (curBingGang) curBingGang->destroy();
    curIndex = curIndex + 1 >= 2 ? 0 : curIndex + 1;
    curBingGang = instantiate(templates.at(curIndex), {.parent = paintPar});
    curBingGang->setLocalPosition(Vec3());
    curBingGang->setLocalScale(1);
    curBingGang->setActive(true);
    canShowAni = true;
    finishing = false;
    for (Ref<Object> piece : curBingGang->children()) {
      if (const Ref<Image> image = piece->get<Image>()) image->hitAlpha = kPieceHitAlpha;
    }
    if (eraser) eraser->cover(curIndex);
  }

  void BtnChiGangGan(Ref<Object> btnObj) {
    if (!btnObj || !btnObj->activeSelf()) return;
    if (eraser && curBingGang) eraser->clearUnder(btnObj->get<Image>(), curBingGang);
    btnObj->setActive(false);
    crumbs->emitAt(btnObj->position(), kCrumbsPerBite);
    PlayBingGangAni(btnObj->position(), btnObj);
    const std::vector<Ref<Object>> pieces = curBingGang ? curBingGang->children() : std::vector<Ref<Object>>{};
    if (std::ranges::none_of(pieces, [](Ref<Object> piece) { return piece->activeSelf(); })) {
      if (eraser) eraser->bare();
      Finish();
    } else {
      Progress::report(kBiteProgress);
    }
  }

  /// The pieces of the biscuit start the bite's animation with their own picture, which is lifted away.
  void PlayBingGangAni(Vec3 targetWorldPos, Ref<Object> piece = {}) {
    const auto idle = std::ranges::find_if(anis, [](Ref<Object> one) { return one && !one->activeSelf(); });
    if (!canShowAni || idle == anis.end()) return;
    const Ref<Object> animation = *idle;
    ani->setPosition(targetWorldPos);
    canShowAni = false;
    MyAudios::Instance()->PlaySound(crunches.next(chiBingGangClips), false, 1, piece ? crunchPitch(piece) : 1);
    animation->setParent(ani, false);
    animation->setLocalPosition(Vec3());
    animation->setParent(usingPaintPar, true);
    if (const Ref<chiBingGang_BiteAni> bite = animation->get<chiBingGang_BiteAni>()) {
      bite->carry(piece ? piece->get<Image>() : Ref<Image>());
    }
    animation->setActive(true);
    after(kAniPauseSeconds, [this] { canShowAni = true; });
    after(kAniSeconds, [animation] {
      if (animation) animation->setActive(false);
    });
  }

  void Finish() {
    if (std::exchange(finishing, true)) return;
    endRound([this] { StartGame(); }, kNextBiscuitSeconds);
  }

 private:
  Takes crunches;

  void onStart() override { StartGame(); }

  /// A large piece crunches lower than a small one.
  float crunchPitch(Ref<Object> piece) const {
    float total = 0;
    int count = 0;
    for (Ref<Object> one : curBingGang->children()) total += one->size().x * one->size().y, ++count;
    const float share = piece->size().x * piece->size().y / std::max(total / float(std::max(count, 1)), 1.f);
    return std::clamp(1.25f - 0.3f * share, 0.8f, 1.25f) * rng().range(0.96f, 1.04f);
  }
};

void chiBingGang_ChangeTexturePixel::checkComplete() {
  if (float(++m_PixelAcount) < m_Complete * float(texelCount())) return;
  m_UITex->color = {0, 0, 0, 0};
  m_IsDrag = true;
  if (enterGame_ChiBing_1) enterGame_ChiBing_1->Finish();
}

CALM_COMPONENT(chiBingGang_ChangeTexturePixel) {
  BASE(DiscEraser);
  FIELDS(caCuClip, isPlayingSound, enterGame_ChiBing_1, sumPixelCount, progressOnMouseDown, icings);
}

CALM_COMPONENT(enterGame_chiBingGang) {
  FIELDS(usingPaintPar, paintPar, templates, curBingGang, curIndex, ani, anis, canShowAni, chiBingGangClips, crumbs,
         eraser, finishing);
  HANDLERS(BtnChiGangGan);
}

CALM_COMPONENT(chiBingGang_BiteAni) { FIELDS(chomp, chunk); }

}  // namespace calm

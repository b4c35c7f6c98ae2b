#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "gameplay/MiniGame.h"
#include "gameplay/SpeedSound.h"
#include "platform/PlatUtils.h"
#include "shell/MyGameManager.h"
#include "toys/tilt/TiltShake.h"

namespace calm {
namespace {

constexpr ProgressStep kBlobProgress{.step = 2, .smallStep = 0.01f, .above = 97};
constexpr int kBlobsPerShake = 3, kFullGlass = 50;
constexpr float kRestartSeconds = 5, kLightOffSeconds = 0.4f;
constexpr int kOpaque = 255;
constexpr const char* kLightNames[] = {"light_yellow", "light_purple", "light_qing"};

}  // namespace

enum class LaDengGameStage {
  /// Each shake adds blobs.
  yueLaiYueDuo,
  /// The glass is full: the next shake lights the lamp.
  yueLaiYueLiang,
  /// The light was found lit already: shakes only stir.
  chongZhiDaoJiShi,
};
CALM_ENUM(LaDengGameStage, yueLaiYueDuo, yueLaiYueLiang, chongZhiDaoJiShi);

/// The lamp's glass: its colour, the blobs of that colour, its light and the off button.
class Bicchiere : public Component {
 public:
  /// Tinted with the lamp's colour.
  std::vector<Ref<SpriteRenderer>> sprites;
  std::vector<Color> colori;
  int colorIndex = 0;
  std::string curLightColorName;
  /// A blob of each colour, in the order of `colori`.
  std::vector<Ref<Object>> templates;
  Ref<Object> curTemplate;
  std::vector<Ref<SpriteRenderer>> lightBgs;
  bool canClick = true;
  Ref<Object> btnOffObj;
  Asset<Clip> clickClip;

  void StartGame() {
    colorIndex = rng().below(int(colori.size()));
    dress();
  }

  void RestrtGame() {
    if (++colorIndex >= int(colori.size())) colorIndex = 0;
    dress();
    canClick = true;
  }

  /// The off button: the light goes out, and the lamp waits for its next colour.
  void Btn_Off() {
    MyAudios::Instance()->PlaySound(clickClip);
    btnOffObj->setActive(false);
    for (const Ref<SpriteRenderer>& light : lightBgs) toyTweens.fade(light, 0, kLightOffSeconds);
  }

 private:
  void onStart() override { StartGame(); }

  void dress() {
    if (colorIndex >= 0 && colorIndex < int(std::size(kLightNames))) curLightColorName = kLightNames[colorIndex];
    curTemplate = templates.at(std::size_t(colorIndex));
    for (const Ref<SpriteRenderer>& sprite : sprites) sprite->color = colori.at(std::size_t(colorIndex));
    for (const Ref<SpriteRenderer>& light : lightBgs) {
      toyTweens.cancel(light->object());
      light->color = Color(1, 1, 1, 0);
    }
    btnOffObj->setActive(false);
  }
};

/// The force in the glass, which swings slowly between pushing the wax up and letting it sink.
class LavaLamp : public Component {
 public:
  Ref<ForceArea2D> areaEffector;
  float forzaMassima = 1, velocita = 0.1f, modSu = 1;

 private:
  void onUpdate() override {
    areaEffector->force += Time::delta() * velocita * modSu;
    if (areaEffector->force > forzaMassima) {
      modSu = -1;
    } else if (areaEffector->force < -forzaMassima) {
      modSu = 1;
    }
  }
};

/// The lava lamp: shakes fill its glass with wax of the lamp's colour, and once it is full the next shake lights it.
class Accelerometro : public MiniGame {
 public:
  float potenzaShake = 100;
  bool xAxisOnly = false;
  float potenzaInclinazione = 70;
  Vec3 inclinazione;
  std::vector<Ref<Object>> palle;
  std::vector<Ref<Body2D>> palleRigid;
  std::vector<Ref<Object>> addObjs;
  std::vector<Ref<Body2D>> addObjRbs;
  float accelerometerUpdateInterval = 1.f / 60, lowPassKernelWidthInSeconds = 1, shakeDetectionThreshold = 2;
  float lowPassFilterFactor = 0;
  Vec3 lowPassValue, acceleration, deltaAcceleration;
  Ref<Bicchiere> bicchiere;
  LaDengGameStage laDengGameStage = LaDengGameStage::yueLaiYueDuo;
  Ref<Object> gameObjsPar;
  Ref<Object> LavaLamp;
  Asset<Clip> dianJiLaDengClip;
  /// The wax's murmur, as fast as the wax moves.
  Ref<SpeedSound> ronzio;

  void Scuoti() {
    if (!bicchiere->canClick) return;
    if (MyGameManager::IsOpenSound() && !PlatUtils::isOppoKyx()) MyAudios::Instance()->PlaySound(dianJiLaDengClip);
    switch (laDengGameStage) {
      case LaDengGameStage::yueLaiYueDuo:
        addBlobs();
        break;
      case LaDengGameStage::yueLaiYueLiang:
        light();
        break;
      case LaDengGameStage::chongZhiDaoJiShi:
        break;
    }
    const float strength = potenzaShake;
    kickAll(palleRigid, strength);
    kickAll(addObjRbs, strength);
    MyGameManager::Vibrate(TiltShake::kKickMilliseconds);
  }

  void EndGame() {
    for (const Ref<Object>& blob : addObjs) {
      if (blob) blob->destroy();
    }
    addObjs.clear();
    addObjRbs.clear();
    bicchiere->RestrtGame();
    laDengGameStage = LaDengGameStage::yueLaiYueDuo;
  }

  void InputMio(Vec2 force) {
    for (const Ref<Body2D>& body : palleRigid) body->addForce(force);
    for (const Ref<Body2D>& body : addObjRbs) body->addForce(force);
  }

  void SvegliaPalle() {
    wakeAll(palleRigid);
    wakeAll(addObjRbs);
  }

 private:
  void onWake() override {
    for (const Ref<Object>& blob : palle) palleRigid.push_back(blob->get<Body2D>());
  }

  void onStart() override {
    lowPassFilterFactor = accelerometerUpdateInterval / lowPassKernelWidthInSeconds;
    shakeDetectionThreshold *= shakeDetectionThreshold;
    lowPassValue = Input::acceleration();
  }

  void onUpdate() override {
    if (ronzio) ronzio->follow(meanSpeed());
    if (PlatUtils::isOppoKyx()) return;
    if (lowPassStep(lowPassFilterFactor, shakeDetectionThreshold, lowPassValue, acceleration, deltaAcceleration)) {
      Scuoti();
    }
  }

  void onPhysicsStep() override {
    if (PlatUtils::isOppoKyx()) return;
    if (const std::optional<Vec2> force = tiltOf(potenzaInclinazione, xAxisOnly, inclinazione)) {
      InputMio(*force);
      SvegliaPalle();
    }
  }

  void addBlobs() {
    if (addObjs.size() >= kFullGlass) {
      laDengGameStage = LaDengGameStage::yueLaiYueLiang;
      return;
    }
    for (int i = 0; i < kBlobsPerShake; ++i) {
      const Ref<Object> blob = instantiate(bicchiere->curTemplate, {.parent = gameObjsPar});
      blob->setActive(true);
      addObjs.push_back(blob);
      addObjRbs.push_back(blob->get<Body2D>());
    }
    Progress::report(kBlobProgress);
  }

  void light() {
    const Ref<Object> lamp = LavaLamp->find("light/" + bicchiere->curLightColorName);
    const Ref<SpriteRenderer> glow = lamp ? lamp->get<SpriteRenderer>() : Ref<SpriteRenderer>();
    if (!glow) return;
    if (int(std::round(glow->color.a * kOpaque)) >= kOpaque) {
      laDengGameStage = LaDengGameStage::chongZhiDaoJiShi;
      return;
    }
    glow->color = Color(1, 1, 1, 1);
    bicchiere->canClick = false;
    bicchiere->btnOffObj->setActive(true);
    // The bar may still be filling from the blobs of two frames ago: endRound keeps the restart all the same.
    endRound([this] { EndGame(); }, kRestartSeconds);
  }

  float meanSpeed() const {
    float sum = 0;
    int count = 0;
    for (const auto* list : {&palleRigid, &addObjRbs}) {
      for (const Ref<Body2D>& body : *list) {
        if (!body) continue;
        sum += length(body->velocity());
        ++count;
      }
    }
    return count ? sum / float(count) : 0;
  }
};

CALM_COMPONENT(Bicchiere) {
  FIELDS(sprites, colori, colorIndex, curLightColorName, templates, curTemplate, lightBgs, canClick, btnOffObj,
         clickClip);
  HANDLERS(StartGame, RestrtGame, Btn_Off);
}
CALM_COMPONENT(LavaLamp) { FIELDS(areaEffector, forzaMassima, velocita, modSu); }
CALM_COMPONENT(Accelerometro) {
  FIELDS(potenzaShake, xAxisOnly, potenzaInclinazione, inclinazione, palle, palleRigid, addObjs, addObjRbs,
         accelerometerUpdateInterval, lowPassKernelWidthInSeconds, shakeDetectionThreshold, lowPassFilterFactor,
         lowPassValue, acceleration, deltaAcceleration, bicchiere, laDengGameStage, gameObjsPar, LavaLamp,
         dianJiLaDengClip, ronzio);
  HANDLERS(Scuoti, EndGame, SvegliaPalle);
}

}  // namespace calm

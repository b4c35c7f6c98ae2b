#include <map>

#include "engine/audio/Audio.h"
#include "engine/host/Options.h"
#include "engine/input/Input.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "gameplay/MiniGame.h"
#include "shell/MyGameManager.h"

namespace calm {
namespace {

constexpr int kColumns = 8, kBlocksPerColumn = 23;
constexpr ProgressStep kLandingProgress{.step = 2}, kMovingProgress{.step = 0.1f};
/// The height at which a finger raises every block of its column.
constexpr float kFullStackHeight = 0.58f;
constexpr float kBlockUpSeconds = 0.01f, kBlockDownSeconds = 0.02f;
/// How far a finger slides within its column before the column climbs again.
constexpr float kRetriggerPixels = 30;
/// A finger's wanted loudness over its height on the screen.
constexpr float kLoudnessFloor = 0.05f;
constexpr float kBarPerHeight = 1000, kBarFloor = 100;
constexpr float kLightUpPerSecond = 8, kLightDownPerSecond = 2.5f, kLightSmallest = 0.7f, kLightGrowth = 0.6f;

/// The column under a screen point, 1 to 8 from the left. A finger on the right edge, or beyond it, plays the last.
int columnAt(float x, float screenWidth, float num) {
  const int c = int(x / screenWidth / num);
  return std::clamp(c + 1, 1, kColumns);
}

}  // namespace

/// The instrument: eight columns side by side. Every finger sounds a voice whose pitch is the column under it and
/// whose loudness is its height; a coloured bar rises in that column to meet it, and a stack of blocks climbs when it
/// lands or slides sideways.
class Synth : public MiniGame {
 public:
  std::vector<float> volume, wantedVolume;
  float velocitaFadeOut = 1, velocitaFadeIn = 0.2f;
  float velocitaFadeOutRettangoli = 600, velocitaFadeInRettangoli = 0.25f;
  /// One voice for each finger, first finger first.
  std::vector<Ref<AudioPlayer>> speaker;
  /// Each column's own loop, low on the left. A voice takes the loop of the column under its finger.
  std::vector<Asset<Clip>> suoni;
  /// Each column's pitch, in semitones from the loops' own.
  std::vector<float> semitoni = {-5, -3, 0, 2, 4, 7, 9, 12};
  Ref<Object> pointer;
  /// The eight bars; only their height changes.
  std::vector<Ref<Object>> rettangoli;
  std::vector<Ref<Object>> kuais_1, kuais_2, kuais_3, kuais_4, kuais_5, kuais_6, kuais_7, kuais_8;
  /// The width of one column as a fraction of the screen's.
  float num = 0.125f;
  /// A soft light under each voice's finger, in the colour of the column it plays.
  std::vector<Ref<Image>> luci;
  std::vector<Color> colori;

  /// The column in which each finger landed.
  std::map<int, int> touchDieDic;
  std::map<int, bool> lieCanMouseMoveCheck;
  std::map<int, Vec2> lieMouseMovePos;

  void InitState() {
    reset();
    for (const Ref<AudioPlayer>& voice : speaker) voice->volume = 0;
  }

  void ShowKuais(int road, float biLi, Action cb) {
    ClearLieTween(road);
    std::vector<Ref<Object>>& blocks = column(road);
    for (const Ref<Object>& block : blocks) block->setActive(false);
    const int n = biLi >= 1 ? kBlocksPerColumn : int(biLi * kBlocksPerColumn);
    for (int k = 0; k < n && k < int(blocks.size()); ++k) {
      Ref<Object> block = blocks[std::size_t(k)];
      lieTweens(road).push_back(after(float(k) * kBlockUpSeconds, [block] { block->setActive(true); }));
    }
    after(float(n - 1) * kBlockUpSeconds, [cb] {
      if (cb) cb();
    });
  }

  void HideKuais(int road) {
    ClearLieTween(road);
    std::vector<Ref<Object>>& blocks = column(road);
    int s = 0;
    for (const Ref<Object>& block : blocks) s += block->activeSelf();
    for (int k = 0; k < s; ++k) {
      Ref<Object> block = blocks.at(std::size_t(s - 1 - k));
      lieTweens(road).push_back(after(float(k) * kBlockDownSeconds, [block] { block->setActive(false); }));
    }
    after(float(s - 1) * kBlockDownSeconds, [this, road] { lieCanMouseMoveCheck[road] = true; });
  }

  void ClearLieTween(int lieNum) {
    for (const Tween& tween : lieTweens(lieNum)) tween.kill();
    lieTweens(lieNum).clear();
  }

  void ClearAllTweens() { allTweens.killAll(); }

 private:
  void onStart() override { reset(); }
  void onDestroy() override { ClearAllTweens(); }

  void reset() {
    volume.assign(speaker.size(), 0);
    wantedVolume.assign(speaker.size(), 0);
    for (int c = 1; c <= kColumns; ++c) {
      lieCanMouseMoveCheck[c] = true;
      lieMouseMovePos[c] = Vec2(0);
    }
  }

  void onUpdate() override {
    if (Progress::interrupted()) {
      InitState();
      return;
    }
    const std::span<const Touch> touches = Input::touches();
    if (touches.empty()) {
      for (float& loudness : volume) {
        if (loudness >= 0) loudness -= Time::delta() * velocitaFadeOut;
      }
    }
    // A finger beyond the last voice has no voice, and plays nothing else either.
    const std::size_t fingers = std::min(touches.size(), speaker.size());
    for (std::size_t i = 0; i < fingers; ++i) follow(i, touches[i]);
    shine(touches.first(fingers));
    for (std::size_t c = 0; c < rettangoli.size(); ++c) {
      const Ref<Object> bar = rettangoli[c];
      Vec2 size = bar->size();
      if (size.y >= 0) size.y -= Time::delta() * velocitaFadeOutRettangoli;
      bar->setSize({size.x, std::max(size.y, 0.f)});
      if (c < speaker.size() && c < volume.size()) speaker[c]->volume = std::max(volume[c], 0.f);
    }
  }

  void follow(std::size_t i, const Touch& touch) {
    const Vec2 screen = Screen::size();
    const float x = touch.position.x, y = touch.position.y;
    if (MyTool::isTouchGameUIBtn(touch.position)) return;
    wantedVolume.at(i) = y / screen.y + kLoudnessFloor;
    volume.at(i) += (wantedVolume[i] - volume[i]) * velocitaFadeIn;
    const float h = y / screen.y;
    const int road = columnAt(x, screen.x, num);
    const float level = std::min(h / kFullStackHeight, 1.f);
    switch (touch.phase) {
      case TouchPhase::Began:
        touchDieDic[touch.id] = road;
        ShowKuais(road, level, {});
        Progress::report(kLandingProgress);
        break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled:
        // A finger that landed on the overlay's buttons never took a column, and lowers none.
        if (const auto landed = touchDieDic.find(touch.id); landed != touchDieDic.end()) {
          HideKuais(landed->second);
          touchDieDic.erase(landed);
        }
        break;
      case TouchPhase::Moved:
        Progress::report(kMovingProgress);
        if (std::abs(x - lieMouseMovePos[road].x) >= kRetriggerPixels && lieCanMouseMoveCheck[road]) {
          lieCanMouseMoveCheck[road] = false;
          lieMouseMovePos[road] = {x, y};
          ShowKuais(road, level, [this, road] {
            lieCanMouseMoveCheck[road] = true;
            HideKuais(road);
          });
        }
        break;
      case TouchPhase::Stationary:
        break;
    }
    const Ref<Object> bar = rettangoli.at(std::size_t(road - 1));
    const Vec2 size = bar->size();
    bar->setSize({size.x, size.y + (h * kBarPerHeight + kBarFloor - size.y) * velocitaFadeInRettangoli});
    sound(speaker.at(i), road);
  }

  /// The lights come up under the fingers that play and fade where fingers have lifted.
  void shine(std::span<const Touch> playing) {
    for (std::size_t i = 0; i < luci.size(); ++i) {
      const Ref<Image> light = luci[i];
      const bool on = i < playing.size() && !playing[i].lifted() && !MyTool::isTouchGameUIBtn(playing[i].position);
      float alpha = light->color.a + Time::delta() * (on ? kLightUpPerSecond : -kLightDownPerSecond);
      alpha = std::clamp(alpha, 0.f, 1.f);
      if (on) {
        const Vec2 at = playing[i].position;
        light->object()->setPosition({at.x, at.y, 0});
        const int road = columnAt(at.x, Screen::size().x, num);
        const Color hue = colori.empty() ? Color(1) : colori.at(std::size_t(road - 1) % colori.size());
        light->color = {hue.r, hue.g, hue.b, alpha};
        light->object()->setLocalScale(kLightSmallest + at.y / Screen::size().y * kLightGrowth);
      } else {
        light->color.a = alpha;
      }
      light->object()->setActive(alpha > 0);
    }
  }

  /// The voice plays the column's own loop, at the column's pitch.
  void sound(const Ref<AudioPlayer>& voice, int road) {
    const std::size_t c = std::size_t(road - 1);
    voice->pitch = std::pow(2.f, semitoni.at(c) / 12);
    if (c < suoni.size() && voice->clip != suoni[c]) {
      voice->clip = suoni[c];
      voice->loop = true;
    }
    if (MyGameManager::IsOpenSound() && !voice->isPlaying()) voice->play();
  }

  std::vector<Ref<Object>>& column(int road) {
    switch (road) {
      case 1:
        return kuais_1;
      case 2:
        return kuais_2;
      case 3:
        return kuais_3;
      case 4:
        return kuais_4;
      case 5:
        return kuais_5;
      case 6:
        return kuais_6;
      case 7:
        return kuais_7;
      default:
        return kuais_8;
    }
  }
  std::vector<Tween>& lieTweens(int road) { return tweens_lie_.at(std::size_t(std::clamp(road, 1, kColumns) - 1)); }

  std::array<std::vector<Tween>, kColumns> tweens_lie_;
};

CALM_COMPONENT(Synth) {
  FIELDS(volume, wantedVolume, velocitaFadeOut, velocitaFadeIn, velocitaFadeOutRettangoli, velocitaFadeInRettangoli,
         speaker, suoni, semitoni, pointer, rettangoli, kuais_1, kuais_2, kuais_3, kuais_4, kuais_5, kuais_6, kuais_7,
         kuais_8, num, luci, colori);
}

/// Hides the start hint at the first touch of the instrument.
class dianYin_IPoint : public Component, public PressHandler {
 public:
  Ref<Object> tip;

 private:
  void onPointerDown(const PointerEvent&) override {
    if (tip) tip->setActive(false);
  }
};

CALM_COMPONENT(dianYin_IPoint) { FIELDS(tip); }

}  // namespace calm

// Small components for menus and panels, which only templates use.
#include "engine/host/Browser.h"
#include "engine/host/Options.h"
#include "engine/io/Http.h"
#include "engine/io/Store.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Controls.h"
#include "shell/MyGameManager.h"

namespace calm {
namespace {

std::string suggestionUrl = "Change website address";
const Setting suggestionUrlSetting("suggestionUrl", suggestionUrl);

std::size_t countCharacters(std::string_view utf8) {
  return std::ranges::count_if(utf8, [](char byte) { return (byte & 0xc0) != 0x80; });
}

}  // namespace

/// A form that posts the player's idea to the setting "suggestionUrl". When that fails, it can be sent again.
class Suggestion : public Component {
 public:
  Ref<TextField> textField;
  Ref<Object> pulsanteInvia, container;

  void StartSend() {
    if (countCharacters(textField->text()) > 1 && sending_.done()) sending_ = run(send());
  }

 protected:
  void onEnable() override {
    textField->setText("");
    toyTweens.cancel(pulsanteInvia);
    pulsanteInvia->setLocalScale(1);
  }

 private:
  Task send() {
    constexpr float kButtonSeconds = 0.5f, kThanksSeconds = 1;
    const Http::Form form{{"Suggestion", textField->text()}};
    const HttpRequest request = Http::post(suggestionUrl, form);
    scaleButton(0, kButtonSeconds).ease(Ease::InSine);
    co_await request;
    if (!request.ok()) {
      Log::error("The suggestion was not sent: {}", request.error());
      scaleButton(1, kButtonSeconds / 2);
      co_return;
    }
    textField->setText("THANK YOU!");
    co_await waitSeconds(kThanksSeconds);
    container->setActive(false);
  }

  Tween scaleButton(float to, float seconds) {
    toyTweens.cancel(pulsanteInvia);
    return toyTweens.scale(pulsanteInvia, to, seconds);
  }

  RunningTask sending_;
};
CALM_COMPONENT(Suggestion) {
  FIELDS(textField, pulsanteInvia, container);
  HANDLERS(StartSend);
}

class OpenUrl : public Component {
 public:
  std::string url;

  void ApriUrl() { openInBrowser(url); }
};
CALM_COMPONENT(OpenUrl) {
  FIELDS(url);
  HANDLERS(ApriUrl);
}

/// Shows the news once after each update, and not after a fresh installation.
class BulletinBoard : public Component {
 public:
  Ref<Object> bulletin;
  Ref<Text> versione;

  void ShowBoard() {
    bulletin->setActive(true);
    versione->text = version();
    Store::setText(kKey, version());
  }

 protected:
  void onStart() override {
    if (Store::get(kKey).isNull()) Store::setText(kKey, version());
    if (Store::getText(kKey) != version()) ShowBoard();
  }

 private:
  static constexpr const char* kKey = "CurrentVersion";
  static const std::string& version() { return MyGameManager::当前打包本地版本; }
};
CALM_COMPONENT(BulletinBoard) {
  FIELDS(bulletin, versione);
  HANDLERS(ShowBoard);
}

/// Hides the items of a long menu that lie above `su` or below `giu`.
class PoolingMenu : public Component {
 public:
  std::vector<Ref<Object>> obj;
  Ref<Object> su, giu;

 protected:
  void onStart() override { cull(); }
  void onUpdate() override {
    constexpr int kFramesPerPass = 3;
    if (++frame % kFramesPerPass == 0) cull();
  }

 private:
  void cull() {
    const float top = su->position().y, bottom = giu->position().y;
    for (const Ref<Object>& item : obj) {
      const float y = item->position().y;
      if (y != top && y != bottom) item->setActive(y < top && y > bottom);
    }
  }

  int frame = 0;
};
CALM_COMPONENT(PoolingMenu) { FIELDS(obj, su, giu); }

/// Writes one frame's rate into the Text beside it, every `frequenza` seconds.
class ShowFps : public Component {
 public:
  float frequenza = 0;

 protected:
  void onStart() override {
    testo = get<Text>();
    if (!testo) Log::info("ShowFPS: Aggiungi un text component.");
  }
  void onUpdate() override {
    if (timer < frequenza) {
      timer += Time::delta();
    } else if (testo && Time::delta() > 0) {
      testo->text = std::to_string(int(1 / Time::delta() + Time::kSlack));
      timer = 0;
    }
  }

 private:
  Ref<Text> testo;
  float timer = 0;
};
CALM_COMPONENT(ShowFps) { FIELDS(frequenza); }

/// Writes the mean frame rate into the Text beside it.
class MyFps : public Component {
 public:
  /// Seconds.
  float updateFrequency = 1;

 protected:
  void onUpdate() override {
    ++frameCount;
    timer += Time::unscaledDelta();
    if (timer < updateFrequency || timer == 0) return;
    get<Text>()->text = std::to_string(std::lrint(float(frameCount) / timer));
    timer = 0;
    frameCount = 0;
  }

 private:
  float timer = 0;
  int frameCount = 0;
};
CALM_COMPONENT(MyFps) { FIELDS(updateFrequency); }

}  // namespace calm

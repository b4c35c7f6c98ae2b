/*
 * Passes shakes on to the device, draws random numbers and shrinks objects on narrow screens. A
 * shake first makes the Java bridge if there is none yet, and is sent only if that worked and
 * vibration is on. A failure to make the bridge leaves it empty for another try, while a failing
 * call is logged and the bridge kept.
 */
#include "squid/common/CommonTQ.h"

#include "engine/io/Log.h"
#include "platform/PlatUtils.h"
#include "platform/QxConstant.h"
#include "platform/native/NativeLibrary.h"
#include "shell/MyGameManager.h"

namespace calm {
namespace {

constexpr int kUsualBuzzMilliseconds = 500;
constexpr float kDesignWidth = 1080, kDesignAspect = 0.5625f;

void shrink(Ref<Object> object, float factor) {
  if (factor < 1) object->setLocalScale(factor);
}

}  // namespace

void PVK::AndroidTools::vibrate() { MyGameManager::Vibrate(kUsualBuzzMilliseconds); }

PVK::AndroidTools::AndroidTools() {
  if (!PlatUtils::isAndroid()) return;
  javaObject.emplace(QxConstant::ToolsClassName);
  javaObject->Call("OnInit");
}

void PVK::AndroidTools::CallAndroid(const std::string& method, const Json::Array& arguments) {
  if (!javaObject) return;
  try {
    javaObject->Call(method, arguments);
  } catch (const std::exception& failure) {
    Log::error("{}", failure.what());
  }
}

namespace CommonTQ {

int onGetRandomNumber(int min, int max, int seed) {
  // A new generator is seeded from the shared one, so equal seeds still give fresh numbers within
  // a frame. A `max` below `min` counts as `min`: (5, 2) gives 5.
  return Random(rng().next() + std::uint64_t(seed)).between(min, std::max(min, max));
}

void onPlayIphoneShakeByTime(int milliseconds) { MyGameManager::Vibrate(milliseconds); }

void onPlayIphoneShake() {
  onPlayIphoneShake_Jyds();
  if (android_tools && MyGameManager::IsOpenVibration()) android_tools->Shake(AndroidShakeTime);
}

void onPlayIphoneShake_Jyds() {
  if (android_tools) return;
  try {
    // If the constructor throws, the optional stays empty, and that is what makes the next shake
    // try again.
    android_tools.emplace();
  } catch (const std::exception& failure) {
    // A hold shakes every frame: say it once, and try again at each shake in case the class turns up.
    static bool said = false;
    if (!std::exchange(said, true)) Log::error("No phone shake: {}", failure.what());
  }
}

void onAdaptationScreen(Ref<Object> object) { shrink(object, Screen::size().x / kDesignWidth); }

void onAdaptationScreenModel(Ref<Object> object) {
  // A screen of 1080 by 2400 has the aspect 0.45, and 0.45 / 0.5625 gives a scale of 0.8.
  shrink(object, Screen::size().x / Screen::size().y / kDesignAspect);
}

}  // namespace CommonTQ
}  // namespace calm

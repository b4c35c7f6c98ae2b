#include "squid/common/CommonTQ.h"

#include "platform/PlatUtils.h"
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

void PVK::AndroidTools::CallAndroid(const std::string& method, const Json::Array& arguments) {
  if (PlatUtils::isAndroid()) NativeLibrary::record(method, arguments);
}

namespace CommonTQ {

int onGetRandomNumber(int min, int max, int seed) {
  return Random(rng().next() + std::uint64_t(seed)).between(min, std::max(min, max));
}

void onPlayIphoneShakeByTime(int milliseconds) { MyGameManager::Vibrate(milliseconds); }

void onPlayIphoneShake() {
  onPlayIphoneShake_Jyds();
  if (MyGameManager::IsOpenVibration()) android_tools->Shake(AndroidShakeTime);
}

void onPlayIphoneShake_Jyds() {
  if (!android_tools) android_tools.emplace();
}

void onAdaptationScreen(Ref<Object> object) { shrink(object, Screen::size().x / kDesignWidth); }

void onAdaptationScreenModel(Ref<Object> object) {
  shrink(object, Screen::size().x / Screen::size().y / kDesignAspect);
}

}  // namespace CommonTQ
}  // namespace calm

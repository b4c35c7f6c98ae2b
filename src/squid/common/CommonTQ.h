#pragma once

#include "engine/math/Random.h"
#include "engine/scene/Component.h"
#include "platform/native/AndroidJavaClassHelper.h"

namespace calm {
namespace PVK {

/// The bridge to the Android edition's tools class. Where there is no Java it does nothing.
class AndroidTools {
 public:
  /// Throws when the Java object cannot be made or will not start.
  AndroidTools();

  void Shake(int milliseconds) { CallAndroid("Shake", {milliseconds}); }
  void ShowSplash(const std::string& name) { CallAndroid("ShowSplash", {name}); }
  void HideSplash() { CallAndroid("HideSplash"); }
  void ShowToast(const std::string& message) { CallAndroid("ShowToast", {message}); }
  void AndroidDebug(const std::string& tag, const std::string& message) { CallAndroid("AndroidDebug", {tag, message}); }
  /// The device's usual buzz, which needs no Java object.
  void vibrate();

 private:
  /// A failing call is logged and otherwise ignored.
  void CallAndroid(const std::string& method, const Json::Array& arguments = {});

  /// None where there is no Java.
  std::optional<AndroidJavaObject> javaObject;
};

}  // namespace PVK

/// Small helpers of the staged games.
namespace CommonTQ {

/// Milliseconds.
inline int AndroidShakeTime = 200;
/// Made for the first shake; where that fails, made again for the next.
inline std::optional<PVK::AndroidTools> android_tools;

/// Both ends are included.
inline int onGetRandomNumber(int min, int max) { return rng().between(min, std::max(min, max)); }
/// Callers with different seeds get unrelated numbers.
int onGetRandomNumber(int min, int max, int seed);
inline int GetRandomSeedbyGuid() { return 0; }

void onPlayIphoneShakeByTime(int milliseconds);
/// A short shake through the tools bridge, unless vibration is off.
void onPlayIphoneShake();
/// Only makes the bridge.
void onPlayIphoneShake_Jyds();

/// Shrinks the object on a screen less than 1080 pixels wide.
void onAdaptationScreen(Ref<Object> object);
/// Shrinks the object on a screen narrower than 9:16.
void onAdaptationScreenModel(Ref<Object> object);

}  // namespace CommonTQ
}  // namespace calm

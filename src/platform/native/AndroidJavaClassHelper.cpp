/*
 * Forwards calls by method name to the native library. The handle classes check their class when
 * constructed and let errors through, while the helper shares one handle and turns standard
 * exceptions into a log line and a null result.
 */
#include "platform/native/AndroidJavaClassHelper.h"

#include "engine/io/Log.h"
#include "platform/QxConstant.h"
#include "platform/native/NativeLibrary.h"

namespace calm {

AndroidJavaClass::AndroidJavaClass(const std::string& name) {
  if (!NativeLibrary::hasClass(name)) throw std::runtime_error("no Java class " + name);
}

Json AndroidJavaClass::CallStatic(const std::string& methodName, const Json::Array& args) const {
  return NativeLibrary::callStatic(methodName, args);
}

AndroidJavaObject::AndroidJavaObject(std::string className) : className_(std::move(className)) {
  if (!NativeLibrary::canCreate(className_)) throw std::runtime_error("no Java class " + className_);
}

void AndroidJavaObject::Call(const std::string& methodName, const Json::Array& args) const {
  NativeLibrary::callInstance(className_, methodName, args);
}

Json AndroidJavaClassHelper::CallStatic(const std::string& methodName, const Json::Array& args) {
  try {
    // Made inside the try, so a missing class is logged like a failed call. Instance then stays
    // empty and the next call tries again.
    if (!Instance) Instance.emplace(QxConstant::JniClassName);
    return Instance->CallStatic(methodName, args);
  } catch (const std::exception&) {
    Log::error("JNI Call Error");
    return {};
  }
}

}  // namespace calm

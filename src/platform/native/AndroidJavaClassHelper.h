#pragma once

#include "engine/io/Json.h"

namespace calm {

/// A handle of a Java class. Making one throws when the class is not there.
class AndroidJavaClass {
 public:
  explicit AndroidJavaClass(const std::string& name);

  /// Throws when the call fails.
  Json CallStatic(const std::string& methodName, const Json::Array& args) const;
};

/// An instance of a Java class, made with no arguments. Making one throws when the class is not there.
class AndroidJavaObject {
 public:
  explicit AndroidJavaObject(std::string className);

  /// Throws when the call fails.
  void Call(const std::string& methodName, const Json::Array& args = {}) const;

 private:
  std::string className_;
};

/// The bridge to the native library's class.
namespace AndroidJavaClassHelper {

/// Made by the first call.
inline std::optional<AndroidJavaClass> Instance;

/// The method's result; null when it has none, or when the call fails, which is logged.
Json CallStatic(const std::string& methodName, const Json::Array& args = {});

}  // namespace AndroidJavaClassHelper
}  // namespace calm

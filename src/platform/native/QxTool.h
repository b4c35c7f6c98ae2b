#pragma once

#include <functional>

#include "engine/io/Json.h"

namespace calm {

enum class VibrateType { Short = 1, Long = 2 };

/// Whether something worked, and its reply or error.
using QxAnswer = std::function<void(bool ok, const std::string& text)>;

/// The device, as the platform component reaches it.
class QxTool {
 public:
  virtual ~QxTool() = default;

  /// Ends, at once or later, by marking the platform component initialised.
  virtual void init(const Json& configJsonData) = 0;
  virtual void jumpMoreGame() = 0;
  virtual void jumpPravicy() = 0;
  virtual void exitGame() = 0;
  virtual void vibrate(VibrateType vibrateType) = 0;
  virtual void getDeviceInfo(Json& jsonData, const QxAnswer& callBack) = 0;
  virtual void showQxRealNameAuthPanel() = 0;

  virtual void ReportLevel(const std::string& levelStatus, int level) = 0;
  void sendEvent(const std::string& /*key*/) {}
};

/// Logs what it is asked to do, and initialises by logging in to the analytics server.
class QxToolDebug : public QxTool {
 public:
  void init(const Json& configJsonData) override;
  void jumpMoreGame() override;
  void jumpPravicy() override;
  void exitGame() override;
  void vibrate(VibrateType vibrateType) override;
  void getDeviceInfo(Json& jsonData, const QxAnswer& callBack) override;
  void showQxRealNameAuthPanel() override {}
  void ReportLevel(const std::string& levelStatus, int level) override;
};

/// Logs the same lines, and calls the native library.
class QxToolNativeAndroid : public QxToolDebug {
 public:
  void init(const Json& configJsonData) override;
  void jumpMoreGame() override;
  void jumpPravicy() override;
  void exitGame() override;
  void vibrate(VibrateType vibrateType) override;
  /// Never answers: the native library logs in by itself.
  void getDeviceInfo(Json&, const QxAnswer&) override {}
  void showQxRealNameAuthPanel() override;
  void ReportLevel(const std::string& levelStatus, int level) override;
};

}  // namespace calm

/*
 * Turns each native callback into a call of one replaceable action. A public method hands its
 * argument to pass, which runs the std::function in the matching field before the method returns.
 * Nothing is queued, so a result that arrives while its action is unset is dropped.
 */
#pragma once

#include <functional>
#include <string>

namespace calm {

/// Receives the results of native dialogs, sharing, the camera and the album, and passes each to its action, if set.
class NativeInterfaceManager {
 public:
  static constexpr const char* kJavaInterface = "com.farvello.farvelloext.NativeInterfaceListener";

  std::function<void(const std::string&)> onAlertButtonClicked, onTakePhotoSucceeded, onSelectAlbumSucceeded;
  std::function<void()> onAlertButtonCanceled, onTakePhotoCanceled, onSelectAlbumCanceled;
  // Gets the isCanceled of showShareClosed unchanged, so true stands for a cancelled share, not a
  // successful one.
  std::function<void(bool)> onShareClosed;
  std::function<void(int)> onPermissionGranted;

  void alertButtonClicked(const std::string& positiveButton) const { pass(onAlertButtonClicked, positiveButton); }
  void alertButtonCanceled() const { pass(onAlertButtonCanceled); }
  void showShareClosed(bool isCanceled) const { pass(onShareClosed, isCanceled); }
  void takePhotoSucceeded(const std::string& filePath) const { pass(onTakePhotoSucceeded, filePath); }
  void takePhotoCanceled() const { pass(onTakePhotoCanceled); }
  void selectAlbumSucceeded(const std::string& filePath) const { pass(onSelectAlbumSucceeded, filePath); }
  void selectAlbumCanceled() const { pass(onSelectAlbumCanceled); }
  void OnPermissionGranted(int granted) const { pass(onPermissionGranted, granted); }

 private:
  // Calling an empty std::function throws std::bad_function_call, so an unset action has to be
  // skipped here.
  static void pass(const auto& action, const auto&... arguments) {
    if (action) action(arguments...);
  }
};

}  // namespace calm

#pragma once

#include "engine/scene/Component.h"

namespace calm {

// The roots of the placeholder ads. Each acts on the name of the button that was pressed.

class NativeBannerAd : public Component {
 public:
  void OnBtnClickListener();
};

class NativeIconAd : public Component {
 public:
  void OnBtnClickListener();
};

class NativeIntersititialAd : public Component {
 public:
  void OnBtnClickListener();
};

/// The name of the control pressed last; empty when there is none.
std::string pressedButtonName();
/// An ad has a visible button that follows it, and an invisible one over its picture.
bool isDownloadButton(const std::string& name);

}  // namespace calm

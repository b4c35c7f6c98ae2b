#pragma once

#include "engine/scene/Component.h"
#include "shell/ToyLauncher.h"

namespace calm {

/// Fills the older menu with a button for every template stored as "Games/" + key.
class ToyShelves : public Component {
 public:
  Ref<ToyLauncher> launcher;
  /// A hidden shelf with its places below "Toys"; it is copied as often as needed.
  Ref<Object> shelf;
  /// Shown when there is no toy.
  Ref<Object> emptyNote;
  /// Each is named after its toy's key.
  std::vector<Ref<Object>> buttons;

  bool isStocked() const { return shelf->parent()->childCount() > 1; }
  void Btn_Toy(Ref<Object> button) { launcher->EnterGame(button); }

 protected:
  void onStart() override;

 private:
  void stock();
};

}  // namespace calm

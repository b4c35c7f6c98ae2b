#pragma once

#include "shell/Singleton.h"

namespace calm {

/// The base of the toy framework's managers. `Singleton<T>::Instance()` gives the same component.
template <class T>
class Singleton_Placida : public Component {
 public:
  static Ref<T> Instance() { return Singleton<T>::Instance(); }

  /// Set once an instance has been destroyed.
  static inline bool applicationIsQuitting = false;

 protected:
  void onDestroy() override { applicationIsQuitting = true; }
};

}  // namespace calm

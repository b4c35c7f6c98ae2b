#pragma once

#include "shell/Singleton.h"

namespace calm {

/// Makes a widget from the template that is named after its component: T "ClockHandler" from "widgets/Clock".
class Widget {
 public:
  /// At the origin. Empty, and logged, when there is no such template.
  template <class T>
  static Ref<T> Create() {
    const Ref<Object> made = create(componentName<T>());
    return made ? made->get<T>() : nullptr;
  }

 private:
  static Ref<Object> create(const std::string& typeName);
};

}  // namespace calm

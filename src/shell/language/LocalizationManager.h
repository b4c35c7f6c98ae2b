#pragma once

#include "engine/scene/Component.h"

namespace calm {

struct localizationKeys {
  std::string keyValue;
  /// The English name of a system language, such as "Chinese".
  std::string language;
  CALM_RECORD(keyValue, language);
};

class LocalizationManager : public Component {
 public:
  /// Found in the scene or made, and kept for the whole run.
  static Ref<LocalizationManager> Instance();

  std::vector<localizationKeys> Localization_Data;
};

}  // namespace calm

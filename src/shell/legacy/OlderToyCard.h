#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace calm {

/// On the root of a template stored as "Games/" + key: how the older menu shows it.
class OlderToyCard : public Component {
 public:
  std::string chinese, english;
  Asset<Sprite> icon, card;
};

}  // namespace calm

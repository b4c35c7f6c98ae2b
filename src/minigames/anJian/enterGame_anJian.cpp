#include "gameplay/MiniGame.h"

namespace calm {

/// The button board. Its buttons do all the work: each press clicks, buzzes and fills the bar a little, and a full
/// bar looks after itself.
class enterGame_anJian : public MiniGame {};

CALM_COMPONENT(enterGame_anJian) {}

}  // namespace calm

/*
 * Registers the card's fields under the names that ToyShelves reads.
 */
#include "shell/legacy/OlderToyCard.h"

namespace calm {

CALM_COMPONENT(OlderToyCard) { FIELDS(chinese, english, icon, card); }

}  // namespace calm

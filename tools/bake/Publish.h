#pragma once

#include "Check.h"

namespace calm {

/// Makes what a file server offers the game: the content packages and the published files.
void publish(Bake& bake, const Ledger& resources, const std::vector<CheckedTemplate>& templates, Ledger& published);

}  // namespace calm

#pragma once

#include <set>

#include "Bake.h"

namespace calm {

struct CheckedTemplate {
  /// The job that made it, and its file in the resource tree.
  std::string source, file;
  std::string package;
  /// The files that building it reads or asks for, its own among them.
  std::set<std::string> needs;
  std::vector<std::string> mistakes;
};

/// Builds every template with the real components. One that passed is built again only when this program or a file
/// that it needs has changed.
std::vector<CheckedTemplate> checkTemplates(const Bake& bake, const Ledger& resources);

}  // namespace calm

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
  /// The components that building it makes, with their bases.
  std::set<std::string> components;
  std::vector<std::string> mistakes;
};

/// Builds every template with the real components. One that passed is built again only when a file that it needs, a
/// component that it uses or the code of its own folder has changed, or the code that every check runs.
/// `programList` lists this program's object files, as bake.cmake writes it.
std::vector<CheckedTemplate> checkTemplates(const Bake& bake, const Ledger& resources, const fs::path& programList);

}  // namespace calm

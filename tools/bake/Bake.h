#pragma once

#include "Jsonnet.h"
#include "Ledger.h"
#include "Svg.h"

namespace calm {

/// A folder with content, as docs/content.md describes it.
struct ContentFolder {
  /// From the project's folder.
  fs::path path;
  std::string name;
  bool onlyForTests = false;
  /// From this folder.
  std::vector<std::string> files;
};

/// What the steps of one bake share.
struct Bake {
  Bake(fs::path projectFolder, fs::path buildFolder, fs::path cacheFolder);

  /// The SVG documents whose ids a folder's pictures may use.
  std::vector<std::string> svgLibraries(const ContentFolder& folder) const;

  fs::path project, build;
  Cache cache;
  Jsonnet jsonnet{project, cache};
  std::vector<ContentFolder> folders;
};

/// The folders of the build folder that the bake fills.
inline const std::string kResources = "resources", kPackages = "packages";

/// Makes the resource tree. A job's notes are {folder, packaged, templates: [{file, package}]}.
void bakeResources(Bake& bake, Ledger& resources);

/// Runs `work(index)` in parallel; what it throws becomes a mistake that starts with `label(index)`.
void forEachItem(std::size_t count, Product& product, const std::function<std::string(std::size_t)>& label,
                 const std::function<void(std::size_t)>& work);

}  // namespace calm

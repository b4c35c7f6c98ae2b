/*
 * Packs baked resources into content packages and makes single published files, as directed by
 * published.jsonnet and packages.jsonnet in the content folders. For packages, Contents combines
 * the resource ledger with the checked templates to find what each one holds, and layOutPackages
 * gives each package a job keyed by the hashes of its files. The resource ledger and the templates
 * must be complete beforehand and stay unchanged meanwhile, because Contents points into the
 * templates and several threads read it.
 */
#include "Publish.h"

#include "Parallel.h"
#include "engine/assets/Package.h"
#include "engine/io/Log.h"
#include "engine/render/TextureLevels.h"

namespace calm {
namespace {

using FileSet = std::set<std::string>;

/// Works out which files of the resource tree each package holds.
class Contents {
 public:
  Contents(const Bake& bake, const Ledger& resources, const std::vector<CheckedTemplate>& templates)
      : tree_(bake.build / kResources) {
    for (const auto& [job, entry] : resources.entries()) {
      // Font files stay built in, and fixtures are for tests.
      if (entry.notes["packaged"] != Json(true)) continue;
      for (const auto& [name, file] : entry.files) {
        // Ledger names begin with kResources and a slash. Cutting these off gives paths within the
        // resource tree, the form that templates use.
        files_[name.substr(kResources.size() + 1)] = {file.hash, entry.notes["folder"].asText()};
      }
    }
    for (const CheckedTemplate& checked : templates) {
      // Leaving out templates without a packaged file lets `of` look up each template's folder
      // without a check.
      if (files_.contains(checked.file)) templates_[checked.file] = &checked;
    }
  }

  // Templates with an empty package name form no package of their own; they join whichever
  // packages need them.
  std::set<std::string> packageNames() const {
    std::set<std::string> names;
    for (const auto& [file, checked] : templates_) names.insert(checked->package);
    names.erase("");
    return names;
  }

  // Starts from the files that share a folder with one of the package's templates, or that are
  // filed under the package, and adds what those need. Scenes and icons do not come in merely by
  // sharing a folder, as they would otherwise land in packages that never use them.
  FileSet of(const std::string& package) const {
    FileSet held;
    std::set<std::string> folders;
    for (const auto& [file, checked] : templates_) {
      if (checked->package == package) folders.insert(files_.at(file).folder);
    }
    for (const auto& [name, file] : files_) {
      const bool belongs = folders.contains(file.folder) && !name.starts_with("scenes/") && !name.starts_with("icons/");
      if (belongs || Package::isFiledUnder(package, name)) add(name, package, held);
    }
    return held;
  }

  // A set is sorted, so equal contents give equal keys. Names are hashed as well as contents, so a
  // renamed file changes the key.
  std::string keyOf(const FileSet& held) const {
    std::vector<std::string_view> parts;
    for (const std::string& name : held) parts.insert(parts.end(), {name, files_.at(name).hash});
    return hashOf(parts);
  }

  std::string pack(const FileSet& held) const {
    std::map<std::string, std::string> files;
    for (const std::string& name : held) files[name] = contentsOf(tree_ / name);
    return Package::pack(files);
  }

 private:
  struct File {
    std::string hash, folder;
  };

  /// Adds a file and all that it needs, stopping at the templates of other packages.
  void add(const std::string& name, const std::string& package, FileSet& held) const {
    const auto found = templates_.find(name);
    const CheckedTemplate* checked = found == templates_.end() ? nullptr : found->second;
    // If a template of package A needs one of package B, the latter is left out, along with
    // anything that only it needs. One without a package passes.
    if (checked && !checked->package.empty() && checked->package != package) return;
    // Names that are not packaged are skipped quietly. A name already held ends the recursion, so
    // templates that need each other cause no endless loop.
    if (!files_.contains(name) || !held.insert(name).second) return;
    if (checked) {
      for (const std::string& needed : checked->needs) add(needed, package, held);
    } else if (name.ends_with(".sprite")) {
      // A sprite names its texture without an extension: "a/b" brings in "a/b.png" and the levels
      // file beside it, where these exist.
      const std::string texture = Json::parse(contentsOf(tree_ / name))["texture"].asText();
      add(texture + ".png", package, held);
      add(texture + kLevelsExtension, package, held);
    }
  }

  fs::path tree_;
  std::map<std::string, File> files_;
  std::map<std::string, const CheckedTemplate*> templates_;
};

/// `layout` is a packages.jsonnet: {folders: [...], manifests: [...]}.
void layOutPackages(const std::string& source, const Json& layout, const Contents& contents, Ledger& published) {
  requireKnownMembers(layout, "folders, manifests");
  const auto folders = decode<std::vector<std::string>>(layout["folders"]);
  if (folders.empty()) throw DataError("folders: expected at least one");
  // Runs one job per package or manifest, so that a change to one leaves the others alone. With
  // folders ["x", "y"], the package is written to x and y gets a link to it. The layout is part of
  // the key because it decides these places.
  auto offer = [&](const std::string& name, const std::string& key, const std::function<std::string()>& pack) {
    const std::string job = source + ": " + name;
    auto fileIn = [&](const std::string& folder) { return format("{}/{}/{}", kPackages, folder, name); };
    published.guard(job, [&] {
      published.run(job, hashOf({key, layout.dump()}), [&](Product& product) {
        product.files[fileIn(folders[0])] = pack();
        for (const std::string& folder : std::span(folders).subspan(1))
          product.links[fileIn(folder)] = fileIn(folders[0]);
      });
    });
  };

  const std::set<std::string> known = contents.packageNames();
  const std::vector<std::string> names(known.begin(), known.end());
  const std::string list = Json::array({names.begin(), names.end()}).dump();
  for (const Json& manifest : layout["manifests"].items()) {
    // The list serves as both key and content, so a manifest is remade when the set of package
    // names changes, not when their contents do.
    offer(manifest.asText(), list, [&] { return Package::pack({{Package::kManifestFile, list}}); });
  }
  inParallel(names.size(), [&](std::size_t i) {
    // Work given to inParallel must not throw, so collecting the files needs this guard of its
    // own; offer guards only the packing.
    published.guard(source, [&] {
      const FileSet held = contents.of(names[i]);
      offer(names[i], contents.keyOf(held), [&] { return contents.pack(held); });
    });
  });
}

/// A published.jsonnet is {path: text}; the text of a .png is its SVG.
void publishFiles(Bake& bake, const ContentFolder& folder, const std::string& source, Ledger& published) {
  const std::string key = bake.jsonnet.evaluate(source);
  const std::vector<std::string> libraries = bake.svgLibraries(folder);
  // The libraries belong in the key because the pictures depend on them even when the evaluated
  // JSON stays the same.
  published.run(source, hashOf({key, hashOf({libraries.begin(), libraries.end()})}), [&](Product& product) {
    const Json::Members files = Json::parse(bake.jsonnet.result(key)).members();
    // Each item fills its own slot, so items can be worked on side by side; the map, which could
    // not take concurrent insertions, is filled afterwards.
    std::vector<std::string> made(files.size());
    forEachItem(
        files.size(), product, [&](std::size_t i) { return source + ": " + files[i].first; },
        [&](std::size_t i) {
          const auto& [name, text] = files[i];
          made[i] = name.ends_with(".png") ? rasterise(text.asText(), libraries, bake.cache).png : text.asText();
        });
    for (std::size_t i = 0; i < files.size(); ++i) product.files[kPackages + "/" + files[i].first] = std::move(made[i]);
  });
}

}  // namespace

void publish(Bake& bake, const Ledger& resources, const std::vector<CheckedTemplate>& templates, Ledger& published) {
  for (const ContentFolder& folder : bake.folders) {
    for (const std::string& file : folder.files) {
      const std::string source = folder.path / file;
      // A guard for each source lets the remaining ones go on after a mistake.
      published.guard(source, [&] {
        if (file == "published.jsonnet") {
          publishFiles(bake, folder, source, published);
        } else if (file == "packages.jsonnet") {
          const Json layout = Json::parse(bake.jsonnet.result(bake.jsonnet.evaluate(source)));
          layOutPackages(source, layout, Contents(bake, resources, templates), published);
        }
      });
    }
  }
}

}  // namespace calm

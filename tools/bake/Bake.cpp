/*
 * Turns the files below content/ and src/ into the resource tree. A Bake sorts them by owning
 * folder when it is built; bakeResources then copies the fonts and gives each folder to a
 * FolderBaker, with folders, their files and the items within a file worked on in parallel. A
 * source becomes a ledger job with a key made from its inputs, and the job fills a Product with
 * files and notes. An input left out of the key would let a change to it go unnoticed, so whatever
 * a job reads has to be reflected there.
 */
#include "Bake.h"

#include <utility>

#include "Atlas.h"
#include "Parallel.h"
#include "Synth.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"

namespace calm {
namespace {

constexpr const char* kFonts[] = {"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
                                  "/usr/share/fonts/truetype/quicksand/Quicksand-Medium.ttf",
                                  "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"};
const std::string kOwnLibrary = "art/defs.svg";

bool isTemplate(const std::string& file) {
  return file == "template.jsonnet" || file.ends_with(".template.jsonnet") || file.ends_with(".scene.jsonnet");
}

bool isArt(const std::string& file) {
  return file == "art.jsonnet" || (file.starts_with("art/") && file.ends_with(".svg") && file != kOwnLibrary);
}

/// "art/leaves/oak.svg" is "leaves/oak".
std::string withoutFolderAndExtension(const std::string& file) {
  // Without a slash, find gives npos and npos + 1 is 0, so the whole name is kept.
  // replace_extension with no argument drops just the last extension.
  return fs::path(file.substr(file.find('/') + 1)).replace_extension();
}

/// The folder whose content a file is: its own, or the one above its art/ or resources/.
fs::path ownerOf(const fs::path& file) {
  fs::path owner;
  for (const fs::path& part : file.parent_path()) {
    // The first such part ends the owner: "src/toy/art/leaves/oak.svg" belongs to "src/toy". A
    // fixtures folder does not end it and so becomes a folder of its own.
    if (part == "art" || part == "resources") break;
    owner /= part;
  }
  return owner;
}

std::vector<ContentFolder> findFolders(const fs::path& project) {
  std::map<fs::path, std::vector<std::string>> files;
  for (const char* top : {"content", "src"}) {
    for (const fs::path& found : filesBelow(project / top)) {
      if (found.extension() == ".cpp" || found.extension() == ".h") continue;
      const fs::path file = found.lexically_relative(project), owner = ownerOf(file);
      files[owner].push_back(file.lexically_relative(owner));
    }
  }
  std::vector<ContentFolder> folders;
  for (auto& [path, own] : files) {
    std::string name = path == "content" ? "kit" : path.filename();
    if (name == "fixtures") name = path.parent_path().filename().string() + "-fixtures";
    // A fixtures part anywhere in the path counts, so src/top/fixtures is named "top-fixtures",
    // and a folder below it keeps its own name but is for tests too.
    folders.push_back({path, name, std::find(path.begin(), path.end(), "fixtures") != path.end(), std::move(own)});
  }
  return folders;
}

/// Turns the sources of one folder into resources.
class FolderBaker {
 public:
  FolderBaker(Bake& bake, Ledger& ledger, const ContentFolder& folder)
      : bake_(bake), ledger_(ledger), folder_(folder) {}

  void bakeAll() {
    const bool hasArt = std::ranges::any_of(folder_.files, isArt);
    // One extra index stands for the folder's pictures together: with five files of which some are
    // art, 0 to 4 are the files and 5 is "art".
    inParallel(folder_.files.size() + hasArt, [&](std::size_t i) {
      const std::string file = i < folder_.files.size() ? folder_.files[i] : "art";
      ledger_.guard(source(file), [&] { bakeFile(file); });
    });
  }

 private:
  /// A picture's text, and where it comes from for messages.
  struct Drawing {
    std::string origin, path, svg;
  };

  // The first match decides. resources/ has to come first, or a .template.jsonnet below it would
  // be baked as a template. Files that match nothing, such as a single art picture or a
  // .libsonnet, make no job of their own.
  void bakeFile(const std::string& file) {
    if (file.starts_with("resources/")) return bakeLooseFile(file);
    if (isTemplate(file)) return bakeTemplates(file);
    if (file == "art") return bakeArt();
    if (file == "icon.svg") return bakeLonePicture(file, "icons/" + folder_.name);
    if (file == "sounds.jsonnet") return bakeSounds(file);
    if (file == "assets.jsonnet") return bakeAssets(file);
  }

  std::string source(const std::string& file) const { return folder_.path / file; }
  std::string read(const std::string& file) const { return contentsOf(bake_.project / source(file)); }
  // A leading slash leaves the folder's own name out: in toy, "lid" is "toy/lid" and "/icons/toy"
  // is "icons/toy".
  std::string pathOf(const std::string& key) const {
    return key.starts_with('/') ? key.substr(1) : folder_.name + "/" + key;
  }

  /// Runs a job whose files are named from the resource tree.
  void run(const std::string& file, const std::string& key, const std::function<void(Product&)>& make) {
    ledger_.run(source(file), key, [&](Product& product) {
      product.notes = Json::object({{"folder", folder_.path.string()}, {"packaged", !folder_.onlyForTests}});
      make(product);
      // The old map is taken out first, since adding prefixed names to the map being walked could
      // visit them again.
      for (auto& [name, bytes] : std::exchange(product.files, {}))
        product.files[kResources + "/" + name] = std::move(bytes);
    });
  }

  void runJsonnet(const std::string& file, const std::function<void(const Json&, Product&)>& make) {
    const std::string key = bake_.jsonnet.evaluate(source(file));
    run(file, key, [&](Product& product) { make(Json::parse(bake_.jsonnet.result(key)), product); });
  }

  void bakeTemplates(const std::string& file) {
    // The stem ends at the first dot: bell.template.jsonnet in toy makes "toy/bell",
    // template.jsonnet makes "toy/template", and a scene leaves the folder's name out.
    const std::string stem = file.substr(0, file.find('.'));
    const std::string usualPath = file.ends_with(".scene.jsonnet") ? "scenes/" + stem : pathOf(stem);
    runJsonnet(file, [&](const Json& json, Product& product) {
      Json made = Json::array();
      for (const Json& root : json.isArray() ? std::span(json.items()) : std::span(&json, 1)) {
        if (!root.isObject()) throw DataError("expected an object, or a list of objects");
        const std::string name = (root.has("resource") ? root["resource"].asText() : usualPath) + ".template";
        // emplace refuses a name that is taken, so two roots of a list that both lack a resource
        // end in an error instead of one replacing the other.
        if (!product.files.emplace(name, root.dump()).second) throw DataError("two of its roots would be " + name);
        made.push(
            Json::object({{"file", name}, {"package", root["package"].isNull() ? "" : root["package"].asText()}}));
      }
      // These names go without "resources/", which run adds to the files afterwards.
      product.notes.set("templates", made);
    });
  }

  void bakeAssets(const std::string& file) {
    runJsonnet(file, [&](const Json& json, Product& product) {
      for (const auto& [key, asset] : json.members()) product.files[pathOf(key) + ".json"] = asset.dump();
    });
  }

  void bakeSounds(const std::string& file) {
    runJsonnet(file, [&](const Json& json, Product& product) {
      const Json::Members& recipes = json.members();
      std::vector<std::string> clips(recipes.size());
      forEachItem(
          recipes.size(), product, [&](std::size_t i) { return source(file) + ": " + recipes[i].first; },
          [&](std::size_t i) { clips[i] = synthesise(recipes[i].second, bake_.cache); });
      for (std::size_t i = 0; i < clips.size(); ++i) {
        // A recipe that failed left its clip empty and is already among the mistakes; the others
        // are still delivered.
        if (!clips[i].empty()) product.files[pathOf(recipes[i].first) + ".flac"] = std::move(clips[i]);
      }
    });
  }

  void bakeLooseFile(const std::string& file) {
    const std::string path = withoutFolderAndExtension(file), extension = fs::path(file).extension();
    if (extension == ".svg") {
      bakeLonePicture(file, path);
    } else if (extension == ".jsonnet") {
      runJsonnet(file, [&](const Json& json, Product& product) { product.files[path + ".json"] = json.dump(); });
    } else if (extension != ".libsonnet") {
      // Read before the job, since the bytes themselves make the key.
      const std::string bytes = read(file);
      run(file, hashOf({bytes}), [&](Product& product) { product.files[path + extension] = bytes; });
    }
  }

  void bakeLonePicture(const std::string& file, const std::string& path) {
    bakePictures(file, {{source(file), path, read(file)}}, "", "");
  }

  void bakeArt() {
    std::vector<Drawing> drawings;
    std::string programKey;
    for (const std::string& file : folder_.files) {
      if (file == "art.jsonnet") {
        programKey = bake_.jsonnet.evaluate(source(file));
      } else if (isArt(file)) {
        drawings.push_back({source(file), pathOf(withoutFolderAndExtension(file)), read(file)});
      }
    }
    // The folder's art is one job because small pictures share atlas pages, where a change to one
    // can move the others.
    bakePictures("art", std::move(drawings), programKey, pathOf("atlas"));
  }

  /// `programKey` is that of an art.jsonnet with further pictures, or empty.
  void bakePictures(const std::string& job, std::vector<Drawing> drawings, const std::string& programKey,
                    const std::string& atlasPath) {
    const std::vector<std::string> libraries = bake_.svgLibraries(folder_);
    // Views into strings that libraries, programKey and drawings hold; none of them may change
    // before hashOf has run.
    std::vector<std::string_view> inputs(libraries.begin(), libraries.end());
    inputs.push_back(programKey);
    for (const Drawing& drawing : drawings) inputs.insert(inputs.end(), {drawing.path, drawing.svg});

    run(job, hashOf(inputs), [&](Product& product) {
      const Json program = programKey.empty() ? Json::object() : Json::parse(bake_.jsonnet.result(programKey));
      for (const auto& [key, svg] : program.members()) {
        // These pictures are not in the key themselves; programKey stands for them there.
        drawings.push_back({source("art.jsonnet") + ": " + key, pathOf(key), svg.isText() ? svg.asText() : ""});
      }
      product.files = spriteFiles(rasteriseAll(drawings, libraries, product), atlasPath, bake_.cache);
    });
  }

  std::map<std::string, Picture> rasteriseAll(const std::vector<Drawing>& drawings,
                                              const std::vector<std::string>& libraries, Product& product) const {
    std::map<std::string, Picture> pictures;
    std::mutex mutex;
    forEachItem(
        drawings.size(), product, [&](std::size_t i) { return drawings[i].origin; },
        [&](std::size_t i) {
          Picture picture = rasterise(drawings[i].svg, libraries, bake_.cache);
          const std::lock_guard lock(mutex);
          if (!pictures.emplace(drawings[i].path, std::move(picture)).second) {
            throw DataError("another picture is also " + drawings[i].path);
          }
        });
    return pictures;
  }

  Bake& bake_;
  Ledger& ledger_;
  const ContentFolder& folder_;
};

void copyFonts(Ledger& ledger) {
  for (const fs::path font : kFonts) {
    ledger.guard(font, [&] {
      // Goes straight to the ledger, so it has to add the resources/ prefix itself; the font's
      // bytes are read only inside the job.
      ledger.run(font, hashOf({stampOf(font)}), [&](Product& product) {
        product.files[kResources + "/fonts/" + font.filename().string()] = contentsOf(font);
      });
    });
  }
}

}  // namespace

// Members are initialised in the order they are declared, so project and cache are ready before
// jsonnet and findFolders use them.
Bake::Bake(fs::path projectFolder, fs::path buildFolder, fs::path cacheFolder)
    : project(std::move(projectFolder)),
      build(std::move(buildFolder)),
      cache(std::move(cacheFolder)),
      folders(findFolders(project)) {}

std::vector<std::string> Bake::svgLibraries(const ContentFolder& folder) const {
  std::vector<std::string> libraries;
  for (const fs::path& file : {project / folder.path / kOwnLibrary, project / "content/defs.svg"}) {
    if (std::optional<std::string> svg = readFile(file)) libraries.push_back(std::move(*svg));
  }
  return libraries;
}

void bakeResources(Bake& bake, Ledger& resources) {
  copyFonts(resources);
  inParallel(bake.folders.size(), [&](std::size_t i) { FolderBaker(bake, resources, bake.folders[i]).bakeAll(); });
}

void forEachItem(std::size_t count, Product& product, const std::function<std::string(std::size_t)>& label,
                 const std::function<void(std::size_t)>& work) {
  // Guards product.mistakes alone: work runs unlocked, so it must keep to its own index or lock
  // for itself, as rasteriseAll does. Mistakes come in the order they happen, not by index.
  std::mutex mutex;
  inParallel(count, [&](std::size_t i) {
    try {
      work(i);
    } catch (const std::exception& error) {
      const std::lock_guard lock(mutex);
      product.mistakes.push_back(format("{}: {}", label(i), error.what()));
    }
  });
}

}  // namespace calm

#pragma once

#include <map>
#include <vector>

#include "engine/assets/Resources.h"

namespace calm {

/// A content package: a zip of resource files, baked beside the resource tree and fetched at run time.
///   auto package = Package::open("games_bundle_1", bytes);
///   Resources::mount(package);
///   Asset<Template> game = package->load<Template>("ab1_enterGame_paoMo");
class Package : public FileSource {
 public:
  /// The file of a manifest package that lists the other packages, as a JSON array of names.
  static constexpr const char* kManifestFile = "manifest.json";
  static constexpr std::size_t kMostFiles = 20'000;
  static constexpr std::size_t kMostUnpackedBytes = 256u << 20;

  /// Throws DataError when the bytes are damaged, name a file outside the package, or unpack beyond the limits.
  static std::shared_ptr<Package> open(std::string name, std::string_view bytes);
  /// The bytes of a package of these files; the same files give the same bytes.
  static std::string pack(const std::map<std::string, std::string>& files);
  /// Whether one of the path's folders has the package's name.
  static bool isFiledUnder(const std::string& packageName, const std::string& path);

  const std::string& name() const { return name_; }
  bool has(const std::string& file) const override;
  std::optional<std::string> read(const std::string& file) const override;

  /// The names that a manifest package lists. Throws DataError for any other package.
  std::vector<std::string> listedPackages() const;
  /// The resource paths whose last part is `bareName`, those under the package's own name first.
  std::vector<std::string> pathsOf(std::string_view bareName) const;
  /// The .json, .xml, .csv or .txt file of that bare name.
  std::optional<std::string> text(std::string_view bareName) const;

  /// The asset of that bare name and type; empty when there is none. The package must be mounted.
  template <class T>
  Asset<T> load(std::string_view bareName) const {
    const std::vector<std::string> paths = pathsOf(bareName);
    for (const std::string& path : paths) {
      try {
        return Resources::require<T>(path);
      } catch (const DataError& error) {
        // An asset of another type may share the name.
        if (path == paths.back()) Resources::logFailure(path, error);
      }
    }
    return {};
  }

 private:
  std::string name_;
  std::map<std::string, std::string> files_;
};

}  // namespace calm

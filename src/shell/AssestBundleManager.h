#pragma once

#include "engine/assets/Package.h"
#include "engine/io/Http.h"
#include "engine/scene/Component.h"

namespace calm {

/// In package mode, downloads the scene root at start-up and every other package when a game first needs it.
class AssestBundleManager : public Component {
 public:
  using PackageCallback = std::function<void(std::shared_ptr<Package>)>;

  /// Where this edition's packages are; empty before Init and on an edition that has none.
  std::string webLoadPath;
  /// What the manifest lists.
  std::vector<std::string> allBundleNames;

  /// Fetches the manifest and the scene root's package. `done` runs whether or not they came.
  void Init(Action done);
  /// `done` gets nothing when the manifest does not list the package or the download fails.
  void loadSmallGameBundle(const std::string& name, PackageCallback done);
  /// Null until it has been downloaded.
  std::shared_ptr<Package> held(const std::string& name) const;
  /// Lets go of a package that has turned out useless: its memory is freed, and the next request downloads it again.
  void release(const std::string& name);
  /// The share of the package under way that has arrived; nothing while none is, or while its length is unknown.
  std::optional<float> downloadShare() const;
  /// A package or a manifest is being read on a thread of its own.
  bool isUnpacking() const { return unpacking_ > 0; }

  template <class T>
  Asset<T> LoadSquicAbRes(std::string_view asset) const {
    return loadFrom<T>("squid_assetbundle", "==null", asset);
  }
  template <class T>
  Asset<T> LoadPuppetAb_1_Res(std::string_view asset) const {
    return loadFrom<T>("puppet_assetbundle_1", "==null", asset);
  }
  template <class T>
  Asset<T> LoadPuppetAb_2_Res(std::string_view asset) const {
    return loadFrom<T>("puppet_assetbundle_2", "==null", asset);
  }
  template <class T>
  Asset<T> LoadPuppetAb_3_Res(std::string_view asset) const {
    return loadFrom<T>("puppet_assetbundle_3", "==null", asset);
  }
  template <class T>
  Asset<T> Load_games_new_1_AbRes(std::string_view asset) const {
    return loadFrom<T>("games_bundle_new_1", " == null", asset);
  }

 private:
  template <class T>
  Asset<T> loadFrom(const std::string& name, const char* complaint, std::string_view asset) const {
    if (const auto package = held(name)) return package->load<T>(asset);
    Log::error("{}{}", name, complaint);
    return {};
  }

  Task fetchManifestAndRoot(Action done);
  Task fetchListed(std::string name, PackageCallback done);
  Task download(std::string name, PackageCallback arrived);

  std::map<std::string, std::shared_ptr<Package>> packages_;
  std::optional<HttpRequest> downloading_;
  int unpacking_ = 0;
};

}  // namespace calm

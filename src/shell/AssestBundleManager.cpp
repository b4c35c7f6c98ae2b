#include "shell/AssestBundleManager.h"

#include "engine/io/Http.h"
#include "platform/PlatUtils.h"
#include "platform/Servers.h"
#include "shell/MyGameManager.h"

namespace calm {

CALM_COMPONENT(AssestBundleManager) { FIELDS(webLoadPath, allBundleNames); }

namespace {

/// packages.jsonnet has the bake fill the same folders.
std::string basePath(bool formal, const char* platform, int version) {
  return Servers::address(Servers::contentUrl,
                          format("/{0}/{1}/lumaTarenVeshko/v{2}/{1}.lumaTarenVeshko.v{2}.res/packages/",
                                 formal ? "file" : "test", platform, version));
}

std::string basePathOfEdition() {
  const bool formal = MyGameManager::isUseFormalRemoteRes;
  if (PlatUtils::isWechat()) return basePath(formal, "wechat", formal ? 115 : 116);
  if (PlatUtils::isOppoKyx()) {
    Log::info("AssestBundleManager PlatUtils.isOppoKyx");
    return basePath(formal, "oppo", formal ? 107 : 113);
  }
  if (PlatUtils::isAndroid() || PlatUtils::isKwaiKyx()) return "";
  return basePath(false, "win64", 109);
}

}  // namespace

void AssestBundleManager::Init(Action done) {
  webLoadPath = basePathOfEdition();
  run(fetchManifestAndRoot(std::move(done)));
}

void AssestBundleManager::loadSmallGameBundle(const std::string& name, PackageCallback done) {
  run(fetchListed(name, std::move(done)));
}

std::shared_ptr<Package> AssestBundleManager::held(const std::string& name) const {
  const auto found = packages_.find(name);
  return found == packages_.end() ? nullptr : found->second;
}

Task AssestBundleManager::fetchManifestAndRoot(Action done) {
  const std::string manifestName = PlatUtils::isWebPlayer() ? "webGl" : "win64", rootName = "game_scene_root";
  Log::info("ab首包地址: {}{}", webLoadPath, manifestName);
  const PackageCallback readList = [this](std::shared_ptr<Package> manifest) {
    allBundleNames = manifest->listedPackages();
  };
  const PackageCallback finish = [done](std::shared_ptr<Package>) { done(); };
  co_await download(manifestName, readList);
  co_await fetchListed(rootName, finish);
}

Task AssestBundleManager::fetchListed(std::string name, PackageCallback done) {
  const PackageCallback keep = [this](std::shared_ptr<Package> package) {
    Resources::mount(package);
    packages_[package->name()] = package;
    Log::info("{}", package->name());
  };
  if (std::ranges::count(allBundleNames, name)) co_await download(name, keep);
  done(held(name));
}

Task AssestBundleManager::download(std::string name, PackageCallback arrived) {
  const HttpRequest request = Http::get(webLoadPath + name);
  co_await request;
  try {
    if (!request.ok()) throw DataError(request.error());
    arrived(Package::open(name, request.body()));
  } catch (const DataError& error) {
    Log::error("Could not fetch the package {}{}: {}", webLoadPath, name, error.what());
  }
}

}  // namespace calm

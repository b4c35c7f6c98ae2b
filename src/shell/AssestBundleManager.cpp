#include "shell/AssestBundleManager.h"

#include <malloc.h>

#include <future>

#include "platform/PlatUtils.h"
#include "platform/Servers.h"
#include "shell/MyGameManager.h"

namespace calm {

CALM_COMPONENT(AssestBundleManager) { FIELDS(webLoadPath, allBundleNames); }

namespace {

/// A server that sends less than this for half a minute has stopped, though it may not have gone quiet.
constexpr Http::Limits kPackageLimits{.silenceSeconds = 30, .slowestBytesPerSecond = 1024};

/// Starts the work on a thread of its own: unpacking a large package, or reading a long list, takes many frames.
template <class Work>
auto aside(Work work) {
  return std::async(std::launch::async, std::move(work));
}

template <class T>
Wait finished(const std::future<T>& work) {
  return waitUntil([&work] { return work.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
}

/// Counts a piece of work for as long as it lasts, also when its task is stopped.
struct Counted {
  explicit Counted(int& count) : count(++count) {}
  ~Counted() { --count; }
  int& count;
};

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

void AssestBundleManager::release(const std::string& name) {
  const auto found = packages_.find(name);
  if (found == packages_.end()) return;
  Resources::unmount(found->second);
  packages_.erase(found);
  // Its many small files lie in the heap, which would otherwise keep their pages.
  malloc_trim(0);
}

std::optional<float> AssestBundleManager::downloadShare() const {
  if (!downloading_ || downloading_->progress() <= 0) return std::nullopt;
  return downloading_->progress();
}

Task AssestBundleManager::fetchManifestAndRoot(Action done) {
  const std::string manifestName = PlatUtils::isWebPlayer() ? "webGl" : "win64", rootName = "game_scene_root";
  Log::info("ab首包地址: {}{}", webLoadPath, manifestName);
  std::shared_ptr<Package> manifest;
  const PackageCallback keepManifest = [&manifest](std::shared_ptr<Package> package) { manifest = std::move(package); };
  co_await download(manifestName, keepManifest);
  if (manifest) {
    auto listing = aside([&manifest] { return manifest->listedPackages(); });
    {
      const Counted counted(unpacking_);
      co_await finished(listing);
    }
    try {
      allBundleNames = listing.get();
    } catch (const DataError& error) {
      Log::error("The manifest {}{} is damaged: {}", webLoadPath, manifestName, error.what());
    }
    manifest.reset();
  }
  const PackageCallback finish = [done](std::shared_ptr<Package>) { done(); };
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
  const HttpRequest request = Http::get(webLoadPath + name, kPackageLimits);
  downloading_ = request;
  co_await request;
  downloading_.reset();
  // Declared after the request, whose body it reads: should the task be stopped, it waits for the work to end first.
  auto unpacking = aside([&request, &name] {
    if (!request.ok()) throw DataError(request.error());
    return Package::open(name, request.body());
  });
  {
    const Counted counted(unpacking_);
    co_await finished(unpacking);
  }
  try {
    arrived(unpacking.get());
  } catch (const DataError& error) {
    Log::error("Could not fetch the package {}{}: {}", webLoadPath, name, error.what());
  }
}

}  // namespace calm

#pragma once

#include "shell/AssestBundleManager.h"
#include "shell/MyGameManager.h"
#include "shell/ProjectStart.h"

/// The staged games' content: by its path among the resources or, in package mode, by its bare name in their package.
namespace calm::SquidAssets {

inline const std::string kPackage = "squid_assetbundle";

inline bool inPackageMode() { return MyGameManager::loadAssestMode == LoadAssestMode::LoadByAssestBundle_Remote; }

/// Empty when there is none. `folder` lies below the package's own.
template <class T>
Asset<T> load(const std::string& folder, const std::string& name) {
  if (inPackageMode()) return ProjectStart::Instance->assestBundleManager->LoadSquicAbRes<T>(name);
  return Resources::load<T>(kPackage + "/" + folder + "/" + name);
}

inline std::optional<std::string> text(const std::string& folder, const std::string& name) {
  if (!inPackageMode()) return Resources::text(kPackage + "/" + folder + "/" + name);
  const auto package = ProjectStart::Instance->assestBundleManager->held(kPackage);
  return package ? package->text(name) : std::nullopt;
}

}  // namespace calm::SquidAssets

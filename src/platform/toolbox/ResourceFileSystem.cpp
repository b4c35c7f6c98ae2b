/*
 * Reads fixed texts from the resources and keeps changeable ones in Store under the bare key; the
 * two do not meet, so SaveContext never alters what Read returns.
 */
#include "platform/toolbox/ResourceFileSystem.h"

#include "engine/assets/Resources.h"
#include "engine/io/Log.h"
#include "engine/io/Store.h"

namespace calm {

std::string ResourceFileSystem::LoadContext(const std::string& key) const { return Store::getText(key); }
void ResourceFileSystem::SaveContext(const std::string& key, const std::string& content) const {
  Store::setText(key, content);
}

// subPath is static, so setting it redirects Read for every instance at once.
std::string ResourceFileSystem::Read(const std::string& path) const {
  return Resources::readFile(format("Data/text/{}/{}.txt", subPath, path));
}

void ResourceFileSystem::Write(const std::string& path, const std::string&) const {
  Log::error("ResourceFileSystem.Write is not implemented while writing {}", path);
}

}  // namespace calm

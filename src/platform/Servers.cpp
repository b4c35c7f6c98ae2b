/*
 * Ties each server address to a named setting and builds request addresses from them.
 */
#include "platform/Servers.h"

#include "engine/host/Options.h"

namespace calm {
namespace {

const Setting analyticsSetting("analyticsUrl", Servers::analyticsUrl);
const Setting contentSetting("contentUrl", Servers::contentUrl);
const Setting fileSetting("fileUrl", Servers::fileUrl);
const Setting suggestionSetting("suggestionUrl", Servers::suggestionUrl);

}  // namespace

std::string Servers::address(const std::string& server, const std::string& path) {
  if (server.empty()) return "";
  // "host" or "host/" with "a" or "/a" gives "host/a" in all four combinations.
  return server + (server.ends_with('/') ? "" : "/") + path.substr(path.starts_with('/') ? 1 : 0);
}

}  // namespace calm

/*
 * Finds resource files in the mounted sources and then in the resource folder, and shares loaded
 * resources between those that ask for them. readFile and readStart try the last mounted source
 * first, so a later mount hides earlier ones and the folder. The registry behind shared() holds
 * weak pointers, so it keeps no resource alive by itself.
 */
#include "engine/assets/Resources.h"

#include <set>

#include <filesystem>
#include <fstream>
#include <ranges>
#include <typeindex>

#include "engine/host/Options.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"

namespace calm::Resources {
namespace {

constexpr std::size_t kFirstSweep = 256;

std::vector<std::shared_ptr<const FileSource>> sources;
std::function<void(const std::string&)> fileWatcher;
std::map<std::pair<std::type_index, std::string>, std::weak_ptr<Resource>> living;
std::size_t nextSweep = kFirstSweep;

bool staysInside(const std::string& file) {
  // The added slashes make ".." match only as a whole part: "a/.." is refused, "a..b" is not. A
  // zero byte would cut the name short where a C string is taken.
  return !file.starts_with('/') && ("/" + file + "/").find("/../") == std::string::npos &&
         file.find('\0') == std::string::npos;
}

std::string inTree(const std::string& file) { return options().resourceFolder + "/" + file; }

}  // namespace

void mount(std::shared_ptr<const FileSource> source) { sources.push_back(std::move(source)); }
void unmount(const std::shared_ptr<const FileSource>& source) { std::erase(sources, source); }

void watchFiles(std::function<void(const std::string&)> watcher) { fileWatcher = std::move(watcher); }

bool hasFile(const std::string& file) {
  // Comes before the checks, so the watcher also hears of files that are missing or refused.
  if (fileWatcher) fileWatcher(file);
  if (!staysInside(file)) return false;
  std::error_code ignored;
  return std::ranges::any_of(sources, [&](const auto& source) { return source->has(file); }) ||
         std::filesystem::is_regular_file(inTree(file), ignored);
}

std::string readFile(const std::string& file) {
  if (fileWatcher) fileWatcher(file);
  if (!staysInside(file)) throw DataError(format("\"{}\" lies outside the resources", file));
  for (const auto& source : sources | std::views::reverse) {
    if (!source->has(file)) continue;
    if (auto bytes = source->read(file)) return std::move(*bytes);
  }
  // Needs calm::, since a bare readFile would name this function itself.
  if (auto bytes = calm::readFile(inTree(file))) return std::move(*bytes);
  throw DataError(format("there is no resource \"{}\"", file));
}

std::string readStart(const std::string& file, std::size_t count) {
  if (fileWatcher) fileWatcher(file);
  if (!staysInside(file)) throw DataError(format("\"{}\" lies outside the resources", file));
  for (const auto& source : sources | std::views::reverse) {
    if (!source->has(file)) continue;
    if (auto bytes = source->read(file)) return bytes->substr(0, count);
  }
  std::ifstream stream(inTree(file), std::ios::binary);
  if (!stream) throw DataError(format("there is no resource \"{}\"", file));
  std::string bytes(count, '\0');
  stream.read(bytes.data(), std::streamsize(count));
  // gcount is what was really read, less than count for a shorter file.
  bytes.resize(std::size_t(stream.gcount()));
  return bytes;
}

std::optional<std::string> locate(const std::string& file) {
  // A mounted file hides the folder's file of the same name, so the folder's path would lead to
  // other content.
  const bool isMounted = std::ranges::any_of(sources, [&](const auto& source) { return source->has(file); });
  return !isMounted && hasFile(file) ? std::optional(inTree(file)) : std::nullopt;
}

std::optional<std::string> text(const std::string& path) {
  try {
    for (const char* extension : {".json", ".xml", ".csv"}) {
      if (hasFile(path + extension)) return readFile(path + extension);
    }
    // Read without asking first, so that a path with no file at all throws and is logged.
    return readFile(path + ".txt");
  } catch (const DataError& error) {
    logFailure(path, error);
    return {};
  }
}

std::shared_ptr<Resource> shared(const std::type_info& type, const std::string& key,
                                 const std::function<std::shared_ptr<Resource>()>& make) {
  const std::pair<std::type_index, std::string> id(type, key);
  if (const auto found = living.find(id); found != living.end()) {
    if (auto resource = found->second.lock()) return resource;
  }
  auto resource = make();
  // Looked up afresh and only now, because make() may itself add entries, and one that throws must
  // leave none for this key.
  living[id] = resource;
  if (living.size() >= nextSweep) {
    std::erase_if(living, [](const auto& entry) { return entry.second.expired(); });
    // With 100 survivors the next sweep waits for 356 entries, so a large registry is not swept
    // for each new resource.
    nextSweep = living.size() + kFirstSweep;
  }
  return resource;
}

void logFailure(const std::string& path, const std::exception& error) {
  // A resource that many objects ask for, such as the pop of every bubble, would fill the log.
  static std::set<std::string> logged;
  if (logged.insert(path).second) Log::error("cannot load \"{}\": {}", path, error.what());
}

}  // namespace calm::Resources

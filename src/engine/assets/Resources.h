#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Fields.h"

namespace calm {

/// Shared data loaded by path: a picture, a clip, a mesh. It is freed when its last Asset goes.
/// A resource class offers either or both of these, which throw DataError:
///   static std::shared_ptr<T> load(const std::string& path);   from files of its own kind
///   static std::shared_ptr<T> fromJson(const Json& json);      from `path`.json, or written inline in a template
class Resource {
 public:
  virtual ~Resource() = default;

  /// The path's last part.
  std::string name() const { return path.substr(path.rfind('/') + 1); }

  /// Empty for one that was made in code or written inline.
  std::string path;
};

/// A shared pointer to a resource; using an empty one throws.
template <class T>
class Asset {
 public:
  Asset() = default;
  Asset(std::nullptr_t) {}
  template <class U>
  Asset(std::shared_ptr<U> resource) : resource_(std::move(resource)) {}

  T* get() const { return resource_.get(); }
  T* operator->() const {
    if (!resource_) throwEmpty(typeid(T*));
    return resource_.get();
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return bool(resource_); }
  bool operator==(const Asset&) const = default;
  /// How many assets hold the resource: 1 where this is the last.
  long owners() const { return resource_.use_count(); }

 private:
  std::shared_ptr<T> resource_;
};

/// Somewhere besides the resource tree that files can come from, such as a downloaded package.
class FileSource {
 public:
  virtual ~FileSource() = default;
  virtual bool has(const std::string& file) const = 0;
  virtual std::optional<std::string> read(const std::string& file) const = 0;
};

/// Paths have no extension ("paoMo/bubble"); files have ("paoMo/bubble.sprite").
namespace Resources {

/// Its files take precedence over the tree's and over earlier sources'.
void mount(std::shared_ptr<const FileSource> source);
/// Takes a mounted source back, so that its files are freed once nothing else holds them.
void unmount(const std::shared_ptr<const FileSource>& source);
bool hasFile(const std::string& file);
/// Throws DataError when the file is missing or lies outside the tree.
std::string readFile(const std::string& file);
/// The first `count` bytes of the file, or all of a shorter one, without reading the rest from the disk.
std::string readStart(const std::string& file, std::size_t count);
/// Where a file of the tree lies on the disk, for one that is too large to read whole.
std::optional<std::string> locate(const std::string& file);
/// The file `path` with the extension .json, .xml, .csv or .txt; nothing, and a log line, when there is none.
std::optional<std::string> text(const std::string& path);
/// Tells the bake which files are read or asked for, so that a package holds what its templates need.
void watchFiles(std::function<void(const std::string& file)> watcher);

/// The living resource of that type and key, or a new one from `make`.
std::shared_ptr<Resource> shared(const std::type_info& type, const std::string& key,
                                 const std::function<std::shared_ptr<Resource>()>& make);
void logFailure(const std::string& path, const std::exception& error);

/// Throws DataError when the resource is missing or damaged.
template <class T>
Asset<T> require(const std::string& path) {
  return std::static_pointer_cast<T>(shared(typeid(T), path, [&] {
    std::shared_ptr<T> resource;
    if constexpr (requires { T::load(path); }) {
      resource = T::load(path);
    } else {
      resource = T::fromJson(Json::parse(readFile(path + ".json")));
    }
    resource->path = path;
    return resource;
  }));
}

/// Empty, and logged, when the resource is missing or damaged.
template <class T>
Asset<T> load(const std::string& path) {
  try {
    return require<T>(path);
  } catch (const DataError& error) {
    logFailure(path, error);
    return {};
  }
}

}  // namespace Resources

/// A template names a resource by path or describes it inline; equal descriptions share one resource.
template <class T>
struct Codec<Asset<T>> {
  static void read(Asset<T>& value, const Json& json, const Linker&) {
    if constexpr (requires { T::fromJson(json); }) {
      if (json.isObject()) {
        value =
            std::static_pointer_cast<T>(Resources::shared(typeid(T), json.dump(), [&] { return T::fromJson(json); }));
        return;
      }
    }
    value = json.isNull() ? Asset<T>() : Resources::require<T>(json.asText());
  }
  static Json write(const Asset<T>& value) { return value ? Json(value->path) : Json(); }
};

}  // namespace calm

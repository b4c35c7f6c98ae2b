#pragma once

#include <string>

namespace calm {

/// Named texts: read-only ones among the resources, and changeable ones among the saved values.
struct ResourceFileSystem {
  static inline std::string subPath;

  /// Empty when nothing is saved under the key.
  std::string LoadContext(const std::string& key) const;
  void SaveContext(const std::string& key, const std::string& content) const;
  /// The resource file Data/text/`subPath`/`path`.txt. Throws DataError when it is missing.
  std::string Read(const std::string& path) const;
  /// Only logs an error.
  void Write(const std::string& path, const std::string& content) const;
};

}  // namespace calm

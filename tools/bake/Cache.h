#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace calm {

namespace fs = std::filesystem;

/// A name for these parts in this order.
std::string hashOf(const std::vector<std::string_view>& parts);
/// Throws DataError when the file cannot be read.
std::string contentsOf(const fs::path& file);
/// Readers see the old file or the new one, never a part. Throws when it cannot be written.
void replaceFile(const fs::path& file, std::string_view bytes);
/// The files below a folder, sorted, without hidden ones; none when there is no such folder.
std::vector<fs::path> filesBelow(const fs::path& folder);
/// Changes whenever the file is written; empty when it is missing.
std::string stampOf(const fs::path& file);

/// Expensive results by the hash of all that they depend on. Any number of bakes may share one folder.
class Cache {
 public:
  explicit Cache(fs::path folder) : folder_(std::move(folder)) {}

  std::optional<std::string> find(const std::string& key) const;
  void store(const std::string& key, std::string_view bytes) const;
  std::string remember(const std::string& key, const std::function<std::string()>& make) const;

 private:
  fs::path fileOf(const std::string& key) const { return folder_ / key.substr(0, 2) / key.substr(2); }

  fs::path folder_;
};

}  // namespace calm

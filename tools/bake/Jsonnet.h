#pragma once

#include <map>
#include <mutex>

#include "Cache.h"

namespace calm {

/// Evaluates the project's Jsonnet files, again only when a file or something that it imports has changed.
/// Files are named from the project's folder, so that copies of the project share cached results.
class Jsonnet {
 public:
  Jsonnet(fs::path project, const Cache& cache) : project_(std::move(project)), cache_(cache) {}

  /// Brings the file's result up to date and returns its key. Throws DataError with the interpreter's message.
  std::string evaluate(const std::string& file);
  /// The compact JSON that `evaluate` gave this key for.
  std::string result(const std::string& key) const;

 private:
  struct Source {
    std::string file, text, hash;
  };
  /// The importing file's folder, and the name as written.
  using Import = std::pair<std::string, std::string>;
  struct Run;

  /// Null when there is no such file. Each file is read once, so a result always matches its key.
  const Source* read(const fs::path& file);
  const Source* resolve(const Import& import);
  std::string resultKey(const std::string& fileKey, const std::vector<Import>& imports);

  fs::path project_;
  const Cache& cache_;
  std::mutex mutex_;
  std::map<std::string, std::optional<Source>> sources_;
};

}  // namespace calm

#pragma once

#include <map>
#include <mutex>

#include "Cache.h"
#include "engine/io/Json.h"

namespace calm {

/// What a job makes. Files are named from the build folder.
struct Product {
  std::map<std::string, std::string> files;
  /// Further names for files above.
  std::map<std::string, std::string> links;
  /// Kept for later steps, which find it even when the job did not have to run.
  Json notes;
  std::vector<std::string> mistakes;
};

/// Remembers which job made which files from what, so that a bake redoes only what has changed. Jobs are named
/// after their source and may run side by side.
class Ledger {
 public:
  struct File {
    std::string hash, stamp;
  };
  struct Entry {
    std::string key;
    std::map<std::string, File> files;
    Json notes;
  };

  /// Looks after everything in `folder` of the build folder.
  Ledger(fs::path buildFolder, std::string folder);

  /// Calls `make` and writes its files, unless the job last succeeded with this key and its files are untouched.
  void run(const std::string& job, const std::string& key, const std::function<void(Product&)>& make);
  /// Reports what `work` throws. The job's earlier files then stay, so that one mistake does not cause others.
  void guard(const std::string& job, const std::function<void()>& work);
  /// Removes the files that no job made, reports those that two did, and saves the ledger.
  void close();

  const std::map<std::string, Entry>& entries() const { return current_; }
  const std::vector<std::string>& mistakes() const { return mistakes_; }
  int filesWritten() const { return filesWritten_; }

 private:
  bool untouched(const std::string& name, const File& file) const { return stampOf(build_ / name) == file.stamp; }
  const Entry& earlier(const std::string& job) const;
  std::map<std::string, File> write(const Product& product, const Entry& before);
  fs::path savedAt() const { return build_ / "baking" / (folder_ + ".json"); }
  void save() const;

  fs::path build_;
  std::string folder_;
  std::map<std::string, Entry> earlier_, current_;
  std::vector<std::string> mistakes_;
  int filesWritten_ = 0;
  std::mutex mutex_;
};

}  // namespace calm

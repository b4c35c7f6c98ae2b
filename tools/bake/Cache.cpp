/*
 * Stores each result in a file named by its key, so that later runs can read it instead of making
 * it again. `remember` ties the steps together: it tries `find`, and on a miss runs the maker and
 * passes the result to `store`. Writes go through `replaceFile`, which swaps in a finished draft.
 */
#include "Cache.h"

#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Log.h"

namespace calm {

std::string hashOf(const std::vector<std::string_view>& parts) {
  constexpr int kKeptBytes = 16;
  const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr);
  for (std::string_view part : parts) {
    const std::uint64_t size = part.size();
    // The length goes in before the bytes; otherwise {"ab", "c"} and {"a", "bc"} would hash alike.
    EVP_DigestUpdate(context.get(), &size, sizeof size);
    EVP_DigestUpdate(context.get(), part.data(), part.size());
  }
  unsigned char digest[EVP_MAX_MD_SIZE];
  EVP_DigestFinal_ex(context.get(), digest, nullptr);
  std::string hex;
  for (int i = 0; i < kKeptBytes; ++i) hex += format("{:02x}", digest[i]);
  return hex;
}

std::string contentsOf(const fs::path& file) {
  std::optional<std::string> bytes = readFile(file);
  if (!bytes) throw DataError("cannot read " + file.string());
  return std::move(*bytes);
}

void replaceFile(const fs::path& file, std::string_view bytes) {
  // The thread's id keeps writers of the same file apart, and a draft beside its target lets the
  // rename stay within one file system.
  const std::string draft = format("{}.{}.part", file.string(), gettid());
  if (!writeFile(draft, bytes)) throw std::runtime_error("cannot write " + file.string());
  fs::rename(draft, file);
}

std::vector<fs::path> filesBelow(const fs::path& folder) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) files.push_back(entry.path());
  }
  // Directory iteration has no fixed order, so sorting makes the list repeatable.
  std::ranges::sort(files, {}, &fs::path::native);
  return files;
}

std::string stampOf(const fs::path& file) {
  struct stat status;
  if (stat(file.c_str(), &status) != 0) return "";
  return format("{}.{}/{}", status.st_mtim.tv_sec, status.st_mtim.tv_nsec, status.st_size);
}

std::optional<std::string> Cache::find(const std::string& key) const {
  std::optional<std::string> bytes = readFile(fileOf(key));
  // No result is empty, but a power cut can leave a file so.
  return bytes && !bytes->empty() ? std::move(bytes) : std::nullopt;
}

void Cache::store(const std::string& key, std::string_view bytes) const { replaceFile(fileOf(key), bytes); }

std::string Cache::remember(const std::string& key, const std::function<std::string()>& make) const {
  if (std::optional<std::string> found = find(key)) return std::move(*found);
  // If `make` throws, nothing is stored and the next call tries again.
  std::string made = make();
  store(key, made);
  return made;
}

}  // namespace calm

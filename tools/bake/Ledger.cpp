/*
 * Records for each job the key it last succeeded with and the hash and stamp of its files, and
 * uses that to skip work. The constructor loads the previous record into earlier_, which then
 * stays unchanged, while run and guard fill current_ under the lock. close compares current_ with
 * the folder and saves it without locking, so it must come after all jobs have ended; files of a
 * job that was not run or guarded by then are removed.
 */
#include "Ledger.h"

#include "engine/io/Files.h"
#include "engine/io/Log.h"

namespace calm {
namespace {

// Each file needs a single spelling, since close compares paths as text. "a//b" and "a/../b"
// differ from their normal form and are refused, as is "a/.b.png" for its leading dot.
void requireInside(const fs::path& name) {
  const bool plain = name.lexically_normal().native() == name.native() && !name.stem().string().starts_with('.');
  if (!plain) throw DataError(format("\"{}\" is not a plain path", name.string()));
}

// Climbs until fs::remove fails, which it does at the first folder that still holds something.
void removeWithEmptyFolders(fs::path file) {
  for (std::error_code notEmpty; fs::remove(file, notEmpty);) file = file.parent_path();
}

}  // namespace

Ledger::Ledger(fs::path buildFolder, std::string folder) : build_(std::move(buildFolder)), folder_(std::move(folder)) {
  const Json saved = Json::tryParse(readFile(savedAt()).value_or("")).value_or(Json());
  // A record written under another SOURCE_HASH is ignored, so each job counts as new.
  if (saved["version"] != Json(SOURCE_HASH)) return;
  for (const Json& job : saved["jobs"].items()) {
    Entry& entry = earlier_[job["job"].asText()] = {job["key"].asText(), {}, job["notes"]};
    for (const Json& file : job["files"].items()) {
      entry.files[file["name"].asText()] = {file["hash"].asText(), file["stamp"].asText()};
    }
  }
}

void Ledger::save() const {
  Json jobs = Json::array();
  for (const auto& [job, entry] : current_) {
    Json files = Json::array();
    for (const auto& [name, file] : entry.files) {
      files.push(Json::object({{"name", name}, {"hash", file.hash}, {"stamp", file.stamp}}));
    }
    jobs.push(Json::object({{"job", job}, {"key", entry.key}, {"notes", entry.notes}, {"files", std::move(files)}}));
  }
  replaceFile(savedAt(), Json().set("version", SOURCE_HASH).set("jobs", std::move(jobs)).dump());
}

// Returns a shared empty entry rather than inserting one, because several threads read earlier_
// without the lock.
const Ledger::Entry& Ledger::earlier(const std::string& job) const {
  static const Entry none;
  const auto found = earlier_.find(job);
  return found == earlier_.end() ? none : found->second;
}

void Ledger::run(const std::string& job, const std::string& key, const std::function<void(Product&)>& make) {
  Entry entry = earlier(job);
  Product product;
  const auto isUntouched = [&](const auto& file) { return untouched(file.first, file.second); };
  if (entry.key != key || !std::ranges::all_of(entry.files, isUntouched)) {
    make(product);
    std::map<std::string, File> files = write(product, entry);
    // merge keeps the new entry where both have a name. If a job made a and b before and now makes
    // only a, with a mistake, then the old b stays listed and close spares it. The empty key makes
    // the job run again next time.
    if (!product.mistakes.empty()) files.merge(entry.files);
    entry = {product.mistakes.empty() ? key : "", std::move(files), product.notes};
  }
  const std::lock_guard lock(mutex_);
  current_[job] = std::move(entry);
  mistakes_.insert(mistakes_.end(), product.mistakes.begin(), product.mistakes.end());
}

std::map<std::string, Ledger::File> Ledger::write(const Product& product, const Entry& before) {
  std::map<std::string, File> files;
  for (const auto& [name, bytes] : product.files) {
    requireInside(name);
    const std::string hash = hashOf({bytes});
    const auto old = before.files.find(name);
    // A file with the same bytes is left alone, unless its stamp shows that something else has
    // touched it.
    if (old == before.files.end() || old->second.hash != hash || !untouched(name, old->second)) {
      replaceFile(build_ / name, bytes);
      const std::lock_guard lock(mutex_);
      ++filesWritten_;
    }
    files[name] = {hash, stampOf(build_ / name)};
  }
  for (const auto& [name, original] : product.links) {
    requireInside(name);
    fs::create_directories((build_ / name).parent_path());
    // Creating a link fails if the name is taken, so the old one goes first. A copy stands in
    // where the file system refuses links.
    fs::remove(build_ / name);
    std::error_code noLinksHere;
    fs::create_hard_link(build_ / original, build_ / name, noLinksHere);
    if (noLinksHere) fs::copy_file(build_ / original, build_ / name);
    files[name] = {files.at(original).hash, stampOf(build_ / name)};
  }
  return files;
}

void Ledger::guard(const std::string& job, const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& error) {
    const std::lock_guard lock(mutex_);
    mistakes_.push_back(format("{}: {}", job, error.what()));
    (current_[job] = earlier(job)).key.clear();
  }
}

void Ledger::close() {
  std::map<std::string, std::string> makers;
  for (auto& [job, entry] : current_) {
    for (const auto& [name, file] : entry.files) {
      // Jobs are visited in name order, so the alphabetically first one counts as the maker and
      // later ones are reported.
      const auto [maker, isFirst] = makers.emplace(build_ / name, job);
      if (!isFirst) mistakes_.push_back(format("{}: makes {}, as {} does", job, name, maker->second));
    }
  }
  for (const fs::path& file : filesBelow(build_ / folder_)) {
    if (!makers.contains(file)) removeWithEmptyFolders(file);
  }
  // Threads add mistakes in varying order; sorting makes the report repeatable.
  std::ranges::sort(mistakes_);
  save();
}

}  // namespace calm

/*
 * Unpacks a zip into a map from file name to bytes, and packs such a map into a zip. Package::open
 * checks and unpacks every entry at once, so damage shows there and later lookups need only the
 * map. Archive owns the libzip handles for both directions; pack adds its files to an empty one,
 * and finish() gives back the bytes. Lookups by bare name go through pathsOf.
 */
#include "engine/assets/Package.h"

#include <zip.h>

#include <ctime>

#include "engine/io/Log.h"

namespace calm {
namespace {

/// Every entry's date, so that packing is repeatable: noon of 2 January 2000, in whichever time zone.
std::time_t entryTime() {
  // Zip entries store local clock time, so local noon is written the same everywhere. tm_year
  // counts from 1900, and the month stays 0, January.
  std::tm noon{.tm_hour = 12, .tm_mday = 2, .tm_year = 100, .tm_isdst = -1};
  return std::mktime(&noon);
}

/// A zip archive in memory.
class Archive {
 public:
  // The buffer is borrowed, not copied: bytes must outlive the archive.
  Archive(std::string_view bytes, int flags)
      : source_(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free) {
    if (source_) zip_.reset(zip_open_from_source(source_.get(), flags, nullptr));
    if (!zip_) throw DataError("not a content package");
    // The opened zip takes over one reference to the source, so source_ needs its own; otherwise
    // both would free the same one.
    zip_source_keep(source_.get());
  }

  zip_t* get() const { return zip_.get(); }

  /// Completes an archive that was written to, and returns its bytes.
  std::string finish() {
    if (zip_close(zip_.get()) != 0) throw DataError(zip_strerror(zip_.get()));
    // A successful zip_close has freed the handle, so it is let go without zip_discard.
    std::ignore = zip_.release();
    zip_stat_t status;
    if (zip_source_stat(source_.get(), &status) != 0 || zip_source_open(source_.get()) != 0) {
      throw DataError("a package needs at least one file");
    }
    std::string bytes(status.size, '\0');
    zip_source_read(source_.get(), bytes.data(), bytes.size());
    zip_source_close(source_.get());
    return bytes;
  }

 private:
  std::unique_ptr<zip_source_t, decltype(&zip_source_free)> source_;
  std::unique_ptr<zip_t, decltype(&zip_discard)> zip_{nullptr, zip_discard};
};

bool staysInside(const std::string& file) {
  // The added slashes let one search cover both ends: "/etc/passwd" becomes "//etc/passwd/", and
  // ".." becomes "/../". An empty name or a folder entry such as "a/" also gives "//".
  const std::string enclosed = "/" + file + "/";
  return std::ranges::none_of(std::array{"//", "/../", "/./", "\\"},
                              [&](const char* part) { return enclosed.find(part) != std::string::npos; });
}

/// Reads no more than the entry claims to hold, and fails when it holds more or its checksum is wrong.
std::string unpack(zip_t* zip, const zip_stat_t& entry) {
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(zip, entry.index, 0), zip_fclose);
  std::string bytes(entry.size, '\0');
  char beyond;
  // The extra read must return 0: 1 means more data than stated, and at the end of the data libzip
  // compares the checksum and returns -1 if it is wrong.
  if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes) ||
      zip_fread(file.get(), &beyond, 1) != 0) {
    throw DataError(format("the package's file \"{}\" is damaged", entry.name));
  }
  return bytes;
}

std::string_view pathOf(std::string_view file) {
  const std::size_t dot = file.find_last_of("./");
  return dot != file.npos && file[dot] == '.' ? file.substr(0, dot) : file;
}

}  // namespace

std::shared_ptr<Package> Package::open(std::string name, std::string_view bytes) {
  if (bytes.empty()) throw DataError("not a content package");
  const Archive archive(bytes, ZIP_RDONLY);
  const auto count = std::size_t(zip_get_num_entries(archive.get(), 0));
  if (count > kMostFiles) throw DataError("the package has too many files");

  auto package = std::make_shared<Package>();
  package->name_ = std::move(name);
  std::size_t room = kMostUnpackedBytes;
  for (std::size_t i = 0; i < count; ++i) {
    zip_stat_t entry;
    if (zip_stat_index(archive.get(), i, 0, &entry) != 0) throw DataError("the package is damaged");
    if (!staysInside(entry.name)) throw DataError(format("\"{}\" is not a file inside the package", entry.name));
    // Comes before unpack allocates the stated size, and before the subtraction, which would wrap.
    // After 100 MiB of the 256, an entry of 200 MiB is refused.
    if (entry.size > room) throw DataError("the package unpacks to too much");
    room -= entry.size;
    package->files_[entry.name] = unpack(archive.get(), entry);
  }
  return package;
}

std::string Package::pack(const std::map<std::string, std::string>& files) {
  Archive archive({}, ZIP_TRUNCATE);
  const std::time_t time = entryTime();
  for (const auto& [file, bytes] : files) {
    // Borrows the bytes, which libzip reads only when finish() closes the archive.
    zip_source_t* source = zip_source_buffer(archive.get(), bytes.data(), bytes.size(), 0);
    const zip_int64_t index = zip_file_add(archive.get(), file.c_str(), source, ZIP_FL_ENC_UTF_8);
    // The archive owns the source only once it has been added, so a failure frees it here.
    if (index < 0) {
      zip_source_free(source);
      throw DataError(format("cannot pack \"{}\": {}", file, zip_strerror(archive.get())));
    }
    // A texture's .levels file is a row of PNGs.
    const bool alreadyCompressed = file.ends_with(".png") || file.ends_with(".flac") || file.ends_with(".levels");
    zip_set_file_compression(archive.get(), index, alreadyCompressed ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 1);
    zip_file_set_mtime(archive.get(), index, time, 0);
  }
  return archive.finish();
}

bool Package::has(const std::string& file) const { return files_.contains(file); }

std::optional<std::string> Package::read(const std::string& file) const {
  const auto found = files_.find(file);
  return found == files_.end() ? std::nullopt : std::optional(found->second);
}

std::vector<std::string> Package::listedPackages() const {
  const std::optional<std::string> manifest = read(kManifestFile);
  if (!manifest) throw DataError(format("the package \"{}\" has no manifest", name_));
  return decode<std::vector<std::string>>(Json::parse(*manifest));
}

std::vector<std::string> Package::pathsOf(std::string_view bareName) const {
  std::vector<std::string> paths;
  for (const auto& [file, bytes] : files_) {
    const std::string_view path = pathOf(file);
    if (path.substr(path.rfind('/') + 1) == bareName && std::ranges::count(paths, path) == 0) paths.emplace_back(path);
  }
  // Stable, so each group keeps the map's order: for toys, [other/top, toys/top, toys/z/top]
  // becomes [toys/top, toys/z/top, other/top].
  std::ranges::stable_partition(paths, [&](const std::string& path) { return isFiledUnder(name_, path); });
  return paths;
}

std::optional<std::string> Package::text(std::string_view bareName) const {
  // Path order outranks extension: a .txt under the package's own name beats a .json elsewhere.
  for (const std::string& path : pathsOf(bareName)) {
    for (const char* extension : {".json", ".xml", ".csv", ".txt"}) {
      if (has(path + extension)) return read(path + extension);
    }
  }
  return std::nullopt;
}

bool Package::isFiledUnder(const std::string& packageName, const std::string& path) {
  // The added slash lets the first folder match; the file's own name has no slash after it and
  // does not count.
  return ("/" + path).find("/" + packageName + "/") != std::string::npos;
}

}  // namespace calm

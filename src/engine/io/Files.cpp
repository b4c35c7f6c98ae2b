/*
 * Reads and writes whole files as raw bytes, and finds the program's own folder through Linux's
 * /proc.
 */
#include "engine/io/Files.h"

#include <filesystem>
#include <fstream>

namespace calm {

namespace fs = std::filesystem;

std::optional<std::string> readFile(const std::string& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error) return {};
  std::string bytes(size, '\0');
  // A file that shrank since it was measured fails here too.
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::streamsize(size))) return {};
  return bytes;
}

bool writeFile(const std::string& path, std::string_view bytes) {
  std::error_code ignored;
  fs::create_directories(fs::path(path).parent_path(), ignored);
  std::ofstream file(path, std::ios::binary);
  file.write(bytes.data(), std::streamsize(bytes.size()));
  // Closing flushes the buffer, so a full disk may show only now.
  file.close();
  return !file.fail();
}

std::string executableFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

}  // namespace calm

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace calm {

std::optional<std::string> readFile(const std::string& path);
/// Makes the folders on the way. False when the file could not be written in full.
bool writeFile(const std::string& path, std::string_view bytes);
/// The folder of the running executable.
std::string executableFolder();

}  // namespace calm

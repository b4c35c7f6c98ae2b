#pragma once

#include <fmt/core.h>

#include <string>
#include <vector>

namespace calm {

using fmt::format;

/// Lines go to standard error. Safe on any thread.
namespace Log {

enum class Level { Info, Warning, Error };

void write(Level level, std::string line);
/// The lines written since the last call (the newest few thousand).
std::vector<std::string> take();
/// Lines below this level are kept for take() but not printed.
void setPrintedLevel(Level level);

template <class... Args>
void info(fmt::format_string<Args...> text, Args&&... args) {
  write(Level::Info, fmt::format(text, std::forward<Args>(args)...));
}
template <class... Args>
void warning(fmt::format_string<Args...> text, Args&&... args) {
  write(Level::Warning, fmt::format(text, std::forward<Args>(args)...));
}
template <class... Args>
void error(fmt::format_string<Args...> text, Args&&... args) {
  write(Level::Error, fmt::format(text, std::forward<Args>(args)...));
}

}  // namespace Log
}  // namespace calm

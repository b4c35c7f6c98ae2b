/*
 * Keeps the latest lines in one journal, guarded by a mutex, and prints those at or above the
 * chosen level to standard error; take() hands the kept lines over and empties the journal.
 */
#include "engine/io/Log.h"

#include <cstdio>
#include <deque>
#include <mutex>
#include <utility>

namespace calm::Log {
namespace {

constexpr std::size_t kLinesKept = 4000;

struct Journal {
  std::mutex mutex;
  std::deque<std::string> lines;
  Level printed = Level::Info;
};

Journal& journal() {
  // Never destroyed, so that the destructors of other statics may still log.
  static Journal& instance = *new Journal;
  return instance;
}

}  // namespace

void write(Level level, std::string line) {
  Journal& log = journal();
  const std::lock_guard lock(log.mutex);
  const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
  if (level >= log.printed) std::fprintf(stderr, "%s%s\n", prefix, line.c_str());
  // Runs before the push, so the journal holds 4000 lines at most; the oldest goes first, printed
  // or not.
  if (log.lines.size() == kLinesKept) log.lines.pop_front();
  log.lines.push_back(std::move(line));
}

std::vector<std::string> take() {
  const std::lock_guard lock(journal().mutex);
  const auto lines = std::exchange(journal().lines, {});
  return {lines.begin(), lines.end()};
}

void setPrintedLevel(Level level) {
  const std::lock_guard lock(journal().mutex);
  journal().printed = level;
}

}  // namespace calm::Log

#pragma once

#include "driver/Driver.h"

namespace calm {

/// The words of a command line after its name. The readers throw when a word is missing or malformed.
class Words {
 public:
  /// Splits and unquotes as a shell does.
  explicit Words(const std::string& line);

  const std::string& command() const { return words_.front(); }
  int count() const { return int(words_.size()) - 1; }
  const std::string& text(int index) const;
  float number(int index) const;
  int integer(int index) const;
  float seconds(int index) const;
  Vec2 point(int index) const { return {number(index), number(index + 1)}; }

 private:
  std::vector<std::string> words_;
};

/// Adds a command to the driver, at file scope. `usage` is its name and its words, with optional ones in brackets;
/// the command fills in the members of its reply.
struct Command {
  Command(std::string usage, std::function<void(Driver& driver, const Words& words, Json& reply)> run);
};

}  // namespace calm

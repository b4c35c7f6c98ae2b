#include <iostream>

#include "driver/Driver.h"
#include "engine/io/Store.h"

int main(int argc, char** argv) {
  calm::Driver driver(calm::Options::fromCommandLine(
      argc, argv, "Plays Calmbox without a window: one command a line in, one line of JSON out (docs/driver.md)."));
  // A script would read and write another run's saved values.
  if (calm::Store::folderTaken()) return 1;
  for (std::string line; !calm::Engine::exitCode() && std::getline(std::cin, line);) {
    // A blank line is a command that does nothing, and is answered like any other.
    const bool blank = line.find_first_not_of(" \t\r") == line.npos;
    std::cout << (blank ? calm::Json::object({{"ok", true}}) : driver.run(line)).dump() << std::endl;
  }
  return calm::Engine::exitCode().value_or(0);
}

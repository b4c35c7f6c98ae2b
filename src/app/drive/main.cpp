#include <iostream>

#include "driver/Driver.h"

int main(int argc, char** argv) {
  calm::Driver driver(calm::Options::fromCommandLine(
      argc, argv, "Plays Calmbox without a window: one command a line in, one line of JSON out (docs/driver.md)."));
  for (std::string line; !calm::Engine::exitCode() && std::getline(std::cin, line);) {
    if (line.find_first_not_of(" \t\r") != line.npos) std::cout << driver.run(line).dump() << std::endl;
  }
  return calm::Engine::exitCode().value_or(0);
}

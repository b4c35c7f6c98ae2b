/*
 * Runs a bake from the command line, or only draws a contact sheet of sprites baked earlier. A
 * bake takes a lock on the build folder, writes the resources, checks the templates against them
 * and then publishes the packages. Mistakes in the content are gathered along the way and printed
 * together, while an exception ends the run at once; either way the exit code is 1.
 */
#include <fcntl.h>
#include <sys/file.h>

#include <CLI/CLI.hpp>

#include "ContactSheet.h"
#include "Publish.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"

namespace calm {
namespace {

struct Request {
  // An empty cache stands for baking/cache inside the build folder.
  std::string project = PROJECT_FOLDER, build = executableFolder(), cache;
  std::string objects = executableFolder() + "/calmbox-bake.objects";
  bool noPackages = false;
  // Empty, or exactly a path prefix and a file to write, which the option's expected(2) ensures;
  // run relies on that when it indexes.
  std::vector<std::string> sheet;
};

/// Held until the program ends: two bakes into one folder would remove each other's files.
void waitForOtherBakes(const fs::path& build) {
  fs::create_directories(build / "baking");
  // The descriptor stays open, so the system drops the lock when the process ends, even by a
  // crash. Until then another bake blocks here.
  flock(open((build / "baking/lock").c_str(), O_CREAT | O_RDWR, 0644), LOCK_EX);
}

/// Returns the mistakes.
std::vector<std::string> bakeAll(const Request& request) {
  const fs::path build = fs::absolute(request.build);
  waitForOtherBakes(build);
  // The project must exist, or canonical throws, whereas the build folder may have been created
  // just now.
  Bake bake(fs::canonical(request.project), build,
            request.cache.empty() ? build / "baking/cache" : fs::path(request.cache));

  Ledger resources(build, kResources);
  bakeResources(bake, resources);
  // Closed before its mistakes and its count are read, and before the templates and packages build
  // on it.
  resources.close();
  std::vector<std::string> mistakes = resources.mistakes();
  int written = resources.filesWritten();

  const std::vector<CheckedTemplate> templates = checkTemplates(bake, resources, request.objects);
  for (const CheckedTemplate& checked : templates) {
    // The file is named as well only if its source yields several, where the source alone would
    // not tell which is meant.
    const bool oneOfMany = resources.entries().at(checked.source).files.size() > 1;
    const std::string where = oneOfMany ? format("{} ({})", checked.source, checked.file) : checked.source;
    for (const std::string& mistake : checked.mistakes) mistakes.push_back(where + ": " + mistake);
  }

  // Without packages their ledger is not even opened, so nothing there is touched.
  if (!request.noPackages) {
    Ledger published(build, kPackages);
    publish(bake, resources, templates, published);
    published.close();
    mistakes.insert(mistakes.end(), published.mistakes().begin(), published.mistakes().end());
    written += published.filesWritten();
  }
  if (written > 0) fmt::print("Baked {} file(s)\n", written);
  return mistakes;
}

int run(const Request& request) {
  try {
    // Returns before bakeAll, so drawing a sheet neither waits for the lock nor bakes.
    if (!request.sheet.empty()) {
      writeContactSheet(fs::path(request.build) / kResources, request.sheet[0], request.sheet[1]);
      return 0;
    }
    const std::vector<std::string> mistakes = bakeAll(request);
    for (const std::string& mistake : mistakes) fmt::print(stderr, "error: {}\n", mistake);
    return mistakes.empty() ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
  }
}

}  // namespace
}  // namespace calm

/// The font library keeps its tables to the end, which would fail a build with the address sanitizer.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

int main(int argc, char** argv) {
  calm::Request request;
  CLI::App app("Bakes Calmbox's content into resources and packages; docs/content.md describes it.");
  app.add_option("--project", request.project, "The folder that holds content/ and src/");
  app.add_option("--build", request.build, "The folder that gets resources/ and packages/");
  app.add_option("--cache", request.cache, "Where expensive results are kept")->envname("CALMBOX_BAKE_CACHE");
  app.add_option("--objects", request.objects, "The list of this program's object files, as the build writes it");
  app.add_flag("--no-packages", request.noPackages, "Leave packages/ as it is");
  app.add_option("--sheet", request.sheet, "Only draw the baked sprites whose paths start so into a PNG")
      ->expected(2)
      ->type_name("PREFIX FILE");
  // The macro itself returns from main after --help or a bad option, so run only sees a request
  // that was parsed in full.
  CLI11_PARSE(app, argc, argv);
  return calm::run(request);
}

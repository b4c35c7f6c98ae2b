#include "Check.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <thread>

#include "engine/host/Engine.h"
#include "engine/io/Files.h"
#include "engine/scene/Scene.h"

namespace calm {
namespace {

constexpr unsigned kLongestCheckSeconds = 120;

template <class Texts>
Json listOf(const Texts& texts) {
  return Json::array({texts.begin(), texts.end()});
}

Json buildTemplate(const std::string& file) {
  std::set<std::string> needs{file};
  Resources::watchFiles([&](const std::string& needed) { needs.insert(needed); });
  std::vector<std::string> mistakes;
  try {
    mistakes = Resources::require<Template>(fs::path(file).replace_extension())->mistakes();
  } catch (const std::exception& error) {
    mistakes.push_back(error.what());
  }
  return Json::object({{"needs", listOf(needs)}, {"mistakes", listOf(mistakes)}});
}

void readAnswer(CheckedTemplate& checked, int status, const fs::path& answerFile) {
  const std::optional<Json> answer = Json::tryParse(status == 0 ? readFile(answerFile).value_or("") : "");
  if (!answer) {
    checked.mistakes = {
        format("building it failed: {}", WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "no answer")};
    return;
  }
  checked.needs.clear();
  for (const Json& file : (*answer)["needs"].items()) checked.needs.insert(file.asText());
  for (const Json& mistake : (*answer)["mistakes"].items()) checked.mistakes.push_back(mistake.asText());
}

/// The engine is single-threaded, so each template gets a process of its own. It also starts with nothing loaded,
/// which lets it see all that it needs, and a component that crashes is reported like any other mistake.
/// All are forked from one thread: a lock that another thread held at that moment would never open in the child.
void checkInChildren(const std::vector<CheckedTemplate*>& templates, const fs::path& scratch) {
  std::map<pid_t, CheckedTemplate*> running;
  auto answerFile = [&](pid_t child) { return scratch / std::to_string(child); };
  auto awaitOne = [&] {
    int status = 0;
    const pid_t child = wait(&status);
    if (child < 0) throw std::runtime_error("lost the processes that check the templates");
    if (const auto ended = running.extract(child)) readAnswer(*ended.mapped(), status, answerFile(child));
  };
  for (CheckedTemplate* checked : templates) {
    while (running.size() >= std::max(std::thread::hardware_concurrency(), 1u)) awaitOne();
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot start a process to check " + checked->source);
    if (child == 0) {
      alarm(kLongestCheckSeconds);
      _exit(writeFile(answerFile(getpid()), buildTemplate(checked->file).dump()) ? 0 : 1);
    }
    running[child] = checked;
  }
  while (!running.empty()) awaitOne();
}

/// The templates that passed in earlier bakes, and what they depended on.
class Passes {
 public:
  Passes(const Bake& bake, const Ledger& resources) : file_(bake.build / "baking/checks.json") {
    earlier_ = Json::tryParse(readFile(file_).value_or("")).value_or(Json());
    for (const auto& [job, entry] : resources.entries()) {
      for (const auto& [name, file] : entry.files) hashes_[name.substr(kResources.size() + 1)] = file.hash;
    }
  }

  /// Fills in the needs of a template that does not have to be built again.
  bool stillHolds(CheckedTemplate& checked) const {
    const Json& pass = earlier_[checked.file];
    if (pass.isNull()) return false;
    for (const Json& file : pass["needs"].items()) checked.needs.insert(file.asText());
    return pass["key"].asText() == keyOf(checked);
  }

  void save(const std::vector<CheckedTemplate>& templates) const {
    Json passes = Json::object();
    for (const CheckedTemplate& checked : templates) {
      if (!checked.mistakes.empty()) continue;
      passes.set(checked.file, Json::object({{"key", keyOf(checked)}, {"needs", listOf(checked.needs)}}));
    }
    replaceFile(file_, passes.dump());
  }

 private:
  std::string keyOf(const CheckedTemplate& checked) const {
    std::vector<std::string_view> parts{program_};
    for (const std::string& file : checked.needs) {
      const auto found = hashes_.find(file);
      parts.push_back(found == hashes_.end() ? std::string_view() : found->second);
    }
    return hashOf(parts);
  }

  fs::path file_;
  std::string program_ = stampOf("/proc/self/exe");
  Json earlier_;
  std::map<std::string, std::string> hashes_;
};

std::vector<CheckedTemplate> listTemplates(const Ledger& resources) {
  std::vector<CheckedTemplate> templates;
  for (const auto& [job, entry] : resources.entries()) {
    if (entry.key.empty() || !entry.notes.has("templates")) continue;
    for (const Json& made : entry.notes["templates"].items()) {
      templates.push_back({job, made["file"].asText(), made["package"].asText()});
    }
  }
  return templates;
}

}  // namespace

std::vector<CheckedTemplate> checkTemplates(const Bake& bake, const Ledger& resources) {
  std::vector<CheckedTemplate> templates = listTemplates(resources);
  const Passes passes(bake, resources);
  std::vector<CheckedTemplate*> due;
  for (CheckedTemplate& checked : templates) {
    if (!passes.stillHolds(checked)) due.push_back(&checked);
  }
  if (due.empty()) return templates;

  const fs::path scratch = bake.build / "baking/scratch";
  Log::setPrintedLevel(Log::Level::Warning);
  {
    const Engine engine(
        {.dataFolder = scratch, .resourceFolder = bake.build / kResources, .seed = 1, .simulated = true});
    checkInChildren(due, scratch);
  }
  fs::remove_all(scratch);
  passes.save(templates);
  return templates;
}

}  // namespace calm

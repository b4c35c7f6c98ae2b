#include "Check.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <sstream>
#include <thread>

#include "engine/host/Engine.h"
#include "engine/io/Files.h"
#include "engine/scene/ComponentType.h"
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

/// The names that follow `macro(` or `macro "` in a source text: the components that it declares, the files that it
/// includes.
std::vector<std::string> namesAfter(const std::string& text, std::string_view macro, char end) {
  std::vector<std::string> names;
  for (std::size_t at = text.find(macro); at != std::string::npos; at = text.find(macro, at)) {
    at += macro.size();
    names.push_back(text.substr(at, text.find(end, at) - at));
  }
  return names;
}

/// What the code that checks a template is made of. Every check runs the engine, the platform, the kit and the
/// bake's own check; but the code of a game's folder runs only in the checks of the templates that live there or that
/// use its components, and of those whose folder includes its headers. So a change to one game's code checks only
/// its own templates again, and those that use its code.
class Program {
 public:
  /// `list` names the source folder on its first line, then the object files one to a line, each after "common" or
  /// "own"; without it, any change to the program counts for every template. `earlier` holds the hashes of objects
  /// by their stamps, and is brought up to date.
  Program(const fs::path& list, Json& earlier) {
    const std::optional<std::string> text = readFile(list);
    if (!text) {
      common_ = stampOf("/proc/self/exe");
      return;
    }
    std::istringstream lines(*text);
    std::string root, kind, object;
    std::getline(lines, root);
    std::vector<std::string> common{SOURCE_HASH};
    std::map<fs::path, std::vector<std::string>> objects;
    Json hashes = Json::object();
    while (lines >> kind >> object) {
      if (!object.ends_with(".o")) continue;  // a precompiled header shows only through the objects made with it
      std::string hash = hashOfObject(object, earlier, hashes);
      const std::size_t dir = object.find(".dir/");
      if (kind == "own" && dir != std::string::npos) {
        const fs::path source = fs::path(object.substr(dir + 5, object.size() - dir - 5 - 2)).lexically_normal();
        objects[source.parent_path()].push_back(std::move(hash));
      } else {
        common.push_back(std::move(hash));
      }
    }
    earlier = std::move(hashes);
    common_ = hashOf({common.begin(), common.end()});

    std::map<fs::path, std::set<fs::path>> uses;
    for (const auto& [folder, own] : objects) {
      std::set<fs::path>& used = uses[folder];
      used.insert(folder);
      for (const fs::path& file : filesBelow(root / folder)) {
        if (file.parent_path() != root / folder || (file.extension() != ".cpp" && file.extension() != ".h")) continue;
        const std::string source = readFile(file).value_or("");
        for (const std::string& component : namesAfter(source, "CALM_COMPONENT(", ')')) folderOf_[component] = folder;
        for (const std::string& included : namesAfter(source, "#include \"", '"')) {
          const fs::path header = included;
          for (const fs::path& other :
               {("src" / header).parent_path(), (folder / header).parent_path().lexically_normal()}) {
            if (objects.contains(other)) used.insert(other);
          }
        }
      }
    }
    for (const auto& [folder, own] : objects) {
      std::set<fs::path> reached{folder};
      for (std::vector<fs::path> next{folder}; !next.empty();) {
        const fs::path at = next.back();
        next.pop_back();
        for (const fs::path& other : uses[at]) {
          if (reached.insert(other).second) next.push_back(other);
        }
      }
      std::vector<std::string_view> parts;
      for (const fs::path& each : reached) parts.insert(parts.end(), objects[each].begin(), objects[each].end());
      codes_[folder] = hashOf(parts);
    }
  }

  /// What every check runs.
  const std::string& common() const { return common_; }
  /// The code of a folder that holds a template, or that declares a component, with the code that it includes;
  /// empty when the folder has no code of its own.
  std::string codeOf(const fs::path& folder) const {
    const auto found = codes_.find(folder);
    return found == codes_.end() ? "" : found->second;
  }
  /// Empty for a component of the kit.
  fs::path folderOf(std::string_view component) const {
    const auto found = folderOf_.find(std::string(component));
    return found == folderOf_.end() ? fs::path() : found->second;
  }

 private:
  static std::string hashOfObject(const std::string& object, const Json& earlier, Json& hashes) {
    const std::string stamp = stampOf(object);
    const Json& known = earlier[object];
    std::string hash = known["stamp"].isText() && known["stamp"].asText() == stamp && !stamp.empty()
                           ? known["hash"].asText()
                           : hashOf({readFile(object).value_or("")});
    hashes.set(object, Json::object({{"stamp", stamp}, {"hash", hash}}));
    return hash;
  }

  std::string common_;
  std::map<std::string, fs::path> folderOf_;
  std::map<fs::path, std::string> codes_;
};

/// What a template's check shows of a component: its name, bases, order of waking, fields with their types' empty
/// values, and handlers with their arguments' types.
std::string declarationOf(const ComponentType& type) {
  Json fields = Json::array(), handlers = Json::array(), bases = Json::array();
  for (std::string_view base : type.bases) bases.push(std::string(base));
  for (const FieldInfo& field : type.fields) {
    fields.push(Json::array({std::string(field.name), field.type->write(field.type->make().get())}));
  }
  for (const HandlerInfo& handler : type.handlers) {
    handlers.push(Json::array({std::string(handler.name), handler.argument ? handler.argument->name() : "",
                               handler.fixedArgument != nullptr}));
  }
  return Json::object({{"name", std::string(type.name)},
                       {"bases", bases},
                       {"wakeOrder", type.wakeOrder},
                       {"abstract", !type.create},
                       {"fields", fields},
                       {"handlers", handlers}})
      .dump();
}

constexpr std::array<std::string_view, 13> kObjectMembers{"name",     "tag",      "layer",  "active", "position",
                                                          "rotation", "scale",    "size",   "anchor", "pivot",
                                                          "children", "resource", "package"};

/// The components that building a template makes, with their bases.
void addComponentsOf(const Json& object, std::set<std::string>& components) {
  if (object.isArray()) {
    for (const Json& item : object.items()) addComponentsOf(item, components);
    return;
  }
  if (!object.isObject()) return;
  for (const auto& [name, value] : object.members()) {
    if (name == "children") {
      addComponentsOf(value, components);
    } else if (std::ranges::find(kObjectMembers, name) == kObjectMembers.end()) {
      if (const ComponentType* type = ComponentType::named(name)) {
        components.insert(name);
        components.insert(type->bases.begin(), type->bases.end());
      }
    }
  }
}

/// The templates that passed in earlier bakes, and what they depended on.
class Passes {
 public:
  Passes(const Bake& bake, const Ledger& resources, const fs::path& programList)
      : file_(bake.build / "baking/checks.json") {
    const Json earlier = Json::tryParse(readFile(file_).value_or("")).value_or(Json());
    earlier_ = earlier["passes"];
    objects_ = earlier["objects"];
    program_.emplace(programList, objects_);
    for (const auto& [job, entry] : resources.entries()) {
      for (const auto& [name, file] : entry.files) hashes_[name.substr(kResources.size() + 1)] = file.hash;
      if (entry.notes.has("templates")) folders_[job] = entry.notes["folder"].asText();
    }
  }

  /// Fills in the needs of a template that does not have to be built again.
  bool stillHolds(CheckedTemplate& checked) const {
    const Json& pass = earlier_[checked.file];
    if (!pass["needs"].isArray() || !pass["components"].isArray()) return false;
    for (const Json& file : pass["needs"].items()) checked.needs.insert(file.asText());
    for (const Json& component : pass["components"].items()) checked.components.insert(component.asText());
    return pass["key"].asText() == keyOf(checked);
  }

  void save(const std::vector<CheckedTemplate>& templates) const {
    Json passes = Json::object();
    for (const CheckedTemplate& checked : templates) {
      if (!checked.mistakes.empty()) continue;
      passes.set(checked.file, Json::object({{"key", keyOf(checked)},
                                             {"needs", listOf(checked.needs)},
                                             {"components", listOf(checked.components)}}));
    }
    replaceFile(file_, Json::object({{"passes", passes}, {"objects", objects_}}).dump());
  }

 private:
  std::string keyOf(const CheckedTemplate& checked) const {
    std::vector<std::string> parts{program_->common(), program_->codeOf(folders_.at(checked.source))};
    for (const std::string& file : checked.needs) {
      const auto found = hashes_.find(file);
      parts.push_back(found == hashes_.end() ? "" : found->second);
    }
    for (const std::string& component : checked.components) {
      auto [declaration, isNew] = declarations_.try_emplace(component);
      if (const ComponentType* type = ComponentType::named(component); isNew && type) {
        declaration->second = declarationOf(*type);
      }
      parts.push_back(declaration->second);
      parts.push_back(program_->codeOf(program_->folderOf(component)));
    }
    return hashOf({parts.begin(), parts.end()});
  }

  fs::path file_;
  Json earlier_, objects_;
  std::optional<Program> program_;
  std::map<std::string, std::string> hashes_, folders_;
  mutable std::map<std::string, std::string> declarations_;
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

std::vector<CheckedTemplate> checkTemplates(const Bake& bake, const Ledger& resources, const fs::path& programList) {
  std::vector<CheckedTemplate> templates = listTemplates(resources);
  const Passes passes(bake, resources, programList);
  std::vector<CheckedTemplate*> due;
  for (CheckedTemplate& checked : templates) {
    if (!passes.stillHolds(checked)) due.push_back(&checked);
  }
  if (due.empty()) {
    passes.save(templates);
    return templates;
  }

  const fs::path scratch = bake.build / "baking/scratch";
  Log::setPrintedLevel(Log::Level::Warning);
  {
    const Engine engine(
        {.dataFolder = scratch, .resourceFolder = bake.build / kResources, .seed = 1, .simulated = true});
    checkInChildren(due, scratch);
  }
  for (CheckedTemplate* checked : due) {
    const std::optional<std::string> text = readFile(bake.build / kResources / checked->file);
    addComponentsOf(Json::tryParse(text.value_or("")).value_or(Json()), checked->components);
  }
  fs::remove_all(scratch);
  passes.save(templates);
  fmt::print("Checked {} template(s)\n", due.size());
  return templates;
}

}  // namespace calm

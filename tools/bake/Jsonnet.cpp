/*
 * Evaluates Jsonnet files to compact JSON and keeps the results in a cache under two levels of
 * keys. A file's own key gives the imports that its last evaluation asked for, and resolving those
 * again gives the key of the JSON itself. The interpreter runs only when one of the two lookups
 * finds nothing. Its import callback and the key calculation both read sources through the same
 * map, so they see the same text.
 */
#include "Jsonnet.h"

#include <cstring>

#include "engine/io/Files.h"
#include "engine/io/Json.h"

extern "C" {
#include <libjsonnet.h>
}

namespace calm {

/// One use of the interpreter.
struct Jsonnet::Run {
  // The import callback keeps this object's address, so a Run must not move while its interpreter
  // is in use.
  explicit Run(Jsonnet& owner) : owner(owner) {
    jsonnet_import_callback(vm.get(), import, this);
    jsonnet_max_stack(vm.get(), 5000);
    jsonnet_max_trace(vm.get(), 8);
    // The collector's default is far too eager for large templates.
    jsonnet_gc_min_objects(vm.get(), 200'000);
  }

  std::string evaluate(const Source& source) {
    int failed = 0;
    char* output = jsonnet_evaluate_snippet(vm.get(), source.file.c_str(), source.text.c_str(), &failed);
    // The buffer belongs to the interpreter and is given back by the call with size 0, so its text
    // is copied first. On failure it holds the error message instead of JSON.
    const std::string text = output;
    jsonnet_realloc(vm.get(), output, 0);
    if (failed) throw DataError(text.substr(0, text.find_last_not_of("\n\t") + 1));
    return Json::parse(text).dump();
  }

  // libjsonnet frees what a callback returns, so such text must lie in memory from
  // jsonnet_realloc.
  char* copy(const std::string& text) {
    return std::strcpy(jsonnet_realloc(vm.get(), nullptr, text.size() + 1), text.c_str());
  }

  static char* import(void* context, const char* folder, const char* name, char** foundAt, int* success) {
    Run& run = *static_cast<Run*>(context);
    const Source* source = run.owner.resolve(run.imports.emplace_back(folder, name));
    *success = source != nullptr;
    if (!source) return run.copy("it is not beside the file, in content/ or in src/");
    *foundAt = run.copy(source->file);
    return run.copy(source->text);
  }

  Jsonnet& owner;
  std::unique_ptr<JsonnetVm, decltype(&jsonnet_destroy)> vm{jsonnet_make(), jsonnet_destroy};
  std::vector<Import> imports;
};

std::string Jsonnet::evaluate(const std::string& file) {
  const Source* source = read(file);
  if (!source) throw DataError("cannot be read");

  // The file's own key leads to the imports of its last evaluation, and their contents to the result.
  const std::string fileKey = hashOf({SOURCE_HASH, jsonnet_version(), file, source->hash});
  if (const std::optional<Json> listed = Json::tryParse(cache_.find(fileKey).value_or(""))) {
    std::vector<Import> imports;
    for (const Json& import : listed->items())
      imports.emplace_back(import[std::size_t(0)].asText(), import[1].asText());
    // Imports are looked up anew: if src/a.libsonnet was used and content/a.libsonnet now exists,
    // the key differs and the file is evaluated again.
    if (std::string key = resultKey(fileKey, imports); cache_.find(key)) return key;
  }

  Run run(*this);
  const std::string json = run.evaluate(*source);
  const std::string key = resultKey(fileKey, run.imports);
  cache_.store(key, json);
  Json listed = Json::array();
  for (const auto& [folder, name] : run.imports) listed.push(Json::array({folder, name}));
  cache_.store(fileKey, listed.dump());
  return key;
}

std::string Jsonnet::result(const std::string& key) const { return cache_.find(key).value(); }

// The lock is held while reading, so threads wanting the same file share one read. The pointer
// stays valid because map entries never move and none is removed. A missing file is remembered as
// missing too.
const Jsonnet::Source* Jsonnet::read(const fs::path& file) {
  const std::string name = file.lexically_normal();
  const std::lock_guard lock(mutex_);
  auto [entry, isNew] = sources_.try_emplace(name);
  if (isNew && fs::is_regular_file(project_ / name)) {
    if (auto text = readFile(project_ / name)) entry->second = Source{name, *text, hashOf({*text})};
  }
  return entry->second ? &*entry->second : nullptr;
}

const Jsonnet::Source* Jsonnet::resolve(const Import& import) {
  for (const fs::path folder : {import.first.c_str(), "content", "src"}) {
    if (const Source* source = read(folder / import.second)) return source;
  }
  return nullptr;
}

// The parts are views into `imports` and the kept sources, which both outlast the hashing.
std::string Jsonnet::resultKey(const std::string& fileKey, const std::vector<Import>& imports) {
  std::vector<std::string_view> parts{fileKey};
  for (const Import& import : imports) {
    const Source* source = resolve(import);
    if (source) parts.insert(parts.end(), {import.first, import.second, source->file, source->hash});
    if (!source) parts.push_back("missing");
  }
  return hashOf(parts);
}

}  // namespace calm

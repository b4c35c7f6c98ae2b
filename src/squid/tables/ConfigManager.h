#pragma once

#include <algorithm>

#include "engine/io/Log.h"
#include "engine/io/Parse.h"
#include "engine/io/Xml.h"
#include "engine/scene/Fields.h"

namespace calm {
namespace VQFramework {

/// Reads a table: the root's children that are named after the row type, with one attribute for each of its members.
class LocalConfigManager {
 public:
  /// A table or a row that cannot be read is logged and left out.
  template <class Row>
  static std::vector<Row> Load() {
    std::vector<Row> rows;
    for (const Xml& element : elementsOf(Row::kName)) {
      try {
        Row row;
        Row::visitMembers(row, [&](const char* name, auto& member) { read(element, name, member); });
        rows.push_back(std::move(row));
      } catch (const DataError& error) {
        Log::error("--------------->读取{}文件错误<---------------", Row::kName);
        Log::error("{}", error.what());
      }
    }
    return rows;
  }

  static bool InitConfig() { return true; }
  static void LoadLocalConfig() {}

 private:
  static std::vector<Xml> elementsOf(const std::string& table);

  static void read(const Xml& element, const char* name, std::string& text);
  template <class Number>
  static void read(const Xml& element, const char* name, Number& number) {
    std::string text;
    read(element, name, text);
    const std::optional<Number> parsed = parseNumber<Number>(text);
    if (!parsed) throw DataError(format("{} cannot be \"{}\"", name, text));
    number = *parsed;
  }
};

}  // namespace VQFramework

/// The rows of one table, in the file's order and by id.
template <class Row>
class ConfigManager {
 public:
  std::map<int, Row> dict;
  std::vector<Row> list;

  /// `dict` stops at a repeated id; `list` has every row.
  void LoadData() {
    list = VQFramework::LocalConfigManager::Load<Row>();
    for (const Row& row : list) {
      if (!dict.emplace(row.id, row).second) return Log::error("{} has the id {} twice", Row::kName, row.id);
    }
  }

  bool JudgeHasData(int id) const { return dict.contains(id); }
  const Row* GetData(int id) const { return JudgeHasData(id) ? &dict.at(id) : nullptr; }
  const std::vector<Row>& GetList() const { return list; }
  const std::map<int, Row>& GetDict() const { return dict; }

  /// Reads the table unless an earlier game has.
  const std::vector<Row>& loaded() {
    if (list.empty()) LoadData();
    return list;
  }

  /// The row of a stage, or the nearest one. Nothing, and a log line, when the table has no rows.
  std::optional<Row> rowOfStage(int stage) const {
    if (!list.empty()) return list[std::clamp(stage, 0, int(list.size()) - 1)];
    Log::error("{} has no rows", Row::kName);
    return {};
  }
};

}  // namespace calm

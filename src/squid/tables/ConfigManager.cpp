/*
 * Finds the rows of a table and reads their text attributes for the Load template, reporting
 * unreadable data by log or exception.
 */
#include "squid/tables/ConfigManager.h"

#include "squid/common/SquidAssets.h"

namespace calm::VQFramework {

std::vector<Xml> LocalConfigManager::elementsOf(const std::string& table) {
  try {
    std::vector<Xml> elements = Xml::parse(SquidAssets::text("Config", table).value_or("")).children;
    std::erase_if(elements, [&](const Xml& element) { return element.name != table; });
    return elements;
  } catch (const DataError&) {
    Log::error("--------------->获取{}配置文件错误<---------------", table);
    return {};
  }
}

void LocalConfigManager::read(const Xml& element, const char* name, std::string& text) {
  // Only a missing attribute is an error; an empty one is accepted as empty text.
  if (!element.attributes.contains(name)) throw DataError(format("a row has no {}", name));
  text = element.attribute(name);
}

}  // namespace calm::VQFramework

/*
 * Turns a component's type name into a template name, keeps the loaded template in resourceCache
 * and instantiates it; a failure is logged and gives an empty reference.
 */
#include "shell/widgets/Widget.h"

namespace calm {
namespace {

std::map<std::string, Asset<Template>> resourceCache;

std::string widgetName(std::string typeName) {
  constexpr std::string_view kDropped = "Handler";
  // The search resumes at the cut, since erase has moved the rest there.
  for (std::size_t at = 0; (at = typeName.find(kDropped, at)) != typeName.npos;) typeName.erase(at, kDropped.size());
  return typeName;
}

}  // namespace

Ref<Object> Widget::create(const std::string& typeName) {
  const std::string name = widgetName(typeName);
  // A failed load leaves this entry empty, so the next call tries again.
  Asset<Template>& stored = resourceCache[name];
  if (!stored) stored = Resources::load<Template>("widgets/" + name);
  if (!stored) {
    Log::error("The widget {} has no template in the resources", name);
    return {};
  }
  try {
    if (const Ref<Object> made = instantiate(stored, {.position = Vec3(), .rotation = Quat()})) return made;
  } catch (const DataError& error) {
    Log::error("{}", error.what());
  }
  Log::error("Widget.Create Fail : {}", typeName);
  return {};
}

}  // namespace calm

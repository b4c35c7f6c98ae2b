/*
 * Parses text with pugixml and copies the tree into plain Xml values, so nothing returned refers
 * to the parser's document, which ends with the call.
 */
#include "engine/io/Xml.h"

#include <pugixml.hpp>

#include "engine/io/Log.h"
#include "engine/io/Parse.h"

namespace calm {
namespace {

constexpr int kMaxDepth = 200;

Xml convert(const pugi::xml_node& element, int depth) {
  // Bounds the recursion, and with it the stack. The root has depth 0, so 200 levels below it
  // still pass.
  if (depth > kMaxDepth) throw DataError("XML: nested too deeply");
  Xml xml{element.name()};
  for (const pugi::xml_attribute& attribute : element.attributes())
    xml.attributes[attribute.name()] = attribute.value();
  std::string text;
  for (const pugi::xml_node& node : element.children()) {
    if (node.type() == pugi::node_element) {
      xml.children.push_back(convert(node, depth + 1));
    } else {
      // Joins the pieces around child elements: "one<b/>two" gives "onetwo". CDATA counts as text;
      // pugixml's default options drop comments.
      text += node.value();
    }
  }
  xml.text = trimmed(text);
  return xml;
}

}  // namespace

Xml Xml::parse(std::string_view text) {
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
  if (!result) throw DataError(format("XML: {} at byte {}", result.description(), result.offset));
  return convert(document.document_element(), 0);
}

std::string Xml::attribute(std::string_view name) const {
  const auto found = attributes.find(name);
  return found == attributes.end() ? "" : found->second;
}

const Xml* Xml::child(std::string_view name) const {
  const auto found = std::ranges::find(children, name, &Xml::name);
  // Points into `children`, so it holds only while that vector is unchanged.
  return found == children.end() ? nullptr : &*found;
}

}  // namespace calm

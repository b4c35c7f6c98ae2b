#pragma once

#include <map>

#include "engine/io/Json.h"

namespace calm {

/// An XML element with everything inside it.
struct Xml {
  std::string name;
  /// The text directly inside, without the blanks around it.
  std::string text;
  std::map<std::string, std::string, std::less<>> attributes;
  std::vector<Xml> children;

  /// The root element. Throws DataError on malformed or absurdly nested text.
  static Xml parse(std::string_view text);

  /// Empty when there is none.
  std::string attribute(std::string_view name) const;
  /// The first child of that name; null when there is none.
  const Xml* child(std::string_view name) const;
};

}  // namespace calm

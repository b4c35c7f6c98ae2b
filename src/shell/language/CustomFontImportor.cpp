/*
 * Turns the XML description of a picture font into the font's character table as the component
 * wakes. readCharacters takes the sheet's size from "common" and one character from each child of
 * "chars", while childOf and numberOf throw DataError on whatever is absent. onWake logs that
 * error, and as the table is assigned only when complete, a bad description leaves the font's
 * characters as they were.
 */
#include "engine/io/Parse.h"
#include "engine/io/Xml.h"
#include "engine/ui/PictureText.h"

namespace calm {
namespace {

const Xml& childOf(const Xml& parent, std::string_view name) {
  if (const Xml* child = parent.child(name)) return *child;
  throw DataError(format("<{}> has no <{}>", parent.name, name));
}

float numberOf(const Xml& element, std::string_view attribute) {
  if (const auto number = parseNumber<int>(element.attribute(attribute))) return float(*number);
  throw DataError(format("<{}> has no whole number \"{}\"", element.name, attribute));
}

std::vector<PictureFont::Character> readCharacters(const Xml& description) {
  const Xml& common = childOf(description, "common");
  const Vec2 sheet(numberOf(common, "scaleW"), numberOf(common, "scaleH"));
  // Each character's area is divided by this size, so zero must not get past here.
  if (sheet.x <= 0 || sheet.y <= 0) throw DataError("the font's picture has no size");
  std::vector<PictureFont::Character> characters;
  for (const Xml& entry : childOf(description, "chars").children) {
    const float width = numberOf(entry, "width"), height = numberOf(entry, "height");
    // The description counts y from the top.
    const float bottom = sheet.y - numberOf(entry, "y") - height;
    // On a sheet 256 high, y 10 and height 20 give a bottom of 226, stored as 226 / 256. The
    // drawing offset is flipped as well: with a yoffset of 4 the lower edge lies at -4 - 20 = -24.
    characters.push_back({char32_t(int(numberOf(entry, "id"))),
                          {numberOf(entry, "x") / sheet.x, bottom / sheet.y, width / sheet.x, height / sheet.y},
                          {numberOf(entry, "xoffset"), -numberOf(entry, "yoffset") - height, width, height},
                          numberOf(entry, "xadvance")});
  }
  return characters;
}

}  // namespace

/// Fills a picture font's table from its XML description.
struct CustomFontImportor : Component {
  Asset<PictureFont> font;
  /// The description's resource path.
  std::string textAsset;

  void onWake() override {
    if (!font || textAsset.empty()) return Log::error("请设置font和textAsset.");
    try {
      font->characters = readCharacters(Xml::parse(Resources::text(textAsset).value_or("")));
      Log::info("生成成功.");
    } catch (const DataError& error) {
      Resources::logFailure(textAsset, error);
    }
  }
};
CALM_COMPONENT(CustomFontImportor) { FIELDS(font, textAsset); }

}  // namespace calm

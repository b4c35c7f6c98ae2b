#pragma once

#include "engine/assets/Resources.h"

namespace calm {

/// A list of faces, each glyph coming from the first that has it. `path`.json: {faces: ["fonts/...ttf", ...]}.
class Font : public Resource {
 public:
  static std::shared_ptr<Font> fromJson(const Json& json);
  /// "fonts/bold": Quicksand, falling back to Noto Sans CJK.
  static const Asset<Font>& standard();
  ~Font() override;

  struct State;
  State& state() const { return *state_; }

 private:
  Font();
  std::unique_ptr<State> state_;
};

struct TextStyle {
  /// Empty for the standard font.
  const Font* font = nullptr;
  float size = 48;
  /// Where the block sits in its box: (0, 0) bottom-left, (1, 1) top-right. x aligns the lines too.
  Vec2 align{0.5f};
  /// Breaks lines at the box's width: between words, and between Chinese characters.
  bool wrap = false;
  /// Scales the text down until it fits its box.
  bool shrinkToFit = false;
  float lineSpacing = 1;
  float outlineWidth = 0;
  Color outlineColor;
};

/// The size of the block that UTF-8 `text` makes; `boxWidth` matters only when it wraps. Needs no GL.
Vec2 measureText(std::string_view text, const TextStyle& style, float boxWidth = 0);

}  // namespace calm

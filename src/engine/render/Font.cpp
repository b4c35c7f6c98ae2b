/*
 * Turns UTF-8 text into measured lines and placed glyphs. Paragraphs decodes the text and looks up
 * its glyphs once, and can then be broken again at other widths. measureText stops at the size of
 * the block, while TextLayout goes on to shrink the text where asked and to place its glyphs in
 * the box. Until the lines have been broken there is nothing to measure.
 */
#include "engine/render/Typeface.h"

#include "engine/io/Log.h"

namespace calm {
namespace {

// As fractions of the text's size. The baseline lies so that capitals and Chinese characters are centred in the line.
constexpr float kLineHeight = 1.25f;
constexpr float kBaselineDrop = kLineHeight / 2 + 0.36f;

constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestScale = 0.05f;
constexpr float kFitTolerance = 0.01f;
constexpr char32_t kReplacement = 0xfffd;

bool mayBreakBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view kClosing = U" ,.!?:;)%，。、！？：；）》」』】”’…～", kOpening = U"(（《「『【“‘";
  constexpr char32_t kFirstIdeograph = 0x2e80;
  // The space counts as closing, so a line breaks after a run of spaces, not before it. Tested
  // first, so that a full stop after a Chinese character does not begin a line.
  if (kClosing.find(after) != kClosing.npos || kOpening.find(before) != kOpening.npos) return false;
  return before == ' ' || before == '-' || before >= kFirstIdeograph || after >= kFirstIdeograph;
}

/// A text broken into lines. Lengths are fractions of its size.
class Paragraphs {
 public:
  struct Line {
    std::size_t begin, end;
    float width;
  };

  Paragraphs(std::string_view text, const TextStyle& style) : style_(style) {
    const Font* font = style.font ? style.font : Font::standard().get();
    while (font && !text.empty()) {
      const char32_t character = takeCharacter(text);
      if (character < ' ' && character != '\n' && character != '\t') continue;
      characters.push_back(character == '\t' ? ' ' : character);
      // A newline gets the space's glyph, which keeps `glyphs` and `characters` in step.
      glyphs.push_back(&font->state().glyph(std::max(character, U' ')));
    }
  }

  void breakAt(float width) {
    lines.clear();
    splitsWords = false;
    if (!style_.wrap || !(width > 0)) width = INFINITY;
    for (std::size_t begin = 0; begin < characters.size();) begin = addLine(begin, width + kFitTolerance);
  }

  float linePitch() const { return kLineHeight * style_.lineSpacing; }

  Vec2 size() const {
    if (lines.empty()) return {};
    return {std::ranges::max(lines, {}, &Line::width).width, kLineHeight + float(lines.size() - 1) * linePitch()};
  }

  std::u32string characters;
  std::vector<const Glyph*> glyphs;
  std::vector<Line> lines;
  bool splitsWords = false;

 private:
  /// Returns where the next line begins.
  std::size_t addLine(std::size_t begin, float widest) {
    std::size_t end = begin, lastBreak = begin;
    float width = 0;
    for (; end < characters.size() && characters[end] != '\n'; ++end) {
      if (end > begin && widest != INFINITY && mayBreakBetween(characters[end - 1], characters[end])) lastBreak = end;
      // A line takes at least one character, however narrow the box, so breakAt() always moves on.
      // Spaces may run over the edge.
      if (end > begin && characters[end] != ' ' && width + glyphs[end]->advance > widest) {
        splitsWords |= lastBreak == begin;
        // With room for four characters of width 1, "ab cd" overflows at d with lastBreak at 3:
        // this line becomes "ab", and the next begins at c.
        return addWrappedLine(begin, lastBreak > begin ? lastBreak : end);
      }
      width += glyphs[end]->advance;
    }
    lines.push_back({begin, end, width});
    // Skips the newline. At the end of the text this is one past the size, which ends the loop in
    // breakAt(), so a final newline adds no empty line.
    return end + 1;
  }

  std::size_t addWrappedLine(std::size_t begin, std::size_t next) {
    Line line{begin, next, 0};
    while (line.end > begin && characters[line.end - 1] == ' ') --line.end;
    // Summed afresh, since addLine's width also holds the trimmed spaces and the characters that
    // move to the next line.
    for (std::size_t i = begin; i < line.end; ++i) line.width += glyphs[i]->advance;
    lines.push_back(line);
    return next;
  }

  const TextStyle& style_;
};

/// Breaks the lines for the largest size that fits, and returns it as a fraction of the style's.
float shrinkToFit(Paragraphs& text, const TextStyle& style, Vec2 box) {
  auto roomAt = [&](float scale) {
    // The blank above the first line and below the last may stick out.
    const Vec2 needed = (text.size() - Vec2(kFitTolerance, kLineHeight - 1)) * style.size * scale;
    return std::min(box.x > 0 && needed.x > 0 ? box.x / needed.x : 1, box.y > 0 && needed.y > 0 ? box.y / needed.y : 1);
  };
  // The lines stay the same at any scale, so one division is enough: text that needs 200 in a box
  // 100 wide gets 0.5.
  if (!style.wrap) return std::min(roomAt(1), 1.f);
  float scale = 1;
  // Each scale moves the breaks, so the lines are broken again before they are measured. After 59
  // steps at most the scale is below 0.05, and the text stays so even if it is still too big.
  while (scale > kSmallestScale && (roomAt(scale) < 1 || text.splitsWords)) {
    scale *= kShrinkStep;
    text.breakAt(box.x / (style.size * scale));
  }
  return scale;
}

}  // namespace

char32_t takeCharacter(std::string_view& text) {
  const auto lead = std::uint8_t(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  if (lead < 0xc0 || lead >= 0xf8) return kReplacement;
  int following = lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : 1;
  // The bytes e6 b3 a1 give 6 here, then 0x1b3, then 0x6ce1.
  char32_t character = lead & (0x3f >> following);
  for (; following > 0; --following) {
    // The byte that does not fit stays in the text, as it may begin the next character.
    if (text.empty() || (text.front() & 0xc0) != 0x80) return kReplacement;
    character = character << 6 | (text.front() & 0x3f);
    text.remove_prefix(1);
  }
  return character;
}

Font::Font() : state_(std::make_unique<State>()) {}
Font::~Font() = default;

std::shared_ptr<Font> Font::fromJson(const Json& json) {
  std::shared_ptr<Font> font(new Font);
  // A face that is missing or damaged is left out, so that the others still draw what they have.
  for (const Json& face : json["faces"].items()) {
    if (Asset<Typeface> loaded = face.isText() ? Resources::load<Typeface>(face.asText()) : nullptr)
      font->state().faces.push_back(std::move(loaded));
  }
  if (font->state().faces.empty()) throw DataError("a font needs a face");
  return font;
}

const Asset<Font>& Font::standard() {
  static const Asset<Font> font = [] {
    if (Asset<Font> bold = Resources::load<Font>("fonts/bold")) return bold;
    // A damaged font would leave every label blank: the lighter one stands in.
    Log::error("The standard font is damaged, so texts are drawn in fonts/medium");
    return Resources::load<Font>("fonts/medium");
  }();
  return font;
}

const Glyph& Font::State::glyph(char32_t character) {
  auto [entry, isNew] = known.try_emplace(character);
  Glyph& found = entry->second;
  if (!isNew) return found;
  for (const Asset<Typeface>& face : faces) {
    // Index 0 means that the face lacks the character. If all do, glyph 0 of the last face stays.
    // fromJson ensures that there is a face to take the advance from.
    found = {face.get(), face->glyphOf(character)};
    if (found.index != 0) break;
  }
  found.advance = found.face->advanceOf(found.index);
  return found;
}

Vec2 measureText(std::string_view text, const TextStyle& style, float boxWidth) {
  Paragraphs paragraphs(text, style);
  paragraphs.breakAt(boxWidth / style.size);
  return paragraphs.size() * style.size;
}

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Rect box) {
  Paragraphs paragraphs(text, style);
  paragraphs.breakAt(box.width / style.size);
  if (style.shrinkToFit) scale = shrinkToFit(paragraphs, style, box.size());

  const float size = style.size * scale, height = paragraphs.size().y * size;
  // y points up: the top of the block, less the drop to the first baseline. One line of size 40 is
  // 50 high; centred in a box from 0 to 100 its top is at 75 and its baseline at 75 - 39.4 = 35.6.
  float baseline = box.y + (box.height - height) * style.align.y + height - kBaselineDrop * size;
  for (const Paragraphs::Line& line : paragraphs.lines) {
    float x = box.x + (box.width - line.width * size) * style.align.x;
    for (std::size_t i = line.begin; i < line.end; ++i) {
      if (paragraphs.characters[i] != ' ') glyphs.push_back({paragraphs.glyphs[i], {x, baseline}});
      x += paragraphs.glyphs[i]->advance * size;
    }
    baseline -= paragraphs.linePitch() * size;
  }
}

}  // namespace calm

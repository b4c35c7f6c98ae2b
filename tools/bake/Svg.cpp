/*
 * Turns the text of an SVG into PNG bytes and a Picture of its layout data. The root's attributes
 * are read first, then ids that the drawing lacks are copied in from the libraries, and last the
 * root is rewritten to the final size. The tree is then printed once, and that text is both hashed
 * into the key and drawn, so a change to the tree has to come before the printing. Mistakes in the
 * artwork end as DataError.
 */
#include "Svg.h"

#include <librsvg/rsvg.h>

#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "engine/io/Log.h"
#include "engine/render/Texture.h"

namespace calm {
namespace {

constexpr int kLargestSide = 4096;
constexpr int kBleedTexels = 4;

// Text nodes of nothing but white space are kept, since a space between two pieces of text is
// visible. The line of a mistake is one more than the newlines before its offset, which is clamped
// to the text's length.
pugi::xml_document parse(const std::string& svg) {
  pugi::xml_document document;
  const auto result = document.load_buffer(svg.data(), svg.size(), pugi::parse_default | pugi::parse_ws_pcdata);
  if (!result) {
    const auto line = 1 + std::count(svg.begin(), svg.begin() + std::min<std::size_t>(result.offset, svg.size()), '\n');
    throw DataError(format("line {}: {}", line, result.description()));
  }
  if (!document.child("svg")) throw DataError("the root is not <svg>");
  return document;
}

/// The ids that a tree defines and those that it refers to.
struct Ids {
  // Adds to what earlier calls found, so one Ids can follow a tree that is still growing.
  void scan(pugi::xml_node node) {
    if (node.name() == std::string_view("feDropShadow")) {
      throw DataError(
          "feDropShadow is not drawn by this librsvg: put a copy with filter=\"url(#soft)\" below the shape");
    }
    scanText(node.value());
    for (pugi::xml_attribute attribute : node.attributes()) {
      const std::string_view name = attribute.name(), value = attribute.value();
      if (name == "id") defined.emplace(value);
      // Takes both href and xlink:href. A value without the leading # points outside the document
      // and is left alone.
      if (name.ends_with("href") && value.starts_with('#')) used.emplace_back(value.substr(1));
      scanText(value);
    }
    for (pugi::xml_node child : node.children()) scan(child);
  }

  // In "url(#soft)" the search finds 0, start is 4 and end is 9, which gives "soft"; quotes around
  // the reference are skipped. If nothing follows the bracket, start and so end are npos, and the
  // test of end must come first to keep text[start] in range.
  void scanText(std::string_view text) {
    for (std::size_t at = 0; (at = text.find("url(", at)) != text.npos; ++at) {
      const std::size_t start = text.find_first_not_of("'\" ", at + 4), end = text.find_first_of("'\" )", start);
      if (end != text.npos && text[start] == '#') used.emplace_back(text.substr(start + 1, end - start - 1));
    }
  }

  std::set<std::string> defined;
  std::vector<std::string> used;
};

pugi::xml_node findId(const std::vector<pugi::xml_document>& documents, const std::string& id) {
  for (const pugi::xml_document& document : documents) {
    if (auto found = document.find_node([&](pugi::xml_node node) { return id == node.attribute("id").value(); })) {
      return found;
    }
  }
  throw DataError(format("#{} is not defined here, in art/defs.svg or in content/defs.svg", id));
}

/// Only what is used is copied, so that a change to a library redraws no more than it must.
void borrowDefinitions(pugi::xml_node root, const std::vector<std::string>& libraries) {
  std::vector<pugi::xml_document> documents;
  for (const std::string& library : libraries) documents.push_back(parse(library));
  Ids ids;
  ids.scan(root);
  pugi::xml_node borrowed = root.append_child("defs");
  // Runs by index because scan appends to the list being walked. That also brings in what a
  // borrowed node refers to in turn, such as the gradient that another gradient inherits from.
  // Scanning the copy marks its ids as defined, so a second use adds no second copy and references
  // in a circle come to an end.
  for (std::size_t i = 0; i < ids.used.size(); ++i) {
    if (!ids.defined.contains(ids.used[i])) ids.scan(borrowed.append_copy(findId(documents, ids.used[i])));
  }
}

// Reads "0,0 24 24" as four numbers and "24px" as one. Anything left that is no number, like the
// sign in "50%", stops the stream before its end and throws.
std::vector<float> numbersOf(pugi::xml_attribute attribute, const std::set<std::size_t>& allowedCounts) {
  std::string text = attribute.value();
  if (text.ends_with("px")) text.resize(text.size() - 2);
  std::ranges::replace(text, ',', ' ');
  std::istringstream words(text);
  std::vector<float> numbers;
  for (float number; words >> number;) numbers.push_back(number);
  if (!words.eof() || !allowedCounts.contains(numbers.size())) {
    throw DataError(format("{}: expected {} plain number(s)", attribute.name(), *allowedCounts.rbegin()));
  }
  return numbers;
}

// Width and height win, but only as a pair; otherwise the last two numbers of the viewBox count.
Vec2 naturalSize(pugi::xml_node root) {
  if (root.attribute("width") && root.attribute("height")) {
    return {numbersOf(root.attribute("width"), {1})[0], numbersOf(root.attribute("height"), {1})[0]};
  }
  if (!root.attribute("viewBox")) throw DataError("needs a viewBox, or a width and a height");
  const std::vector<float> box = numbersOf(root.attribute("viewBox"), {4});
  return {box[2], box[3]};
}

Picture describe(pugi::xml_node root) {
  Picture picture;
  picture.size = naturalSize(root);
  float scale = 1;
  for (pugi::xml_attribute attribute : root.attributes()) {
    const std::string_view name = attribute.name();
    if (name == "data-pivot") {
      const std::vector<float> n = numbersOf(attribute, {2});
      picture.pivot = {n[0], n[1]};
    } else if (name == "data-border") {
      const std::vector<float> n = numbersOf(attribute, {1, 2, 4});
      // One number serves all four sides, two alternate (3 5 becomes 3 5 3 5), and four are taken
      // as they are.
      for (int side = 0; side < 4; ++side) picture.border[side] = n[side % n.size()];
    } else if (name == "data-scale") {
      scale = numbersOf(attribute, {1})[0];
    } else if (name == "data-atlas") {
      picture.mayShareTexture = attribute.as_bool();
    } else if (name.starts_with("data-")) {
      throw DataError(format("{}: expected data-pivot, data-border, data-scale or data-atlas", name));
    }
  }
  // The small slack keeps a rounding error from adding a texel: 48.0004 gives 48, while 48.5 gives
  // 49. The limits are tested on the floats, before the conversion to integers.
  const Vec2 texels = glm::ceil(picture.size * scale - 1e-3f);
  if (!(std::min(texels.x, texels.y) >= 1 && std::max(texels.x, texels.y) <= kLargestSide)) {
    throw DataError(
        format("is {} by {} texels; a side must be 1 to {} (see data-scale)", texels.x, texels.y, kLargestSide));
  }
  picture.texels = texels;
  return picture;
}

void setAttribute(pugi::xml_node node, const char* name, const std::string& value) {
  node.remove_attribute(name);
  node.append_attribute(name) = value.c_str();
}

/// Makes the document fill exactly the picture's texels.
void fitToTexels(pugi::xml_node root, const Picture& picture) {
  // Must come before the width and height change, as it keeps the coordinates that the shapes were
  // drawn in. A 24 by 24 picture at scale 2 gets the viewBox "0 0 24 24" and a width of 48.
  if (!root.attribute("viewBox")) setAttribute(root, "viewBox", format("0 0 {} {}", picture.size.x, picture.size.y));
  setAttribute(root, "width", std::to_string(picture.texels.x));
  setAttribute(root, "height", std::to_string(picture.texels.y));
  // A size rounded up, say 10.5 by 20 to 11 by 20, is stretched over its texels instead of being
  // centred with a gap.
  setAttribute(root, "preserveAspectRatio", "none");
  setAttribute(root, "xmlns", "http://www.w3.org/2000/svg");
  setAttribute(root, "xmlns:xlink", "http://www.w3.org/1999/xlink");
}

[[noreturn]] void throwError(GError* error) {
  const std::string message = error->message;
  g_error_free(error);
  throw DataError(message);
}

/// From cairo's premultiplied ARGB.
Pixel straightPixel(std::uint32_t argb) {
  // A red of 64 under an alpha of 128 becomes (64 * 255 + 64) / 128 = 128. Zero alpha has to leave
  // early, as it would divide by zero.
  const std::uint32_t alpha = argb >> 24;
  if (alpha == 0) return {};
  auto channel = [&](int shift) {
    return std::uint8_t(std::min(255u, ((argb >> shift & 255) * 255 + alpha / 2) / alpha));
  };
  return {channel(16), channel(8), channel(0), std::uint8_t(alpha)};
}

Bitmap draw(const std::string& svg, Int2 size) {
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
  if (!handle) throwError(error);

  // The surface draws straight into this buffer without owning it, so the buffer is declared first
  // and destroyed last.
  std::vector<std::uint32_t> argb(std::size_t(size.x) * size.y);
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(argb.data()), CAIRO_FORMAT_ARGB32, size.x,
                                          size.y, size.x * 4),
      cairo_surface_destroy);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()), cairo_destroy);
  const RsvgRectangle viewport{0, 0, double(size.x), double(size.y)};
  if (!rsvg_handle_render_document(handle.get(), cairo.get(), &viewport, &error)) throwError(error);
  cairo_surface_flush(surface.get());

  Bitmap bitmap(size.x, size.y);
  for (int y = 0; y < size.y; ++y) {
    // Cairo's first row is the top one and lands in the bitmap's last: of 4 rows, row 0 goes to
    // row 3.
    for (int x = 0; x < size.x; ++x) bitmap.at(x, size.y - 1 - y) = straightPixel(argb[std::size_t(y) * size.x + x]);
  }
  return bitmap;
}

/// Gives clear texels the colour of their neighbours, so that filtering pulls no black into an edge.
void bleedColours(Bitmap& bitmap) {
  // How many more steps each texel's colour may travel.
  std::vector<std::uint8_t> reach(bitmap.pixels.size());
  // Visible texels start at 5 and each step hands on one less, so colour travels 4 texels. A
  // visible texel is never overwritten, because no neighbour can have more reach than it has.
  for (std::size_t i = 0; i < reach.size(); ++i) reach[i] = bitmap.pixels[i].a ? kBleedTexels + 1 : 0;
  auto spread = [&](std::size_t from, std::size_t to) {
    if (reach[from] <= reach[to] + 1) return;
    reach[to] = reach[from] - 1;
    bitmap.pixels[to] = {bitmap.pixels[from].r, bitmap.pixels[from].g, bitmap.pixels[from].b, 0};
  };
  const std::size_t width = bitmap.width;
  // This pass carries colour right and down, the next one left and up; together they reach every
  // direction. The tests on i % width keep it from leaking into the neighbouring row.
  for (std::size_t i = 0; i < reach.size(); ++i) {
    if (i % width > 0) spread(i - 1, i);
    if (i >= width) spread(i - width, i);
  }
  for (std::size_t i = reach.size(); i-- > 0;) {
    if (i % width + 1 < width) spread(i + 1, i);
    if (i + width < reach.size()) spread(i + width, i);
  }
}

}  // namespace

Picture rasterise(const std::string& svg, const std::vector<std::string>& libraries, const Cache& cache) {
  const pugi::xml_document document = parse(svg);
  const pugi::xml_node root = document.child("svg");
  // Has to precede fitToTexels, which overwrites the width and height read here.
  Picture picture = describe(root);
  borrowDefinitions(root, libraries);
  fitToTexels(root, picture);

  std::ostringstream whole;
  root.print(whole, "", pugi::format_raw);
  // Hashed after the borrowing, so an edit to a library definition changes the key of just those
  // pictures that use it.
  picture.key = hashOf({SOURCE_HASH, LIBRSVG_VERSION, whole.view()});
  picture.png = cache.remember(picture.key, [&] {
    Bitmap bitmap = draw(whole.str(), picture.texels);
    bleedColours(bitmap);
    return bitmap.encodePng();
  });
  return picture;
}

}  // namespace calm

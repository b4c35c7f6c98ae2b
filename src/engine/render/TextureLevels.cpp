/*
 * Builds the successively halved copies of a picture and packs them into one file. encodeLevels
 * writes a line of JSON with each level's width, height and byte count, then the PNGs end to end.
 * decodeLevel adds up the counts before the wanted level to find its bytes. Level 0, the full
 * picture, is not stored.
 */
#include "engine/render/TextureLevels.h"

#include <bit>

namespace calm {

void premultiply(Bitmap& bitmap) {
  for (Pixel& pixel : bitmap.pixels) {
    if (pixel.a == 255) continue;
    // Adding 127 rounds to the nearest: 201 at alpha 128 gives 101, where plain division would
    // give 100.
    auto times = [&](unsigned value) { return std::uint8_t((value * pixel.a + 127) / 255); };
    pixel = {times(pixel.r), times(pixel.g), times(pixel.b), pixel.a};
  }
}

Bitmap halve(const Bitmap& whole) {
  // Two channels at a time.
  constexpr std::uint32_t kEveryOther = 0x00ff00ff, kRounding = 0x00020002;
  Bitmap half(std::max(whole.width / 2, 1), std::max(whole.height / 2, 1));
  // On a side of one pixel the step is 0, so that pixel counts twice instead of a read past the
  // edge. An odd side drops its last row or column: 5 becomes 2.
  const int right = whole.width > 1, up = whole.height > 1;
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      // Each channel sums in its own 16 bits; four times 255 plus 2 is 1022, so nothing carries
      // over. The 2 rounds the division by four.
      std::uint32_t even = kRounding, odd = kRounding;
      for (Pixel pixel : {whole.at(2 * x, 2 * y), whole.at(2 * x + right, 2 * y), whole.at(2 * x, 2 * y + up),
                          whole.at(2 * x + right, 2 * y + up)}) {
        even += std::bit_cast<std::uint32_t>(pixel) & kEveryOther;
        odd += std::bit_cast<std::uint32_t>(pixel) >> 8 & kEveryOther;
      }
      // The shift pushes low bits of the upper channel into the lower one's half, and the mask
      // removes them.
      half.at(x, y) = std::bit_cast<Pixel>((even >> 2 & kEveryOther) | (odd >> 2 & kEveryOther) << 8);
    }
  }
  return half;
}

Int2 levelSize(Int2 size, int level) { return glm::max(Int2(size.x >> level, size.y >> level), 1); }

// 300 by 200 gives 9 levels, 0 to 8, the last being 1 by 1.
int levelCount(Int2 size) { return int(std::bit_width(unsigned(std::max(size.x, size.y)))); }

std::string encodeLevels(const Bitmap& straight) {
  Bitmap level = straight;
  // Done before averaging, so that the colour of clear pixels does not bleed into their
  // neighbours. The stored levels are therefore premultiplied.
  premultiply(level);
  Json sizes = Json::array();
  std::string pictures;
  for (int i = 1; i < levelCount({straight.width, straight.height}); ++i) {
    level = halve(level);
    const std::string png = level.encodePng();
    sizes.push(Json::array({level.width, level.height, int(png.size())}));
    pictures += png;
  }
  return sizes.dump() + "\n" + pictures;
}

Bitmap decodeLevel(std::string_view file, int level) {
  const std::size_t endOfLine = file.find('\n');
  if (endOfLine == std::string_view::npos) throw DataError("the levels have no table");
  const Json sizes = Json::parse(file.substr(0, endOfLine));
  // The table starts at level 1.
  if (!sizes.isArray() || level < 1 || level > int(sizes.items().size())) throw DataError("there is no such level");
  --level;
  // Each level's bytes, checked against what is left of the file before they are added up.
  auto lengthOf = [&](std::size_t i, std::size_t start) {
    const std::int64_t length = sizes[i][2].asInteger();
    // `start` never passes the end of the file, so the subtraction cannot wrap, and a huge length
    // cannot overflow a sum.
    if (length < 0 || std::uint64_t(length) > file.size() - start) throw DataError("the levels are cut short");
    return std::size_t(length);
  };
  std::size_t start = endOfLine + 1;
  for (std::size_t i = 0; i < std::size_t(level); ++i) start += lengthOf(i, start);
  const Json& entry = sizes[std::size_t(level)];
  const std::size_t length = lengthOf(std::size_t(level), start);
  Bitmap bitmap = Bitmap::decodePng(file.substr(start, length));
  if (bitmap.width != entry[0].asInt() || bitmap.height != entry[1].asInt()) {
    throw DataError("a level is not of the size its table gives");
  }
  return bitmap;
}

}  // namespace calm

#include "engine/render/TextureLevels.h"

#include <gmock/gmock.h>

namespace calm {
namespace {

// An odd-sized picture with clear, half-clear and solid texels.
Bitmap mottled() {
  Bitmap bitmap(5, 3);
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      bitmap.at(x, y) = {std::uint8_t(40 * x), 200, std::uint8_t(60 * y), std::uint8_t((x + y) % 3 * 127)};
    }
  }
  return bitmap;
}

// The baked levels are what the GPU would otherwise have been sent: premultiplied, then halved again and again. The
// picture itself is level 0.
TEST(TextureLevels, HoldEveryLevelPremultiplied) {
  const Bitmap straight = mottled();
  const std::string file = encodeLevels(straight);
  ASSERT_EQ(levelCount({5, 3}), 3);

  Bitmap expected = straight;
  premultiply(expected);
  EXPECT_EQ(expected.at(1, 0), (Pixel{20, 100, 0, 127}));
  for (int level = 1; level < levelCount({5, 3}); ++level) {
    expected = halve(expected);
    const Bitmap decoded = decodeLevel(file, level);
    EXPECT_EQ(Int2(decoded.width, decoded.height), levelSize({5, 3}, level)) << level;
    EXPECT_EQ(decoded.pixels, expected.pixels) << level;
  }
  EXPECT_EQ(levelSize({5, 3}, 2), Int2(1, 1));
}

TEST(TextureLevels, RefuseADamagedFileOrAMissingLevel) {
  const std::string file = encodeLevels(mottled());
  const struct {
    std::string file;
    int level;
  } damaged[] = {{file.substr(0, file.size() - 10), 2}, {"no table", 1}, {"[]\n", 1}, {file, 3}, {file, 0}};
  for (const auto& [bytes, level] : damaged) {
    EXPECT_THROW(decodeLevel(bytes, level), DataError) << bytes.substr(0, 20) << " " << level;
  }
  // What lies before a damaged level still reads.
  EXPECT_EQ(decodeLevel(damaged[0].file, 1).width, 2);
}

}  // namespace
}  // namespace calm

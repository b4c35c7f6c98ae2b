#include "engine/render/gl/Textures.h"

#include <gmock/gmock.h>

namespace calm::gl {
namespace {

Bitmap row(std::initializer_list<std::uint8_t> levels) {
  Bitmap bitmap(int(levels.size()), 1);
  int x = 0;
  for (const std::uint8_t level : levels) bitmap.at(x++, 0) = {level, level, level, 255};
  return bitmap;
}

// A picture shrunk by any share keeps its mean: each texel takes what it covers, in part where it covers part.
TEST(Shrinking, AveragesWhatEachTexelCovers) {
  const Bitmap thirds = shrink(row({0, 255, 0}), {2, 1});
  EXPECT_EQ(thirds.at(0, 0).r, 85);
  EXPECT_EQ(thirds.at(1, 0).r, 85);

  Bitmap even(7, 5, Pixel{200, 100, 50, 255});
  const Bitmap shrunk = shrink(even, {3, 2});
  ASSERT_EQ(shrunk.width, 3);
  ASSERT_EQ(shrunk.height, 2);
  for (const Pixel pixel : shrunk.pixels) EXPECT_EQ(pixel, (Pixel{200, 100, 50, 255}));

  const Bitmap halved = shrink(row({10, 30, 100, 200}), {2, 1});
  EXPECT_EQ(halved.at(0, 0).r, 20);
  EXPECT_EQ(halved.at(1, 0).r, 150);
  EXPECT_EQ(shrink(even, {7, 5}).pixels, even.pixels);
}

}  // namespace
}  // namespace calm::gl

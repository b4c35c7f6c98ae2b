#include <gtest/gtest.h>

#include "engine/host/ScreenPane.h"

namespace calm {
namespace {

// A picture's rows run from the bottom and its pixels hold red first; the display's rows run from the top and its
// words hold blue in the low byte. Either slip would show the picture upside down or in the wrong colours.
TEST(ScreenPane, TurnsThePicturesRowsIntoTheDisplaysOrder) {
  const std::vector<Pixel> picture{
      {0x10, 0x20, 0x30, 0xff}, {0x11, 0x21, 0x31, 0xff},  // the bottom row
      {0x12, 0x22, 0x32, 0x80}, {0x13, 0x23, 0x33, 0x00},
      {0x14, 0x24, 0x34, 0xff}, {0x15, 0x25, 0x35, 0x40},  // the top row
  };
  std::vector<std::uint32_t> rows{1, 2, 3, 4, 5, 6, 7, 8};
  ScreenPane::toDisplayRows(picture, {2, 3}, rows);
  EXPECT_EQ(rows, (std::vector<std::uint32_t>{0xff142434, 0x40152535, 0x80122232, 0x00132333, 0xff102030, 0xff112131}));
}

}  // namespace
}  // namespace calm

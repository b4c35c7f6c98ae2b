/*
 * Checks that text still has a width when a file of the standard font is damaged, and that the log
 * tells of it without repeating itself for each label. Each case mounts a DamagedFile over the
 * game's files and then measures the same text three times.
 */
#include "engine/render/Font.h"

#include "driver/Testing.h"

namespace calm {
namespace {

/// Serves one damaged file in place of the tree's.
class DamagedFile : public FileSource {
 public:
  DamagedFile(std::string file, std::string bytes) : file_(std::move(file)), bytes_(std::move(bytes)) {}
  bool has(const std::string& file) const override { return file == file_; }
  std::optional<std::string> read(const std::string& file) const override {
    return file == file_ ? std::optional(bytes_) : std::nullopt;
  }

 private:
  std::string file_, bytes_;
};

struct FontDamage {
  const char* file;
  std::string bytes;
  const char* text;
};

class DamagedFont : public testing::TestWithParam<FontDamage> {};

// Text without any usable font measures 0, while at the default size of 48 a width over 100 takes
// real advances. What was logged before the measuring is taken out first, so that it does not
// count.
TEST_P(DamagedFont, LeavesTheTextsDrawnByAnotherFaceAndSaysSoOnce) {
  Fixture game;
  Resources::mount(std::make_shared<DamagedFile>(GetParam().file, GetParam().bytes));
  Log::take();
  for (int label = 0; label < 3; ++label) EXPECT_GT(measureText(GetParam().text, {}).x, 100) << GetParam().text;
  const std::vector<std::string> lines = Log::take();
  EXPECT_GE(lines.size(), 1u);
  EXPECT_LE(lines.size(), 2u) << "once, however many labels: " << testing::PrintToString(lines);
}

INSTANTIATE_TEST_SUITE_P(, DamagedFont,
                         testing::Values(FontDamage{"fonts/bold.json", "{\"faces\":", "Bubble Wrap 泡膜"},
                                         FontDamage{"fonts/bold.json", "", "Bubble Wrap 泡膜"},
                                         FontDamage{"fonts/Quicksand-Bold.ttf", "garbage", "Bubble Wrap"},
                                         FontDamage{"fonts/NotoSansCJK-Bold.ttc", std::string(1000, 'x'),
                                                    "Play the game 泡膜"}));

}  // namespace
}  // namespace calm

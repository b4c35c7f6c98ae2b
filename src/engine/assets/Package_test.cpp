/*
 * Packs small packages in memory, alters the bytes of some, and checks what Package::open refuses
 * and how lookups choose between files of one bare name. Refusals are told apart by a part of
 * their message.
 */
#include "engine/assets/Package.h"

#include "driver/Testing.h"

namespace calm {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

auto refusedFor(const std::string& reason) { return ThrowsMessage<DataError>(HasSubstr(reason)); }
auto opening(std::string bytes) {
  return [bytes] { Package::open("any", bytes); };
}

/// Rewrites the unpacked size that a package of one file states for it, in both of its headers.
std::string withStatedSize(std::string bytes, std::uint32_t size) {
  // The size sits at byte 22 of the local header and byte 24 of the central one. Zip stores it
  // little-endian, and the machine's own byte order must match.
  const std::string field(reinterpret_cast<const char*>(&size), sizeof size);
  bytes.replace(22, sizeof size, field);
  return bytes.replace(bytes.rfind("PK\1\2") + 24, sizeof size, field);
}

TEST(Package, FindsAssetsByBareNameAndType) {
  Fixture game;
  const auto package = Package::open("toys", Package::pack({{"other/top.template", R"({"name": "Other"})"},
                                                            {"toys/top.csv", "a,b"},
                                                            {"toys/z/top.template", R"({"name": "Top"})"},
                                                            {"toys/laptop.template", R"({"name": "Laptop"})"}}));
  Resources::mount(package);
  // toys/top comes first but has only a .csv, so load moves on to toys/z/top and never reaches
  // other/top.
  EXPECT_EQ(package->load<Template>("top")->root["name"].asText(), "Top");
  EXPECT_EQ(package->text("top"), "a,b");
  EXPECT_FALSE(package->load<Template>("yoyo"));
  EXPECT_THAT([&] { package->listedPackages(); }, refusedFor("no manifest"));
}

TEST(Package, RefusesNamesOutsideItself) {
  for (const char* name : {"../save.json", "/etc/passwd", "a/../../b", "a\\..\\b"}) {
    EXPECT_THAT(opening(Package::pack({{name, "x"}})), refusedFor("inside the package")) << name;
  }
}

TEST(Package, RefusesDamageAndUnboundedUnpacking) {
  const std::string zeros = Package::pack({{"zeros.txt", std::string(1 << 20, '\0')}});
  EXPECT_THAT(opening(withStatedSize(zeros, 1u << 31)), refusedFor("too much"));
  // A size of 16 passes the limit, but the data goes on beyond it.
  EXPECT_THAT(opening(withStatedSize(zeros, 16)), refusedFor("damaged"));

  std::string altered = Package::pack({{"a.png", "some pixels"}});
  // A .png is stored uncompressed, so its text can be found and changed; the checksum then no
  // longer fits.
  altered[altered.find("pixels")] = 'P';
  EXPECT_THAT(opening(altered), refusedFor("damaged"));
  // The halved package has lost the directory that ends a zip.
  for (const std::string& bytes : {std::string(), std::string("<html>404</html>"), zeros.substr(0, zeros.size() / 2)}) {
    EXPECT_THAT(opening(bytes), refusedFor("not a content package"));
  }
}

}  // namespace
}  // namespace calm

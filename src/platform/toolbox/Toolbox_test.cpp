/*
 * Checks the toolbox against outside tools and in small played scenes: openssl and gzip stand as
 * references for the file and cipher code, while the panel, the effects and the banner measure run
 * in a Fixture that spawns objects and lets time pass. The Aes and GZip tests need no game. The
 * cipher settings, the stored values and the banner's measured height live outside the test
 * objects, so they must be kept in mind when tests are added or moved.
 */
#include <filesystem>
#include <future>

#include "engine/io/Store.h"
#include "platform/Testing.h"
#include "platform/toolbox/GZipFile.h"
#include "platform/toolbox/JtRecycler.h"
#include "platform/toolbox/PelboBannerAnchor.h"
#include "platform/toolbox/QxAESUtils.h"
#include "platform/toolbox/ResourceFileSystem.h"
#include "platform/toolbox/TOSKor.h"

namespace calm {
namespace {

using namespace testing;
using namespace QxAESUtils;
using QXL::Compress::GZip::GZipFile;

// Holds for the default settings only, and a change to the password, vector, salt or round count
// would break it. The second text is exactly one block of 16 bytes, so the padding adds a whole
// block and the Base64 has 44 characters for 32 bytes.
TEST(Aes, AgreesWithVectorsMadeElsewhere) {
  // The key was derived with Python's hashlib, and the texts enciphered with `openssl enc -aes-256-cbc`.
  const std::pair<std::string, std::string> vectors[] = {
      {"放空小盒 Calmbox", "J88UZ5VpFG44xfHOwRCFgkOzJdjV7F7RW/dmaEF/6Gk="},
      {"0123456789abcdef", "p6Lcp7hOh9OQA23fmrOtDshNnD06EqeRipTIpGK785s="}};
  for (const auto& [plain, cipher] : vectors) {
    EXPECT_EQ(AESEncrypt(plain), cipher);
    EXPECT_EQ(AESDecrypt(cipher), plain);
  }
}

// The text functions reach the same checks as the byte functions, so their empty inputs must give
// the same messages.
TEST(Aes, RefusesEmptyInputsAndOtherKeys) {
  const Bytes cipher = AESEncrypt(Bytes{1, 2, 3});
  EXPECT_THAT([] { AESEncrypt(std::string()); }, ThrowsMessage<std::invalid_argument>("明文不得为空"));
  EXPECT_THAT([] { AESDecrypt(std::string()); }, ThrowsMessage<std::invalid_argument>("密文不得为空"));
  EXPECT_THAT([&] { AESDecrypt(cipher, ""); }, ThrowsMessage<std::invalid_argument>("密钥不得为空"));
  EXPECT_THROW(AESDecrypt(cipher, "another password"), DataError);

  // Each ciphertext is compared with the one before it, not with the first. The changes add up, so
  // a setting without effect would leave two neighbours equal and be named in the failure.
  Bytes last = cipher;
  for (const char* setting : {"aesPassword", "aesIv", "aesSalt"}) {
    // One value fits all three: as Base64 it holds 16 bytes, the length that aesIv requires, and
    // the password takes it as plain text.
    Setting::apply(setting, "AAAAAAAAAAAAAAAAAAAAAA==");
    const Bytes next = AESEncrypt(Bytes{1, 2, 3});
    EXPECT_NE(std::exchange(last, next), next) << setting;
  }
}

// Gives each test its paths in a temporary folder. The process id in its name keeps test runs in
// separate processes apart, and the destructor removes the folder even after a failed expectation.
class GZip : public Test {
 protected:
  ~GZip() override { std::filesystem::remove_all(folder); }

  // Has to be declared before the paths below, which are built from it, because members are
  // initialised in the order of their declaration.
  const std::string folder = format("{}calmbox-gzip-{}/", TempDir(), getpid());
  const std::string plain = folder + "plain", packed = folder + "packed.gz", unpacked = folder + "unpacked";
};

TEST_F(GZip, WritesFilesThatGzipOpensAndReportsProgress) {
  // Expects a report after every 4096 bytes and one more at the end: 10000 bytes give 4096, 8192,
  // 10000 and 10000 again, and an empty file gives only the closing 0.
  const std::pair<int, std::vector<std::int64_t>> cases[] = {{0, {0}}, {10000, {4096, 8192, 10000, 10000}}};
  for (const auto& [size, expected] : cases) {
    const std::string content(size, 'z');
    writeFile(plain, content);
    std::vector<std::int64_t> processed;
    GZipFile::Compress(plain, packed, [&](std::int64_t total, std::int64_t done) {
      EXPECT_EQ(total, std::ssize(content));
      processed.push_back(done);
    });
    EXPECT_EQ(processed, expected);
    // The gzip tool unpacks the file, so a mistake shared by Compress and DeCompress cannot hide
    // here.
    EXPECT_EQ(std::system(format("gzip -dc '{}' > '{}'", packed, unpacked).c_str()), 0);
    EXPECT_EQ(readFile(unpacked), content);

    // Old content in the target shows that unpacking replaces it, also when the result is empty.
    writeFile(unpacked, "to be replaced");
    // Shared with the callback, so the promise lives until both this pass of the loop and the
    // callback have let go of it.
    const auto finished = std::make_shared<std::promise<void>>();
    GZipFile::DeCompressAsync(packed, unpacked, [finished](std::int64_t total, std::int64_t done) {
      if (done == total) finished->set_value();
    });
    finished->get_future().wait();
    EXPECT_EQ(readFile(unpacked), content);
  }
}

TEST_F(GZip, FailsOnBadFilesAndSparesItsInput) {
  writeFile(plain, "not a gzip file");
  EXPECT_THROW(GZipFile::Compress(folder + "missing", packed), std::runtime_error);
  EXPECT_THROW(GZipFile::Compress(plain, folder + "no/folder"), std::runtime_error);
  // Source and target are the same file here. The call must fail before it empties the target,
  // which the comparison of plain further down confirms.
  EXPECT_THROW(GZipFile::Compress(plain, plain), std::runtime_error);
  EXPECT_THROW(GZipFile::DeCompress(plain, unpacked), std::runtime_error);
  EXPECT_EQ(readFile(plain), "not a gzip file");
  GZipFile::Compress(plain, packed);
  // A gzip file ends with 8 bytes of checksum and length. Cutting 3 leaves the packed data whole,
  // so the failure must come from noticing the incomplete end.
  std::filesystem::resize_file(packed, std::filesystem::file_size(packed) - 3);
  EXPECT_THROW(GZipFile::DeCompress(packed, unpacked), std::runtime_error);
}

TEST(ResourceFileSystem, ReadsResourcesAndKeepsContexts) {
  Fixture game;
  const ResourceFileSystem files;
  files.Write("greeting", "changed");
  EXPECT_EQ(files.Read("greeting"), "hello");
  // A path that climbs out of the text folder must end in DataError too.
  EXPECT_THROW(files.Read("../../../calmbox-tests"), DataError);
  files.SaveContext("key", "text");
  EXPECT_EQ(files.LoadContext("key"), "text");
}

TEST(TermsPanel, StoresTheAgreementWhenBothTogglesAreOn) {
  Fixture game;
  const Ref<TOSKor> panel =
      game.spawn(R"({"name": "Terms", "Canvas": {}, "TOSKor": {"termsOfServicesLabel": "Label"}, "children": [
      {"name": "Label", "Text": {"text": "{0} {1} {2} {3}"}},
      {"name": "Service", "position": [-200, 0], "size": 100, "Image": {"hittable": true},
       "Toggle": {"changed": [{"call": "TOSKor.OnClickTermsOfServiceButton", "with": "."}]}},
      {"name": "Policy", "position": [200, 0], "size": 100, "Image": {"hittable": true},
       "Toggle": {"changed": [{"call": "TOSKor.OnClickProtectionPolicyButton", "with": "."}]}}]})")
          ->get<TOSKor>();
  // Leaves out the e-mail address, so the setting counts as incomplete until it is set below.
  const auto setting = JtConsentSetting::fromJson(Json::parse(
      R"({"companyDisplayName": "us", "termsOfServiceURL": "t", "privacyPolicyURL": "p", "advertisingPartnersURL": "a"})"));
  EXPECT_FALSE(setting->DidFillEverything());
  setting->emailAddressForCRM = "mail";
  EXPECT_TRUE(setting->DidFillEverything());
  panel->Initialize(*setting);
  EXPECT_EQ(panel->termsOfServicesLabel->text, "us p mail mail");

  int agreed = 0;
  panel->OnDidAgreedAllTOSKor = [&] { ++agreed; };
  // Service goes on and off again, then Policy goes on, so the two are never on together.
  for (const char* toggle : {"*/Service", "*/Service", "*/Policy"}) game.tap(toggle);
  EXPECT_EQ(Store::getInt("Jt_TermsAgree"), 0);
  // Service completes the pair and Policy then goes off, so the action has run once and the stored
  // 1 stays.
  for (const char* toggle : {"*/Service", "*/Policy"}) game.tap(toggle);
  EXPECT_EQ(Store::getInt("Jt_TermsAgree"), 1);
  EXPECT_EQ(agreed, 1);
}

// Brackets each lifetime between checks at 0.55, 1.95 and 2.05 seconds: paint is gone by the
// first, plus by the second and burning by the third, while shine is still there at 1.95.
TEST(Recyclers, OneShotEffectsDestroyThemselves) {
  Fixture game;
  const Ref<Object> burning = game.spawn(R"({"BurningSmallHandler": {}})"),
                    plus = game.spawn(R"({"RemainPlusMinusHandler": {}})"),
                    paint = game.spawn(R"({"PaintMatchEffectHandler": {}})"),
                    shine = game.spawn(R"({"CopyShineHandler": {}})");
  burning->send("Play");
  plus->get<RemainPlusMinusHandler>()->SetData(3);
  paint->send("Release");
  shine->send("Release");
  game.wait(0.55f);
  EXPECT_FALSE(paint);
  EXPECT_NEAR(plus->position().y, 0.5f, 0.05f);
  game.wait(1.4f);
  EXPECT_TRUE(burning && shine && !plus);
  game.wait(0.1f);
  EXPECT_FALSE(burning);
}

// Must be the first in its process to ask for the banner's position, since the measured height is
// kept for the whole run.
TEST(BannerAnchor, MeasuresTheBottomEdgeOnce) {
  Fixture game;
  const Ref<Camera> camera =
      game.spawn(R"({"position": [0, 1, -10], "Camera": {"orthographic": true, "orthographicSize": 8}})")
          ->get<Camera>();
  EXPECT_THAT(PelboBannerAnchor::GetScreenSize(), IsNear(Vec2(9, 17), 1e-3f));
  // A fresh measurement would now give -4, so the -8 below proves that the first one is kept.
  camera->orthographicSize = 4;
  EXPECT_NEAR(PelboBannerAnchor::GetBannerPositionY(), -8, 1e-3f);
}

}  // namespace
}  // namespace calm

/*
 * Runs the shell's helpers and language components in small scenes written as JSON and checks what
 * a caller or player would see. Each test makes its Fixture or ShellPlay first, because the
 * helpers work on the screen, clock and objects that it sets up. Components get their turn when
 * frames run, so the tests of language switching and of the system font run frames before they
 * look.
 */
#include "driver/Testing.h"
#include "engine/anim/Skeleton.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "shell/MyGameManager.h"
#include "shell/MyTool_animation.h"
#include "shell/ProjectStart.h"
#include "shell/ShellTesting.h"
#include "shell/language/Locale.h"
#include "shell/language/LocalizationManager.h"

namespace calm {
namespace {

using testing::ElementsAre;

struct RatioCase {
  Int2 screen;
  float at16To9, at20To9, expected;
};

class ScreenRatio : public testing::TestWithParam<RatioCase> {};

// The value lies on a line through the two given ones, measured by the long side over the short
// one. 2340 / 1080 = 2.167 is 0.875 of the way from 16:9 to 20:9, so an exact line from 0 to 10
// would give 8.75; the expected 8.761 pins the rounding.
TEST_P(ScreenRatio, GivesTheValueOnTheRoundedLine) {
  Fixture game({.screen = GetParam().screen});
  EXPECT_FLOAT_EQ(MyTool::SetScreenRepairVal(GetParam().at16To9, GetParam().at20To9), GetParam().expected);
}

// 1080 x 1920 is 16:9 itself and gives the first value back. The square screen shows that the line
// runs on below 16:9 instead of stopping at 5.38.
INSTANTIATE_TEST_SUITE_P(, ScreenRatio,
                         testing::Values(RatioCase{{1080, 1920}, -3.44f, -2.9f, -3.44f},
                                         RatioCase{{2340, 1080}, 0, 10, 8.761f},
                                         RatioCase{{1080, 2400}, 5.38f, 4.923f, 4.924f},
                                         RatioCase{{1080, 1080}, 5.38f, 4.923f, 6.181f}));

TEST(MyTool, ShakesACameraAndPutsItBack) {
  Fixture game;
  const Ref<Object> eye = game.spawn(R"({"position": [1, 2, 3], "Camera": {}})");
  int done = 0;
  MyTool::ShakeCamera(
      eye->get<Camera>(), 2, [&] { ++done; }, nullptr);
  Vec3 widest;
  // The comma updates the largest offset seen on each axis before every test for the end, so a
  // single wide swing is not lost.
  game.waitUntil([&] { return widest = max(widest, abs(eye->position() - Vec3(1, 2, 3))), done > 0; });
  EXPECT_NEAR(Time::now(), 1.5, 0.03);
  EXPECT_THAT(widest, IsNear(Vec3(0.78f, 0.78f, 0), 0.08));
  EXPECT_EQ(eye->position(), Vec3(1, 2, 3));
}

TEST(MyTool, ReadsAnglesAsWrittenAndNumbersStrictly) {
  Fixture game;
  // Angles over 180 come back as their negative equals: 350 - 360 = -10 and 200 - 360 = -160,
  // while 10 stays.
  EXPECT_EQ(MyTool::GetInspectorRotaAngle(game.spawn(R"({"rotation": [350, 200, 10]})")), Vec3(-10, -160, 10));
  float number = 1;
  // Outer spaces, a plus sign and an exponent are accepted, but a comma does not pass for a
  // decimal point.
  EXPECT_TRUE(MyTool::TryParseFloat(" +1e1 ", number) && number == 10);
  EXPECT_FALSE(MyTool::TryParseFloat("2,5", number));
}

TEST(MyTool, KeepsSkinsAcrossRestartsAndMixesThem) {
  Fixture game;
  const Ref<Object> object = game.spawn(R"({"UiSkeleton": {"data": {
    "bones": [{"name": "hat"}, {"name": "coat"}],
    "slots": [{"name": "hat", "picture": "kit/disc"}, {"name": "coat", "picture": "kit/disc"}],
    "skins": {"fine": {"hat": "kit/pill", "coat": "kit/pill"}},
    "animations": {"idle": {"length": 1}, "wave": {"length": 1}}}}})");
  const Ref<Skeleton> skeleton = object->get<Skeleton>();
  const auto worn = [&] {
    return std::array{skeleton->attachment(0)->sprite->name(), skeleton->attachment(1)->sprite->name()};
  };

  // Both slots start with the disc; naming just the coat changes slot 1 and leaves the hat alone.
  MyTool::Skeleton_World_ChangePartSkin_SkinFun(object, "fine", {"coat"});
  EXPECT_THAT(worn(), ElementsAre("disc", "pill"));
  MyTool::SkinRecord skins;
  MyTool::UiSkeleton_SetSkin(object, "fine", &skins);
  MyTool::UiSkeleton_Play(object, "wave", skins, false);
  EXPECT_THAT(worn(), ElementsAre("pill", "pill"));

  MyTool::PlayingRecord playing;
  EXPECT_TRUE(MyTool::WorldSkeleton_Play(object, "idle", &playing, true, 1, [] {}).active());
  game.wait(0.5f);
  // Asking again for the animation already in the record gives an inactive handle and does not
  // rewind: the time stays at 0.5 instead of going back to 0.
  EXPECT_FALSE(MyTool::WorldSkeleton_Play(object, "idle", &playing, true, 1, [] {}).active());
  EXPECT_NEAR(skeleton->animationTime(), 0.5f, 0.02f);
}

TEST(Languages, ComponentsShowThePlayersOwn) {
  Fixture game;
  MyGameManager::language = Language::English;
  game.spawn(R"({"children": [
    {"name": "pair", "setLanguage_1": {}, "children": [{"name": "cn"}, {"name": "en", "active": false}]},
    {"name": "chineseOnly", "SetShow_cn_en": {"language": "Chinese"}},
    {"name": "switched", "Text": {}, "SwitchCNENText": {"cnStr": "好", "enStr": "good"}},
    {"name": "unlisted", "Text": {"text": "as it was"},
     "Localization": {"Localization_Data": [{"keyValue": "好", "language": "Chinese"}]}},
    {"name": "listed", "ShowLanguageObj": {"cnObjs": ["../Chinese"], "enObjs": ["../English"]}},
    {"name": "Chinese"}, {"name": "English", "active": false}]})");
  game.frames();
  // The English halves were spawned inactive, so finding them shows that the components turned
  // them on.
  EXPECT_TRUE(game.find("*/pair/en") && !game.find("*/pair/cn") && !game.find("*/chineseOnly"));
  EXPECT_TRUE(game.find("*/English") && !game.find("*/Chinese"));
  EXPECT_EQ(LocalizationManager::Instance(), LocalizationManager::Instance());
  EXPECT_EQ(game.find("*/switched")->get<Text>()->text, "good");
  // Its list has a Chinese entry alone, so under English the text keeps its own words.
  EXPECT_EQ(game.find("*/unlisted")->get<Text>()->text, "as it was");
}

class SystemFont : public testing::TestWithParam<Host> {};

TEST_P(SystemFont, IsGivenToTextsOnAndroidAndTheWeb) {
  ShellPlay game({"paoMo"}, {.host = GetParam()});
  game.keys();
  const Ref<Text> label =
      instantiate(Template::fromJson(Json::parse(R"({"Canvas": {}, "Text": {"text": "好"}, "SetSystemFont": {}})")))
          ->get<Text>();
  const Asset<Font> own = label->font;
  game.frames();
  const bool switched = GetParam() == Host::Android || GetParam() == Host::Wechat;
  EXPECT_EQ(label->font, switched ? ProjectStart::Instance->SIMHEI_Font : own);
  // If the two fonts were the same, a switched label could not be told from an untouched one.
  EXPECT_NE(ProjectStart::Instance->SIMHEI_Font, own);
}
INSTANTIATE_TEST_SUITE_P(On, SystemFont, testing::Values(Host::Desktop, Host::Android, Host::Wechat));

TEST(Languages, AnImportedPictureFontIsDrawn) {
  Fixture game;
  game.spawn(R"({"Canvas": {},
    "CustomFontImportor": {"font": {"texture": "language-fixtures/letters"}, "textAsset": "language-fixtures/letters"},
    "children": [{"PictureText": {"font": {"texture": "language-fixtures/letters"}, "text": "A?好"}}]})");
  const Bitmap picture = game.picture();
  // Each point is an offset from (540, 960), halved: here (279, 462), the 462.5 being cut to a
  // whole pixel.
  EXPECT_EQ(picture.at((540 + 18) / 2, (960 - 35) / 2), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(picture.at((540 + 76) / 2, (960 - 132) / 2), (Pixel{0, 0, 255, 255}));
}

TEST(Languages, StringTablesGiveTheRowOfTheLocale) {
  Fixture game({.language = "sv_SE"});
  EXPECT_FALSE(Locale::LoadStringTable("no such table"));
  EXPECT_TRUE(Locale::LoadStringTable("language-fixtures/strings"));
  EXPECT_EQ(Locale::GetString("greeting"), "Hej, du");
  EXPECT_EQ(Locale::GetString("farewell"), "farewell");
  EXPECT_THAT(Log::take(), testing::Contains("Miss match Locale String Table : farewell"));
  LocaleString text;
  text.SetAll("all");
  // SetAll gives a text for any locale and Set overrides one of them; the SE of sv_SE picks the
  // override.
  text.Set("SE", "svenska");
  EXPECT_EQ(std::string(text), "svenska");
}

}  // namespace
}  // namespace calm

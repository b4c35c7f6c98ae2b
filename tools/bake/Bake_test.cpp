/*
 * Runs the real calmbox-bake as a child process on small projects in a scratch folder and judges
 * it by what it prints and the files it leaves. A test writes sources, bakes, and reads the
 * results back, either as bytes or through the engine's own loaders. To see what a later bake
 * redid, rebake surveys the write times before and after it. The fixture keeps sources, output and
 * cache below a root named after the test, so a bake starts from nothing unless the test itself
 * ran one before.
 */
#include <filesystem>

#include "driver/Testing.h"
#include "engine/assets/Package.h"
#include "engine/audio/Audio.h"
#include "engine/render/TextureLevels.h"

namespace calm {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Files = std::map<std::string, std::string>;

const fs::path kProject = PROJECT_FOLDER;

// The rectangle covers the top half of the view box and leaves the lower half clear, which the
// fringe test relies on.
std::string square(const std::string& fill, const std::string& rootAttributes = "") {
  return format(R"(<svg viewBox="0 0 20 20" {}><rect width="20" height="10" fill="{}"/></svg>)", rootAttributes, fill);
}
std::string sounds(const std::string& members) { return "local v = import 'voices.libsonnet'; {" + members + "}"; }

/// Runs the real program on a small project of the test's own.
class Baking : public testing::Test {
 protected:
  Baking() {
    // A run that was broken off may have left files, and a leftover cache would hide work that
    // this bake has to do.
    fs::remove_all(root);
    for (const char* file : {"content/voices.libsonnet", "content/defs.svg"})
      write({{file, *readFile(kProject / file)}});
  }
  ~Baking() override { fs::remove_all(root); }

  void write(const Files& files) {
    for (const auto& [file, text] : files) writeFile(root / file, text);
  }

  /// The mistakes that it prints.
  std::string bake(const std::string& build = "build") {
    // Running inside root keeps the paths in messages relative, as the tests expect them. The
    // cache lies in the build folder, so another build name also means another cache.
    const std::string command =
        format("cd '{}' && '{}/calmbox-bake' --project . --build {} --cache {}/cache >out 2>errors", root.string(),
               executableFolder(), build, build);
    const bool failed = std::system(command.c_str()) != 0;
    const std::string errors = readFile(root / "errors").value();
    EXPECT_EQ(failed, !errors.empty()) << errors;
    return errors;
  }

  // A file that is missing reads as empty, so comparing with "" tests whether it was made.
  std::string baked(const std::string& file) { return readFile(root / "build" / file).value_or(""); }

  /// Describes every file that was baked, fonts aside.
  template <class Describe>
  Files survey(const std::string& build, Describe describe) {
    Files files;
    for (const fs::path& file : fs::recursive_directory_iterator(root / build)) {
      const std::string name = file.lexically_relative(root / build);
      const bool isOutput = name.starts_with("resources/") || name.starts_with("packages/");
      if (isOutput && fs::is_regular_file(file) && !name.starts_with("resources/fonts/")) files[name] = describe(file);
    }
    return files;
  }

  /// The files that the next bake writes.
  std::vector<std::string> rebake() {
    auto time = [](const fs::path& file) {
      return std::to_string(fs::last_write_time(file).time_since_epoch().count());
    };
    Files before = survey("build", time);
    EXPECT_EQ(bake(), "");
    std::vector<std::string> written;
    for (const auto& [name, stamp] : survey("build", time)) {
      // operator[] gives a new file an empty stamp, which no time equals, so new files count as
      // written; removed ones do not show. The map sorts the names for ElementsAre.
      if (before[name] != stamp) written.push_back(name);
    }
    return written;
  }

  const fs::path root =
      fs::path(executableFolder()) / "scratch" / testing::UnitTest::GetInstance()->current_test_info()->name();
};

TEST_F(Baking, NamesEveryMistakeAndStillWritesTheRest) {
  write({{"src/toy/template.jsonnet",
          "{name: 'Toy', children: [{name: 'Lid', AudioPlayer: {volum: 1, clip: 'toy/gone'}}]}"},
         {"src/toy/broken.template.jsonnet", "{\nname: nobody}"},
         {"src/toy/art/good.svg", square("url(#mint)")},
         {"src/toy/art/bad.svg", square("url(#mauve)")},
         {"src/toy/icon.svg", square("red", "data-pivot='middle'")},
         {"src/toy/sounds.jsonnet", sounds("good: v.pop(), bad: v.pop() {rom: 1}")},
         {"src/toy/resources/twice.txt", "one"},
         {"content/resources/twice.txt", "other"},
         {"src/toy/assets.jsonnet", "{'/../escaped': {}}"}});
  // The second run meets what the first left in the build folder and must still report the same
  // mistakes, not take the failed jobs as done.
  for (const char* run : {"first", "again"}) {
    SCOPED_TRACE(run);
    const std::string mistakes = bake();
    for (const char* expected :
         {"src/toy/template.jsonnet: /Toy/Lid: AudioPlayer.volum",
          "src/toy/template.jsonnet: /Toy/Lid: AudioPlayer.clip",
          "src/toy/broken.template.jsonnet:2:", "src/toy/art/bad.svg: #mauve", "src/toy/icon.svg: data-pivot",
          "src/toy/sounds.jsonnet: bad: ", "makes resources/twice.txt", "src/toy/assets.jsonnet: "}) {
      EXPECT_THAT(mistakes, HasSubstr(expected));
    }
  }
  for (const char* file : {"template.template", "good.sprite", "good.flac"}) {
    EXPECT_NE(baked(format("resources/toy/{}", file)), "") << file;
  }
  // pathOf drops the leading slash, and resources/../escaped.json would then land in the build
  // folder itself.
  EXPECT_EQ(baked("escaped.json"), "");
}

TEST_F(Baking, RedoesOnlyWhatChangedAndRemovesWhatIsGone) {
  write({{"content/outer.libsonnet", "import 'inner.libsonnet'"},
         {"content/inner.libsonnet", "'First'"},
         {"src/toy/template.jsonnet", "{name: import 'outer.libsonnet', resource: 'Games/toy'}"},
         {"src/toy/bell.template.jsonnet", "{name: 'Bell', AudioPlayer: {clip: 'toy/ring'}}"},
         {"src/toy/sounds.jsonnet", sounds("ring: v.chime(), tap: v.knock()")},
         {"src/toy/art/lid.svg", square("url(#own)")},
         {"src/toy/art/defs.svg", "<svg><linearGradient id='own' href='#mint'/></svg>"}});
  ASSERT_EQ(bake(), "");
  EXPECT_THAT(rebake(), IsEmpty());

  // The template imports this file through outer.libsonnet, so the change has to be seen two
  // imports deep.
  write({{"content/inner.libsonnet", "'Second'"}});
  EXPECT_THAT(rebake(), ElementsAre("resources/Games/toy.template"));
  // No file read before has changed here; a new one beside the template now comes ahead of
  // content/outer.libsonnet.
  write({{"src/toy/outer.libsonnet", "'Nearer'"}});
  EXPECT_THAT(rebake(), ElementsAre("resources/Games/toy.template"));
  EXPECT_THAT(baked("resources/Games/toy.template"), HasSubstr("Nearer"));

  write({{"src/toy/art/defs.svg", "<svg><linearGradient id='own' href='#coral'/></svg>"}});
  fs::remove(root / "build/resources/toy/tap.flac");
  // The new gradient changes the atlas but not where lid lies in it, so lid.sprite is not
  // rewritten. Of the two clips just the deleted one comes back.
  EXPECT_THAT(rebake(),
              ElementsAre("resources/toy/atlas-1.levels", "resources/toy/atlas-1.png", "resources/toy/tap.flac"));

  fs::remove(root / "src/toy/template.jsonnet");
  write({{"src/toy/sounds.jsonnet", sounds("tap: v.knock()")}});
  // The bell's source is as it was, but the clip it names is gone, so it has to be checked again.
  EXPECT_THAT(bake(), HasSubstr("bell.template.jsonnet: /Bell: AudioPlayer.clip"));
  EXPECT_FALSE(fs::exists(root / "build/resources/Games"));
}

TEST_F(Baking, SpritesKeepTheirMeasuresAndHaveNoFringe) {
  write({{"src/toy/art/red.svg", square("#ff0000", "data-scale='2' data-pivot='0.5 0' data-border='1 2 3 4'")},
         {"src/toy/art.jsonnet", Json::object({{"blue", square("#0000ff")},
                                               {"/lone", square("red", "data-atlas='no'")},
                                               {"/icons/toy", square("#00ff00")},
                                               {"glow", square("#ffffff", "data-scale='0.5'")}})
                                     .dump()}});
  ASSERT_EQ(bake(), "");
  const Json red = Json::parse(baked("resources/toy/red.sprite"));
  EXPECT_EQ(red["texture"], Json::parse(baked("resources/toy/blue.sprite"))["texture"]);
  EXPECT_EQ(decode<Vec2>(red["size"]), Vec2(20));
  EXPECT_EQ(decode<Vec2>(red["pivot"]), Vec2(0.5f, 0));
  EXPECT_EQ(decode<Vec4>(red["border"]), Vec4(1, 2, 3, 4));
  EXPECT_EQ(Bitmap::decodePng(baked("resources/lone.png")).width, 20);
  EXPECT_EQ(Json::parse(baked("resources/icons/toy.sprite"))["texture"], Json("icons/toy"))
      << "a menu icon shares its game's atlas";

  const glm::ivec4 region = decode<Vec4>(red["region"]);
  ASSERT_EQ(region.w, 40);
  const Bitmap atlas = Bitmap::decodePng(baked("resources/" + red["texture"].asText() + ".png"));
  // Rows count from the bottom. Column -2 and row 41 lie in the 4-texel padding, which copies the
  // nearest texel, (0, 39) in the red half.
  EXPECT_EQ(atlas.at(region.x - 2, region.y + 41), (Pixel{255, 0, 0, 255})) << "the top half's edge is repeated";
  // Row 18 is just below the edge at row 20: alpha 0, yet red, so that filtering across the edge
  // does not mix in black.
  EXPECT_EQ(atlas.at(region.x, region.y + 18), (Pixel{255, 0, 0, 0})) << "the clear half takes on its colour";

  // Beside each texture lie its levels, and a picture drawn larger than it is rasterised keeps a texture of its own.
  const Bitmap half = decodeLevel(baked("resources/" + red["texture"].asText() + ".levels"), 1);
  EXPECT_EQ(Int2(half.width, half.height), Int2(atlas.width, atlas.height) / 2);
  EXPECT_EQ(half.at(region.x / 2, region.y / 2 + 9), (Pixel{0, 0, 0, 0})) << "the levels are premultiplied";
  EXPECT_EQ(decodeLevel(baked("resources/lone.levels"), 1).width, 10);
  // At data-scale 0.5 it has 10 texels for 20 units, under the 0.9 a unit that sharing an atlas
  // takes.
  EXPECT_NE(Json::parse(baked("resources/toy/glow.sprite"))["texture"], red["texture"]);
}

TEST_F(Baking, ClipsAreEvenlyLoudAndNeverClick) {
  write({{"src/toy/sounds.jsonnet", sounds(R"(
      pop: v.pop(), rustle: v.rustle(), note: v.note(), laugh: v.effect('laugh'), loud: v.knock() {level: 20},
      cut: v.tone(0.503, 100), faint: v.mix([v.tone(0.5, 440) {gain: 0.01}]),
      hum: v.steady(v.tone(2, 123.4), 0.777), tails: v.mix([v.modes(123, [[1, 1, 3]]) {at: 0.8}]) {loop: 1})")}});
  ASSERT_EQ(bake(), "");
  // Loads the baked folder through the engine, so the clips are judged as the game decodes them.
  Fixture game({.resourceFolder = root / "build/resources"});
  for (const std::string name : {"pop", "rustle", "note", "laugh", "loud", "cut", "faint", "hum", "tails"}) {
    SCOPED_TRACE(name);
    const Asset<Clip> clip = Resources::require<Clip>("toy/" + name);
    const std::vector<float> samples = clip->samples(0, clip->sampleCount());
    const float peak = std::max(std::ranges::max(samples), -std::ranges::min(samples));
    // In amplitude, peaks between about 0.16 and 0.71. The knock at level 20 and the tone at gain
    // 0.01 have to end up there too.
    EXPECT_THAT(20 * std::log10(peak), testing::AllOf(testing::Gt(-16), testing::Lt(-3)));
    EXPECT_NEAR(samples.front(), 0, 0.01f);
    EXPECT_NEAR(samples.back(), 0, 0.01f);
  }
  const Asset<Clip> tails = Resources::require<Clip>("toy/tails");
  EXPECT_EQ(tails->length(), 1);
  // The note starts at 0.8 s, so sound this near the start can come only from its end carried over
  // the loop.
  EXPECT_GT(std::ranges::max(tails->samples(0, 2000)), 0.1f) << "the tail wraps round to the start";
}

TEST_F(Baking, ChecksATemplateAgainOnlyWhenTheCodeThatBuildingItRunsChanged) {
  // The program, as the build lists it: the kit, and the folders of games. The tone declares the bell's component
  // and has no template; the chime includes the toy's header.
  const std::string kit = "obj/CMakeFiles/engine.dir/src/engine/Kit.cpp.o",
                    toy = "obj/CMakeFiles/games.dir/src/toy/Toy.cpp.o",
                    tone = "obj/CMakeFiles/games.dir/src/tone/Tone.cpp.o",
                    bell = "obj/CMakeFiles/games.dir/src/bell/Bell.cpp.o",
                    chime = "obj/CMakeFiles/games.dir/./src/chime/Chime.cpp.o";
  write({{"objects",
          format("{}\ncommon {}\nown {}\nown {}\nown {}\nown {}\n", root.string(), (root / kit).string(),
                 (root / toy).string(), (root / tone).string(), (root / bell).string(), (root / chime).string())},
         {"src/toy/template.jsonnet", "{name: 'Toy', Image: {}}"},
         {"src/toy/Toy.cpp", "#include \"toy/Toy.h\""},
         {"src/tone/Tone.cpp", "CALM_COMPONENT(AudioPlayer) {}"},
         {"src/bell/template.jsonnet", "{name: 'Bell', AudioPlayer: {}}"},
         {"src/bell/Bell.cpp", "#include \"engine/Kit.h\""},
         {"src/chime/template.jsonnet", "{name: 'Chime', Image: {}}"},
         {"src/chime/Chime.cpp", "#include \"toy/Toy.h\""}});
  for (const std::string& object : {kit, toy, tone, bell, chime}) write({{object, "code"}});
  auto checked = [&] {
    const std::string command = format(
        "cd '{}' && '{}/calmbox-bake' --project . --build build --cache build/cache "
        "--objects objects --no-packages >out 2>errors",
        root.string(), executableFolder());
    EXPECT_EQ(std::system(command.c_str()), 0) << *readFile(root / "errors");
    return *readFile(root / "out");
  };
  EXPECT_THAT(checked(), HasSubstr("Checked 3 template(s)"));
  EXPECT_THAT(checked(), Not(HasSubstr("Checked")));

  // bell touches its own template; tone declares the AudioPlayer that the bell's template uses;
  // toy counts for its own template and for chime, which includes its header; the kit counts for
  // the three of them.
  const struct {
    std::string changed, checked;
  } kChanges[] = {{bell, "Checked 1 "},
                  {tone, "Checked 1 "},
                  {toy, "Checked 2 "},
                  {kit, "Checked 3 "},
                  {"src/chime/template.jsonnet", "Checked 1 "}};
  for (const auto& [changed, expected] : kChanges) {
    SCOPED_TRACE(changed);
    // For an object any new bytes will do, as they are not run; the text has to be a valid
    // template for the last entry.
    write({{changed, "{name: 'Changed', Image: {}}"}});
    EXPECT_THAT(checked(), HasSubstr(expected));
  }
  // The same code, written again, is no change.
  write({{toy, "{name: 'Changed', Image: {}}"}});
  EXPECT_THAT(checked(), Not(HasSubstr("Checked")));
}

// The two maze roots go into packages of their own, the fixture names the package toys although it
// is for tests, and kit/used is named by a template while kit/unused is not.
const Files kPackagedProject = {
    {"src/shell/packages.jsonnet", "{folders: ['a', 'b/c'], manifests: ['list']}"},
    {"src/shell/published.jsonnet", Json::object({{"file/page.png", square("red")}}).dump()},
    {"content/sounds.jsonnet", sounds("used: v.note(), unused: v.rustle()")},
    {"content/resources/toys/table.csv", "a,b"},
    {"content/bell.template.jsonnet", "{name: 'Bell', resource: 'toys/bell', AudioPlayer: {clip: 'kit/used'}}"},
    {"src/top/template.jsonnet", "{name: 'Top', resource: 'Games/top', package: 'toys'}"},
    {"src/top/art/body.svg", square("url(#wood)")},
    {"src/top/fixtures/test.template.jsonnet", "{name: 'Test', package: 'toys'}"},
    {"src/maze/template.jsonnet", "[{name: 'Maze', resource: 'maze/' + n, package: 'maze' + n} for n in ['1', '2']]"}};

TEST_F(Baking, PackagesHoldWhatTheirTemplatesNeed) {
  write(kPackagedProject);
  ASSERT_EQ(bake(), "");
  EXPECT_THAT(Package::open("list", baked("packages/b/c/list"))->listedPackages(),
              ElementsAre("maze1", "maze2", "toys"));
  const auto toys = Package::open("toys", baked("packages/b/c/toys"));
  // body.sprite and its atlas page come along although Top's template names no picture; the clip
  // comes through the bell's.
  for (const std::string file :
       {"Games/top.template", "top/body.sprite", "top/atlas-1.png", "toys/table.csv", "kit/used.flac"}) {
    EXPECT_EQ(toys->read(file), baked("resources/" + file)) << file;
  }
  for (const char* file : {"kit/unused.flac", "top-fixtures/test.template", "maze/1.template"}) {
    EXPECT_FALSE(toys->has(file)) << file;
  }
  EXPECT_FALSE(Package::open("maze1", baked("packages/a/maze1"))->has("maze/2.template"));
  EXPECT_EQ(Bitmap::decodePng(baked("packages/file/page.png")).width, 20);

  write({{"content/resources/toys/table.csv", "c,d"}});
  // The package is written once for each of the two folders, and both copies must follow; the
  // mazes and the list stay untouched.
  EXPECT_THAT(rebake(), ElementsAre("packages/a/toys", "packages/b/c/toys", "resources/toys/table.csv"));
}

TEST_F(Baking, TwoFreshBakesGiveTheSameBytes) {
  write(kPackagedProject);
  // Separate build folders have separate caches, so the second bake cannot copy the first one's
  // results; work done in parallel must not leave its order in the files.
  ASSERT_EQ(bake("one") + bake("other"), "");
  auto hash = [](const fs::path& file) { return std::to_string(std::hash<std::string>()(*readFile(file))); };
  EXPECT_EQ(survey("one", hash), survey("other", hash));
}

}  // namespace
}  // namespace calm

// The asset builder run on a small source tree of its own: what it makes,
// what it keeps on a second run, what it drops when a source goes, and how
// it treats a phrase list from the configuration.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/core/FileUtils.h"
#include "engine/core/PropertyList.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/testing/EngineSingletons.h"

namespace fs = std::filesystem;

namespace {

// The script is run straight from the source tree, so a change to it is tested without a build
// step.
const std::string kBuilder =
    std::string(MAHJONG_SOURCE_DIR) + "/tools/assetbuilder/build_assets.py";

// How one run of the builder ended and what it printed, with standard error mixed in.
struct BuildRun {
  // Stays -1 when the command could not be started and is also -1 when it did not exit by itself,
  // so neither case matches the 0 or 1 a test expects.
  int status = -1;
  std::string output;
};

// One rectangle fills the whole picture, so size and colour are known exactly, and a new colour
// changes the file while its size stays the same.
std::string frameSvg(int width, int height, const char* colour) {
  std::ostringstream svg;
  svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
      << "\"><rect width=\"" << width << "\" height=\"" << height << "\" fill=\"" << colour
      << "\"/></svg>\n";
  return svg.str();
}

// Each test gets its own folder with the sources in src, the results in out and the builder's
// working files in work.
class AssetBuilderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp() replaces the six X characters in place, so the pattern must be a writable string,
    // and root_ can be taken from it only after the call.
    std::string pattern = (fs::temp_directory_path() / "assetbuilder-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    // The two frames differ in width and height, so a test can tell from the size which one a
    // sheet entry describes.
    write("src/art/sheets/small_pack/red.svg", frameSvg(30, 20, "#c00"));
    write("src/art/sheets/small_pack/blue.svg", frameSvg(12, 40, "#00c"));
    write("src/art/pictures/backdrop.jpg.svg", frameSvg(64, 32, "#0a4"));
    // The particle texture is given by the name of a frame, red.png, and the numbers are one whole
    // and one fractional, to be read back as such.
    write("src/particles/sparks.json",
          "{\"texture\": \"red.png\", \"duration\": -1, \"life\": 1.5}");
    // One sound is synthesised and the other spoken. The spoken one lies in the default pack's
    // folder, which should also give a copy under its bare name.
    write("src/sound/sounds.json",
          "{\"sounds\": [{\"file\": \"click.mp3\", \"synth\": \"synth 0.05 sine 880\"},"
          " {\"file\": \"sound/default/sound/pong.mp3\", \"say\": \"碰\"}]}");
    write("src/config/game_config.json", "{\"a\": 1}");
  }
  void TearDown() override {
    // Lets go of pooled objects left from reading the property lists, as this fixture does not
    // release the engine after each test.
    engine::AutoreleasePool::shared().drain();
    fs::remove_all(root_);
  }

  // Makes the parent folders and replaces a file that exists. The stream is a temporary that
  // closes at the end of its statement, so the text is on disk before the builder starts.
  void write(const std::string& rel, const std::string& text) {
    fs::create_directories((root_ / rel).parent_path());
    std::ofstream(root_ / rel) << text;
  }
  // A folder of that name does not count, only a regular file.
  bool built(const std::string& rel) const { return fs::is_regular_file(root_ / "out" / rel); }

  // Runs the builder and waits for it. Within one test each call uses the same out and work
  // folders, so a second call meets the results of the first.
  BuildRun build() {
    // The paths are quoted for the shell, and standard error is joined to standard output because
    // the tests search the output for warnings too.
    std::string command = "python3 '" + kBuilder + "' --source '" + (root_ / "src").string() +
                          "' --out '" + (root_ / "out").string() + "' --work '" +
                          (root_ / "work").string() + "' --jobs 4 2>&1";
    BuildRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    // The output is read to its end before pclose(): closing the pipe early could stop a builder
    // that is still printing.
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
    int status = pclose(pipe);
    // pclose() returns a packed wait status and not the exit code, so the code has to be unpacked.
    // A run ended by a signal has none and gives -1.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
  }

  // Set in SetUp() and removed with everything below it in TearDown().
  fs::path root_;
};

TEST_F(AssetBuilderTest, MakesEveryKindOfOutputAndASheetTheEngineReads) {
  BuildRun run = build();
  ASSERT_EQ(run.status, 0) << run.output;
  // One output or more for each kind of source. backdrop.jpg.svg loses only its last ending, and
  // pong.mp3 is expected both in the pack's folder and at the top.
  for (const char* rel : {"small_pack.png", "small_pack.plist", "contact/small_pack.png",
                          "contact/pictures.png", "backdrop.jpg", "sparks.plist", "click.mp3",
                          "sound/default/sound/pong.mp3", "pong.mp3", "game_config.json"}) {
    EXPECT_TRUE(built(rel)) << rel;
  }
  // The full path is given, so this test needs no search paths in the engine.
  auto* sheet = engine::as<engine::Dictionary>(
      engine::PropertyList::readFile((root_ / "out/small_pack.plist").string()));
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->stringForKey("texture"), "small_pack.png");
  // Frames are listed under a .png name although the source is red.svg.
  engine::Dictionary* red = sheet->dictionaryForKey("frames")->dictionaryForKey("red.png");
  ASSERT_NE(red, nullptr);
  EXPECT_EQ(red->intForKey("width"), 30);
  EXPECT_EQ(red->intForKey("height"), 20);
  auto* sparks = engine::as<engine::Dictionary>(
      engine::PropertyList::readFile((root_ / "out/sparks.plist").string()));
  ASSERT_NE(sparks, nullptr);
  // Numbers must keep their value on the way from JSON to the property list, the negative one
  // included.
  EXPECT_EQ(sparks->intForKey("duration"), -1);
  EXPECT_FLOAT_EQ(sparks->floatForKey("life"), 1.5f);
}

TEST_F(AssetBuilderTest, SecondRunRemakesOnlyWhatChangedAndDropsWhatIsGone) {
  ASSERT_EQ(build().status, 0);
  BuildRun again = build();
  // The opening bracket matters: "(10 made," contains "0 made," but not "(0 made,".
  EXPECT_NE(again.output.find("(0 made,"), std::string::npos) << again.output;

  // Size and name stay as they were, so only the file's content can tell the builder that this
  // frame is out of date.
  write("src/art/sheets/small_pack/red.svg", frameSvg(30, 20, "#e00"));
  // Dropping the output of a removed source is not counted as making something, so the count below
  // stays at two.
  fs::remove(root_ / "src/art/pictures/backdrop.jpg.svg");
  BuildRun changed = build();
  ASSERT_EQ(changed.status, 0) << changed.output;
  // The frame and the sheet holding it; nothing else.
  EXPECT_NE(changed.output.find("(2 made,"), std::string::npos) << changed.output;
  // The first run made this file, so its absence shows that the last run removed it.
  EXPECT_FALSE(built("backdrop.jpg"));
  EXPECT_TRUE(built("small_pack.plist"));
}

// A sheet's names.txt gives a frame a name other than its file's; a line
// that is no pair of names is skipped with a warning.
TEST_F(AssetBuilderTest, NamesListNamesAFrameApartFromItsFile) {
  // The first line is a proper pair; the second has three words and must be reported without
  // failing the build.
  write("src/art/sheets/small_pack/names.txt", "blue.svg sky.png\nnot a pair\n");
  BuildRun run = build();
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("names.txt: \"not a pair\" is not"), std::string::npos) << run.output;
  auto* sheet = engine::as<engine::Dictionary>(
      engine::PropertyList::readFile((root_ / "out/small_pack.plist").string()));
  ASSERT_NE(sheet, nullptr);
  engine::Dictionary* frames = sheet->dictionaryForKey("frames");
  ASSERT_NE(frames->dictionaryForKey("sky.png"), nullptr);
  // The width of 12 shows that sky.png is the drawing from blue.svg.
  EXPECT_EQ(frames->dictionaryForKey("sky.png")->intForKey("width"), 12);
  // The new name replaces the old one, so the frame must not be listed under both. The check after
  // this shows that a file not in the list keeps its own name.
  EXPECT_EQ(frames->dictionaryForKey("blue.png"), nullptr);
  EXPECT_NE(frames->dictionaryForKey("red.png"), nullptr);
}

TEST_F(AssetBuilderTest, BrokenSourceFailsTheBuildButNotTheOtherOutputs) {
  // This drawing has a fractional width and no height, and the particle file below is cut off in
  // the middle of a list.
  write("src/art/sheets/small_pack/odd.svg",
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10.5\"/>");
  write("src/particles/bad.json", "[1, 2");
  BuildRun run = build();
  // An uncaught Python exception also ends with 1, so the messages below are needed to show that
  // the builder itself reported each broken source.
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(
      run.output.find("small_pack.plist/odd.png: the SVG root needs whole-number width and height"),
      std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("bad.plist: the source is not JSON"), std::string::npos) << run.output;
  // These come from sound and picture sources that are intact, so they must be made even though
  // the run fails.
  EXPECT_TRUE(built("click.mp3"));
  EXPECT_TRUE(built("backdrop.jpg"));
}

// An animation pack is a sheet whose texture is a PVR file with premultiplied
// colours in the zlib wrapper: RGBA8888, or RGBA4444 when the pack's
// format.txt says so.
TEST_F(AssetBuilderTest, PacksAreSheetsOfAWrappedPVRTextureInTheirPixelFormat) {
  // The left half is opaque and coloured, the right half white at half opacity, so one frame shows
  // both exact colours and premultiplied ones.
  const std::string frames =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"8\">"
      "<rect width=\"8\" height=\"8\" fill=\"rgb(200,100,50)\"/>"
      "<rect x=\"8\" width=\"8\" height=\"8\" fill=\"#ffffff\" fill-opacity=\"0.5\"/></svg>\n";
  // Three packs with the same drawing: one without a format file, one asking for 4 bits a channel,
  // and one naming a format that is not accepted, which should be built like the first.
  write("src/art/packs/full_animate/a_00000.svg", frames);
  write("src/art/packs/half_animate/b_00000.svg", frames);
  write("src/art/packs/half_animate/format.txt", "RGBA4444\n");
  write("src/art/packs/odd_animate/c_00000.svg", frames);
  write("src/art/packs/odd_animate/format.txt", "ETC1\n");
  BuildRun run = build();
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("odd_animate/format.txt: \"ETC1\" is not one of"), std::string::npos)
      << run.output;
  for (const char* rel : {"full_animate.plist", "full_animate.pvr.ccz", "contact/full_animate.png",
                          "half_animate.pvr.ccz", "odd_animate.pvr.ccz"}) {
    EXPECT_TRUE(built(rel)) << rel;
  }
  // A pack's texture exists only in the wrapped form, with no plain PNG beside it.
  EXPECT_FALSE(built("full_animate.png"));
  // The cache is given bare sheet names below, so the output folder has to be on the search path,
  // with its closing slash.
  engine::FileUtils::getInstance()->setSearchPaths({(root_ / "out").string() + "/"});
  auto* cache = engine::SpriteFrameCache::getInstance();
  struct Case {
    const char* plist;
    const char* frame;
    // Whether the colours are expected to have been rounded to 4 bits a channel.
    bool fourBits;
  } cases[] = {{"full_animate.plist", "a_00000.png", false},
               {"half_animate.plist", "b_00000.png", true},
               {"odd_animate.plist", "c_00000.png", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plist);
    auto* sheet = engine::as<engine::Dictionary>(
        engine::PropertyList::readFile((root_ / "out" / c.plist).string()));
    ASSERT_NE(sheet, nullptr);
    const std::string texture = sheet->stringForKey("texture");
    EXPECT_TRUE(texture.ends_with(".pvr.ccz")) << texture;
    EXPECT_TRUE(engine::Image::isPVRFile((root_ / "out" / texture).string()));
    ASSERT_TRUE(cache->addSpriteFramesWithFile(c.plist));
    engine::SpriteFrame* frame = cache->getSpriteFrameByName(c.frame);
    ASSERT_NE(frame, nullptr);
    const std::vector<std::uint8_t>& pixels = frame->getTexture()->getPixels();
    const int stride = frame->getTexture()->getPixelsWide() * 4;
    // Reads one pixel by its place in the frame, adding the frame's corner in the sheet. The bytes
    // are widened to int so they compare directly with lists of ints.
    auto at = [&](int x, int y) {
      const std::size_t i = std::size_t(frame->getRect().getMinY() + y) * stride +
                            std::size_t(frame->getRect().getMinX() + x) * 4;
      return std::vector<int>(pixels.begin() + i, pixels.begin() + i + 4);
    };
    // Both samples lie at least three pixels from the frame's edges and from the border between
    // the halves at x 8, so no blended pixel is read.
    const std::vector<int> solid = at(3, 3);
    const std::vector<int> translucent = at(12, 3);
    if (c.fourBits) {
      // A 4-bit value n widens to n * 17, so each channel is a multiple of 17. For 200 the
      // neighbours are 187 and 204, both within the tolerance of 17 used below.
      for (int channel : solid) EXPECT_EQ(channel % 17, 0) << "4 bits a channel";
      EXPECT_NEAR(solid[0], 200, 17);
      EXPECT_NEAR(solid[1], 100, 17);
      EXPECT_NEAR(solid[2], 50, 17);
    } else {
      // With 8 bits a channel and full alpha nothing is rounded, so the colours must match
      // exactly.
      EXPECT_EQ(solid, (std::vector<int>{200, 100, 50, 255}));
    }
    // White at half opacity, its colour already multiplied by its alpha.
    EXPECT_NEAR(translucent[3], 128, 9);
    // In 4 bits, half opacity becomes 119 or 136, each within 9 of 128. White that had not been
    // multiplied would read 255 beside such an alpha and fail.
    for (int colour = 0; colour < 3; ++colour) EXPECT_NEAR(translucent[colour], translucent[3], 9);
  }
  // The cache and the search path refer to the folder that TearDown() is about to remove, so they
  // are released here.
  engine::EngineSingletons::releaseAll();
}

TEST_F(AssetBuilderTest, PhraseListGivesVoiceLinesOnlyUnderPlainFileNames) {
  // Three phrases: a plain name, a name that climbs out of its folder, and one whose name and text
  // both start with a dash.
  write(
      "src/config/commonlanguage_01_config.plist",
      "<plist version=\"1.0\"><dict><key>datas</key><array>"
      "<dict><key>name</key><string>hurry.mp3</string><key>content</key><string>快点吧</string></"
      "dict>"
      "<dict><key>name</key><string>../../escape.mp3</string><key>content</key><string>出去</"
      "string></dict>"
      "<dict><key>name</key><string>-v.mp3</string><key>content</key><string>--help</string></dict>"
      "</array></dict></plist>");
  BuildRun run = build();
  // A refused name is reported, but it does not fail the build.
  ASSERT_EQ(run.status, 0) << run.output;
  // A phrase gets a file in the pack's voice folder and a copy under its bare name at the top.
  EXPECT_TRUE(built("sound/default/voice/hurry.mp3"));
  EXPECT_TRUE(built("hurry.mp3"));
  // A text that looks like an option is spoken, not obeyed.
  EXPECT_TRUE(built("sound/default/voice/-v.mp3"));
  EXPECT_FALSE(fs::exists(root_ / "escape.mp3"));
  EXPECT_FALSE(fs::exists(root_ / "out" / "escape.mp3"));
  // The closing bracket right after the name shows that it is the only one skipped, so -v.mp3 was
  // accepted.
  EXPECT_NE(run.output.find("not plain mp3 file names skipped: ['../../escape.mp3']"),
            std::string::npos)
      << run.output;
}

// The builder's own jobs follow the job count of the build that runs it.
class AssetBuilderJobs : public AssetBuilderTest {
 protected:
  // What the job module answers to `expression`, run as `launcher 'python3
  // probe; true' arguments` (the "true" keeps the shell alive as the parent).
  std::string answer(const std::string& launcher, const std::string& expression,
                     const std::string& arguments = "") {
    // The expression is written into a file and not passed on a command line, so its double quotes
    // need no escaping for the shell.
    write("probe.py", "import sys\nsys.path.insert(0, '" + std::string(MAHJONG_SOURCE_DIR) +
                          "/tools/assetbuilder')\nimport buildjobs as b\nprint(" + expression +
                          ")\n");
    // MAKEFLAGS is removed so that a make running these tests cannot pass its own job count into
    // the answer.
    std::string command = "env -u MAKEFLAGS " + launcher + " 'python3 " +
                          (root_ / "probe.py").string() + "; true' " + arguments + " 2>&1";
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    // An empty answer matches none of the expected texts, so a failed start fails the test.
    if (!pipe) return output;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
    // The exit status is not needed: a Python error is printed into the output and spoils the
    // comparison.
    pclose(pipe);
    return output;
  }
};

TEST_F(AssetBuilderJobs, TakesTheJobCountOfTheBuildToolThatRunsIt) {
  // A shell started under the name "ninja" with "-j 3" stands for the build.
  fs::create_symlink("/bin/sh", root_ / "ninja");
  // The shell runs the text after -c and takes "-j" and "3" as mere positional parameters, yet
  // they stand in its command line, where the job module finds them.
  EXPECT_EQ(answer((root_ / "ninja").string() + " -c", "b.build_job_count()", "-j 3"), "3\n")
      << "the launcher's -j is read from its command line";
  // Each expected text ends with the line break that print() adds. A build tool without a job
  // option gives 1, while a program that is no build tool gives None.
  const struct {
    const char* expression;
    const char* expected;
  } cases[] = {
      {"b.jobs_from_command([\"ninja\", \"-j\", \"4\"])", "4\n"},
      {"b.jobs_from_command([\"/usr/bin/ninja\", \"-j6\", \"-C\", \"build\"])", "6\n"},
      {"b.jobs_from_command([\"cmake\", \"--build\", \"build\", \"--parallel\", \"2\"])", "2\n"},
      {"b.jobs_from_command([\"make\", \"--jobs=5\"])", "5\n"},
      {"b.jobs_from_command([\"make\"])", "1\n"},
      {"b.jobs_from_command([\"python3\", \"-j\", \"4\"])", "None\n"},
      {"b.jobs_from_makeflags(\" -j7 --jobserver-auth=3,4\")", "7\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expression);
    // A plain shell will do as launcher, since these expressions carry the command line or flags
    // they are to judge.
    EXPECT_EQ(answer("sh -c", c.expression), c.expected);
  }
}

}  // namespace

// The asset coverage check run on a small source tree and asset folder of its
// own, so that each way a name can be written is seen once.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

const std::string kChecker =
    std::string(MAHJONG_SOURCE_DIR) + "/tools/assetbuilder/check_coverage.py";

// The status stays -1 unless the checker ran and exited by itself, so it cannot pass for a result
// of 0 or 1.
struct Outcome {
  int status = -1;
  std::string output;
};

class CoverageCheckTest : public ::testing::Test {
 protected:
  // Lays out a complete asset folder and an empty source folder; each test then writes the source
  // it needs or takes something away.
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "coverage-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    fs::create_directories(root_ / "src" / "ui");
    fs::create_directories(root_ / "assets" / "contact");
    // A few letters stand in for the real pictures and sounds; the passing test below shows that
    // this is enough for the checker.
    write("assets/sheet.png", "png");
    write("assets/contact/sheet.png", "png");
    write("assets/button.mp3", "mp3");
    // The two frames exist only as entries of this sheet, not as files, so the checker has to read
    // the sheet to find them.
    write("assets/sheet.plist",
          "<plist version=\"1.0\"><dict><key>texture</key><string>sheet.png</string>"
          "<key>frames</key><dict>"
          "<key>2w.png</key><dict><key>x</key><integer>0</integer></dict>"
          "<key>tile_joined.png</key><dict><key>x</key><integer>0</integer></dict>"
          "</dict></dict></plist>");
    // The list takes comment lines that start with # and one name on each other line.
    write("exempt.txt", "# written at run time\nscreen001.png\n");
  }
  void TearDown() override { fs::remove_all(root_); }

  // Replaces a file that exists but makes no folders, so a new place must first be created in
  // SetUp().
  void write(const std::string& rel, const std::string& text) {
    std::ofstream(root_ / rel) << text;
  }

  Outcome check() {
    std::string command = "python3 '" + kChecker + "' --src '" + (root_ / "src").string() +
                          "' --assets '" + (root_ / "assets").string() + "' --exempt '" +
                          (root_ / "exempt.txt").string() + "' 2>&1";
    Outcome outcome;
    // The output is read to its end before pclose(), which then gives the wait status to unpack.
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return outcome;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) outcome.output += buffer;
    int status = pclose(pipe);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
  }

  fs::path root_;
};

TEST_F(CoverageCheckTest, PassesWhenEveryWrittenNameIsBuiltExemptOrDataDriven) {
  // The last line holds a quote character that must not be taken for the start of a string. The
  // two adjacent literals must be joined before the name tile_joined.png can be found.
  write("src/ui/Screen.cpp",
        "// \"commented.png\" is only a remark\n"
        "/* nor is \"blocked.mp3\" */\n"
        "const char* kSheet = \"sheet.plist\";\n"
        "const char* kJoined = \"tile_\" \"joined.png\";\n"
        "auto tile = engine::String::createWithFormat(\"%dw.png\", code);\n"
        "auto icon = engine::String::createWithFormat(\"%s.png\", name);\n"
        "const char* kClick = \"button.mp3\";\n"
        "const char* kShot = \"screen001.png\";\n"
        "char quote = '\"';\n");
  Outcome outcome = check();
  EXPECT_EQ(outcome.status, 0) << outcome.output;
  // The four built names are sheet.plist, tile_joined.png, %dw.png, which fits the frame 2w.png,
  // and button.mp3. screen001.png is exempt, and %s.png is data-driven as it has no fixed part.
  // The names in the two remarks are not counted.
  EXPECT_NE(outcome.output.find("4 of 4 built, 1 exempt, 1 data-driven"), std::string::npos)
      << outcome.output;
  EXPECT_NE(outcome.output.find("contact sheet: " +
                                (root_ / "assets" / "contact" / "sheet.png").string()),
            std::string::npos)
      << outcome.output;
}

TEST_F(CoverageCheckTest, FailsNamingEachMissingResourceAndWhereItIsWritten) {
  struct Case {
    const char* source;
    const char* reported;
  };
  const Case cases[] = {
      {"play(\"missing.mp3\");\n", "missing: missing.mp3 (named at src/ui/Screen.cpp:1)"},
      {"\n\nframe(\"match_bt_99.png\");\n",
       "missing: match_bt_99.png (named at src/ui/Screen.cpp:3)"},
      {"format(\"loop_%02d.png\", i);\n", "missing: loop_%02d.png"},
      {"load(R\"(raw_sheet.plist)\");\n", "missing: raw_sheet.plist"},
      {"picture(\"splash.jpg\");\n", "missing: splash.jpg"},
      {"pack(\"glow_animate.pvr.ccz\");\n", "missing: glow_animate.pvr.ccz"},
      {"texture(\"bare.pvr\");\n", "missing: bare.pvr"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    // Each case overwrites the same file, so the name from the case before is gone.
    write("src/ui/Screen.cpp", c.source);
    Outcome outcome = check();
    EXPECT_EQ(outcome.status, 1) << outcome.output;
    // No case names screen001.png, so its exemption is unused as well and the status alone would
    // not tell why the check failed. The reported name does.
    EXPECT_NE(outcome.output.find(c.reported), std::string::npos) << outcome.output;
  }
}

// An exemption stays only while the code names it: a stale line would
// exempt a name the next screen writes without anyone deciding so.
TEST_F(CoverageCheckTest, FailsOnAnExemptionThatNoSourceNames) {
  write("exempt.txt", "# written at run time\nscreen001.png\nemo_*.plist\n");
  // emo_01.plist is not built but fits the pattern emo_*.plist, which keeps that exemption in use,
  // while nothing names screen001.png.
  write("src/ui/Screen.cpp",
        "const char* kSheet = \"sheet.plist\";\nconst char* kEmo = \"emo_01.plist\";\n");
  Outcome outcome = check();
  EXPECT_EQ(outcome.status, 1) << outcome.output;
  EXPECT_NE(outcome.output.find("unused exemption: screen001.png matches no name"),
            std::string::npos)
      << outcome.output;
  // An exemption with a wildcard counts as used once a single name fits it.
  EXPECT_EQ(outcome.output.find("unused exemption: emo_*.plist"), std::string::npos)
      << outcome.output;
}

TEST_F(CoverageCheckTest, FailsOnASheetWhoseTextureWasNotBuilt) {
  // The sheet itself is still there, so its name is found and only the texture it refers to is
  // absent.
  fs::remove(root_ / "assets" / "sheet.png");
  write("src/ui/Screen.cpp", "const char* kSheet = \"sheet.plist\";\n");
  Outcome outcome = check();
  EXPECT_EQ(outcome.status, 1) << outcome.output;
  EXPECT_NE(outcome.output.find("broken: sheet.plist names the texture 'sheet.png'"),
            std::string::npos)
      << outcome.output;
}

TEST_F(CoverageCheckTest, FailsWhenTheAssetsWereNotBuiltAtAll) {
  // The source folder is empty too, so the failure comes from the absent asset folder and not from
  // a name.
  fs::remove_all(root_ / "assets");
  Outcome outcome = check();
  EXPECT_EQ(outcome.status, 1);
  // The message has to tell the reader what to do, instead of listing each resource as missing.
  EXPECT_NE(outcome.output.find("build the assets target first"), std::string::npos)
      << outcome.output;
}

}  // namespace

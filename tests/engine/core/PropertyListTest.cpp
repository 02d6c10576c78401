/*
 * Checks that property list text becomes a tree of arrays, dictionaries and strings, and that bad
 * input gives null or a limited result. Most tests parse text built in memory, and one goes
 * through a real file and the search paths. The fixture drains the autorelease pool after each
 * test, so pointers into a parsed tree are used only within the test that made them.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/core/FileUtils.h"
#include "engine/core/PropertyList.h"

namespace {

namespace fs = std::filesystem;
using engine::Array;
using engine::Dictionary;
using engine::PropertyList;
using engine::Ref;
using engine::String;

class PropertyListTest : public ::testing::Test {
 protected:
  void TearDown() override { engine::AutoreleasePool::shared().drain(); }
  // Wraps a fragment in the XML header and plist element, so a test spells out only the part it is
  // about.
  static std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\">" + body + "</plist>";
  }
};

struct ScalarCase {
  std::string element;
  std::string expected;
};

// WithParamInterface adds the parameter without a second ::testing::Test base, which TestWithParam
// would bring in beside the one from PropertyListTest.
class PropertyListScalarTest : public PropertyListTest,
                               public ::testing::WithParamInterface<ScalarCase> {};

TEST_P(PropertyListScalarTest, EveryScalarIsAString) {
  // The scalar sits in an array because a scalar as the root is refused, as BadDocumentsGiveNull
  // shows.
  Ref* root = PropertyList::readString(plist("<array>" + GetParam().element + "</array>"));
  auto* array = engine::as<Array>(root);
  ASSERT_NE(array, nullptr);
  auto* value = engine::as<String>(array->objectAtIndex(0));
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->getString(), GetParam().expected);
}

// Numbers lose the blanks around them but keep their spelling, so 0.50 stays "0.50" and 1e3 is not
// expanded. Strings keep their blanks, even when there is nothing else in them. Booleans become
// "1" and "0".
INSTANTIATE_TEST_SUITE_P(
    Cases, PropertyListScalarTest,
    ::testing::Values(ScalarCase{"<integer> 120 </integer>", "120"},
                      ScalarCase{"<integer>-7</integer>", "-7"},
                      ScalarCase{"<real>0.50</real>", "0.50"},
                      ScalarCase{"<real>1e3</real>", "1e3"}, ScalarCase{"<true/>", "1"},
                      ScalarCase{"<false/>", "0"},
                      ScalarCase{"<string>牌 &amp; &lt;x&gt;</string>", "牌 & <x>"},
                      ScalarCase{"<string>  </string>", "  "}, ScalarCase{"<string/>", ""}));

TEST_F(PropertyListTest, ReadsASpriteSheet) {
  const std::string text = R"(<plist version="1.0"><dict>
    <key>texture</key><string>public_pack.png</string>
    <key>frames</key><dict>
      <key>button_red.png</key><dict>
        <key>x</key><integer>0</integer> <key>y</key><integer>4</integer>
        <key>width</key><integer>120</integer> <key>height</key><integer>48</integer>
      </dict>
      <key>tiles</key><array><string>a</string><array/><dict/></array>
    </dict>
  </dict></plist>)";
  auto* root = engine::as<Dictionary>(PropertyList::readString(text));
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->stringForKey("texture"), "public_pack.png");
  Dictionary* frames = root->dictionaryForKey("frames");
  ASSERT_NE(frames, nullptr);
  EXPECT_EQ(frames->entries().front().first, "button_red.png");
  Dictionary* frame = frames->dictionaryForKey("button_red.png");
  ASSERT_NE(frame, nullptr);
  // Values are stored as strings, so intForKey converts "4" when it is asked.
  EXPECT_EQ(frame->intForKey("y"), 4);
  EXPECT_EQ(frame->intForKey("width"), 120);
  Array* tiles = frames->arrayForKey("tiles");
  ASSERT_NE(tiles, nullptr);
  // Empty containers still count as elements: a string, an array and a dictionary make 3.
  ASSERT_EQ(tiles->count(), 3u);
  EXPECT_NE(engine::as<Array>(tiles->objectAtIndex(1)), nullptr);
  EXPECT_NE(engine::as<Dictionary>(tiles->objectAtIndex(2)), nullptr);
}

TEST_F(PropertyListTest, DocumentTypeEntitiesAreNeverExpanded) {
  const std::string text = R"(<?xml version="1.0"?>
<!DOCTYPE plist [<!ENTITY big "expanded"><!ENTITY outside SYSTEM "file:///etc/passwd">]>
<plist><dict><key>a</key><string>&big;</string><key>b</key><string>&outside;</string></dict></plist>)";
  auto* root = engine::as<Dictionary>(PropertyList::readString(text));
  ASSERT_NE(root, nullptr);
  // An entity declared in the document stays as its literal text. Neither the inline replacement
  // nor the content of the outside file may reach the result.
  EXPECT_EQ(root->stringForKey("a"), "&big;");
  EXPECT_EQ(root->stringForKey("b"), "&outside;");
}

TEST_F(PropertyListTest, BadDocumentsGiveNull) {
  EXPECT_EQ(PropertyList::readString(""), nullptr);
  EXPECT_EQ(PropertyList::readString("<plist><dict><key>a</key>"), nullptr);
  // The root has to be a container, so a lone string gives null just as an empty plist does.
  EXPECT_EQ(PropertyList::readString(plist("<string>alone</string>")), nullptr);
  EXPECT_EQ(PropertyList::readString(plist("")), nullptr);
  std::string deep;
  // The loop runs kMaxDepth + 2 times, so the innermost array is past the bound even when the
  // outermost counts as depth 0.
  for (int i = 0; i <= PropertyList::kMaxDepth + 1; ++i) deep += "<array>";
  for (int i = 0; i <= PropertyList::kMaxDepth + 1; ++i) deep += "</array>";
  EXPECT_EQ(PropertyList::readString(plist(deep)), nullptr);
}

TEST_F(PropertyListTest, KeysWithoutValuesAreSkipped) {
  auto* root = engine::as<Dictionary>(PropertyList::readString(
      plist("<dict><key>lonely</key><key>b</key><integer>2</integer><key>last</key></dict>")));
  ASSERT_NE(root, nullptr);
  // "lonely" is followed by another key and "last" by the end of the dictionary. Neither has a
  // value to store, and "b" must not be taken for the value of "lonely".
  EXPECT_EQ(root->count(), 1u);
  EXPECT_EQ(root->intForKey("b"), 2);
}

TEST_F(PropertyListTest, ManyBadEntriesWriteABoundedNumberOfLines) {
  std::string body = "<array>";
  for (int i = 0; i < 5000; ++i) body += "<odd/>";
  testing::internal::CaptureStderr();
  auto* root = engine::as<Array>(PropertyList::readString(plist(body + "</array>")));
  std::string lines = testing::internal::GetCapturedStderr();
  ASSERT_NE(root, nullptr);
  // An unknown element still takes up a slot, so the indexes of the elements after it do not
  // shift.
  EXPECT_EQ(root->count(), 5000u);
  // 20 warnings are written in full and one closing line gives the rest: 5000 - 20 = 4980.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 21);
  EXPECT_NE(lines.find("4980 more warnings left out"), std::string::npos);
}

TEST_F(PropertyListTest, ReadsAFileFoundThroughTheSearchPaths) {
  std::string pattern = (fs::temp_directory_path() / "core-plist-XXXXXX").string();
  // mkdtemp replaces the X characters in place, so it needs the string's own writable buffer.
  fs::path root = mkdtemp(pattern.data());
  engine::FileUtils* files = engine::FileUtils::getInstance();
  // FileUtils is shared by the whole process, so the search paths are saved here and put back at
  // the end for the tests that follow.
  const auto savedPaths = files->getSearchPaths();
  files->setSearchPaths({root.string()});
  ASSERT_TRUE(files->writeStringToFile(plist("<array><integer>3</integer></array>"),
                                       (root / "list.plist").string()));
  auto* array = engine::as<Array>(PropertyList::readFile("list.plist"));
  ASSERT_NE(array, nullptr);
  EXPECT_EQ(array->count(), 1u);
  EXPECT_EQ(PropertyList::readFile("missing.plist"), nullptr);
  files->setSearchPaths(savedPaths);
  fs::remove_all(root);
}

}  // namespace

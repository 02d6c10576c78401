/*
 * Builds labels and menu items from a picture cut into equal cells and checks their size, the
 * quads they draw and the null results for unusable maps. The pictures are written by the fixture,
 * and a recording renderer captures the quads.
 */
#include <gtest/gtest.h>

#include "engine/scene/LabelAtlas.h"
#include "engine/scene/MenuItemAtlasFont.h"
#include "tests/engine/scene/WidgetFixture.h"

namespace engine {
namespace {

using LabelAtlasTest = widget_testing::WidgetFixture;

TEST_F(LabelAtlasTest, DrawsOneCellPerCharacterOfTheMapRowByRow) {
  // Ten 8 x 12 cells for "0" to "9", five to a row.
  std::string map = writePicture("digits.png", 40, 24);
  LabelAtlas* label = LabelAtlas::create("072x", map, 8, 12, '0');
  ASSERT_NE(label, nullptr);
  // All four characters count towards the width, 4 * 8 = 32, even the "x" that draws nothing.
  EXPECT_EQ(label->getContentSize(), Size(32, 12));
  widget_testing::RecordingRenderer renderer;
  label->visit(&renderer, AffineTransform::identity());
  ASSERT_EQ(renderer.calls.size(), 1u);
  const auto& quads = renderer.calls[0].quads;
  ASSERT_EQ(quads.size(), 3u);  // "x" has no cell
  // "7" is cell 7: column 2 of the second row, u from 16/40, v from 12/24.
  EXPECT_FLOAT_EQ(quads[1].bl.x, 8);
  EXPECT_FLOAT_EQ(quads[1].tl.u, 16.0f / 40);
  EXPECT_FLOAT_EQ(quads[1].tl.v, 12.0f / 24);
  label->setString("12");
  EXPECT_EQ(label->getString(), "12");
  EXPECT_EQ(label->getContentSize(), Size(16, 12));
}

TEST_F(LabelAtlasTest, MissingMapOrOversizedCellsGiveNull) {
  std::string map = writePicture("small.png", 8, 8);
  EXPECT_EQ(LabelAtlas::create("1", path("none.png"), 8, 8, '0'), nullptr);
  // A cell 16 points wide does not fit in a picture 8 wide.
  EXPECT_EQ(LabelAtlas::create("1", map, 16, 8, '0'), nullptr);
  EXPECT_EQ(MenuItemAtlasFont::create("1", path("none.png"), 8, 8, '0'), nullptr);
  // Cells of 4 by 8 cut the 8 by 8 picture into two, just enough for "0" and "1".
  MenuItemAtlasFont* item = MenuItemAtlasFont::create("10", map, 4, 8, '0');
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->getString(), "10");
  EXPECT_EQ(item->getContentSize(), Size(8, 8));
}

}  // namespace
}  // namespace engine

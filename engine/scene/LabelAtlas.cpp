/*
 * Draws a byte string as a row of fixed-size cells cut from one texture. initWithString checks the
 * picture and cell size before storing either, then setString derives the content size from the
 * byte count. Each draw asks cellFor for the texture rectangle of every byte and sends the
 * resulting quads to the renderer in one call. cellFor divides by the item size and reads the
 * texture, so it needs a successful init first.
 */
#include "engine/scene/LabelAtlas.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/QuadBuilder.h"

namespace engine {

LabelAtlas* LabelAtlas::create(const std::string& text, const std::string& charMapFile,
                               int itemWidth, int itemHeight, char startCharacter) {
  LabelAtlas* label = new LabelAtlas();
  return finishCreate(
      label, label->initWithString(text, charMapFile, itemWidth, itemHeight, startCharacter));
}

bool LabelAtlas::initWithString(const std::string& text, const std::string& charMapFile,
                                int itemWidth, int itemHeight, char startCharacter) {
  if (!Node::init()) return false;
  Texture2D* texture = TextureCache::getInstance()->addImage(charMapFile);
  if (!texture) return false;
  // Guarantees at least one column and one row, and keeps zero divisors out of cellFor.
  if (itemWidth <= 0 || itemHeight <= 0 || itemWidth > texture->getPixelsWide() ||
      itemHeight > texture->getPixelsHigh()) {
    log("Warning: LabelAtlas::initWithString: cells of %dx%d do not fit %s", itemWidth, itemHeight,
        charMapFile.c_str());
    return false;
  }
  // The texture and item size must be set before setString, which multiplies by the item size.
  assignRetained(texture_, texture);
  itemWidth_ = itemWidth;
  itemHeight_ = itemHeight;
  // Kept unsigned so that bytes above 127 compare correctly in cellFor even where char is signed.
  startCharacter_ = static_cast<unsigned char>(startCharacter);
  setAnchorPoint({0, 0});
  setString(text);
  return true;
}

LabelAtlas::~LabelAtlas() {
  assignRetained(texture_, static_cast<Texture2D*>(nullptr));
}

void LabelAtlas::setString(const std::string& text) {
  text_ = text;
  setContentSize({static_cast<float>(text_.size()) * static_cast<float>(itemWidth_),
                  static_cast<float>(itemHeight_)});
}

// Integer division ignores leftover pixels at the right and bottom edges. With a 160x64 texture,
// 16x32 cells and '0' (48) as start there are 10 columns and 2 rows: 'A' (65) has index 17, so
// column 7, row 1, and its cell starts at (112, 32). Index 20 and above has no cell.
bool LabelAtlas::cellFor(unsigned char character, Rect* cell) const {
  if (character < startCharacter_) return false;
  int index = character - startCharacter_;
  int columns = texture_->getPixelsWide() / itemWidth_;
  int rows = texture_->getPixelsHigh() / itemHeight_;
  if (index >= columns * rows) return false;
  *cell = Rect(static_cast<float>(index % columns * itemWidth_),
               static_cast<float>(index / columns * itemHeight_), static_cast<float>(itemWidth_),
               static_cast<float>(itemHeight_));
  return true;
}

void LabelAtlas::draw(Renderer* renderer, const AffineTransform& nodeToWorld) {
  if (!renderer || !texture_ || text_.empty()) return;
  Color4B color = premultipliedColor(getColor(), getOpacity());
  std::vector<Quad> quads;
  for (std::size_t i = 0; i < text_.size(); ++i) {
    Rect cell;
    // The skipped byte still counts in i, so the characters after it keep their places.
    if (!cellFor(static_cast<unsigned char>(text_[i]), &cell)) continue;
    Rect local(static_cast<float>(i) * static_cast<float>(itemWidth_), 0,
               static_cast<float>(itemWidth_), static_cast<float>(itemHeight_));
    quads.push_back(makeTexturedQuad(nodeToWorld, local, texture_, cell, color));
  }
  if (!quads.empty()) {
    renderer->drawQuads(texture_, BlendFunc::premultiplied(), Shader::kTextureColor, quads.data(),
                        quads.size());
  }
}

std::string LabelAtlas::describe() const {
  return "text=\"" + text_ + "\"";
}

}  // namespace engine

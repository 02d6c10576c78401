#pragma once

#include <string>

#include "engine/render/Renderer.h"
#include "engine/scene/LabelProtocol.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture2D;

// Text drawn from a character map: a picture of equal cells (item width ×
// item height) holding consecutive characters, row by row from the top-left
// corner, the first cell showing `startCharacter`. Each byte of the text is
// one cell; a byte outside the map leaves its cell empty. The content size
// is (number of bytes × item width, item height). A missing map picture, or
// cells that do not fit in it, gives null.
class LabelAtlas : public Node, public LabelProtocol {
 public:
  static LabelAtlas* create(const std::string& text, const std::string& charMapFile, int itemWidth,
                            int itemHeight, char startCharacter);
  virtual bool initWithString(const std::string& text, const std::string& charMapFile,
                              int itemWidth, int itemHeight, char startCharacter);
  ~LabelAtlas() override;

  void setString(const std::string& text) override;
  const std::string& getString() const override { return text_; }
  Texture2D* getTexture() const { return texture_; }

  void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override;
  std::string describe() const override;

 protected:
  LabelAtlas() = default;

 private:
  // The cell of a character in texture pixels; false when there is none.
  bool cellFor(unsigned char character, Rect* cell) const;

  std::string text_;
  Texture2D* texture_ = nullptr;
  int itemWidth_ = 0;
  int itemHeight_ = 0;
  unsigned char startCharacter_ = 0;
};

}  // namespace engine

#pragma once

#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace engine {

// A node that draws other nodes into a texture of its own and shows that
// texture through a child sprite.
//
// - Drawing: `begin` (or `beginWithClear`), then `visitNode` for each node
//   to draw, then `end`. The nodes are drawn in the texture's space: one
//   point a pixel, origin at its lower-left corner; each node's own position
//   and blend function apply. The texture is upright, rows top to bottom
//   like every texture, so the sprite shows it without a flip.
// - The renderer is the one set with `setRenderer` (the host sets the GL
//   renderer); headless runs without one use a null renderer, which keeps
//   the texture's pixels as they are.
// - `saveToFile` writes the texture's pixels as PNG through the renderer.
// - The content size is the texture's; the anchor is the centre.
class RenderTexture : public Node {
 public:
  // Null for a size that is not positive.
  static RenderTexture* create(int width, int height);
  ~RenderTexture() override;

  static void setRenderer(Renderer* renderer);
  static Renderer* getRenderer();

  void begin();
  void beginWithClear(float r, float g, float b, float a);
  void visitNode(Node* node);
  void end();
  bool isDrawing() const { return drawing_; }
  // Clears the texture at once (a begin with clear and an end).
  void clear(float r, float g, float b, float a);
  bool saveToFile(const std::string& pngPath);

  Texture2D* getTexture() const { return texture_; }
  Sprite* getSprite() const { return sprite_; }

  std::string describe() const override;

 protected:
  RenderTexture() = default;

 private:
  bool initWithSize(int width, int height);
  void startDrawing(Color4F clear, bool clearFirst);

  Texture2D* texture_ = nullptr;
  Sprite* sprite_ = nullptr;
  Renderer* activeRenderer_ = nullptr;
  bool drawing_ = false;
};

}  // namespace engine

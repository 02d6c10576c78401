#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

class Texture2D;

// Blend factors are OpenGL's enum values, so that nodes can name them without
// including GL headers.
struct BlendFunc {
  unsigned src = 1;       // GL_ONE
  unsigned dst = 0x0303;  // GL_ONE_MINUS_SRC_ALPHA (textures are premultiplied)
  constexpr bool operator==(const BlendFunc&) const = default;

  static constexpr unsigned kZero = 0;
  static constexpr unsigned kOne = 1;
  static constexpr unsigned kSrcAlpha = 0x0302;
  static constexpr unsigned kOneMinusSrcAlpha = 0x0303;
  static constexpr unsigned kDstAlpha = 0x0304;
  static constexpr unsigned kOneMinusDstAlpha = 0x0305;

  static constexpr BlendFunc premultiplied() { return {kOne, kOneMinusSrcAlpha}; }
  static constexpr BlendFunc straightAlpha() { return {kSrcAlpha, kOneMinusSrcAlpha}; }
  static constexpr BlendFunc additive() { return {kSrcAlpha, kOne}; }
  static constexpr BlendFunc disabled() { return {kOne, kZero}; }
};

// One corner of a quad in world (design) coordinates, its colour (already
// premultiplied by its opacity where the node draws premultiplied) and its
// texture coordinates (0..1, v = 0 at the top of the picture).
struct Vertex {
  float x = 0, y = 0;
  Color4B color;
  float u = 0, v = 0;
};

// Corners in the order: bottom-left, bottom-right, top-left, top-right.
struct Quad {
  Vertex bl, br, tl, tr;
};

enum class Shader {
  kTextureColor,  // texture × vertex colour (a null texture draws the colour alone)
  kGrey,          // 0.299 R + 0.587 G + 0.114 B of the texture, its alpha; vertex colour ignored
};

// What the scene graph draws with. Nodes submit quads in world coordinates
// while the tree is visited; a renderer may batch consecutive quads that share
// texture, blend function and shader, so nodes never rely on immediate drawing.
//
// The null renderer counts what it is given and draws nothing; the GLES2
// renderer draws into the window, an offscreen surface or a render target.
class Renderer {
public:
  virtual ~Renderer() = default;

  // A frame of the given size in design points, cleared to `clear`.
  virtual void beginFrame(Size designSize, Color4F clear) = 0;
  virtual void endFrame() = 0;

  virtual void drawQuads(Texture2D* texture, BlendFunc blend, Shader shader, const Quad* quads,
                         std::size_t count) = 0;

  // Clipping to a world rectangle; nested clips intersect.
  virtual void pushClip(const Rect& worldRect) = 0;
  virtual void popClip() = 0;

  // Drawing into a texture instead of the frame: what is drawn between begin
  // and end lands in `target`, whose size is in pixels = points.
  virtual void beginTarget(Texture2D* target, Color4F clear, bool clearFirst) = 0;
  virtual void endTarget() = 0;
  // Saves the pixels of a target texture as a PNG file; false on failure.
  virtual bool saveTarget(Texture2D* target, const std::string& pngPath) = 0;

  // Forget every GPU object and make them again on next use (the GL context
  // was lost and recreated).
  virtual void reloadResources() = 0;
};

}  // namespace engine

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/GLTextureCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/Texture2D.h"

namespace engine {

// Draws through OpenGL ES 2.0 into the current context's default framebuffer
// (a window or an offscreen surface) or into render targets.
//
// Consecutive quads that share texture, blend function and shader are drawn
// with one call; a change of any of them, of the clip or of the target ends
// the batch. Design points map onto the whole surface (the GL view already
// chose a design size of the surface's shape). Clips use the scissor.
//
// Render targets are drawn upright: row 0 of a target's GL texture is the top
// of what was drawn, so a target texture reads like any picture (v = 0 at the
// top) and its pixels, read back into the Texture2D when the target ends, are
// what the headless model and `saveTarget` see.
//
// Needs a current GLES2 context for every call (and for destruction); GL
// objects are made on first use, so a renderer may be made before drawing.
class GLES2Renderer : public Renderer {
 public:
  struct FrameStats {
    std::size_t drawCalls = 0;
    std::size_t quads = 0;
    std::size_t textureUploads = 0;
  };

  GLES2Renderer() = default;
  GLES2Renderer(const GLES2Renderer&) = delete;
  GLES2Renderer& operator=(const GLES2Renderer&) = delete;
  ~GLES2Renderer() override;

  // The size in pixels of the default framebuffer frames are drawn into.
  // The design area covers all of it unless a viewport is set.
  void setSurfaceSize(int widthPixels, int heightPixels);
  // Where the design area lands on the surface, in pixels from its
  // bottom-left corner; it may reach beyond the surface (the no-border
  // policy cuts the overflow off).
  void setViewport(int x, int y, int widthPixels, int heightPixels);
  int getSurfaceWidth() const { return surfaceWidth_; }
  int getSurfaceHeight() const { return surfaceHeight_; }

  void beginFrame(Size designSize, Color4F clear) override;
  void endFrame() override;
  void drawQuads(Texture2D* texture, BlendFunc blend, Shader shader, const Quad* quads,
                 std::size_t count) override;
  void pushClip(const Rect& worldRect) override;
  void popClip() override;
  void beginTarget(Texture2D* target, Color4F clear, bool clearFirst) override;
  void endTarget() override;
  bool saveTarget(Texture2D* target, const std::string& pngPath) override;
  void reloadResources() override;

  // The pixels of the last frame drawn (before the surface is swapped), RGBA8
  // rows top to bottom as the blending left them; empty without a surface.
  std::vector<std::uint8_t> readFramePixels();
  bool saveFrame(const std::string& pngPath);

  const FrameStats& getLastFrameStats() const { return lastFrame_; }
  // Frames ended so far.
  std::uint64_t getFrameCount() const { return frameCount_; }
  std::size_t getCachedTextureCount() const { return textures_.getTextureCount(); }

 private:
  struct Batch {
    Texture2D* texture = nullptr;
    unsigned glTexture = 0;
    BlendFunc blend;
    Shader shader = Shader::kTextureColor;
    std::vector<Quad> quads;
  };
  // Where drawing lands: the frame or one render target.
  struct Pass {
    bool isTarget = false;
    RefPtr<Texture2D> target;
    unsigned framebuffer = 0;
    int originX = 0;
    int originY = 0;
    int widthPixels = 0;
    int heightPixels = 0;
    Size designSize;
    bool valid = true;
    std::vector<Rect> clips;  // world rectangles, each already intersected
  };

  bool ensureDeviceObjects();
  void makeWhiteTexture();
  void makeQuadBuffers();
  void enterPass(const Pass& pass, const Color4F* clear);
  void applyScissor(const Pass& pass);
  void flush();
  void drawBatch(const Quad* quads, std::size_t count);
  ShaderProgram& programFor(Shader shader);
  unsigned resolveTexture(Texture2D* texture);
  bool matchesBatch(Texture2D* texture, BlendFunc blend, Shader shader) const;
  Pass* currentPass();
  std::vector<std::uint8_t> readPixels(int width, int height, bool flipRows);

  int surfaceWidth_ = 0;
  int surfaceHeight_ = 0;
  bool hasViewport_ = false;
  int viewportX_ = 0;
  int viewportY_ = 0;
  int viewportWidth_ = 0;
  int viewportHeight_ = 0;
  bool devicesReady_ = false;
  bool inFrame_ = false;
  ShaderProgram textureColorProgram_;
  ShaderProgram greyProgram_;
  unsigned whiteTexture_ = 0;
  unsigned vertexBuffer_ = 0;
  unsigned indexBuffer_ = 0;
  GLTextureCache textures_;
  Batch batch_;
  std::vector<Pass> passes_;
  FrameStats frame_;
  FrameStats lastFrame_;
  std::uint64_t frameCount_ = 0;
};

}  // namespace engine

#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// Draws nothing and counts what it is given, so that headless runs and tests
// can tell what a frame would have drawn. Its target textures keep the
// pixels they had; saving one writes those pixels.
class NullRenderer : public Renderer {
 public:
  struct Counts {
    std::size_t frames = 0;     // frames ended
    std::size_t drawCalls = 0;  // calls of drawQuads with at least one quad
    std::size_t quads = 0;      // quads of those calls
    std::size_t clips = 0;      // clips pushed
    std::size_t targets = 0;    // targets begun
    std::size_t reloads = 0;    // reloadResources calls
  };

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

  const Counts& getCounts() const { return counts_; }
  // The quads of the frame being drawn (or of the last one, once it ended).
  std::size_t getFrameQuads() const { return frameQuads_; }
  std::size_t getClipDepth() const { return clipDepth_; }
  std::size_t getTargetDepth() const { return targetDepth_; }
  Size getDesignSize() const { return designSize_; }
  void resetCounts() { counts_ = {}; }

 private:
  Counts counts_;
  std::size_t frameQuads_ = 0;
  std::size_t clipDepth_ = 0;
  std::size_t targetDepth_ = 0;
  Size designSize_;
};

}  // namespace engine

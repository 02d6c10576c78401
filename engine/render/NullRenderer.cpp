/*
 * Stands in for a drawing renderer by counting calls and tracking nesting depth, without producing
 * pixels. The totals in counts_ run across frames, while frameQuads_ restarts with each
 * beginFrame.
 */
#include "engine/render/NullRenderer.h"

#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"

namespace engine {

void NullRenderer::beginFrame(Size designSize, Color4F) {
  designSize_ = designSize;
  frameQuads_ = 0;
}

void NullRenderer::endFrame() {
  ++counts_.frames;
}

void NullRenderer::drawQuads(Texture2D*, BlendFunc, Shader, const Quad* quads, std::size_t count) {
  // Empty batches are not counted as draw calls.
  if (!quads || count == 0) return;
  ++counts_.drawCalls;
  counts_.quads += count;
  frameQuads_ += count;
}

void NullRenderer::pushClip(const Rect&) {
  ++counts_.clips;
  ++clipDepth_;
}

void NullRenderer::popClip() {
  // An unmatched pop is logged and ignored, so the depth does not go below zero.
  if (clipDepth_ == 0) {
    log("Warning: NullRenderer::popClip: no clip to pop");
    return;
  }
  --clipDepth_;
}

void NullRenderer::beginTarget(Texture2D*, Color4F, bool) {
  // Counts targets begun, not those currently open; targetDepth_ tracks the latter.
  ++counts_.targets;
  ++targetDepth_;
}

void NullRenderer::endTarget() {
  if (targetDepth_ == 0) {
    log("Warning: NullRenderer::endTarget: no target begun");
    return;
  }
  --targetDepth_;
}

bool NullRenderer::saveTarget(Texture2D* target, const std::string& pngPath) {
  if (!target) return false;
  // Saves the texture's own CPU pixels, as nothing is drawn here, and passes them as premultiplied
  // so that savePng restores straight alpha.
  return Image::savePng(pngPath, target->getPixelsWide(), target->getPixelsHigh(),
                        target->getPixels(), true);
}

void NullRenderer::reloadResources() {
  ++counts_.reloads;
}

}  // namespace engine

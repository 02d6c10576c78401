/*
 * Batches textured quads and draws them through OpenGL ES 2.0 into a stack of passes, with the
 * frame at the bottom and open render targets above it. drawQuads only queues quads; flush draws
 * the queue into the top pass with that pass's projection and current scissor. Whatever changes
 * the pass, the clip or the batch's state must therefore flush first. A pass that cannot be drawn
 * is still pushed, marked invalid, so that begin and end calls stay paired.
 */
#include "engine/render/GLES2Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

// The attribute pointers in enterPass read these bytes directly: two position floats, four colour
// bytes and two texture coordinate floats, 8 + 4 + 8 = 20.
static_assert(sizeof(Vertex) == 20, "vertices are uploaded as they are");
static_assert(offsetof(Vertex, color) == 8 && offsetof(Vertex, u) == 12);
// With no padding between quads, an array of quads can be uploaded as one run of vertices.
static_assert(sizeof(Quad) == 4 * sizeof(Vertex));

// 16-bit indices reach 65536 vertices: four to a quad.
constexpr std::size_t kMaxQuadsPerDraw = 16384;

const char* textureColorFragmentSource() {
  return R"(
precision mediump float;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
  gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";
}

// Premultiplied texels stay premultiplied: the weights sum to one, so grey
// never exceeds alpha.
const char* greyFragmentSource() {
  return R"(
precision mediump float;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
  vec4 texel = texture2D(u_texture, v_texCoord);
  float grey = dot(texel.rgb, vec3(0.299, 0.587, 0.114));
  gl_FragColor = vec4(grey, grey, grey, texel.a);
}
)";
}

// The factors from GL_SRC_COLOR to GL_SRC_ALPHA_SATURATE have consecutive values, so a range test
// covers them. The constant-colour factors lie outside it and are refused.
bool isBlendFactor(unsigned factor) {
  return factor == GL_ZERO || factor == GL_ONE ||
         (factor >= GL_SRC_COLOR && factor <= GL_SRC_ALPHA_SATURATE);
}

// Column-major matrix that maps the design area to -1..1. With a width of 960, x = 0 gives -1 and
// x = 960 gives 2 / 960 * 960 - 1 = 1. Upside down, y = 0 lands at 1 instead of -1, which puts the
// top of a target in row 0. A size that is not positive counts as 1 to avoid dividing by zero.
std::array<float, 16> projectionFor(Size design, bool upsideDown) {
  float width = design.width > 0 ? design.width : 1;
  float height = design.height > 0 ? design.height : 1;
  float flip = upsideDown ? -1.0f : 1.0f;
  return {2 / width, 0, 0, 0, 0, flip * 2 / height, 0, 0, 0, 0, 1, 0, -1, -flip, 0, 1};
}

// Rectangles that do not meet give an empty one, not a negative size: 0..10 and 20..30 yield minX
// 20 and width max(0, 10 - 20) = 0.
Rect intersect(const Rect& a, const Rect& b) {
  float minX = std::max(a.getMinX(), b.getMinX());
  float minY = std::max(a.getMinY(), b.getMinY());
  float maxX = std::min(a.getMaxX(), b.getMaxX());
  float maxY = std::min(a.getMaxY(), b.getMaxY());
  return {minX, minY, std::max(0.0f, maxX - minX), std::max(0.0f, maxY - minY)};
}

}  // namespace

GLES2Renderer::~GLES2Renderer() {
  textures_.releaseAll();
  if (whiteTexture_) glDeleteTextures(1, &whiteTexture_);
  if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
  if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
}

void GLES2Renderer::setSurfaceSize(int widthPixels, int heightPixels) {
  surfaceWidth_ = std::max(0, widthPixels);
  surfaceHeight_ = std::max(0, heightPixels);
}

void GLES2Renderer::setViewport(int x, int y, int widthPixels, int heightPixels) {
  // A size that is not positive switches the viewport off, and beginFrame goes back to the whole
  // surface.
  hasViewport_ = widthPixels > 0 && heightPixels > 0;
  viewportX_ = x;
  viewportY_ = y;
  viewportWidth_ = widthPixels;
  viewportHeight_ = heightPixels;
}

bool GLES2Renderer::ensureDeviceObjects() {
  if (devicesReady_) return true;
  const char* vertex = ShaderProgram::standardVertexSource();
  if (!textureColorProgram_.build("texture-colour", vertex, textureColorFragmentSource()) ||
      !greyProgram_.build("grey", vertex, greyFragmentSource())) {
    // Both programs are released and devicesReady_ stays false, so the next frame or target starts
    // the build afresh.
    textureColorProgram_.release();
    greyProgram_.release();
    return false;
  }
  makeWhiteTexture();
  makeQuadBuffers();
  devicesReady_ = true;
  return true;
}

// Quads without a texture sample this single white texel, so the texture-colour shader gives their
// plain vertex colour and needs no variant. The minifying filter must be set because GL's default
// expects mipmaps, which this texture lacks.
void GLES2Renderer::makeWhiteTexture() {
  const std::uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &whiteTexture_);
  glBindTexture(GL_TEXTURE_2D, whiteTexture_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
}

void GLES2Renderer::makeQuadBuffers() {
  std::vector<std::uint16_t> indices(kMaxQuadsPerDraw * 6);
  for (std::size_t quad = 0; quad < kMaxQuadsPerDraw; ++quad) {
    // The last quad starts at 16383 * 4 = 65532, and its fourth corner is 65535, the largest
    // 16-bit index.
    auto first = static_cast<std::uint16_t>(quad * 4);
    // Corners are bl, br, tl, tr.
    const std::uint16_t pattern[6] = {0, 1, 2, 2, 1, 3};
    for (int i = 0; i < 6; ++i)
      indices[quad * 6 + i] = static_cast<std::uint16_t>(first + pattern[i]);
  }
  glGenBuffers(1, &indexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 2), indices.data(),
               GL_STATIC_DRAW);
  // Only the name is made here; drawBatch gives the buffer its storage.
  glGenBuffers(1, &vertexBuffer_);
}

// The pointer goes into the passes_ vector, so a push or pop makes it stale.
GLES2Renderer::Pass* GLES2Renderer::currentPass() {
  return passes_.empty() ? nullptr : &passes_.back();
}

void GLES2Renderer::beginFrame(Size designSize, Color4F clear) {
  if (inFrame_) {
    log("Warning: GLES2Renderer::beginFrame: the previous frame was not ended");
    endFrame();
  }
  frame_ = {};
  // Holds the count at the start of the frame until endFrame turns it into a difference: 40 at the
  // start and 43 at the end give 3 uploads.
  frame_.textureUploads = textures_.getUploadCount();
  inFrame_ = true;
  Pass pass;
  pass.originX = hasViewport_ ? viewportX_ : 0;
  pass.originY = hasViewport_ ? viewportY_ : 0;
  pass.widthPixels = hasViewport_ ? viewportWidth_ : surfaceWidth_;
  pass.heightPixels = hasViewport_ ? viewportHeight_ : surfaceHeight_;
  pass.designSize = designSize;
  pass.valid = ensureDeviceObjects() && surfaceWidth_ > 0 && surfaceHeight_ > 0;
  if (surfaceWidth_ <= 0 || surfaceHeight_ <= 0) {
    log("Warning: GLES2Renderer::beginFrame: no surface size");
  }
  passes_.push_back(pass);
  enterPass(passes_.back(), &clear);
}

void GLES2Renderer::endFrame() {
  if (!inFrame_) {
    log("Warning: GLES2Renderer::endFrame: no frame begun");
    return;
  }
  // Targets are closed through endTarget so that their pixels are still read back. The flush that
  // follows needs the frame's pass, so it comes before passes_ is cleared.
  while (passes_.size() > 1) {
    log("Warning: GLES2Renderer::endFrame: a target was left open");
    endTarget();
  }
  flush();
  passes_.clear();
  inFrame_ = false;
  frame_.textureUploads = textures_.getUploadCount() - frame_.textureUploads;
  lastFrame_ = frame_;
  ++frameCount_;
  textures_.collectUnused();
}

// Sets the GL state a pass relies on, both when it begins and when endTarget returns to it. A null
// clear colour keeps what the framebuffer already holds.
void GLES2Renderer::enterPass(const Pass& pass, const Color4F* clear) {
  if (!pass.valid) return;
  glBindFramebuffer(GL_FRAMEBUFFER, pass.framebuffer);
  glViewport(pass.originX, pass.originY, pass.widthPixels, pass.heightPixels);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glActiveTexture(GL_TEXTURE0);
  // glVertexAttribPointer records the array buffer bound at the time of the call, so the binding
  // has to come first.
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  glEnableVertexAttribArray(ShaderProgram::kPositionSlot);
  glEnableVertexAttribArray(ShaderProgram::kColorSlot);
  glEnableVertexAttribArray(ShaderProgram::kTexCoordSlot);
  glVertexAttribPointer(ShaderProgram::kPositionSlot, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, x)));
  // Normalised, so a colour byte of 255 reaches the shader as 1.0.
  glVertexAttribPointer(ShaderProgram::kColorSlot, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, color)));
  glVertexAttribPointer(ShaderProgram::kTexCoordSlot, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, u)));
  if (clear) {
    // glClear obeys the scissor, and one left from another pass would limit the clear.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(clear->r, clear->g, clear->b, clear->a);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  applyScissor(pass);
}

void GLES2Renderer::applyScissor(const Pass& pass) {
  if (pass.clips.empty()) {
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  const Rect& clip = pass.clips.back();
  float scaleX = pass.designSize.width > 0 ? pass.widthPixels / pass.designSize.width : 1;
  float scaleY = pass.designSize.height > 0 ? pass.heightPixels / pass.designSize.height : 1;
  // Targets are drawn upside down, so their rows count from the top.
  float bottom = pass.isTarget ? pass.designSize.height - clip.getMaxY() : clip.getMinY();
  // Edges are rounded rather than sizes, so clips that touch stay touching: at scale 1, 0..10.5
  // and 10.5..20 meet at pixel 11. In a target 100 high, a clip from y 10 to 30 has its bottom at
  // 100 - 30 = 70 and covers rows 70 to 90.
  auto x0 = pass.originX + static_cast<GLint>(std::lround(clip.getMinX() * scaleX));
  auto x1 = pass.originX + static_cast<GLint>(std::lround(clip.getMaxX() * scaleX));
  auto y0 = pass.originY + static_cast<GLint>(std::lround(bottom * scaleY));
  auto y1 = pass.originY + static_cast<GLint>(std::lround((bottom + clip.size.height) * scaleY));
  glEnable(GL_SCISSOR_TEST);
  glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

ShaderProgram& GLES2Renderer::programFor(Shader shader) {
  return shader == Shader::kGrey ? greyProgram_ : textureColorProgram_;
}

bool GLES2Renderer::matchesBatch(Texture2D* texture, BlendFunc blend, Shader shader) const {
  return batch_.texture == texture && batch_.blend == blend && batch_.shader == shader;
}

unsigned GLES2Renderer::resolveTexture(Texture2D* texture) {
  if (!texture) return whiteTexture_;
  // New pixels of the batch's own texture must not reach its earlier quads.
  if (texture == batch_.texture && textures_.needsUpload(texture)) flush();
  return textures_.textureName(texture);
}

void GLES2Renderer::drawQuads(Texture2D* texture, BlendFunc blend, Shader shader, const Quad* quads,
                              std::size_t count) {
  Pass* pass = currentPass();
  if (!quads || count == 0) return;
  if (!pass) {
    log("Warning: GLES2Renderer::drawQuads: no frame or target begun");
    return;
  }
  if (!pass->valid) return;
  // ES 2.0 takes GL_SRC_ALPHA_SATURATE as a source factor only.
  if (!isBlendFactor(blend.src) || !isBlendFactor(blend.dst) ||
      blend.dst == GL_SRC_ALPHA_SATURATE) {
    log("Warning: GLES2Renderer::drawQuads: blend factors 0x%x, 0x%x are not GL's", blend.src,
        blend.dst);
    blend = BlendFunc::premultiplied();
  }
  // Must run before the batch is compared, because it may flush and so reset the batch's texture.
  unsigned glTexture = resolveTexture(texture);
  // A picture GL cannot hold draws nothing rather than a black box.
  if (glTexture == 0) return;
  if (!matchesBatch(texture, blend, shader)) {
    flush();
    batch_.texture = texture;
    batch_.blend = blend;
    batch_.shader = shader;
  }
  // Set even when the batch matches. A flush leaves texture null but keeps blend, shader and
  // glTexture, so an untextured draw can match the emptied batch while glTexture still names the
  // previous texture.
  batch_.glTexture = glTexture;
  batch_.quads.insert(batch_.quads.end(), quads, quads + count);
  frame_.quads += count;
}

// Draws the queued quads into the top pass, or drops them if that pass is missing or invalid. The
// batch is left empty either way.
void GLES2Renderer::flush() {
  if (batch_.quads.empty()) return;
  Pass* pass = currentPass();
  if (pass && pass->valid) {
    ShaderProgram& program = programFor(batch_.shader);
    // Uniforms go to the program in use, so it is selected before the projection is set.
    program.use();
    auto projection = projectionFor(pass->designSize, pass->isTarget);
    program.setProjection(projection.data());
    glBindTexture(GL_TEXTURE_2D, batch_.glTexture);
    glBlendFunc(batch_.blend.src, batch_.blend.dst);
    // 20000 quads go out as two draws, of 16384 and 3616.
    for (std::size_t first = 0; first < batch_.quads.size(); first += kMaxQuadsPerDraw) {
      drawBatch(batch_.quads.data() + first,
                std::min(kMaxQuadsPerDraw, batch_.quads.size() - first));
    }
  }
  batch_.quads.clear();
  // The batch holds a plain pointer and no reference, so it is not kept past the flush.
  batch_.texture = nullptr;
}

void GLES2Renderer::drawBatch(const Quad* quads, std::size_t count) {
  // Replaces the whole buffer for each draw, so the indices can start from vertex 0 every time.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(Quad)), quads,
               GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_SHORT, nullptr);
  ++frame_.drawCalls;
}

void GLES2Renderer::pushClip(const Rect& worldRect) {
  Pass* pass = currentPass();
  if (!pass) {
    log("Warning: GLES2Renderer::pushClip: no frame or target begun");
    return;
  }
  // Quads already queued belong under the old clip.
  flush();
  Rect clip = worldRect;
  clip.size.width = std::max(0.0f, clip.size.width);
  clip.size.height = std::max(0.0f, clip.size.height);
  if (!pass->clips.empty()) clip = intersect(pass->clips.back(), clip);
  // Pushed even in an invalid pass, so that the matching popClip finds it.
  pass->clips.push_back(clip);
  if (pass->valid) applyScissor(*pass);
}

void GLES2Renderer::popClip() {
  Pass* pass = currentPass();
  if (!pass || pass->clips.empty()) {
    log("Warning: GLES2Renderer::popClip: no clip to pop");
    return;
  }
  flush();
  pass->clips.pop_back();
  if (pass->valid) applyScissor(*pass);
}

void GLES2Renderer::beginTarget(Texture2D* target, Color4F clear, bool clearFirst) {
  // Flushes while the outer pass is still on top; after the push, its quads would land in the
  // target.
  flush();
  Pass pass;
  pass.isTarget = true;
  pass.target = target;
  if (!target) {
    log("Warning: GLES2Renderer::beginTarget: no target texture");
    pass.valid = false;
  } else {
    pass.widthPixels = target->getPixelsWide();
    pass.heightPixels = target->getPixelsHigh();
    pass.designSize = target->getContentSize();
    pass.valid = ensureDeviceObjects();
    if (pass.valid) pass.framebuffer = textures_.framebufferName(target);
    // Framebuffer 0 is the surface itself, so drawing on would paint the target's content over the
    // frame.
    if (pass.framebuffer == 0) pass.valid = false;
  }
  passes_.push_back(pass);
  enterPass(passes_.back(), clearFirst ? &clear : nullptr);
}

void GLES2Renderer::endTarget() {
  Pass* pass = currentPass();
  if (!pass || !pass->isTarget) {
    log("Warning: GLES2Renderer::endTarget: no target begun");
    return;
  }
  // The queue has to reach the framebuffer before its pixels are read. The pass holds a reference
  // to the target, which keeps it alive until the pop.
  flush();
  if (pass->valid) {
    Texture2D* target = pass->target.get();
    // Rows of a target already run from the top.
    target->updatePixels(readPixels(pass->widthPixels, pass->heightPixels, false));
    textures_.markInSync(target);
  }
  passes_.pop_back();
  // Restores the outer pass's framebuffer, viewport and scissor without clearing what it has drawn
  // so far.
  if (Pass* outer = currentPass()) enterPass(*outer, nullptr);
}

bool GLES2Renderer::saveTarget(Texture2D* target, const std::string& pngPath) {
  if (!target) {
    log("Warning: GLES2Renderer::saveTarget: no target texture");
    return false;
  }
  Pass* pass = currentPass();
  // A target that is still the top pass is flushed and read back first, so the file includes what
  // was drawn up to this call. Otherwise the pixels the texture already holds are saved.
  if (pass && pass->isTarget && pass->target.get() == target && pass->valid) {
    flush();
    target->updatePixels(readPixels(pass->widthPixels, pass->heightPixels, false));
    textures_.markInSync(target);
  }
  return Image::savePng(pngPath, target->getPixelsWide(), target->getPixelsHigh(),
                        target->getPixels(), true);
}

void GLES2Renderer::reloadResources() {
  if (!passes_.empty()) {
    log("Warning: GLES2Renderer::reloadResources: drawing was under way; it is dropped");
  }
  // The queue is emptied rather than flushed, since its texture name belongs to the lost context.
  batch_.quads.clear();
  batch_.texture = nullptr;
  passes_.clear();
  inFrame_ = false;
  // The context these names belonged to is gone: deleting them could hit
  // objects of the new one.
  textures_.forgetAll();
  textureColorProgram_.forget();
  greyProgram_.forget();
  whiteTexture_ = 0;
  vertexBuffer_ = 0;
  indexBuffer_ = 0;
  // Makes the next beginFrame or beginTarget build the programs, white texture and buffers again.
  devicesReady_ = false;
}

// Reads from whichever framebuffer is bound, so callers bind theirs first. GL returns the bottom
// row first, and flipRows swaps rows from the outside in: with 5 rows, 0 and 4 then 1 and 3 change
// places, and row 2 stays.
std::vector<std::uint8_t> GLES2Renderer::readPixels(int width, int height, bool flipRows) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
  if (pixels.empty()) return pixels;
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  if (flipRows) {
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> row(rowBytes);
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
      std::uint8_t* a = pixels.data() + top * rowBytes;
      std::uint8_t* b = pixels.data() + bottom * rowBytes;
      std::memcpy(row.data(), a, rowBytes);
      std::memcpy(a, b, rowBytes);
      std::memcpy(b, row.data(), rowBytes);
    }
  }
  return pixels;
}

std::vector<std::uint8_t> GLES2Renderer::readFramePixels() {
  if (surfaceWidth_ <= 0 || surfaceHeight_ <= 0) return {};
  // Queued quads go to the current pass before the surface is bound for reading.
  flush();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  auto pixels = readPixels(surfaceWidth_, surfaceHeight_, true);
  // Binds the open pass's framebuffer again, so that later draws do not land on the surface when a
  // target is open.
  if (Pass* pass = currentPass(); pass && pass->valid) {
    glBindFramebuffer(GL_FRAMEBUFFER, pass->framebuffer);
  }
  return pixels;
}

bool GLES2Renderer::saveFrame(const std::string& pngPath) {
  auto pixels = readFramePixels();
  if (pixels.empty()) {
    log("Warning: GLES2Renderer::saveFrame: no surface to read");
    return false;
  }
  return Image::savePng(pngPath, surfaceWidth_, surfaceHeight_, pixels, true);
}

}  // namespace engine

#pragma once

#include <string>

namespace engine {

// A linked GLES2 program with the engine's fixed attribute slots
// ("a_position" 0, "a_color" 1, "a_texCoord" 2) and the two uniforms every
// engine shader has: "u_projection" (mat4) and "u_texture" (sampler, unit 0).
//
// Owns its GL name; `forget` drops it without deleting when the GL context
// that made it is gone.
class ShaderProgram {
 public:
  static constexpr unsigned kPositionSlot = 0;
  static constexpr unsigned kColorSlot = 1;
  static constexpr unsigned kTexCoordSlot = 2;

  ShaderProgram() = default;
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;
  ~ShaderProgram();

  // Compiles and links; false (with a warning naming `name`) on failure.
  bool build(const std::string& name, const char* vertexSource, const char* fragmentSource);
  bool isValid() const { return program_ != 0; }
  void use() const;
  void setProjection(const float* matrix4x4) const;
  void release();
  void forget();

  // The vertex shader of every engine program: world position through the
  // projection, colour and texture coordinate passed on.
  static const char* standardVertexSource();

 private:
  unsigned program_ = 0;
  int projectionLocation_ = -1;
};

}  // namespace engine

/*
 * Compiles a vertex and a fragment shader, links them into one GL program and keeps its name with
 * the location of the projection uniform. The GL calls need a current context. build replaces an
 * earlier program and leaves the new one in use; later, use must come before setProjection.
 * release deletes the program, while forget only drops the name.
 */
#include "engine/render/ShaderProgram.h"

#include <GLES2/gl2.h>

#include <vector>

#include "engine/base/Log.h"

namespace engine {

namespace {

std::string infoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram) {
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  } else {
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  }
  // GL counts the terminating zero in the length, so 1 also means an empty log.
  if (length <= 1) return {};
  std::vector<char> text(static_cast<std::size_t>(length));
  if (isProgram) {
    glGetProgramInfoLog(object, length, nullptr, text.data());
  } else {
    glGetShaderInfoLog(object, length, nullptr, text.data());
  }
  return std::string(text.data());
}

// Returns 0 on failure, after logging; otherwise the caller must delete the shader. The log is
// read before the deletion, while the object still exists.
GLuint compile(const std::string& name, GLenum kind, const char* source) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    log("Warning: ShaderProgram::build: %s %s shader does not compile: %s", name.c_str(),
        kind == GL_VERTEX_SHADER ? "vertex" : "fragment", infoLog(shader, false).c_str());
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
  release();
}

// The attribute names must match those bound in build, and `u_projection` the name looked up
// there. A fragment shader receives the varyings under the names given here.
const char* ShaderProgram::standardVertexSource() {
  return R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_projection;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
void main() {
  gl_Position = u_projection * a_position;
  v_color = a_color;
  v_texCoord = a_texCoord;
}
)";
}

// The old program goes first, so after a failure the object holds none.
bool ShaderProgram::build(const std::string& name, const char* vertexSource,
                          const char* fragmentSource) {
  release();
  GLuint vertex = compile(name, GL_VERTEX_SHADER, vertexSource);
  // Compiled even if the vertex shader failed, so that the errors of both are logged in one run.
  GLuint fragment = compile(name, GL_FRAGMENT_SHADER, fragmentSource);
  if (!vertex || !fragment) {
    if (vertex) glDeleteShader(vertex);
    if (fragment) glDeleteShader(fragment);
    return false;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  // Attribute slots take effect at linking, so these calls must come before glLinkProgram.
  glBindAttribLocation(program, kPositionSlot, "a_position");
  glBindAttribLocation(program, kColorSlot, "a_color");
  glBindAttribLocation(program, kTexCoordSlot, "a_texCoord");
  glLinkProgram(program);
  // The program keeps what it needs; the shaders go once it is linked.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    log("Warning: ShaderProgram::build: %s does not link: %s", name.c_str(),
        infoLog(program, true).c_str());
    glDeleteProgram(program);
    return false;
  }
  program_ = program;
  projectionLocation_ = glGetUniformLocation(program, "u_projection");
  // glUniform1i writes to the program in use, hence this call. The sampler then reads texture unit
  // 0; for a shader without `u_texture` the location is -1, which GL ignores.
  glUseProgram(program);
  glUniform1i(glGetUniformLocation(program, "u_texture"), 0);
  return true;
}

void ShaderProgram::use() const {
  glUseProgram(program_);
}

// Writes to whichever program is in use. Takes 16 floats, column by column; GLES2 allows no
// transposing, so the flag must be GL_FALSE.
void ShaderProgram::setProjection(const float* matrix4x4) const {
  glUniformMatrix4fv(projectionLocation_, 1, GL_FALSE, matrix4x4);
}

void ShaderProgram::release() {
  if (program_) glDeleteProgram(program_);
  forget();
}

// Makes no GL call, so it also suits a lost context, where the old name could belong to another
// object in the new one.
void ShaderProgram::forget() {
  program_ = 0;
  projectionLocation_ = -1;
}

}  // namespace engine

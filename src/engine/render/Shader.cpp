/*
 * Builds a GL program from one shared vertex stage and a fragment stage made of a fixed frame plus
 * the caller's Shade function. The locations of the uniforms are looked up once after linking, and
 * Use then selects the program and sets them for each draw.
 */
#include "engine/render/Shader.h"

#include <epoxy/gl.h>

#include <array>
#include <stdexcept>
#include <string>

namespace pomble {
namespace {

// The attribute locations must match those that Renderer sets up. In a view 800 wide, x = 200
// gives a screenUv of 0.25 and a clip position of -0.5.
constexpr const char* kVertexCode = R"(#version 300 es
layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
uniform vec2 viewSize;
out vec2 uv;
out vec2 screenUv;
out vec4 color;
void main() {
  uv = inUv;
  color = inColor;
  screenUv = inPosition / viewSize;
  gl_Position = vec4(screenUv * 2.0 - 1.0, 0.0, 1.0);
})";

// Shade is declared ahead because its body is appended after main.
constexpr const char* kFragmentFrame = R"(#version 300 es
precision highp float;
uniform highp sampler2D picture;
uniform highp sampler2D mask;
uniform vec2 amount;
in vec2 uv;
in vec2 screenUv;
in vec4 color;
out vec4 pixel;
vec4 Shade();
void main() { pixel = Shade(); }
)";

void Attach(GLuint program, GLenum kind, const std::string& code) {
  const GLuint shader = glCreateShader(kind);
  const char* text = code.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // GL keeps an attached shader until its program lets go of it. A failed compilation shows up as
  // a failed link.
  glDeleteShader(shader);
}

}  // namespace

Shader::Shader(const char* fragment) : mProgram(glCreateProgram()) {
  Attach(mProgram, GL_VERTEX_SHADER, kVertexCode);
  Attach(mProgram, GL_FRAGMENT_SHADER, std::string(kFragmentFrame) + fragment);
  glLinkProgram(mProgram);
  GLint isLinked = GL_FALSE;
  glGetProgramiv(mProgram, GL_LINK_STATUS, &isLinked);
  if (!isLinked) {
    std::array<char, 256> reason{};
    glGetProgramInfoLog(mProgram, reason.size(), nullptr, reason.data());
    throw std::runtime_error(std::string("The graphics driver refused a shader: ") + reason.data());
  }
  mViewSize = glGetUniformLocation(mProgram, "viewSize");
  mAmount = glGetUniformLocation(mProgram, "amount");
  glUseProgram(mProgram);
  // The picture sampler keeps its initial unit 0. A program without a mask has location -1, which
  // GL ignores.
  glUniform1i(glGetUniformLocation(mProgram, "mask"), 1);
}

Shader::~Shader() { glDeleteProgram(mProgram); }

void Shader::Use(Vec2 viewSize, Vec2 amount) const {
  // Uniforms go to the program in use, so it must be selected first.
  glUseProgram(mProgram);
  glUniform2f(mViewSize, viewSize.x, viewSize.y);
  glUniform2f(mAmount, amount.x, amount.y);
}

}  // namespace pomble

/*
 * Builds a GL program in two steps: the constructor assembles the full source of each shader
 * without touching GL, and the first Use() compiles and links them and keeps the name for later
 * calls. Attach() and Link() pass their objects through Require(), which turns a refusal by the
 * driver into a StartError.
 */
#include "engine/render/gl/program.h"

#include <fmt/core.h>

#include "engine/core/errors.h"
#include "engine/io/files.h"
#include "engine/render/studio.h"

namespace engine::gl {
namespace {

std::string ReadShader(const std::filesystem::path& file) {
  if (std::optional<std::string> source = ReadFile(file)) return *std::move(source);
  throw StartError("the package is incomplete: " + file.string() + " is missing");
}

/// Throws the first line of the object's log unless it has the given status.
template <auto GetValue, auto GetLog>
void Require(GLuint object, GLenum status) {
  GLint succeeded = GL_FALSE;
  GetValue(object, status, &succeeded);
  if (succeeded) return;
  char log[256] = "";
  GetLog(object, sizeof log, nullptr, log);
  // Without a line break in the log, find() gives npos and substr() keeps the whole text.
  const std::string text = log;
  throw StartError("the graphics driver refused a shader: " + text.substr(0, text.find('\n')));
}

void Attach(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);  // It lasts as long as the program.
  // Checked only after the deletion, so that a throw leaves no shader to clean up. The name is
  // still valid here, because GL merely marks an attached shader for deletion.
  Require<glGetShaderiv, glGetShaderInfoLog>(shader, GL_COMPILE_STATUS);
}

/// The figures that the shaders share with their twin in C++ (studio.h), as GLSL.
std::string SharedFigures() {
  // GLSL ES has no implicit conversion from int to float, so a whole figure needs its decimals: 1
  // becomes 1.00000000.
  const auto literal = [](float value) { return fmt::format("{:.8f}", value); };
  std::string taps;
  for (const auto& [offset, weight] : kNearShadowTaps) {
    taps += fmt::format("{}vec3({}, {}, {})", taps.empty() ? "" : ", ", offset.x, offset.y,
                        literal(weight));
  }
  return fmt::format(
      "#define kPieceMark {}\n#define kOtherOpaqueMark {}\n#define kShadowDepth {}\n"
      "#define NEAR_SHADOW_TAPS {}\n#define kShadowLevel {}\n#define kFarShadowWeight {}\n",
      literal(kPieceMark), literal(kOtherOpaqueMark), literal(kShadowDepth), taps, kShadowLevel,
      literal(kFarShadowWeight));
}

}  // namespace

Program::Program(const std::filesystem::path& folder, const char* vertexFile,
                 const char* fragmentFile, const std::string& defines) {
  // GLSL wants the version on the first line. The defines come before common.glsl, so that it can
  // test them as well as the stage's own file.
  const std::string opening =
      "#version 300 es\n" + SharedFigures() + defines + "\n" + ReadShader(folder / "common.glsl");
  _vertexSource = opening + ReadShader(folder / vertexFile);
  _fragmentSource = opening + ReadShader(folder / fragmentFile);
}

void Program::Use() {
  if (!_name) Link();
  glUseProgram(_name);
}

void Program::Link() {
  _name = glCreateProgram();
  Attach(_name, GL_VERTEX_SHADER, _vertexSource);
  Attach(_name, GL_FRAGMENT_SHADER, _fragmentSource);
  glLinkProgram(_name);
  Require<glGetProgramiv, glGetProgramInfoLog>(_name, GL_LINK_STATUS);
}

}  // namespace engine::gl

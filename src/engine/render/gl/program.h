// A pair of shaders from the package. The renderer owns one for each way of drawing.
//
// The sources are read at once, so that a broken package shows at the start, but compiled only when
// they are first used, because most frames need few of them.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/math.h"
#include "engine/render/gl/handle.h"

namespace engine::gl {

class Program {
 public:
  /// Both stages begin with `defines` and common.glsl. Throws StartError when a file is missing.
  Program(const std::filesystem::path& folder, const char* vertexFile, const char* fragmentFile,
          const std::string& defines = "");
  ~Program() { glDeleteProgram(_name); }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  /// Throws StartError when the driver refuses it.
  void Use();

  // For the program in use. A uniform that it does not have is ignored.
  void Set(const char* uniform, int value) const { glUniform1i(Find(uniform), value); }
  void Set(const char* uniform, float value) const { glUniform1f(Find(uniform), value); }
  void Set(const char* uniform, Vec2 value) const { glUniform2fv(Find(uniform), 1, &value.x); }
  void Set(const char* uniform, Vec3 value) const { glUniform3fv(Find(uniform), 1, &value.x); }
  void Set(const char* uniform, const Mat4& value) const {
    glUniformMatrix4fv(Find(uniform), 1, GL_FALSE, &value[0].x);
  }

 private:
  GLint Find(const char* uniform) const { return glGetUniformLocation(_name, uniform); }
  void Link();

  std::string _vertexSource, _fragmentSource;
  GLuint _name = 0;
};

}  // namespace engine::gl

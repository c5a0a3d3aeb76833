#include "engine/render/gl/scene_target.h"

#include "engine/render/gl/uploads.h"
#include "engine/render/studio.h"

namespace engine::gl {

SceneTarget::SceneTarget(const std::filesystem::path& shaderDir)
    : _smooth(shaderDir, "screen.vert", "smooth.frag"),
      _halve(shaderDir, "screen.vert", "halve.frag") {}

void SceneTarget::Bind(glm::ivec2 size) {
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  if (size == _size) return;
  _size = size;

  glBindTexture(GL_TEXTURE_2D, _color);
  UploadPixels({.width = size.x, .height = size.y}, nullptr);
  // The halved levels down to the one that the shadow reads (studio.h), made again for each
  // picture.
  for (int level = 1; level <= kShadowLevel; ++level) {
    const glm::ivec2 half = glm::max(size >> level, 1);
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, half.x, half.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kShadowLevel);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  for (int level = 1; level <= kShadowLevel; ++level) {
    glBindFramebuffer(GL_FRAMEBUFFER, _halved[level - 1]);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color, level);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color, 0);
  glBindRenderbuffer(GL_RENDERBUFFER, _depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
}

void SceneTarget::Show() {
  glDisable(GL_BLEND);
  glBindTexture(GL_TEXTURE_2D, _color);
  glBindVertexArray(_noVertices);
  Halve();
  _smooth.Use();
  _smooth.Set("uPixel", 1.f / Vec2(_size));
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

// By a program of its own rather than glGenerateMipmap, whose first call costs a software driver a
// compile of its own at every start, where this program comes from the driver's cache of them.
// Each level is drawn from the one above it, which is then the only one that can be read, so that
// no level is read while it is drawn.
void SceneTarget::Halve() {
  GLint shown = 0, viewport[4] = {};
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &shown);
  glGetIntegerv(GL_VIEWPORT, viewport);
  _halve.Use();
  for (int level = 1; level <= kShadowLevel; ++level) {
    const glm::ivec2 half = glm::max(_size >> level, 1);
    glBindFramebuffer(GL_FRAMEBUFFER, _halved[level - 1]);
    glViewport(0, 0, half.x, half.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, level - 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, level - 1);
    glDrawArrays(GL_TRIANGLES, 0, 3);
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kShadowLevel);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(shown));
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
}

}  // namespace engine::gl

#include "engine/render/gl/scene_target.h"

#include "engine/render/gl/uploads.h"

namespace engine::gl {

SceneTarget::SceneTarget(const std::filesystem::path& shaderDir)
    : _smooth(shaderDir, "screen.vert", "smooth.frag") {}

void SceneTarget::Bind(glm::ivec2 size) {
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  if (size == _size) return;
  _size = size;

  glBindTexture(GL_TEXTURE_2D, _color);
  UploadPixels({.width = size.x, .height = size.y}, nullptr);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color, 0);
  glBindRenderbuffer(GL_RENDERBUFFER, _depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
}

void SceneTarget::Show() {
  glDisable(GL_BLEND);
  _smooth.Use();
  _smooth.Set("uPixel", 1.f / Vec2(_size));
  glBindTexture(GL_TEXTURE_2D, _color);
  glBindVertexArray(_noVertices);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace engine::gl

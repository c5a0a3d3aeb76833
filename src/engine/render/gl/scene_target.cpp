#include "engine/render/gl/scene_target.h"

#include "engine/render/gl/uploads.h"
#include "engine/render/studio.h"

namespace engine::gl {

SceneTarget::SceneTarget(const std::filesystem::path& shaderDir)
    : _smooth(shaderDir, "screen.vert", "smooth.frag") {}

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
  glGenerateMipmap(GL_TEXTURE_2D);
  glBindVertexArray(_noVertices);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace engine::gl

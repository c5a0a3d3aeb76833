// The picture that the cameras draw into before it is shown with its edges smoothed. The renderer
// owns it.
//
// Smoothing is one filter over the finished picture: on software GL, multisampling and drawing at
// twice the size each add about twice as much work as that does.
#pragma once

#include <filesystem>

#include "engine/render/gl/handle.h"
#include "engine/render/gl/program.h"
#include "engine/render/studio.h"

namespace engine::gl {

class SceneTarget {
 public:
  explicit SceneTarget(const std::filesystem::path& shaderDir);

  /// Makes it what is drawn into.
  void Bind(glm::ivec2 size);
  /// Draws it over the viewport of whatever is drawn into now.
  void Show();

 private:
  /// Makes the levels of the picture that the shadow around the pieces reads (studio.h).
  void Halve();

  Program _smooth, _halve;
  FramebufferHandle _framebuffer;
  FramebufferHandle _halved[kShadowLevel];
  TextureHandle _color;
  RenderbufferHandle _depth;
  VertexArrayHandle _noVertices;
  glm::ivec2 _size{0};
};

}  // namespace engine::gl

// Draws a draw list with OpenGL ES 3.0. The window host owns it, and keeps its context current for
// as long as it lives.
#pragma once

#include <filesystem>
#include <optional>

#include "engine/render/draw_list.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/scene_target.h"
#include "engine/render/gl/uploads.h"
#include "engine/render/studio.h"

namespace engine::gl {

class Renderer {
 public:
  /// Throws StartError when a shader is missing.
  explicit Renderer(const std::filesystem::path& shaderDir);

  /// Draws into the window's pixels from `origin` on. The bars around them, where the window is
  /// shaped otherwise, show the room behind the scene.
  void Draw(const DrawList& list, glm::ivec2 origin, glm::ivec2 size);

 private:
  /// All but its particles.
  void Draw(const CameraPass& pass);
  void Draw(const MeshBatch& batch, const CameraPass& pass);
  void Draw(const std::vector<CanvasItem>& canvases, float greyOut);
  /// The bars: the main camera's colour and the canvases behind its scene, enlarged about the
  /// middle to cover the window and a little dimmed, so that they read as a frame.
  void DrawSurround(const DrawList& list, glm::ivec2 origin);
  Program& ProgramFor(const MeshBatch& batch);
  void SetViewport(glm::ivec2 origin);
  void SetClip(const std::optional<Rect>& clip) const;
  void BindStudio(Vec3 toLight);

  Program _lit, _litShining, _painted, _paintedShining, _dissolving, _unlit, _backdrop, _canvas,
      _canvasShine;
  Uploads _uploads;
  SceneTarget _sceneTarget;
  std::optional<Studio> _studio;
  TextureHandle _studioBall;
  glm::ivec2 _origin{0}, _size{0};
  /// Drawing into the scene's picture, whose alpha is for smooth.frag (see Clear()).
  bool _intoScene = false;
};

}  // namespace engine::gl

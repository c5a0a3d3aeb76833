// The rim around a picked piece: a second copy of its mesh, pressed flat towards the camera and a
// little larger. The piece's skin owns it.
#pragma once

#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/prelude.h"

namespace pellow::Rozev::SortPuzzle {

class SelectionRim : public Component {
 public:
  /// Does nothing unless `baseRendererObject` draws a mesh.
  void Setup(Object& baseRendererObject, Camera* targetCamera);

  void SetScale(float scale);
  Color GetColor() const { return _currentColor; }
  void SetColor(Color color);
  void SetLayer(Layer layer);

 private:
  Color _currentColor;
  Ref<MeshRenderer> _outlineRenderer;
};

}  // namespace pellow::Rozev::SortPuzzle

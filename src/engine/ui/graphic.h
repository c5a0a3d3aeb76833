// The base of the components that draw something in their object's rectangle, and the hook by which
// another component may rewrite what they draw.
//
// A graphic makes its mesh only when it is drawn, and keeps it until something changes.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/material.h"
#include "engine/ui/rect_transform.h"

namespace engine {

struct GraphicVertex {
  Vec2 position{0};  ///< In the object's local space.
  Vec2 uv{0};
  Color color;
  Vec2 extra{0};  ///< The second texture channel, for a custom material.
};

struct GraphicMesh {
  std::vector<GraphicVertex> vertices;  ///< Three to a triangle.
  TexturePtr texture;

  void AddQuad(const Rect& area, Vec2 uvTopLeft, Vec2 uvBottomRight, Color top, Color bottom);
};

/// Multiplied into a graphic's colour, from its top to its bottom.
struct Gradient {
  Color top, bottom;

  bool operator==(const Gradient&) const = default;
};

class Graphic : public Component {
 public:
  RectTransform& GetRect() const { return RectTransform::Of(GetObject()); }

  Color GetColor() const { return _color; }
  void SetColor(Color color) { Change(_color, color); }
  void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }
  void SetGradient(Gradient gradient) { Change(_gradient, gradient); }

  /// Null for the interface's own.
  const MaterialPtr& GetMaterial() const { return _material; }
  void SetMaterial(MaterialPtr material) { _material = std::move(material); }

  /// Whether its rectangle keeps the pointer from what lies behind it.
  bool BlocksPointer = false;

  void MarkMeshForRebuild() { _stale = true; }
  /// For drawing, at `density` texels to a unit.
  const GraphicMesh& Mesh(float density);

 protected:
  virtual void BuildMesh(GraphicMesh& mesh, const Rect& rect, float density) const = 0;

  /// The colour `height` of the way up, from 0 to 1.
  Color ColorAt(float height) const;

  template <class T>
  void Change(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    _stale = true;
  }

 private:
  Color _color;
  Gradient _gradient;
  MaterialPtr _material;

  GraphicMesh _mesh;
  bool _stale = true;
  Rect _builtRect;
  float _builtDensity = 0;
  int _builtAtlas = 0;
};

/// While it is live, it rewrites the mesh of the graphic on its object at every rebuild.
class MeshEffect : public Component {
 public:
  virtual void ModifyMesh(GraphicMesh& mesh) = 0;

 protected:
  Graphic& GetGraphic() const { return GetObject().Get<Graphic>(); }
  void OnEnable() override { GetGraphic().MarkMeshForRebuild(); }
  void OnDisable() override { GetGraphic().MarkMeshForRebuild(); }
};

/// Owned by the graphic's object.
Tween TweenAlpha(Graphic& graphic, float to, float duration);

}  // namespace engine

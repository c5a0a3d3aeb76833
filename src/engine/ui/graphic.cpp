/*
 * Builds a graphic's mesh when it is asked for and returns the kept one while nothing has changed.
 * The derived class adds the triangles, and a live MeshEffect on the same object then rewrites
 * them.
 */
#include "engine/ui/graphic.h"

#include "engine/core/errors.h"
#include "engine/ui/atlas.h"

namespace engine {

void GraphicMesh::AddQuad(const Rect& area, Vec2 uvTopLeft, Vec2 uvBottomRight, Color top,
                          Color bottom) {
  const Vec2 min = area.Min(), max = area.Max();
  const GraphicVertex corners[] = {{{min.x, max.y}, uvTopLeft, top},
                                   {max, {uvBottomRight.x, uvTopLeft.y}, top},
                                   {{max.x, min.y}, uvBottomRight, bottom},
                                   {min, {uvTopLeft.x, uvBottomRight.y}, bottom}};
  // Two triangles that share the diagonal from top left to bottom right.
  for (const int corner : {0, 1, 2, 0, 2, 3}) vertices.push_back(corners[corner]);
}

const GraphicMesh& Graphic::Mesh(float density) {
  const Rect rect = GetRect().LocalRect();
  Change(_builtRect, rect);
  Change(_builtDensity, density);
  Change(_builtAtlas, Atlas::Generation());
  // Cleared before the build, so a change marked while building leads to another build at the next
  // call.
  if (!std::exchange(_stale, false)) return _mesh;

  _mesh.vertices.clear();
  // Set before BuildMesh, which may replace it with a sprite's own texture.
  _mesh.texture = Atlas::GetTexture();
  BuildMesh(_mesh, rect, density);
  if (auto* effect = GetObject().Find<MeshEffect>(); effect && effect->IsLive()) {
    Guarded([&] { effect->ModifyMesh(_mesh); });
  }
  return _mesh;
}

Color Graphic::ColorAt(float height) const {
  return _color * Lerp(_gradient.bottom, _gradient.top, Clamp01(height));
}

Tween TweenAlpha(Graphic& graphic, float to, float duration) {
  return TweenTo(
      graphic.GetObject(), [&graphic] { return graphic.GetColor().a; },
      [&graphic](float alpha) { graphic.SetAlpha(alpha); }, to, duration);
}

}  // namespace engine

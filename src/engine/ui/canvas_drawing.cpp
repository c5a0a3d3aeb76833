#include "engine/ui/canvas_drawing.h"

#include <cmath>

#include "engine/render/particle_system.h"
#include "engine/ui/atlas.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

constexpr float kInvisible = 1 / 255.f;
constexpr int kAtlasAttempts = 5;

/// Texels to a unit. Two to a pixel filter down to sharp edges at any position, and leave room for
/// whatever swells in a tween; on a dense screen fewer will do.
float DensityFor(float pixelsPerUnit) {
  const float density = std::min(2 * pixelsPerUnit, pixelsPerUnit + 1);
  return std::max(std::round(density * 8), 1.f) / 8;
}

Rect Overlap(const Rect& a, const Rect& b) {
  const Vec2 min = glm::max(a.Min(), b.Min());
  return Rect::Between(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

/// What the objects above one pass down to it.
struct Inherited {
  float alpha = 1;
  std::optional<Rect> clip;
};

class CanvasPainter {
 public:
  explicit CanvasPainter(const Canvas& canvas) : _density(DensityFor(canvas.ScaleFactor())) {
    _item.isBehindScene = canvas.SortOrder < 0;
    Visit(canvas.GetObject(), {});
  }

  CanvasItem Take() { return std::move(_item); }

 private:
  void Visit(const Object& object, Inherited inherited) {
    if (const auto* group = object.Find<CanvasGroup>()) inherited.alpha *= Clamp01(group->Alpha);
    if (inherited.alpha < kInvisible) return;
    if (const auto* rect = object.Find<RectTransform>(); rect && object.Find<RectMask>()) {
      inherited.clip = Overlap(rect->ScreenRect(), inherited.clip.value_or(rect->ScreenRect()));
    }

    if (auto* graphic = object.Find<Graphic>()) Add(*graphic, inherited);
    if (const auto* particles = object.Find<ParticleSystem>()) Add(*particles, inherited);
    for (size_t i = 0; i < object.ChildCount(); ++i) {
      const Object& child = object.Child(i);
      if (child.IsActive() && !child.Find<Canvas>()) Visit(child, inherited);
    }
  }

  void Add(Graphic& graphic, const Inherited& inherited) {
    if (!graphic.IsLive() || graphic.GetColor().a < kInvisible) return;
    // What is scrolled out of sight does not have its sprite painted until it comes into view.
    if (inherited.clip) {
      const Rect shown = Overlap(graphic.GetRect().ScreenRect(), *inherited.clip);
      if (shown.width <= 0 || shown.height <= 0) return;
    }
    const GraphicMesh& mesh = graphic.Mesh(_density);
    const Mat4& toScreen = graphic.GetObject().LocalToWorld();
    for (const GraphicVertex& vertex : mesh.vertices) {
      _item.vertices.push_back({toScreen * Vec4(vertex.position, 0, 1), vertex.uv, vertex.extra,
                                Faded(vertex.color, inherited)});
    }
    EndRun({mesh.texture, graphic.GetMaterial(), inherited.clip});
  }

  void Add(const ParticleSystem& particles, const Inherited& inherited) {
    for (const ParticleQuad& quad : particles.Quads()) {
      for (const int corner : {0, 1, 2, 0, 2, 3}) {
        _item.vertices.push_back(
            {quad.corners[corner], ParticleQuad::kUvs[corner], {}, Faded(quad.color, inherited)});
      }
    }
    EndRun({particles.settings.texture, nullptr, inherited.clip});
  }

  static Color32 Faded(Color color, const Inherited& inherited) {
    return Color32::From(color.WithAlpha(color.a * inherited.alpha));
  }

  /// Gives the vertices since the last run to the last batch, if that is drawn the same way.
  void EndRun(CanvasBatch way) {
    const auto first = static_cast<uint32_t>(_item.indices.size());
    const auto end = static_cast<uint32_t>(_item.vertices.size());
    if (first == end) return;

    const CanvasBatch* last = _item.batches.empty() ? nullptr : &_item.batches.back();
    if (!last || last->texture != way.texture || last->material != way.material ||
        last->clip != way.clip) {
      _item.batches.emplace_back(std::move(way)).firstIndex = first;
    }
    for (uint32_t index = first; index < end; ++index) _item.indices.push_back(index);
    _item.batches.back().indexCount += end - first;
  }

  float _density;
  CanvasItem _item;
};

}  // namespace

std::vector<CanvasItem> PaintCanvases() {
  // An atlas that fills up midway starts over, and if one frame alone fills it, it grows.
  std::vector<CanvasItem> items;
  for (int attempt = 0; attempt < kAtlasAttempts; ++attempt) {
    if (Atlas::IsFull()) Atlas::MakeRoom(/*mustGrow=*/attempt > 1);
    items.clear();
    for (const Canvas* canvas : Canvas::InOrder()) {
      CanvasItem item = CanvasPainter(*canvas).Take();
      if (!item.batches.empty()) items.push_back(std::move(item));
    }
    if (!Atlas::IsFull()) break;
  }
  return items;
}

}  // namespace engine

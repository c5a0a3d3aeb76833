/*
 * Turns the live scene into plain data to draw: one pass for each live camera, in order of depth,
 * and the canvases behind or above them. Within a pass, renderers are split into one piece per
 * material, sorted, and merged into batches of instances, while particles are projected here into
 * pixel positions. Merging must respect the sort where surfaces blend, because there the order
 * decides the picture; for opaque ones it only affects the cost.
 */
#include "engine/render/draw_list.h"

#include <tuple>

#include "engine/core/object.h"
#include "engine/core/screen.h"
#include "engine/render/grey_out.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/studio.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_drawing.h"

namespace engine {
namespace {

/// One material of one renderer, before it is sorted into a batch.
struct Piece {
  // Both pointers are borrowed from the scene, so a piece must not outlive the building of its
  // pass.
  const MeshRenderer* renderer;
  const Material* material;
  MeshInstance instance;
  // Depth of the object's origin in front of the camera, not of its nearest surface.
  float distance;
};

Color ValueOf(ShaderProperty property, const Material& material, const PropertyBlock& overrides) {
  // Overrides win property by property; what the renderer leaves unset comes from the material.
  return overrides.Has(property) ? overrides.GetColor(property) : material.GetColor(property);
}

bool Sees(const Camera& camera, const Component& component) {
  return component.IsLive() && (camera.cullingMask & MaskOf(component.GetObject().GetLayer()));
}

/// A shine is no surface of its own but light on the others, so it takes no second drawing.
Vec3 ShineOf(const MeshRenderer& renderer) {
  Vec3 shine{0};
  for (const MaterialPtr& material : renderer.materials) {
    if (!material || material->shading != Shading::Shine) continue;
    // Several shines on one renderer add up. A property that is a single number is read from the
    // red channel.
    shine += ToLinear(ValueOf(ShaderProperty::ShineColor, *material, renderer.properties)) *
             ValueOf(ShaderProperty::ShinePower, *material, renderer.properties).r;
  }
  // Negative values would take light away from the surface.
  return glm::max(shine, 0.f);
}

std::vector<Piece> PiecesSeenBy(const Camera& camera, const Mat4& view) {
  std::vector<Piece> pieces;
  MeshRenderer::ForEach([&](const MeshRenderer& renderer) {
    if (!renderer.mesh || !Sees(camera, renderer)) return;
    const Mat4& localToWorld = renderer.GetObject().LocalToWorld();
    // An object scaled to nothing along an axis has a matrix without an inverse and is left out.
    if (glm::determinant(glm::mat3(localToWorld)) == 0) return;

    const Vec3 shine = ShineOf(renderer);
    for (const MaterialPtr& material : renderer.materials) {
      if (!material || material->shading == Shading::Shine) continue;
      MeshInstance instance = SurfaceOf(*material, renderer.properties);
      instance.localToWorld = localToWorld;
      instance.shine = shine;
      // Column 3 of the matrix is the object's position in the world.
      pieces.push_back({&renderer, material.get(), instance, (view * localToWorld[3]).z});
    }
  });
  return pieces;
}

/// Joins one of the last `reach` batches where it can.
void AddToBatches(const Piece& piece, std::vector<MeshBatch>& batches, size_t reach) {
  const Material& material = *piece.material;
  // Only whether a piece dissolves separates batches; how far it has dissolved stays with the
  // instance.
  const bool dissolves = piece.instance.dissolve > 0;
  const auto fits = [&](const MeshBatch& batch) {
    return batch.mesh == piece.renderer->mesh && batch.shading == material.shading &&
           batch.texture == material.texture && batch.depthOffset == material.depthOffset &&
           batch.dissolves == dissolves;
  };
  // The minimum keeps the search inside the vector when there are fewer batches than `reach`.
  auto batch = std::find_if(batches.end() - std::min(reach, batches.size()), batches.end(), fits);
  if (batch == batches.end()) {
    // Inserting at the end may move the vector's storage, so the iterator is taken anew from the
    // result.
    batch = batches.insert(batch, {piece.renderer->mesh, material.shading, material.texture,
                                   material.depthOffset, dissolves});
  }
  batch->instances.push_back(piece.instance);
}

void AddMeshes(const Camera& camera, CameraPass& pass) {
  const std::vector<Piece> pieces = PiecesSeenBy(camera, pass.view);
  std::vector<const Piece*> opaque, blended;
  for (const Piece& piece : pieces) {
    (piece.material->shading == Shading::Lit ? opaque : blended).push_back(&piece);
  }

  // Near things first, so that what they hide is never shaded.
  std::ranges::stable_sort(opaque, {}, &Piece::distance);
  // An opaque piece may join any batch so far, so batches end up ordered by their nearest piece.
  for (const Piece* piece : opaque) AddToBatches(*piece, pass.opaque, pass.opaque.size());

  std::ranges::stable_sort(blended, {}, [](const Piece* piece) {
    const Material& material = *piece->material;
    // False sorts before true, so backdrops come first. Then the material's order counts, and last
    // the distance, negated to put far pieces first: 10 and 4 become -10 and -4.
    return std::tuple(material.shading != Shading::Backdrop, material.order, -piece->distance);
  });
  // Only the last batch may be joined, since joining an earlier one would draw the piece before
  // others sorted ahead of it. Materials in the order A, B, A therefore take three batches.
  for (const Piece* piece : blended) AddToBatches(*piece, pass.blended, 1);
}

void AddParticles(const Camera& camera, CameraPass& pass) {
  const Mat4 toClip = pass.projection * pass.view;
  const Object& eye = camera.GetObject();

  // One item for each texture, however many systems share it.
  const auto itemFor = [&](const TexturePtr& texture) -> CanvasItem& {
    for (CanvasItem& item : pass.particles) {
      if (item.batches.front().texture == texture) return item;
    }
    // Each item gets exactly one batch, which the calls of front() here rely on. The reference
    // holds only until the next item is added, so it is fetched anew for each system.
    return pass.particles.emplace_back(CanvasItem{.batches = {{.texture = texture}}});
  };

  ParticleSystem::ForEach([&](const ParticleSystem& system) {
    if (system.ParticleCount() == 0 || !Sees(camera, system)) return;
    // Systems below a canvas are not drawn as part of the world.
    if (system.GetObject().FindAbove<Canvas>()) return;
    CanvasItem& item = itemFor(system.settings.texture);
    for (const ParticleQuad& quad : system.Quads(eye.Right(), eye.Up())) {
      // The first corner decides for the whole quad. In a perspective view, a point level with the
      // camera or behind it has a w of zero or less, which the division below cannot use.
      if ((pass.view * Vec4(quad.corners[0], 1)).z < camera.nearPlane) continue;
      const auto first = static_cast<uint32_t>(item.vertices.size());
      for (size_t corner = 0; corner < quad.corners.size(); ++corner) {
        const Vec4 clip = toClip * Vec4(quad.corners[corner], 1);
        // Division by w gives -1 to 1 across the screen, which is moved to 0 to 1 and scaled to
        // pixels: 0.5 on a width of 1920 gives 0.75 * 1920 = 1440.
        item.vertices.push_back({.position = (Vec2(clip) / clip.w + 1.f) / 2.f * Screen::Size(),
                                 .uv = ParticleQuad::kUvs[corner],
                                 .color = Color32::From(quad.color)});
      }
      // Two triangles per quad, offset by the vertices already in the item: the second quad starts
      // at 4 and adds 4, 5, 6, 4, 6, 7.
      for (uint32_t corner : {0, 1, 2, 0, 2, 3}) item.indices.push_back(first + corner);
    }
    // Set again after each system, because systems with the same texture extend the same batch.
    item.batches.front().indexCount = item.indices.size();
  });
}

Vec3 ToLightFrom(const Mat4& view) {
  std::optional<Vec3> toLight;
  DirectionalLight::ForEach([&](const DirectionalLight& light) {
    // The first live light counts and later ones are ignored. A w of 0 turns the direction into
    // the camera's frame without moving it.
    if (!toLight && light.IsLive()) toLight = view * Vec4(-light.GetObject().Forward(), 0);
  });
  // The default skips the view matrix, so without a light the direction is fixed relative to the
  // camera.
  return toLight.value_or(kDefaultToLight);
}

CameraPass PassOf(const Camera& camera) {
  // The matrices have to be in the pass first, as the light, the meshes and the particles are
  // worked out from them.
  CameraPass pass{camera.ViewMatrix(), camera.ProjectionMatrix(), camera.clearFlags,
                  camera.backgroundColor};
  pass.toLight = ToLightFrom(pass.view);
  GreyOut::ForEach([&](const GreyOut& effect) {
    // The strongest effect wins; weights do not add up.
    if (Sees(camera, effect)) pass.greyOut = std::max(pass.greyOut, Clamp01(effect.weight));
  });
  AddMeshes(camera, pass);
  AddParticles(camera, pass);
  return pass;
}

void Count(const std::vector<CanvasItem>& items, DrawStats& stats) {
  for (const CanvasItem& item : items) {
    stats.drawCalls += item.batches.size();
    stats.triangles += item.indices.size() / 3;
  }
}

void Count(const std::vector<MeshBatch>& batches, DrawStats& stats) {
  stats.drawCalls += batches.size();
  for (const MeshBatch& batch : batches) {
    // A batch is one call however many instances it has: three of a 100-triangle mesh count as 1
    // call and 300 triangles.
    stats.triangles += batch.mesh->TriangleCount() * batch.instances.size();
  }
}

}  // namespace

DrawStats DrawList::Stats() const {
  DrawStats stats;
  for (const CameraPass& pass : passes) {
    Count(pass.behind, stats);
    Count(pass.opaque, stats);
    Count(pass.blended, stats);
    Count(pass.particles, stats);
  }
  Count(overlays, stats);
  return stats;
}

MeshInstance SurfaceOf(const Material& material, const PropertyBlock& overrides) {
  const auto value = [&](ShaderProperty property) {
    return ValueOf(property, material, overrides);
  };
  const Color color = value(ShaderProperty::Color);
  // Lit and transparent surfaces get their colour in linear space; the other kinds keep it as it
  // is.
  const bool lit = material.shading == Shading::Lit || material.shading == Shading::Transparent;
  const bool emits = material.IsKeywordEnabled("_EMISSION");
  return {.color = {lit ? ToLinear(color) : Vec3(color.r, color.g, color.b),
                    material.shading == Shading::Lit ? 1 : color.a},
          .glow = emits ? ToLinear(value(ShaderProperty::EmissionColor)) : Vec3(0),
          .metallic = Clamp01(value(ShaderProperty::Metallic).r),
          .glossiness = Clamp01(value(ShaderProperty::Glossiness).r),
          .dissolve = value(ShaderProperty::Dissolve).r,
          .castsShadow = material.castsShadow ? 1.f : 0.f};
}

DrawList BuildDrawList() {
  std::vector<const Camera*> cameras;
  Camera::ForEach([&](const Camera& camera) {
    if (camera.IsLive()) cameras.push_back(&camera);
  });
  // The sort is stable, so cameras of equal depth keep the order in which they were visited.
  std::ranges::stable_sort(cameras, {}, &Camera::depth);

  DrawList list;
  for (const Camera* camera : cameras) list.passes.push_back(PassOf(*camera));

  // Passes and cameras share their indices. When there is no main camera, or it is not live yet,
  // the search ends at cameras.size(), and canvases meant to go behind the scene become overlays
  // instead.
  const size_t main = std::ranges::find(cameras, Camera::Main()) - cameras.begin();
  for (CanvasItem& canvas : PaintCanvases()) {
    const bool behind = canvas.isBehindScene && main < cameras.size();
    (behind ? list.passes[main].behind : list.overlays).push_back(std::move(canvas));
  }
  return list;
}

}  // namespace engine

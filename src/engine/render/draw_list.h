// What one frame shows, as plain records: the boundary between the scene and the backend.
//
// The passes are drawn in order. A pass is one camera: its clearing, the canvases behind it, its
// opaque meshes, its blended meshes and its particles. The overlay canvases come last. A list is
// good until the scene changes.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine {

struct CanvasVertex {
  Vec2 position{0};  ///< Screen pixels from the bottom left.
  Vec2 uv{0};
  Vec2 extra{0};  ///< The second channel, for the batch's material.
  Color32 color{255, 255, 255, 255};
};

/// A run of triangles that is drawn in one call; they may face either way.
struct CanvasBatch {
  TexturePtr texture;        ///< Null for plain colour.
  MaterialPtr material;      ///< Null for colour times texture.
  std::optional<Rect> clip;  ///< In screen pixels.
  uint32_t firstIndex = 0, indexCount = 0;
};

struct CanvasItem {
  /// It opens the main camera's pass. Where there is none, it is an overlay like the others.
  bool isBehindScene = false;
  std::vector<CanvasVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<CanvasBatch> batches;
};

/// One copy of a mesh, with its material's values and its renderer's overrides worked out.
struct MeshInstance {
  Mat4 localToWorld{1};
  Vec4 color{1};  ///< Linear when lit, sRGB when unlit.
  Vec3 glow{0};   ///< Emission, linear.
  float metallic = 0, glossiness = 0, dissolve = 0;
  float castsShadow = 0;  ///< 1 for Material::castsShadow.
  /// A light of this colour on the surface, strongest on its lit parts. It lifts the surface's own
  /// colour, so that a red stays red while it shines, and keeps its relief.
  Vec3 shine{0};
};

/// Copies of one mesh that are drawn in one call.
struct MeshBatch {
  MeshPtr mesh;
  Shading shading = Shading::Lit;
  TexturePtr texture;
  float depthOffset = 0;
  bool dissolves = false;
  std::vector<MeshInstance> instances;
};

struct CameraPass {
  Mat4 view{1}, projection{1};
  ClearFlags clearFlags = ClearFlags::SolidColor;
  Color backgroundColor = kBlack;
  Vec3 toLight = kUp;  ///< In the camera's frame.
  float greyOut = 0;

  std::vector<CanvasItem> behind;
  std::vector<MeshBatch> opaque, blended;
  std::vector<CanvasItem> particles;  ///< Already projected on to the screen.
};

struct DrawStats {
  size_t triangles = 0, drawCalls = 0;
};

struct DrawList {
  std::vector<CameraPass> passes;
  std::vector<CanvasItem> overlays;

  /// What drawing the list takes.
  DrawStats Stats() const;
};

/// What a material makes of a mesh, with the values of `overrides` in the place of its own.
MeshInstance SurfaceOf(const Material& material, const PropertyBlock& overrides = {});

/// The world as it is now.
DrawList BuildDrawList();

}  // namespace engine

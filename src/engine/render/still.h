// Draws a few lit meshes into a picture without GL, in the same light as on the screen: for
// thumbnails and icons.
#pragma once

#include <span>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

struct StillPart {
  MeshPtr mesh;
  MaterialPtr material;
  Mat4 placement{1};
  /// The hint's light on it, as a renderer's shine gives it (MeshInstance::shine).
  Vec3 shine{0};
};

/// The parts as an orthographic camera with that rotation sees them, on a clear ground, in the
/// middle of the picture and filling `fill` of it.
Texture RenderStill(std::span<const StillPart> parts, Quat cameraRotation, glm::ivec2 size,
                    float fill = 0.94f);

}  // namespace engine

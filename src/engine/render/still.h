// Draws a few lit meshes into a picture without GL, in the same light as on the screen: for
// thumbnails and icons.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

struct StillPart {
  MeshPtr mesh;
  MaterialPtr material;
  Mat4 placement{1};
  /// The hint's light on it, as a renderer's shine gives it (MeshInstance::shine).
  Vec3 shine{0};
  /// The grey-out that veils it (CameraPass::greyOut).
  float greyOut = 0;
};

/// The parts as an orthographic camera with that rotation sees them, in the middle of the picture
/// and filling `fill` of it: on a clear ground, or standing on a ground of that colour as they
/// stand on the screen's.
Texture RenderStill(std::span<const StillPart> parts, Quat cameraRotation, glm::ivec2 size,
                    float fill = 0.94f, std::optional<Color> ground = std::nullopt);

/// The parts as a camera of that view and projection sees them on a screen of `size`, standing on a
/// ground laid across the whole of it, which `groundGreyOut` veils: what the screen shows of a
/// scene, for holding beside it. `shown`, when given, gets for each pixel from the top left the
/// index of the part that it shows as the screen's one sample would, or -1 for the ground.
Texture RenderView(std::span<const StillPart> parts, const Mat4& view, const Mat4& projection,
                   glm::ivec2 size, const Texture& ground, float groundGreyOut = 0,
                   std::vector<int>* shown = nullptr);

}  // namespace engine

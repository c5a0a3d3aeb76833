/*
 * Works out on the processor what share of a window's pixels is covered by lit triangles. LitShare
 * projects the triangles of the lit batches in a draw list to pixels, and Cover marks them in one
 * mask that all camera passes share, so a pixel covered several times counts once. Neither depth
 * nor facing is looked at: triangles that are hidden or turned away count as well.
 */
#include "lit_share.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace pellow::bench {
namespace {

using engine::Mat4;
using engine::Vec2;
using engine::Vec4;

bool IsLit(const engine::MeshBatch& batch) {
  return batch.shading == engine::Shading::Lit || batch.shading == engine::Shading::Transparent;
}

/// Marks the pixels whose middles lie in the triangle, which is in pixels from the bottom left.
void Cover(const std::array<Vec2, 3>& corner, glm::ivec2 size, std::vector<bool>& covered) {
  // Twice the signed area of the triangle a, b, point: positive when the point lies to the left of
  // the line from a to b.
  const auto edge = [](Vec2 a, Vec2 b, Vec2 point) {
    return (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
  };
  const float area = edge(corner[0], corner[1], corner[2]);
  // A triangle without area has no inside, and the divisions below would be by zero.
  if (area == 0) return;
  const Vec2 low = glm::min(corner[0], glm::min(corner[1], corner[2]));
  const Vec2 high = glm::max(corner[0], glm::max(corner[1], corner[2]));
  // Pixel x has its middle at x + 0.5: from 2.3 to 5.4 the pixels run from ceil(1.8) = 2 to
  // floor(4.9) = 4. The clamping keeps the index within the mask, and a triangle wholly outside
  // leaves an empty range.
  const glm::ivec2 first = glm::max(glm::ivec2(glm::ceil(low - 0.5f)), 0);
  const glm::ivec2 last = glm::min(glm::ivec2(glm::floor(high - 0.5f)), size - 1);
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) {
      const Vec2 middle(x + 0.5f, y + 0.5f);
      // Dividing by the signed area makes all three weights positive inside the triangle,
      // whichever way round its corners go.
      const float a = edge(corner[1], corner[2], middle) / area;
      const float b = edge(corner[2], corner[0], middle) / area;
      const float c = edge(corner[0], corner[1], middle) / area;
      if (a >= 0 && b >= 0 && c >= 0) covered[static_cast<size_t>(y) * size.x + x] = true;
    }
  }
}

}  // namespace

float LitShare(const engine::DrawList& list, glm::ivec2 size) {
  std::vector<bool> covered(static_cast<size_t>(size.x) * size.y);
  for (const engine::CameraPass& pass : list.passes) {
    for (const auto* batches : {&pass.opaque, &pass.blended}) {
      for (const engine::MeshBatch& batch : *batches) {
        if (!IsLit(batch)) continue;
        for (const engine::MeshInstance& instance : batch.instances) {
          const Mat4 toClip = pass.projection * pass.view * instance.localToWorld;
          const std::vector<uint32_t>& indices = batch.mesh->indices;
          for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            std::array<Vec2, 3> corner;
            bool isInFront = true;
            for (int k = 0; k < 3; ++k) {
              const Vec4 clip = toClip * Vec4(batch.mesh->vertices[indices[i + k]].position, 1);
              // At or behind the eye the division by w has no meaning on the screen. One such
              // corner drops the whole triangle, as nothing is clipped here.
              isInFront &= clip.w > 1e-4f;
              // From -1..1 to pixels: 0.5 after the division becomes 0.75, which is 405 in a
              // window 540 wide.
              corner[k] = (Vec2(clip) / clip.w * 0.5f + 0.5f) * Vec2(size);
            }
            if (isInFront) Cover(corner, size, covered);
          }
        }
      }
    }
  }
  return static_cast<float>(std::ranges::count(covered, true)) / covered.size();
}

}  // namespace pellow::bench

#include "engine/render/still.h"

#include <functional>
#include <limits>
#include <optional>

#include "engine/render/studio.h"

namespace engine {
namespace {

/// Coverage is sampled so many times along each side of a pixel.
constexpr int kFineness = 2;
constexpr float kFarthest = std::numeric_limits<float>::max();

/// x and y of its corners count samples from the top left.
struct Triangle {
  std::array<Vertex, 3> corners;
  const StillPart* part;

  float DoubleArea() const { return Cross(Corner(1) - Corner(0), Corner(2) - Corner(0)); }

  /// How much each corner counts at a point; outside, one of them is negative.
  Vec3 Weights(Vec2 point) const {
    const Vec2 a = Corner(0) - point, b = Corner(1) - point, c = Corner(2) - point;
    return Vec3(Cross(b, c), Cross(c, a), Cross(a, b)) / DoubleArea();
  }

  template <class T>
  T Blend(T Vertex::*field, Vec3 weights) const {
    return corners[0].*field * weights.x + corners[1].*field * weights.y +
           corners[2].*field * weights.z;
  }

  Vec2 Corner(int index) const { return corners[index].position; }
  static float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
};

struct Sample {
  const Triangle* triangle = nullptr;
  float depth = kFarthest;
};

/// The parts in the camera's frame, with the parts that own their triangles.
std::pair<Mesh, std::vector<const StillPart*>> Seen(std::span<const StillPart> parts,
                                                    const Mat4& view) {
  Mesh seen;
  std::vector<const StillPart*> owners;
  for (const StillPart& part : parts) {
    seen.Append(*part.mesh, view * part.placement);
    owners.resize(seen.TriangleCount(), &part);
  }
  return {std::move(seen), std::move(owners)};
}

/// The triangles whose fronts face the camera, their corners placed in samples from the top left.
std::vector<Triangle> Facing(const Mesh& seen, const std::vector<const StillPart*>& owners) {
  std::vector<Triangle> triangles;
  for (size_t i = 0; i < owners.size(); ++i) {
    const auto corner = [&](int index) { return seen.vertices[seen.indices[3 * i + index]]; };
    const Triangle triangle{{corner(0), corner(1), corner(2)}, owners[i]};
    if (triangle.DoubleArea() > 0) triangles.push_back(triangle);
  }
  return triangles;
}

void Cover(const Triangle& triangle, glm::ivec2 size, std::vector<Sample>& samples) {
  // A little slack keeps rounding from opening cracks between neighbours.
  constexpr float kSlack = -1e-4f;
  const Vec2 a = triangle.Corner(0), b = triangle.Corner(1), c = triangle.Corner(2);
  const glm::ivec2 min = glm::max(glm::ivec2(glm::min(a, glm::min(b, c))), 0);
  const glm::ivec2 max = glm::min(glm::ivec2(glm::max(a, glm::max(b, c))), size - 1);
  const Vec3 depths{triangle.corners[0].position.z, triangle.corners[1].position.z,
                    triangle.corners[2].position.z};
  const Vec3 step = triangle.Weights(a + Vec2(1, 0)) - triangle.Weights(a);

  for (int y = min.y; y <= max.y; ++y) {
    Vec3 weights = triangle.Weights(Vec2(min.x, y) + 0.5f);
    for (int x = min.x; x <= max.x; ++x, weights += step) {
      if (weights.x < kSlack || weights.y < kSlack || weights.z < kSlack) continue;
      Sample& sample = samples[y * size.x + x];
      const float depth = glm::dot(weights, depths);
      if (depth < sample.depth) sample = {&triangle, depth};
    }
  }
}

Color Shade(const Triangle& triangle, Vec2 point) {
  static const Studio studio;
  const Vec3 weights = triangle.Weights(point);
  const Material& material = *triangle.part->material;
  const Color paint = material.texture
                          ? material.texture->Sample(triangle.Blend(&Vertex::uv, weights))
                          : kTransparent;
  MeshInstance surface = SurfaceOf(material);
  surface.shine = triangle.part->shine;
  const Color shown =
      studio.Shade(surface, paint, UnitOrZero(triangle.Blend(&Vertex::normal, weights)),
                   Clamp01(triangle.Blend(&Vertex::shade, weights)));
  if (triangle.part->greyOut == 0) return shown;
  // lit.frag's depths: the pieces keep more of their light than the bolts.
  return Veiled(shown, triangle.part->greyOut, Lerp(0.4f, 0.75f, surface.metallic));
}

/// The mean of a pixel's samples. A run of them on one triangle is shaded only once.
Color Resolve(const std::vector<Sample>& samples, int width, glm::ivec2 pixel) {
  const Triangle* shaded = nullptr;
  Color color, sum = kTransparent;
  for (int i = 0; i < kFineness * kFineness; ++i) {
    const glm::ivec2 at = pixel * kFineness + glm::ivec2(i % kFineness, i / kFineness);
    const Triangle* triangle = samples[at.y * width + at.x].triangle;
    if (!triangle) continue;
    if (triangle != shaded) color = Shade(*triangle, Vec2(at) + 0.5f).WithAlpha(1);
    shaded = triangle;
    sum = sum + color;
  }
  return shaded ? (sum * (1 / sum.a)).WithAlpha(sum.a / (kFineness * kFineness)) : kTransparent;
}

/// What a pixel shows, as the screen's one sample at its middle would: by the most of its samples.
enum class Shows { Ground, Piece, Other };

Shows ShownAt(const std::vector<Sample>& samples, glm::ivec2 size, glm::ivec2 pixel) {
  if (pixel.x < 0 || pixel.y < 0 || pixel.x >= size.x || pixel.y >= size.y) return Shows::Ground;
  int covered = 0, pieces = 0;
  for (int i = 0; i < kFineness * kFineness; ++i) {
    const glm::ivec2 at = pixel * kFineness + glm::ivec2(i % kFineness, i / kFineness);
    const Triangle* triangle = samples[at.y * size.x * kFineness + at.x].triangle;
    covered += triangle != nullptr;
    pieces += triangle && triangle->part->material->castsShadow;
  }
  if (2 * covered < kFineness * kFineness) return Shows::Ground;
  return 2 * pieces >= covered ? Shows::Piece : Shows::Other;
}

/// The pixels of the samples, over the ground when there is one (a function of the pixel from the
/// top left), with the shadow that smooth.frag lays on it around the pieces.
Texture Picture(const std::vector<Triangle>& triangles, glm::ivec2 size,
                const std::function<Color(glm::ivec2)>& ground,
                const std::function<void(glm::ivec2, const StillPart*)>& tell = nullptr) {
  const glm::ivec2 fineSize = size * kFineness;
  std::vector<Sample> samples(fineSize.x * fineSize.y);
  for (const Triangle& triangle : triangles) Cover(triangle, fineSize, samples);
  if (tell) {
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) {
        // The part of its first sample that shows one.
        const Triangle* triangle = nullptr;
        for (int i = 0; !triangle && i < kFineness * kFineness; ++i) {
          const glm::ivec2 at =
              glm::ivec2(x, y) * kFineness + glm::ivec2(i % kFineness, i / kFineness);
          triangle = samples[at.y * fineSize.x + at.x].triangle;
        }
        const bool ground = ShownAt(samples, size, {x, y}) == Shows::Ground;
        tell({x, y}, ground || !triangle ? nullptr : triangle->part);
      }
    }
  }
  // The mark that each pixel leaves in the alpha of the scene's picture (Renderer's Clear()).
  std::vector<float> marks(size.x * size.y);
  std::vector<uint8_t> grounds(size.x * size.y);
  if (ground) {
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) {
        const Shows shows = ShownAt(samples, size, {x, y});
        grounds[y * size.x + x] = shows == Shows::Ground;
        marks[y * size.x + x] = shows == Shows::Piece   ? kPieceMark
                                : shows == Shows::Other ? kOtherOpaqueMark
                                                        : 0;
      }
    }
  }
  // The halved levels of the marks, as the screen makes them: each pixel the mean of four.
  std::vector<std::vector<float>> levels{std::move(marks)};
  std::vector<glm::ivec2> sizes{size};
  for (int level = 1; level <= kShadowLevel; ++level) {
    const glm::ivec2 above = sizes.back(), half = glm::max(above / 2, 1);
    const std::vector<float>& from = levels.back();
    std::vector<float> halved(half.x * half.y);
    for (int y = 0; y < half.y; ++y) {
      for (int x = 0; x < half.x; ++x) {
        float sum = 0;
        for (int i = 0; i < 4; ++i) {
          const glm::ivec2 at = glm::min(glm::ivec2(2 * x + i % 2, 2 * y + i / 2), above - 1);
          sum += from[at.y * above.x + at.x];
        }
        halved[y * half.x + x] = sum / 4;
      }
    }
    levels.push_back(std::move(halved));
    sizes.push_back(half);
  }
  // What the screen's filter reads at a point of a level, in pixels of the picture from its top
  // left: the four nearest pixels of that level weighed by their nearness, the edge's beyond it.
  const auto markAt = [&](Vec2 point, int level) {
    const glm::ivec2 levelSize = sizes[level];
    const Vec2 at = point / float(1 << level) - 0.5f;
    const Vec2 first = glm::floor(at), part = at - first;
    float sum = 0;
    for (int i = 0; i < 4; ++i) {
      const glm::ivec2 step(i % 2, i / 2);
      const glm::ivec2 pixel = glm::clamp(glm::ivec2(first) + step, glm::ivec2(0), levelSize - 1);
      const Vec2 weight = glm::mix(1.f - part, part, Vec2(step));
      sum += weight.x * weight.y * levels[level][pixel.y * levelSize.x + pixel.x];
    }
    return sum;
  };
  return std::move(*PaintTexture(size.x, size.y, [&](Vec2 uv) {
    const glm::ivec2 pixel = uv * Vec2(size);
    const Color own = Resolve(samples, fineSize.x, pixel);
    if (!ground) return own;
    const Color shown = (own * own.a + ground(pixel) * (1 - own.a)).WithAlpha(1);
    if (!grounds[pixel.y * size.x + pixel.x]) return shown;
    float around = 0;
    const Vec2 middle = Vec2(pixel) + 0.5f;
    for (const auto& [offset, weight] : kNearShadowTaps) {
      around += weight * markAt(middle + Vec2(offset), 0);
    }
    for (const Vec2 corner : {Vec2(1, 1), Vec2(-1, 1), Vec2(1, -1), Vec2(-1, -1)}) {
      around += kFarShadowWeight * markAt(middle + kFarShadowReach * corner, kShadowLevel);
    }
    return (shown * (1 - kShadowDepth * std::min(around, 1.f))).WithAlpha(1);
  }));
}

}  // namespace

Texture RenderStill(std::span<const StillPart> parts, Quat cameraRotation, glm::ivec2 size,
                    float fill, std::optional<Color> ground) {
  const glm::ivec2 fineSize = size * kFineness;
  auto [seen, owners] = Seen(parts, glm::mat4_cast(glm::conjugate(cameraRotation)));
  const Bounds bounds = seen.GetBounds();
  const float scale =
      fill / 2 * std::min(fineSize.x / bounds.extents.x, fineSize.y / bounds.extents.y);
  for (Vertex& vertex : seen.vertices) {
    vertex.position =
        (vertex.position - bounds.center) * Vec3(scale, -scale, 1) + Vec3(Vec2(fineSize) / 2.f, 0);
  }
  if (!ground) return Picture(Facing(seen, owners), size, nullptr);
  return Picture(Facing(seen, owners), size, [&](glm::ivec2) { return *ground; });
}

Texture RenderView(std::span<const StillPart> parts, const Mat4& view, const Mat4& projection,
                   glm::ivec2 size, const Texture& ground, float groundGreyOut,
                   std::vector<int>* shown) {
  const Vec2 fineSize = size * kFineness;
  auto [seen, owners] = Seen(parts, view);
  for (Vertex& vertex : seen.vertices) {
    const Vec4 clip = projection * Vec4(vertex.position, 1);
    const Vec3 device = Vec3(clip) / clip.w;
    vertex.position =
        Vec3((device.x + 1) / 2 * fineSize.x, (1 - device.y) / 2 * fineSize.y, device.z);
  }
  if (shown) shown->assign(size.x * size.y, -1);
  const auto tell = [&](glm::ivec2 pixel, const StillPart* part) {
    if (part) (*shown)[pixel.y * size.x + pixel.x] = int(part - parts.data());
  };
  return Picture(
      Facing(seen, owners), size,
      [&](glm::ivec2 pixel) {
        return Veiled(ground.Sample((Vec2(pixel) + 0.5f) / Vec2(size)), groundGreyOut);
      },
      shown ? tell : std::function<void(glm::ivec2, const StillPart*)>());
}

}  // namespace engine

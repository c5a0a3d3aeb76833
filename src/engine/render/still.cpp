#include "engine/render/still.h"

#include <limits>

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

std::vector<Triangle> Project(std::span<const StillPart> parts, Quat cameraRotation, Vec2 size,
                              float fill) {
  Mesh seen;
  std::vector<const StillPart*> owners;
  for (const StillPart& part : parts) {
    seen.Append(*part.mesh, glm::mat4_cast(glm::conjugate(cameraRotation)) * part.placement);
    owners.resize(seen.TriangleCount(), &part);
  }

  const Bounds bounds = seen.GetBounds();
  const float scale = fill / 2 * std::min(size.x / bounds.extents.x, size.y / bounds.extents.y);
  for (Vertex& vertex : seen.vertices) {
    vertex.position =
        (vertex.position - bounds.center) * Vec3(scale, -scale, 1) + Vec3(size / 2.f, 0);
  }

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
  return studio.Shade(surface, paint, UnitOrZero(triangle.Blend(&Vertex::normal, weights)),
                      Clamp01(triangle.Blend(&Vertex::shade, weights)));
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

/// Whether the pixel shows a contoured surface, as the screen's one sample at its middle would: by
/// the most of its samples.
bool OnPiece(const std::vector<Sample>& samples, glm::ivec2 size, glm::ivec2 pixel) {
  if (pixel.x < 0 || pixel.y < 0 || pixel.x >= size.x || pixel.y >= size.y) return false;
  int contoured = 0;
  for (int i = 0; i < kFineness * kFineness; ++i) {
    const glm::ivec2 at = pixel * kFineness + glm::ivec2(i % kFineness, i / kFineness);
    const Triangle* triangle = samples[at.y * size.x * kFineness + at.x].triangle;
    contoured += triangle && triangle->part->material->contoured;
  }
  return 2 * contoured >= kFineness * kFineness;
}

/// Whether the pixel is a piece's contour, as smooth.frag has it: within two pixels of anything
/// else.
bool IsContour(const std::vector<Sample>& samples, glm::ivec2 size, glm::ivec2 pixel) {
  if (!OnPiece(samples, size, pixel)) return false;
  for (int y = -2; y <= 2; ++y) {
    for (int x = -2; x <= 2; ++x) {
      if (x * x + y * y <= 4 && !OnPiece(samples, size, pixel + glm::ivec2(x, y))) return true;
    }
  }
  return false;
}

}  // namespace

Texture RenderStill(std::span<const StillPart> parts, Quat cameraRotation, glm::ivec2 size,
                    float fill) {
  const glm::ivec2 fineSize = size * kFineness;
  const std::vector<Triangle> triangles = Project(parts, cameraRotation, fineSize, fill);
  std::vector<Sample> samples(fineSize.x * fineSize.y);
  for (const Triangle& triangle : triangles) Cover(triangle, fineSize, samples);

  return std::move(*PaintTexture(size.x, size.y, [&](Vec2 uv) {
    const glm::ivec2 pixel = uv * Vec2(size);
    const Color shown = Resolve(samples, fineSize.x, pixel);
    return IsContour(samples, size, pixel) ? kContour.WithAlpha(shown.a) : shown;
  }));
}

}  // namespace engine

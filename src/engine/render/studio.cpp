#include "engine/render/studio.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kBallSize = 96;
/// The ball holds reflections in metal up to this brightness.
constexpr float kMetalRange = 2;
/// Shadows are filled by light that has bounced off the same colour, which keeps yellow from
/// turning olive. In metal it takes on the colour of the room.
constexpr float kBounce = 0.38f;
constexpr Vec3 kRoomTint{0.3f, 0.42f, 0.75f};
/// A shine is a brighter light on the lit parts, rolled off toward white: each point gains the
/// more, the nearer it is to its colour's full light, times the room its strongest channel has
/// left, all three channels by one factor. So hue and colourfulness stay, nothing darkens, shadows
/// keep their depth and what is near the top hardly moves: a nut gets lighter and keeps its relief.
constexpr float kShine = 6;

// The studio is built for a camera that looks down by about 20 degrees.
constexpr Vec3 kCeiling{0, 0.94f, -0.342f};
constexpr Vec3 kBackWall{0, 0.342f, 0.94f};
constexpr Vec3 kToRim{0.25f, 0.82f, 0.515f};

/// 1 within `radius` degrees of a lamp, falling to 0 over a further `blur`.
float Lamp(Vec3 direction, Vec3 toLamp, float radius, float blur) {
  return glm::smoothstep(std::cos(glm::radians(radius + blur)), std::cos(glm::radians(radius)),
                         glm::dot(direction, toLamp));
}

/// The same for an upright strip, by degrees around the camera.
float Strip(Vec3 direction, float bearing, float halfWidth, float blur) {
  const float around = glm::degrees(std::atan2(direction.x, -glm::dot(direction, kBackWall)));
  const float awayFromPoles = 1 - std::pow(glm::dot(direction, kCeiling), 4.f);
  return awayFromPoles *
         (1 - glm::smoothstep(halfWidth, halfWidth + blur, std::abs(around - bearing)));
}

float Diffuse(Vec3 normal, Vec3 toLight) {
  const float key = Clamp01((glm::dot(normal, toLight) + 0.15f) / 1.15f);
  const float sky = glm::dot(normal, kCeiling) / 2 + 0.5f;
  return 0.12f + 0.58f * key + 0.34f * sky + 0.16f * -normal.z;
}

float Coat(Vec3 normal, Vec3 reflected, Vec3 toLight) {
  const float grazing = std::pow(1 + normal.z, 4.f);
  return 0.62f * Lamp(reflected, toLight, 9, 17) + 0.07f * Lamp(reflected, toLight, 15, 50) +
         0.22f * Lamp(reflected, kCeiling, 6, 26) + 0.05f * Lamp(reflected, kToRim, 5, 35) +
         0.05f * Strip(reflected, 75, 8, 18) + 0.1f * Strip(reflected, -62, 10, 18) +
         0.16f * grazing;
}

float Metal(Vec3 reflected, Vec3 toLight, float blur) {
  const float height = glm::dot(reflected, kCeiling);
  const float room = Lerp(0.2f, 0.74f, glm::smoothstep(-0.3f - blur / 90, 0.55f, height));
  const float flags = Strip(reflected, 24, 7, blur) + Strip(reflected, -118, 12, blur) +
                      Strip(reflected, 135, 10, blur);
  const float strips =
      0.75f * Strip(reflected, -42, 14, blur) + 0.45f * Strip(reflected, 72, 9, blur);
  return room * (1 - 0.75f * Clamp01(flags)) + strips + Lamp(reflected, toLight, 12, blur);
}

}  // namespace

Studio::Studio(Vec3 toLight) : _toLight(toLight) {
  _ball = PaintTexture(kBallSize, kBallSize, [toLight](Vec2 uv) -> Color {
    const Vec2 across = uv * 2.f - 1.f;
    const float depth = std::sqrt(std::max(0.f, 1 - glm::dot(across, across)));
    const Vec3 normal = glm::normalize(Vec3(across, -depth));
    const Vec3 reflected = glm::reflect(kForward, normal);
    return {Diffuse(normal, toLight), Coat(normal, reflected, toLight),
            Metal(reflected, toLight, 16) / kMetalRange,
            Metal(reflected, toLight, 55) / kMetalRange};
  });
}

Color Studio::Shade(const MeshInstance& surface, Color paint, Vec3 normal, float shade) const {
  const Color light = _ball->Sample(Vec2(normal) / 2.f + 0.5f);
  const Vec3 albedo = Lerp(Vec3(surface.color), ToLinear(paint), paint.a);
  const float mirrored = kMetalRange * Lerp(light.a, light.b, surface.glossiness);
  const float coat = light.g * surface.glossiness * surface.glossiness;
  const float direct = Lerp(light.r, mirrored, surface.metallic) * shade;
  const Vec3 bounced = albedo * albedo * albedo * kBounce * std::max(1 - direct, 0.f) *
                       Lerp(Vec3(1), kRoomTint, surface.metallic);
  const Vec3 unlit = albedo * (direct + bounced) + coat * shade;
  Vec3 shown = glm::sqrt(glm::clamp(unlit + surface.glow, 0.f, 1.f));
  const float top = std::max({shown.r, shown.g, shown.b});
  const Vec3 color = Vec3(surface.color);
  const float lit = std::min(top / std::sqrt(std::max({color.r, color.g, color.b, 1e-4f})), 1.f);
  shown *= 1.f + glm::min(surface.shine * kShine, 1.f) * std::pow(lit, 5.f) * (1 - top);
  return {shown.r, shown.g, shown.b, surface.color.a};
}

}  // namespace engine

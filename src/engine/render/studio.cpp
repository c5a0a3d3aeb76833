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
/// A shine is a lighter shade of the surface's own colour: at full strength every point of it gets
/// lighter by one step of perceived lightness (OKLab's L) and keeps its hue, so the relief stays.
/// The step is as large as the surface's colour can take while it keeps kShineColour of its
/// colourfulness, at most kShineLift: a yellow, already near the top, stays yellow and steps less.
/// A point brighter than its colour gives up what colour it must for the step, down to kPointColour
/// of it, and then steps less. Nothing gets darker or passes white.
constexpr float kShine = 9;
constexpr float kShineLift = 0.06f;
constexpr float kShineColour = 0.65f, kPointColour = 0.7f;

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

/// The screen's encoding, in both directions.
Vec3 FromScreen(Vec3 c) {
  return glm::mix(c / 12.92f, glm::pow((c + 0.055f) / 1.055f, Vec3(2.4f)),
                  glm::step(Vec3(0.04045f), c));
}
Vec3 ToScreen(Vec3 c) {
  return glm::mix(c * 12.92f, 1.055f * glm::pow(c, Vec3(1 / 2.4f)) - 0.055f,
                  glm::step(Vec3(0.0031308f), c));
}

// OKLab and back, for colours as the screen shows them.
Vec3 ToLab(Vec3 shown) {
  const glm::mat3 toCone{0.4122214708f, 0.2119034982f, 0.0883024619f, 0.5363325363f, 0.6806995451f,
                         0.2817188376f, 0.0514459929f, 0.1073969566f, 0.6299787005f};
  const glm::mat3 toLab{0.2104542553f, 1.9779984951f,  0.0259040371f, 0.7936177850f, -2.4285922050f,
                        0.7827717662f, -0.0040720468f, 0.4505937099f, -0.8086757660f};
  return toLab * glm::pow(toCone * FromScreen(shown), Vec3(1 / 3.f));
}
Vec3 FromLab(Vec3 lab) {
  const glm::mat3 toCone{1,
                         1,
                         1,
                         0.3963377774f,
                         -0.1055613458f,
                         -0.0894841775f,
                         0.2158037573f,
                         -0.0638541728f,
                         -1.2914855480f};
  const glm::mat3 toLinear{4.0767416621f,  -1.2684380046f, -0.0041960863f,
                           -3.3077115913f, 2.6097574011f,  -0.7034186147f,
                           0.2309699292f,  -0.3413193965f, 1.7076147010f};
  const Vec3 cone = toCone * lab;
  return toLinear * (cone * cone * cone);
}

/// The largest share of `lab`'s colour that still fits on the screen at `lightness`, found by
/// halving: the screen's colours are convex at any lightness.
float ColourThatFits(Vec3 lab, float lightness) {
  float low = 0, high = 1;
  for (int i = 0; i < 8; ++i) {
    const float middle = (low + high) / 2;
    const Vec3 rgb = FromLab({lightness, Vec2(lab.y, lab.z) * middle});
    const bool fits = std::max({rgb.r, rgb.g, rgb.b}) <= 1 && std::min({rgb.r, rgb.g, rgb.b}) >= 0;
    (fits ? low : high) = middle;
  }
  return low;
}

/// How much lighter a surface of this colour may get: as much as takes no more than kShineColour of
/// its colour away, and at most kShineLift.
float RoomToShine(Vec3 color) {
  const Vec3 lab = ToLab(color);
  float low = 0, high = kShineLift;
  for (int i = 0; i < 8; ++i) {
    const float middle = (low + high) / 2;
    (ColourThatFits(lab, lab.x + middle) >= kShineColour ? low : high) = middle;
  }
  return low;
}

/// `shown` lifted by up to `gain` in OKLab's L at the same hue, with as much of its colour as still
/// fits and at least kPointColour of it.
Vec3 Lighter(Vec3 shown, float gain) {
  const Vec3 lab = ToLab(shown);
  float lightness = std::min(lab.x + gain, 1.f);
  if (ColourThatFits(lab, lightness) < kPointColour) {
    float low = lab.x;
    for (int i = 0; i < 6; ++i) {
      const float middle = (low + lightness) / 2;
      (ColourThatFits(lab, middle) >= kPointColour ? low : lightness) = middle;
    }
    lightness = low;
  }
  const float colour = ColourThatFits(lab, lightness);
  return ToScreen(glm::clamp(FromLab({lightness, Vec2(lab.y, lab.z) * colour}), 0.f, 1.f));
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
  const float shine =
      std::min(std::max({surface.shine.r, surface.shine.g, surface.shine.b}) * kShine, 1.f);
  if (shine > 0) shown = Lighter(shown, shine * RoomToShine(glm::sqrt(Vec3(surface.color))));
  return {shown.r, shown.g, shown.b, surface.color.a};
}

Color Veiled(Color color, float weight, float depth) {
  weight *= depth;
  const Vec3 rgb{color.r, color.g, color.b};
  const Vec3 drained =
      Lerp(rgb, Vec3(glm::dot(rgb, Vec3(0.2126f, 0.7152f, 0.0722f))), 0.3f * weight * depth) *
      (1 - 0.9f * weight);
  return {drained.r, drained.g, drained.b, color.a};
}

}  // namespace engine

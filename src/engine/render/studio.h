// The light that every lit surface stands in: a photographer's studio around the camera, with the
// key light where the scene wants it.
//
// It is worked out once into a small picture of a ball, so that lighting a pixel is one look-up by
// its normal. Light is linear; colours are squared on the way in and rooted on the way out, which
// is close to sRGB and far cheaper. content/shaders/lit.frag does what Shade() does.
#pragma once

#include <array>

#include "engine/render/draw_list.h"

namespace engine {

/// Where the key light is when the scene has none, in the camera's frame.
inline constexpr Vec3 kDefaultToLight{-0.32f, 0.53f, -0.785f};

/// The screen lays a soft shadow on the ground close around the pieces (Material::castsShadow,
/// smooth.frag), darkest at their silhouette and gone some six pixels out. It takes kShadowDepth of
/// the ground's light where the taps below add up to 1 or more, and that share of it where less.
inline constexpr float kShadowDepth = 0.9f;
/// What the alpha of the scene's picture holds: 0 the ground, kPieceMark a piece, and the least
/// step that it can hold for any other opaque surface, so that a filtered tap says how much of a
/// piece lies around it whatever else does.
inline constexpr float kPieceMark = 1, kOtherOpaqueMark = 1.f / 255;

/// The eight pixels around a pixel, one by one, weigh most: right beside a piece, the ground takes
/// nearly all of the shadow however little of the piece lies there, as at a corner.
struct ShadowTap {
  glm::ivec2 offset;
  float weight;
};
inline constexpr std::array<ShadowTap, 8> kNearShadowTaps{{{{1, 0}, 0.2f},
                                                           {{-1, 0}, 0.2f},
                                                           {{0, 1}, 0.2f},
                                                           {{0, -1}, 0.2f},
                                                           {{1, 1}, 0.1f},
                                                           {{-1, 1}, 0.1f},
                                                           {{1, -1}, 0.1f},
                                                           {{-1, -1}, 0.1f}}};
/// The rest of the shadow falls off smoothly from the picture halved kShadowLevel times, pixel by
/// pixel, each of whose pixels is the mean mark of the pixels it halves: it is read at the four
/// corners kFarShadowReach pixels away diagonally, filtered between the nearest pixels there, each
/// with kFarShadowWeight.
inline constexpr int kShadowLevel = 2;
inline constexpr float kFarShadowReach = 2, kFarShadowWeight = 0.45f;
static_assert(kFarShadowReach == (1 << kShadowLevel) / 2, "smooth.frag reads half a pixel away");

/// A colour as the screen shows it behind a grey-out of that weight, `depth` as far back as the
/// surface steps: Veiled() in common.glsl.
Color Veiled(Color color, float weight, float depth = 1);

inline Vec3 ToLinear(Color color) {
  return {color.r * color.r, color.g * color.g, color.b * color.b};
}

class Studio {
 public:
  /// `toLight` is a unit vector in the camera's frame.
  explicit Studio(Vec3 toLight = kDefaultToLight);

  Vec3 ToLight() const { return _toLight; }

  /// By normal: diffuse light, the reflection in a coat, and those in polished and in rough metal.
  const Texture& Ball() const { return *_ball; }

  /// The colour of a point whose normal is given in the camera's frame.
  Color Shade(const MeshInstance& surface, Color paint, Vec3 normal, float shade) const;

 private:
  Vec3 _toLight;
  TexturePtr _ball;
};

}  // namespace engine

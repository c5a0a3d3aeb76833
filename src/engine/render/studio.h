// The light that every lit surface stands in: a photographer's studio around the camera, with the
// key light where the scene wants it.
//
// It is worked out once into a small picture of a ball, so that lighting a pixel is one look-up by
// its normal. Light is linear; colours are squared on the way in and rooted on the way out, which
// is close to sRGB and far cheaper. content/shaders/lit.frag does what Shade() does.
#pragma once

#include "engine/render/draw_list.h"

namespace engine {

/// Where the key light is when the scene has none, in the camera's frame.
inline constexpr Vec3 kDefaultToLight{-0.32f, 0.53f, -0.785f};

/// The screen lays a soft shadow on the ground close around the pieces (Material::castsShadow,
/// smooth.frag): it takes kShadowDepth of the ground's light beside a piece, where the pixels of a
/// piece at these offsets and with these weights add up to kCoverForFull, and less farther out.
inline constexpr float kShadowDepth = 0.9f, kCoverForFull = 0.15f;
struct ShadowTap {
  glm::ivec2 offset;
  float weight;
};
inline constexpr std::array<ShadowTap, 12> kShadowTaps{{{{1, 0}, 0.1f},
                                                        {{-1, 0}, 0.1f},
                                                        {{0, 1}, 0.1f},
                                                        {{0, -1}, 0.1f},
                                                        {{1, 1}, 0.05f},
                                                        {{-1, 1}, 0.05f},
                                                        {{1, -1}, 0.05f},
                                                        {{-1, -1}, 0.05f},
                                                        {{2, 0}, 0.05f},
                                                        {{-2, 0}, 0.05f},
                                                        {{0, 2}, 0.05f},
                                                        {{0, -2}, 0.05f}}};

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

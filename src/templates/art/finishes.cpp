#include "templates/art/finishes.h"

#include <cmath>

#include "templates/art/catalogue.h"

namespace pellow::templates {
namespace {

/// A picture for a mesh: it repeats, and may be seen small.
TexturePtr Paint(int width, int height, const std::function<Color(Vec2 uv)>& paint) {
  const std::shared_ptr<Texture> texture = PaintTexture(width, height, paint);
  texture->repeats = texture->mipmapped = true;
  return texture;
}

/// 1 where `distance` is below zero, with an edge of the given width.
float Inside(float distance, float edge) { return Clamp01(0.5f - distance / edge); }

/// How far `value` is from the nearest whole number.
float OffWhole(float value) { return std::abs(value - std::round(value)); }

float Hash(glm::ivec2 cell) {
  uint32_t bits =
      static_cast<uint32_t>(cell.x) * 0x9E3779B1u + static_cast<uint32_t>(cell.y) * 0x85EBCA77u;
  bits = (bits ^ bits >> 15) * 0x2C1B3C6Du;
  return (bits ^ bits >> 13) % 4096 / 4095.f;
}

/// To the middle line of a question mark that is about one unit high, with y up.
float DistanceToQuestionMark(Vec2 point) {
  constexpr Vec2 kStroke[] = {{-0.21f, 0.27f}, {-0.16f, 0.36f}, {-0.08f, 0.41f}, {0.03f, 0.42f},
                              {0.14f, 0.38f},  {0.21f, 0.29f},  {0.21f, 0.19f},  {0.14f, 0.09f},
                              {0.04f, 0.02f},  {0, -0.05f},     {0, -0.1f}};
  float distance = glm::distance(point, {0, -0.39f}) - 0.02f;
  for (size_t i = 1; i < std::size(kStroke); ++i) {
    const Vec2 from = point - kStroke[i - 1], along = kStroke[i] - kStroke[i - 1];
    const float fraction = Clamp01(glm::dot(from, along) / glm::dot(along, along));
    distance = std::min(distance, glm::length(from - along * fraction));
  }
  return distance;
}

/// How dark the shadow at the foot of a nut's sides is, by v down the sides: the light that fills
/// other shadows does not reach into the seam between two nuts, so it is dark even on white.
float SeamShadow(float v) { return 0.75f * glm::smoothstep(0.8f, 1.f, v); }

/// The same on a turned nut, whose v runs from the foot up its outside and down its hole.
float TurnedSeamShadow(float v) { return 0.75f * glm::smoothstep(0.1f, 0.f, v); }

/// Black, as thick as `shadow` says by v. It does not repeat, or the foot would bleed into the
/// edge at the other end.
TexturePtr ShadowPaint(float (*shadow)(float v)) {
  const auto texture =
      PaintTexture(4, 64, [shadow](Vec2 uv) { return kBlack.WithAlpha(shadow(uv.y)); });
  texture->mipmapped = true;
  return texture;
}

}  // namespace

MaterialPtr MakeMaterial(Color color, const Finish& finish) {
  const auto material = std::make_shared<Material>(Shading::Lit, color);
  material->SetFloat(ShaderProperty::Metallic, finish.metallic);
  material->SetFloat(ShaderProperty::Glossiness, finish.glossiness);
  if (finish.paint) material->texture = finish.paint();
  return material;
}

float Noise(Vec2 point) {
  const glm::ivec2 cell = glm::floor(point);
  const Vec2 blend = glm::smoothstep(0.f, 1.f, glm::fract(point));
  const auto row = [&](int y) { return Lerp(Hash({cell.x, y}), Hash({cell.x + 1, y}), blend.x); };
  return Lerp(row(cell.y), row(cell.y + 1), blend.y);
}

TexturePtr QuestionMarkPaint() {
  // At u = 0, which is the front; a little above the middle, clear of the deeper lower bevel.
  static const TexturePtr paint = Paint(512, 64, [](Vec2 uv) {
    const Vec2 point{(uv.x - std::round(uv.x)) * 10.2f, (0.46f - uv.y) * 1.52f};
    if (std::abs(point.x) > 0.4f) return kWhite.WithAlpha(0);
    return kWhite.WithAlpha(Inside(DistanceToQuestionMark(point) - 0.085f, 0.03f));
  });
  return paint;
}

TexturePtr SeamPaint() {
  static const TexturePtr paint = ShadowPaint(SeamShadow);
  return paint;
}

TexturePtr TurnedSeamPaint() {
  static const TexturePtr paint = ShadowPaint(TurnedSeamShadow);
  return paint;
}

TexturePtr IcingPaint() {
  // The icing is the piece's own colour; dough shows below it and sprinkles lie on it.
  static const TexturePtr paint = Paint(256, 96, [](Vec2 uv) {
    const float drips = 0.17f + 0.035f * std::sin(uv.x * 2 * kPi * 7);
    const float dough = Inside(uv.y - drips, 0.012f);
    if (dough > 0) return Color::Hex(0xF2C078, dough);

    const Vec2 grid = uv * Vec2(14, 7);
    const glm::ivec2 cell = grid;
    const Vec2 point = (glm::fract(grid) - 0.5f) * Vec2(1.5f, 1);
    const Vec2 along{std::cos(Hash(cell) * 9), std::sin(Hash(cell) * 9)};
    const Vec2 nearest = along * std::clamp(glm::dot(point, along), -0.24f, 0.24f);
    const bool sprinkled = cell.y >= 2 && cell.y <= 4 && (cell.x + cell.y) % 2 == 0;
    return Color::Hex(0xFFF6E0, sprinkled * Inside(glm::distance(point, nearest) - 0.11f, 0.08f));
  });
  return paint;
}

TexturePtr KnurlPaint() {
  static const TexturePtr paint = Paint(512, 64, [](Vec2 uv) {
    const Vec2 grid = uv * Vec2(24, 3);
    const float groove = std::min(OffWhole(grid.x + grid.y), OffWhole(grid.x - grid.y));
    const float band = Inside(std::abs(uv.y - 0.5f) - 0.33f, 0.02f);
    return kBlack.WithAlpha(
        std::max(0.62f * band * Inside(groove - 0.09f, 0.16f), SeamShadow(uv.y)));
  });
  return paint;
}

namespace {

TexturePtr SwirlOf(uint32_t stripes) {
  return Paint(256, 64, [stripes](Vec2 uv) {
    const Color stripe = Color::Hex(stripes, Inside(OffWhole(uv.x * 7 + uv.y * 2) - 0.15f, 0.04f));
    const float shadow = TurnedSeamShadow(uv.y);
    return Lerp(stripe, kBlack, shadow).WithAlpha(std::max(stripe.a, shadow));
  });
}

}  // namespace

TexturePtr SwirlPaint() {
  static const TexturePtr paint = SwirlOf(0xFFF3E2);
  return paint;
}

TexturePtr WhiteSwirlPaint() {
  static const TexturePtr paint = SwirlOf(0x8E99AE);
  return paint;
}

TexturePtr TreadPaint() {
  static const TexturePtr paint = Paint(384, 96, [](Vec2 uv) {
    const float hub = Inside(0.66f - uv.y, 0.012f);
    if (hub > 0) return Color::Hex(uv.y < 0.69f ? 0x30333C : 0xE4E8F0, hub);
    const float fromMiddle = std::abs(uv.y - 0.23f);
    const float groove = Inside(OffWhole(uv.x * 16 + fromMiddle * 3.2f) - 0.12f, 0.06f);
    return Color::Hex(0x15161C, 0.85f * groove * Inside(fromMiddle - 0.23f, 0.012f));
  });
  return paint;
}

TexturePtr CanePaint() {
  static const TexturePtr paint = Paint(128, 64, [](Vec2 uv) {
    return Color::Hex(0xF2385A, Inside(OffWhole(uv.x * 4 + uv.y * 2) - 0.24f, 0.05f));
  });
  return paint;
}

TexturePtr VeinPaint() {
  static const TexturePtr paint = Paint(128, 128, [](Vec2 uv) {
    const Vec2 mirrored = glm::abs(uv * 2.f - 1.f);
    const float cloud = 0.65f * Noise(mirrored * Vec2(5, 2)) + 0.35f * Noise(mirrored * 9.f);
    return Color::Hex(0xD5F7DF, 0.55f * Inside(std::abs(cloud - 0.5f), 0.14f) + 0.2f * cloud);
  });
  return paint;
}

TexturePtr WoodPaint() {
  static const TexturePtr paint = Paint(128, 128, [](Vec2 uv) {
    const float rings = uv.y * 9 + 1.6f * Noise(uv * Vec2(3, 4));
    const float grain =
        0.6f * Inside(OffWhole(rings) - 0.06f, 0.3f) + 0.4f * Noise(uv * Vec2(6, 60));
    return Color::Hex(0x9A5C26, 0.7f * grain);
  });
  return paint;
}

TexturePtr SparkleTexture() {
  static const TexturePtr texture = PaintTexture(48, 48, [](Vec2 uv) {
    const Vec2 point = glm::abs(uv * 2.f - 1.f);
    const float star = Inside(std::sqrt(point.x) + std::sqrt(point.y) - 0.98f, 0.16f);
    const float halo = std::pow(Clamp01(1 - glm::length(point)), 2.f);
    return kWhite.WithAlpha(std::max(star, 0.7f * halo));
  });
  return texture;
}

}  // namespace pellow::templates

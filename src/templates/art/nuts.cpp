// The pieces of the catalogue: the nut skins, the hidden nuts and the plate.

#include <cmath>
#include <glm/ext/matrix_transform.hpp>

#include "templates/art/catalogue.h"
#include "templates/art/dimensions.h"
#include "templates/art/finishes.h"
#include "templates/art/shapes.h"

namespace pellow::templates {
namespace {

constexpr float kTop = kNutHeight / 2;
constexpr int kRoundSegments = 24;
constexpr Color kSlate = Color::Hex(0x5B6078);
/// A white nut is painted a shade below white, or the faces in full light would all meet at the top
/// of what the screen shows and read as one white mass; its highlights still reach white.
constexpr Color kWhiteBody = Color::Hex(0xE8E8EA);

/// The sides darken downwards, as they would from standing on something. The lower edge is cut
/// deeper than the upper one and lies in shadow, so that a dark seam parts two nuts of one colour.
Section BevelledSides(float bevel) {
  constexpr float kSeam = 0.07f;
  return {{bevel + kSeam, -kTop, -62, 0.08f},
          {0, -kTop + bevel + kSeam, -6, 0.8f},
          {0, kTop - bevel, 9, 1},
          {bevel, kTop, 86, 1}};
}

Section Hole() {
  return {{kHoleRadius + 0.05f, kTop, 92, 0.92f},
          {kHoleRadius, kTop - 0.05f, 165, 0.8f},
          {kHoleRadius, -kTop, 180, 0.25f}};
}

Mesh Prism(const Outline& outline, float bevel) {
  return Extrude(outline, BevelledSides(bevel), Hole());
}

/// Turns the outside of a nut together with its hole.
Mesh TurnedNut(Section outside, int segments = kRoundSegments) {
  outside.push_back(Hole()[1]);
  outside.push_back(Hole()[2]);
  return Turn(outside, segments);
}

Mesh Hexagon() { return Prism(Chamfered(Corners(6, {kNutRadius + 0.015f}), 0.035f), 0.06f); }

Mesh Cylinder() { return Prism(Smooth(Corners(28, {0.57f})), 0.06f); }

Mesh Gear() {
  std::vector<Vec2> points;
  for (int tooth = 0; tooth < 10; ++tooth) {
    for (float degrees : {-12.f, -7.f, 7.f, 12.f}) {
      points.push_back(Polar(std::abs(degrees) < 10 ? 0.63f : 0.49f, 18 + 36 * tooth + degrees));
    }
  }
  return Prism(Smooth(points), 0.045f);
}

Mesh Flower() {
  return Prism(Smooth(Corners(36, {0.45f, 0.56f, 0.62f, 0.64f, 0.62f, 0.56f})), 0.11f);
}

Mesh Square() { return Prism(Chamfered(Corners(4, {0.7f}, 24), 0.075f), 0.06f); }

Mesh Donut() {
  return Turn({{0.47f, -kTop, -65, 0.45f},
               {0.59f, -0.14f, -30, 0.85f},
               {0.62f, 0.02f, 5},
               {0.57f, 0.17f, 45},
               {0.43f, kTop, 88},
               {0.28f, 0.19f, 135, 0.9f},
               {kHoleRadius, 0.03f, 175, 0.6f},
               {kHoleRadius, -kTop, 180, 0.25f}},
              22);
}

Mesh Star() { return Prism(Chamfered(Corners(10, {0.74f, 0.42f}, -90), 0.055f), 0.065f); }

Mesh Wing() {
  Mesh nut = TurnedNut(
      {{0.39f, -kTop, -45, 0.45f}, {0.44f, -0.19f, 0, 0.85f}, {0.37f, 0.2f, 16}, {0.3f, kTop, 85}},
      16);
  const size_t body = nut.vertices.size();
  // Each ear is two halves back to back, so that it is whole from every side.
  const Mesh half = Turn({{0.25f, 0, 0}, {0.22f, 0.08f, 80}, {0, 0.08f, 90}}, 14);
  for (float side : {-1.f, 1.f}) {
    const Mat4 ear = glm::translate(Mat4(1), {side * 0.43f, 0, 0.01f}) *
                     glm::scale(glm::mat4_cast(Euler(0, side * -28, 0)), {1.3f, 1, 0.82f});
    for (float pitch : {-90.f, 90.f}) {
      nut.Append(half, ear * glm::mat4_cast(Euler(pitch, 0, 0)));
    }
  }
  // The ears take no part in the seam that the paint shades along the foot of the body.
  for (size_t i = body; i < nut.vertices.size(); ++i) nut.vertices[i].uv = Vec2(0.5f);
  return nut;
}

Mesh Gem() {
  // Every other row is turned by half a facet, which cuts the sides into triangles.
  constexpr int kFacets = 8;
  Mesh gem = TurnedNut(
      {{0.48f, -kTop, -40, 0.7f}, {0.65f, 0.02f, 0}, {0.5f, kTop, 60}, {0.27f, kTop, 90}}, kFacets);
  for (size_t i = 0; i < gem.vertices.size(); ++i) {
    const Quat turn = Euler(0, 0, -180.f / kFacets * std::min<size_t>(i / (kFacets + 1), 3));
    gem.vertices[i].position = turn * gem.vertices[i].position;
    gem.vertices[i].normal = turn * gem.vertices[i].normal;
  }
  return Faceted(gem);
}

Mesh Heart() {
  // Its right half, from the cleft at the back to the point at the front.
  constexpr Vec2 kHalf[] = {{0, -0.42f},     {0.1f, -0.6f},   {0.27f, -0.69f}, {0.45f, -0.61f},
                            {0.62f, -0.44f}, {0.68f, -0.22f}, {0.64f, 0.02f},  {0.5f, 0.26f},
                            {0.29f, 0.49f},  {0.09f, 0.66f},  {0, 0.69f}};
  std::vector<Vec2> points(std::begin(kHalf), std::end(kHalf));
  for (size_t i = std::size(kHalf) - 2; i > 0; --i) points.emplace_back(-kHalf[i].x, kHalf[i].y);
  return Extrude(
      Smooth(points),
      {{0.16f, -kTop, -60, 0.3f}, {0, -0.06f, -12, 0.9f}, {0.035f, 0.15f, 32}, {0.15f, kTop, 84}},
      Hole());
}

Mesh Candy() {
  return TurnedNut({{0.5f, -kTop, -60, 0.45f},
                    {0.6f, -0.12f, -14, 0.88f},
                    {0.6f, 0.12f, 16},
                    {0.49f, kTop, 75},
                    {0.27f, kTop, 95, 0.9f}});
}

Mesh Tyre() {
  return Turn({{0.53f, -kTop, -55, 0.45f},
               {0.62f, -0.15f, -10, 0.86f},
               {0.62f, 0.15f, 12},
               {0.53f, kTop, 70},
               {0.39f, kTop, 105},
               {0.33f, 0.2f, 100, 0.8f},
               {kHoleRadius, 0.22f, 90},
               {kHoleRadius, -0.02f, 180, 0.2f}},
              22);
}

struct NutSkin {
  Mesh (*shape)();
  Finish finish;
};

/// In the order of kNutSkins.
constexpr std::array<NutSkin, kNutSkins.size()> kSkins{{
    {Hexagon, {.paint = SeamPaint}},
    {Gear, {.metallic = 0.2f, .paint = SeamPaint}},
    {Flower, {.glossiness = 0.85f, .paint = SeamPaint}},
    {Square, {.paint = SeamPaint}},
    {Donut, {.paint = IcingPaint}},
    {Star, {.paint = SeamPaint}},
    {Wing, {.metallic = 0.25f, .paint = TurnedSeamPaint}},
    {Gem, {.metallic = 0.6f}},
    {Cylinder, {.metallic = 0.6f, .glossiness = 0.9f, .paint = KnurlPaint}},
    {Heart, {.paint = SeamPaint}},
    {Candy, {.paint = SwirlPaint}},
    {Tyre, {.glossiness = 0.55f, .paint = TreadPaint}},
}};

Model Hidden(Mesh mesh) {
  const MaterialPtr material =
      MakeMaterial(kSlate, {.glossiness = 0.7f, .paint = QuestionMarkPaint});
  material->castsShadow = true;
  return {std::make_shared<Mesh>(std::move(mesh)), material};
}

Mesh Plate(float span) {
  // A thin board over the foot of its nuts, which the seam darkens anyway: most of their colour
  // shows above it.
  constexpr float kRadius = 0.68f, kBevel = 0.03f, kUpper = -0.11f, kLower = -kTop;
  Outline outline;
  for (float side : {1.f, -1.f}) {
    for (int step = 0; step <= 12; ++step) {
      const Vec2 normal = Polar(side, -90 + 15 * step);
      outline.push_back({Vec2(side * span / 2, 0) + normal * kRadius, normal, -normal});
    }
  }
  Mesh plate = Extrude(outline, {{kBevel, kLower, -45, 0.4f},
                                 {0, kLower + kBevel, 0, 0.62f},
                                 {0, kUpper - kBevel, 5, 0.75f},
                                 {kBevel, kUpper, 85}});
  for (Vertex& vertex : plate.vertices) {
    const Vec3 at = vertex.position;
    vertex.uv = Vec2(at.x / (span + 2 * kRadius), (at.y - at.z) / (3 * kRadius)) + 0.5f;
    vertex.position.x += span / 2;
  }
  return plate;
}

}  // namespace

Model NutModel(std::string_view skin, int colorId) {
  const size_t index = IndexOfName(kNutSkins, skin);
  const Color color = colorId == kWhiteColorId ? kWhiteBody : kPieceColors.at(colorId - 1);
  return {Once(index, [&] { return std::make_shared<Mesh>(kSkins[index].shape()); }),
          Once(std::pair(index, colorId), [&] {
            Finish finish = kSkins[index].finish;
            if (colorId == kWhiteColorId && finish.paint == SwirlPaint)
              finish.paint = WhiteSwirlPaint;
            MaterialPtr material = MakeMaterial(color, finish);
            material->castsShadow = true;
            return material;
          })};
}

Model HiddenNutModel() {
  static const Model model = Hidden(Hexagon());
  return model;
}

Model HiddenRoundNutModel() {
  static const Model model = Hidden(Cylinder());
  return model;
}

Model PlateModel(float span) {
  static const MaterialPtr wood =
      MakeMaterial(Color::Hex(0xE0A868), {.glossiness = 0.5f, .paint = WoodPaint});
  return {Once(span, [&] { return std::make_shared<Mesh>(Plate(span)); }), wood};
}

MaterialPtr SelectionRimMaterial() {
  static const MaterialPtr material = [] {
    const auto outline = std::make_shared<Material>(Shading::Unlit);
    outline->depthOffset = kNutRadius + 0.2f;
    return outline;
  }();
  return material;
}

MaterialPtr ShineMaterial() {
  static const MaterialPtr material = std::make_shared<Material>(Shading::Shine);
  return material;
}

}  // namespace pellow::templates

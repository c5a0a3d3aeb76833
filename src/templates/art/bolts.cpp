// The bolts of the catalogue: their parts, their skins, and their shadow.

#include <glm/ext/matrix_transform.hpp>

#include "templates/art/catalogue.h"
#include "templates/art/dimensions.h"
#include "templates/art/finishes.h"
#include "templates/art/shapes.h"

namespace pellow::templates {
namespace {

constexpr int kBaseSegments = 32;
constexpr int kShaftSegments = 12;
constexpr ThreadShape kBoltThread{0.172f, kShaftRadius, kSlotPitch / 4};
constexpr ThreadShape kScrewThread{0.115f, kShaftRadius, kSlotPitch / 2.5f};

constexpr Finish kPolished{.metallic = 1};
constexpr Finish kSatin{.metallic = 0.85f, .glossiness = 0.75f};

// Looks that name only three colours get a satin base and a polished shaft and top; the two
// finishes can be overridden in that order.
struct BoltLook {
  Color base, shaft, top;
  Finish baseFinish = kSatin, finish = kPolished;
};

constexpr Finish kCane{.paint = CanePaint};
constexpr Finish kStone{.metallic = 0.15f, .paint = VeinPaint};

/// In the order of kBoltSkins.
constexpr std::array<BoltLook, kBoltSkins.size()> kLooks{{
    {Color::Hex(0xE9EEFA), Color::Hex(0xEDF1FA), Color::Hex(0xEDF1FA)},
    {Color::Hex(0xF2C75C), Color::Hex(0xFAD46E), Color::Hex(0xFAD46E)},
    {Color::Hex(0xE88E5E), Color::Hex(0xF7A070), Color::Hex(0xF7A070)},
    {Color::Hex(0x444A70), Color::Hex(0x6169A0), Color::Hex(0x7FE4FF)},
    {kWhite, kWhite, kWhite, kCane, kCane},
    {Color::Hex(0x1E8F68), Color::Hex(0x2FAE80), Color::Hex(0x2FAE80), kStone, kStone},
    {Color::Hex(0xBFD6F2), Color::Hex(0xBFD6F2), Color::Hex(0xBFD6F2)},
}};

// Lengths from 1 to kMaxBoltLength pass unchanged. It is called on the key handed to Once, so a
// wrong length throws before any mesh is built for it.
int Checked(int length) {
  if (length < 1 || length > kMaxBoltLength) throw std::out_of_range("no bolt has that length");
  return length;
}

// All shapes here are built along z and turned upright as the last step, so anything joined to
// them has to be added before this.
MeshPtr Stand(const Mesh& mesh) { return std::make_shared<Mesh>(Upright(mesh)); }

Mat4 Raised(float z) { return glm::translate(Mat4(1), {0, 0, z}); }

// The outline ends at a radius of 0.1, not 0: the middle of the top stays open where the shaft
// stands.
Mesh Base() {
  return Turn({{kBaseRadius, 0, -12, 0.55f},
               {kBaseRadius, kBaseHeight - 0.075f, 10},
               {kBaseRadius - 0.07f, kBaseHeight - 0.015f, 70},
               {0.3f, kBaseHeight, 86},
               {0.1f, kBaseHeight, 90, 0.35f}},
              kBaseSegments);
}

// Begins 0.03 below its own zero, so that it sinks into the top of the shaft and leaves no gap.
// The last radius of 0 closes it.
Mesh Tip() {
  return Turn({{kBoltThread.rootRadius, -0.03f, -45, 0.6f},
               {kShaftRadius, 0.01f, 0},
               {0.155f, kTipHeight - 0.02f, 55},
               {0, kTipHeight, 90}},
              kShaftSegments);
}

Mesh Screw(int length) {
  // A six-sided head on a washer, and a coarse thread that runs out into a point.
  constexpr float kWasher = 0.05f;
  const float top = ShaftTop(length);
  Mesh screw = Turn(
      {{kBaseRadius + 0.02f, 0, 0, 0.6f}, {kBaseRadius, kWasher, 60}, {0.4f, kWasher, 90, 0.4f}},
      kBaseSegments);
  screw.Append(
      Extrude(Chamfered(Corners(6, {kBaseRadius - 0.04f}, 30), 0.03f),
              {{0, kWasher, -10, 0.6f}, {0, kBaseHeight - 0.03f, 8}, {0.04f, kBaseHeight, 78}}));

  Mesh thread = Thread(kScrewThread, kBaseHeight, top + 0.2f);
  for (Vertex& vertex : thread.vertices) {
    // Narrows over the last 0.42 of the thread: full width up to top - 0.22, half at top - 0.01
    // and nothing at top + 0.2, where the thread ends.
    const float width = Clamp01((top + 0.2f - vertex.position.z) / 0.42f);
    // Only x and y shrink, so the turns keep their heights as they run into the point.
    vertex.position *= Vec3(width, width, 1);
  }
  screw.Append(thread);
  return screw;
}

}  // namespace

// The materials are made once for each index and then shared by the bolts of that skin, so
// changing one changes them all.
const BoltSkin& BoltSkinNamed(std::string_view skin) {
  const size_t index = IndexOfName(kBoltSkins, skin);
  return Once(index, [&] {
    const BoltLook& look = kLooks[index];
    return BoltSkin{MakeMaterial(look.base, look.baseFinish), MakeMaterial(look.shaft, look.finish),
                    MakeMaterial(look.top, look.finish), skin == "Screw"};
  });
}

MeshPtr BaseMesh() {
  static const MeshPtr mesh = Stand(Base());
  return mesh;
}

MeshPtr ShaftMesh(int length) {
  return Once(Checked(length),
              [&] { return Stand(Thread(kBoltThread, kBaseHeight, ShaftTop(length))); });
}

MeshPtr TipMesh() {
  static const MeshPtr mesh = Stand(Tip());
  return mesh;
}

Model ScrewBodyModel(int length) {
  // The one mesh can wear only one material, and the shaft's serves for head and thread alike.
  return {Once(Checked(length), [&] { return Stand(Screw(length)); }),
          BoltSkinNamed("Screw").shaft};
}

Model PreviewBoltModel(int length) {
  // One glass material serves the previews of every length; only the mesh depends on the length.
  static const MaterialPtr glass = [] {
    const MaterialPtr material = MakeMaterial(Color::Hex(0xE6EEFF, 0.3f), {.metallic = 0.4f});
    material->shading = Shading::Transparent;
    return material;
  }();
  const MeshPtr mesh = Once(Checked(length), [&] {
    Mesh bolt = Base();
    bolt.Append(Thread(kBoltThread, kBaseHeight, ShaftTop(length)));
    // Tip() starts at zero, so it is raised along z to the end of the shaft while the bolt still
    // lies along z.
    bolt.Append(Tip(), Raised(ShaftTop(length)));
    return Stand(bolt);
  });
  return {mesh, glass};
}

// The outline runs from just below zero up to a radius of 0 at kCapHeight, so the cap is closed on
// top and open underneath.
Model CapModel() {
  static const Model model{Stand(Turn({{0.42f, -0.01f, -5, 0.6f},
                                       {0.41f, 0.06f, 35},
                                       {0.365f, 0.085f, 15, 0.6f},
                                       {0.365f, 0.22f, 3},
                                       {0.325f, 0.37f, 28},
                                       {0.23f, 0.485f, 52},
                                       {0.11f, 0.545f, 73},
                                       {0, kCapHeight, 90}},
                                      20)),
                           MakeMaterial(Color::Hex(0xFFC02E), kPolished)};
  return model;
}

Model BoltShadowModel() {
  static const Model model = [] {
    // It lies a little to the right, away from the light.
    Mesh patch;
    patch.Append(*PlaneMesh(),
                 glm::scale(glm::translate(Mat4(1), {0.1f, 0, -0.06f}), {0.225f, 1, 0.225f}));
    const auto material = std::make_shared<Material>(Shading::Unlit, Color::Hex(0x0A1038, 0.5f));
    material->order = -1;
    material->texture = PaintTexture(64, 64, [](Vec2 uv) {
      // Opaque up to a radius of 0.18, half at 0.34 and gone at 0.5, where the texture ends, so
      // the square outline of the patch never shows.
      const float edge = 1 - glm::smoothstep(0.18f, 0.5f, glm::length(uv - 0.5f));
      return kWhite.WithAlpha(edge);
    });
    return Model{std::make_shared<Mesh>(patch), material};
  }();
  return model;
}

}  // namespace pellow::templates

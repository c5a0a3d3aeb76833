#include <gmock/gmock.h>

#include "engine/render/collider.h"
#include "engine/render/draw_list.h"
#include "engine/render/grey_out.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/rotation_constraint.h"
#include "engine/render/studio.h"
#include "engine/ui/canvas.h"
#include "support/driver.h"
#include "support/oklab.h"

namespace pellow::test {
namespace {

MATCHER_P(IsNear, expected, "") {
  *result_listener << "which is " << arg.x << ", " << arg.y << ", " << arg.z;
  return glm::distance(arg, expected) < 0.01f;
}

Object& Place(Driver& driver, Vec3 position) {
  Object& object = driver.Spawn();
  object.SetPosition(position);
  return object;
}

MeshRenderer& AddBall(Driver& driver, float z, const MaterialPtr& material) {
  return Place(driver, {0, 0, z}).Add<MeshRenderer>(SphereMesh(), material);
}

TEST(Camera, ConversionsAgreeWithEachOtherAndWithWhatIsDrawn) {
  Driver driver({.screen = {500, 1000}});
  Object& eye = Place(driver, {1, 2, 3});
  eye.SetRotation(Euler(0, 90, 0));
  Camera& camera = eye.Add<Camera>();
  camera.fieldOfView = 90;
  camera.orthographicSize = 20;
  const Vec3 point{11, 7, 0.5f};  // 10 ahead, 5 up and 2.5 to the right.

  for (const auto& [orthographic, onScreen] :
       {std::pair(false, Vec3(375, 750, 10)), std::pair(true, Vec3(312.5f, 625, 10))}) {
    camera.orthographic = orthographic;
    EXPECT_THAT(camera.WorldToScreenPoint(point), IsNear(onScreen));
    EXPECT_THAT(camera.ScreenToWorldPoint(onScreen), IsNear(point));

    const Ray ray = camera.ScreenPointToRay(onScreen);
    EXPECT_THAT(ray.At(glm::distance(ray.origin, point)), IsNear(point));

    const Vec4 clip = camera.ProjectionMatrix() * camera.ViewMatrix() * Vec4(point, 1);
    EXPECT_THAT(Vec3((Vec2(clip) / clip.w + 1.f) * Vec2(250, 500), 10), IsNear(onScreen));
  }
}

TEST(Raycast, FindsTheNearestLiveBoxAhead) {
  Driver driver;
  Object& far = Place(driver, {0, 0, 20});
  Object& near = Place(driver, {3, 0, 10});
  Object& behind = Place(driver, {0, 0, -5});
  Object& shrunk = Place(driver, {0, 0, 2});
  for (Object* object : {&far, &behind, &shrunk}) object->Add<BoxCollider>();
  shrunk.SetLocalScale(0);
  // Only turned and scaled does it reach the ray.
  near.Add<BoxCollider>(Vec3(0), Vec3(1, 4, 1));
  EXPECT_EQ(Raycast({})->object, &far);
  near.SetRotation(Euler(0, 0, 90));
  near.SetLocalScale(2);
  EXPECT_THAT(Raycast({})->point, IsNear(Vec3(0, 0, 9)));

  near.SetActive(false);
  EXPECT_EQ(Raycast({})->object, &far);
  EXPECT_FALSE(Raycast({}, MaskOf(LayerNamed("Other"))));
  EXPECT_FALSE(Raycast({.origin = {0, 0.6f, 0}}));
}

TEST(DrawList, BatchesOpaqueMeshesAndOrdersBlendedOnesFromTheBack) {
  Driver driver;
  driver.Spawn().Add<Camera>();
  const auto glass = std::make_shared<Material>(Shading::Transparent);
  for (float z : {5, 9, 7}) {
    AddBall(driver, z, std::make_shared<Material>(Shading::Lit, Color{z / 10, 0, 0}));
    AddBall(driver, z, glass);
  }
  AddBall(driver, 6, glass).SetEnabled(false);

  const DrawList list = BuildDrawList();
  EXPECT_EQ(list.Stats().drawCalls, 2u);
  EXPECT_EQ(list.Stats().triangles, 6 * SphereMesh()->TriangleCount());
  std::vector<float> depths;
  for (const MeshInstance& ball : list.passes.at(0).blended.at(0).instances) {
    depths.push_back(ball.localToWorld[3].z);
  }
  EXPECT_THAT(depths, testing::ElementsAre(9, 7, 5));
}

TEST(DrawList, AShineLightsOnlyItsOwnRendererAndTakesNoDrawing) {
  Driver driver;
  driver.Spawn().Add<Camera>();
  const auto paint = std::make_shared<Material>();
  const auto shine = std::make_shared<Material>(Shading::Shine);
  MeshRenderer& shining = AddBall(driver, 5, paint);
  shining.materials.push_back(shine);
  AddBall(driver, 6, paint).materials.push_back(shine);
  shining.properties.SetColor("_ShineColor", {1, 1, 0});
  shining.properties.SetFloat("_ShinePower", 0.5f);
  paint->SetColor("_EmissionColor", kWhite);  // Without the keyword it stays dark.

  const DrawList list = BuildDrawList();
  EXPECT_EQ(list.Stats().drawCalls, 1u);
  EXPECT_THAT(list.passes.at(0).opaque.at(0).instances.at(0).shine, IsNear(Vec3(0.5f, 0.5f, 0)));
  EXPECT_THAT(list.passes.at(0).opaque.at(0).instances.at(1).shine, IsNear(Vec3(0)));
  EXPECT_THAT(list.passes.at(0).opaque.at(0).instances.at(1).glow, IsNear(Vec3(0)));
}

// The hint's shine on a nut, as the studio shades it over every way a face of a shape can turn.
// Its figures are the game's palette, the finishes of its nut skins and the shipped shine at its
// peak, and a much stronger one.
class ShiningFaces {
 public:
  struct Face {
    Vec3 normal, before, after;
  };

  static constexpr std::array kPalette{0xF00D23u, 0x134BF1u, 0xF9E13Du, 0x27C881u, 0xFF8F12u,
                                       0x72239Au, 0x6EE3F4u, 0xF363CCu, 0xFFFFFEu};
  struct Finish {
    float metallic, glossiness;
  };
  static constexpr std::array kFinishes{Finish{0, 1},     Finish{0.2f, 1}, Finish{0, 0.85f},
                                        Finish{0.25f, 1}, Finish{0.6f, 1}, Finish{0.6f, 0.9f},
                                        Finish{0, 0.55f}, Finish{0, 0.9f}};

  /// Every face of one colour and finish that the camera sees, in full light and in a shadow.
  static std::vector<Face> Of(Color paint, Finish finish, float shine) {
    const Studio studio;
    const MeshInstance plain{.color = {ToLinear(paint), 1},
                             .metallic = finish.metallic,
                             .glossiness = finish.glossiness};
    MeshInstance shining = plain;
    shining.shine = Vec3(shine);
    std::vector<Face> faces;
    for (float x = -0.95f; x < 1; x += 0.05f) {
      for (float y = -0.95f; y < 1; y += 0.05f) {
        if (x * x + y * y > 0.97f) continue;
        const Vec3 normal{x, y, -std::sqrt(1 - x * x - y * y)};
        for (const float shade : {1.f, 0.6f}) {
          faces.push_back({normal, Rgb(studio.Shade(plain, kTransparent, normal, shade)),
                           Rgb(studio.Shade(shining, kTransparent, normal, shade))});
        }
      }
    }
    return faces;
  }

  static Vec3 Rgb(Color c) { return {c.r, c.g, c.b}; }

  static Vec3 Lab(Vec3 shown) { return OkLab(shown); }

  /// How far the hue of `after` lies from that of `before`, in degrees.
  static float HueShift(Vec3 before, Vec3 after) {
    const Vec3 from = Lab(before), to = Lab(after);
    const float turn = std::atan2(to.z, to.y) - std::atan2(from.z, from.y);
    return std::abs(glm::degrees(std::remainder(turn, 2 * glm::pi<float>())));
  }

  static float Chroma(Vec3 shown) { return glm::length(Vec2(Lab(shown).y, Lab(shown).z)); }
};

// A hint that turned a red nut coral, a yellow one lemon, or any part of a nut darker would read as
// another colour in a colour-sort game. The shine may take colourfulness where there is no more
// light to give, but never the hue.
TEST(Studio, AShineNeverDarkensOrTurnsAColour) {
  for (const float shine : {0.12f, 0.5f}) {
    for (const uint32_t hex : ShiningFaces::kPalette) {
      const Color paint = Color::Hex(hex);
      for (const auto finish : ShiningFaces::kFinishes) {
        SCOPED_TRACE(testing::Message()
                     << std::hex << hex << std::dec << " metallic " << finish.metallic
                     << " glossiness " << finish.glossiness << " shine " << shine);
        int lighter = 0, faces = 0;
        for (const auto& [normal, before, after] : ShiningFaces::Of(paint, finish, shine)) {
          ++faces;
          const auto at = [&] {
            return testing::Message() << " at " << normal.x << ", " << normal.y;
          };
          ASSERT_GE(ShiningFaces::Lab(after).x, ShiningFaces::Lab(before).x - 1e-4f) << at();
          ASSERT_LE(std::max({after.r, after.g, after.b}), 1) << at();
          // A face that was nearly white may roll off to white, which has no hue.
          if (std::min(ShiningFaces::Chroma(before), ShiningFaces::Chroma(after)) > 0.02f) {
            ASSERT_LT(ShiningFaces::HueShift(before, after), 1) << at();
          }
          lighter += ShiningFaces::Lab(after).x > ShiningFaces::Lab(before).x + 0.02f;
        }
        // White is as light as a colour gets; a white nut is painted a shade below it.
        if (hex != 0xFFFFFE) {
          EXPECT_GT(lighter, faces / 2) << "the shine hardly shows";
        }
      }
    }
  }
}

// A blue face at glossiness 0.9, whose strongest channel a coat has already taken to the
// top: a shine lightens it anyway, by giving up some of its colour, and keeps it blue.
TEST(Studio, AShineLightensAFaceWhoseStrongestChannelIsAtTheTop) {
  const Studio studio;
  const MeshInstance plain{.color = {0, 0, 1, 1}, .glossiness = 0.9f};
  MeshInstance shining = plain;
  shining.shine = Vec3(0.12f);
  const Vec3 normal{-0.3f, 0.3f, -0.9f};
  const Vec3 before = ShiningFaces::Rgb(studio.Shade(plain, kTransparent, normal, 1));
  ASSERT_THAT(before, IsNear(Vec3(0.727f, 0.727f, 1)));
  const Vec3 after = ShiningFaces::Rgb(studio.Shade(shining, kTransparent, normal, 1));
  EXPECT_GT(ShiningFaces::Lab(after).x, ShiningFaces::Lab(before).x + 0.03f);
  EXPECT_LT(ShiningFaces::HueShift(before, after), 1);
  EXPECT_NEAR(after.b, 1, 1e-3f);
}

TEST(DrawList, AFocusCameraDrawsItsLayerInColourOverTheGreyedRest) {
  Driver driver;
  const Layer focus = LayerNamed("Focus");
  Camera& top = driver.Spawn().Add<Camera>();
  top.depth = 1;
  top.cullingMask = MaskOf(focus);
  driver.Spawn().Add<Camera>().cullingMask = ~MaskOf(focus);
  driver.Spawn().Add<GreyOut>().weight = 0.8f;
  for (float z : {4, 5}) AddBall(driver, z, std::make_shared<Material>());
  AddBall(driver, 6, std::make_shared<Material>()).GetObject().SetLayer(focus);

  const DrawList list = BuildDrawList();
  ASSERT_EQ(list.passes.size(), 2u);
  EXPECT_EQ(list.passes[0].opaque.at(0).instances.size(), 2u);
  EXPECT_EQ(list.passes[0].greyOut, 0.8f);
  EXPECT_EQ(list.passes[1].opaque.at(0).instances.size(), 1u);
  EXPECT_EQ(list.passes[1].greyOut, 0);
}

TEST(RotationConstraint, HoldsBelowAnotherOneThatWasAddedLater) {
  Driver driver;
  Object &piece = driver.Spawn(), &eye = driver.Spawn(), &outline = driver.Spawn();
  Object& copy = outline.AddChild("Copy");
  copy.Add<RotationConstraint>(piece);
  outline.Add<RotationConstraint>(eye);
  piece.SetRotation(Euler(0, 90, 0));
  eye.SetRotation(Euler(90, 0, 0));
  driver.Step();
  EXPECT_THAT(outline.Forward(), IsNear(-kUp));
  EXPECT_THAT(copy.Forward(), IsNear(kRight));
}

TEST(Particles, AreDrawnOnceByTheirCameraOrTheirCanvasUntilTheyHaveGone) {
  Driver driver;
  driver.Spawn().Add<Camera>();
  Object& canvas = driver.Spawn();
  canvas.Add<Canvas>();
  Object& confetti = canvas.AddChild("Confetti");
  confetti.SetPosition({0, 0, 10});
  confetti.Add<ParticleSystem>(ParticleSettings{.burst = 3, .playsOnEnable = true});
  const Ref<Object> sparks = Place(driver, {0, 0, 10});
  sparks->Add<ParticleSystem>(ParticleSettings{.burst = 5, .destroysObject = true}).Play();

  driver.StepSeconds(0.5f);
  const DrawList list = BuildDrawList();
  EXPECT_EQ(list.passes.at(0).particles.at(0).indices.size(), 5 * 6u);
  EXPECT_EQ(list.overlays.at(0).indices.size(), 3 * 6u);

  driver.StepSeconds(0.6f);
  EXPECT_EQ(BuildDrawList().Stats().triangles, 0u);
  EXPECT_FALSE(sparks);
}

}  // namespace
}  // namespace pellow::test

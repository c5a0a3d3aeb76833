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

// A hint that turned a red nut coral or a yellow one lemon would read as another colour in a
// colour-sort game. A yellow's red is near its top, so light may only go where there is room.
TEST(Studio, AShineBrightensAColourWithoutTurningIt) {
  const auto rgb = [](Color c) { return Vec3(c.r, c.g, c.b); };
  const Studio studio;
  for (const Color paint :
       {Color{0.94f, 0.05f, 0.14f, 1}, Color{0.07f, 0.29f, 0.95f, 1}, Color::Hex(0xF9E13D)}) {
    SCOPED_TRACE(testing::Message() << paint.r << ", " << paint.g << ", " << paint.b);
    for (const float glossiness : {0.4f, 1.f}) {
      SCOPED_TRACE(testing::Message() << "glossiness " << glossiness);
      const MeshInstance plain{.color = {ToLinear(paint), 1}, .glossiness = glossiness};
      MeshInstance shining = plain;
      shining.shine = Vec3(0.12f);
      for (const Vec3 normal : {Vec3(0, 0, -1), glm::normalize(Vec3(0.9f, 0.2f, -0.3f))}) {
        const Vec3 before = rgb(studio.Shade(plain, kTransparent, normal, 1));
        const Vec3 after = rgb(studio.Shade(shining, kTransparent, normal, 1));
        // Each channel against the strongest: the shine may bring a surface back toward its paint,
        // which the bounced light tints, but never past it or past where it was.
        const auto share = [](Vec3 c, int channel) {
          return c[channel] / std::max({c.r, c.g, c.b});
        };
        for (int channel = 0; channel < 3; ++channel) {
          EXPECT_LE(share(after, channel),
                    std::max(share(before, channel), share(rgb(paint), channel)) + 0.01f)
              << "channel " << channel;
        }
        // Under a full coat's highlight a face has no light left to take; its rim has.
        if (glossiness < 1 || normal.z > -1) {
          EXPECT_GT(glm::dot(after - before, Vec3(1)), 0.05f) << "the shine does not show";
        }
      }
    }
  }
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

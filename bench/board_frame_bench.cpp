// The frame budget, for a board of 12 bolts and 72 spinning nuts in a real window.

#include <benchmark/benchmark.h>

#include "engine/core/world.h"
#include "engine/io/files.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "frame_budget.h"
#include "templates/art/catalogue.h"
#include "templates/art/dimensions.h"

namespace pellow::bench {
namespace {

using namespace templates;

// 4 x 3 bolts with 6 slots each give the 12 bolts and 72 nuts that Measure writes out by hand in
// its label, which has to follow a change here.
constexpr int kColumns = 4, kRows = 3, kLength = 6;

Object& AddPart(Object& parent, const Model& model, float height = 0) {
  Object& part = parent.AddChild("Part");
  part.SetLocalPosition({0, height, 0});
  part.Add<MeshRenderer>(model.mesh, model.material);
  return part;
}

/// Returns the nuts.
std::vector<Object*> BuildBoard(std::string_view skin) {
  Object& eye = World::SceneRoot().AddChild("Camera");
  eye.SetRotation(Euler(20, 0, 0));
  // Stepping back 50 units along its own line of sight keeps the point at height 6.6 in the middle
  // of the view. The rotation has to be set first, because Forward() depends on it.
  eye.SetPosition(Vec3(0, 6.6f, 0) - eye.Forward() * 50.f);
  eye.Add<Camera>().fieldOfView = 16;

  Object& floor = AddPart(World::SceneRoot(), {PlaneMesh(), FloorMaterial(kThemes[0])});
  floor.SetLocalScale(10);

  const BoltSkin& steel = BoltSkinNamed(kBoltSkins[0]);
  std::vector<Object*> nuts;
  for (int i = 0; i < kColumns * kRows; ++i) {
    Object& bolt = World::SceneRoot().AddChild("Bolt");
    // Columns are centred on x = 0 and the division is a whole one: bolt 5 is in column 1 of row
    // 1, so it stands at -0.5 spacings and a height of 4.7.
    bolt.SetPosition({(i % kColumns - 1.5f) * kBoltSpacing, i / kColumns * 4.7f, 0});
    AddPart(bolt, BoltShadowModel());
    AddPart(bolt, {BaseMesh(), steel.base});
    AddPart(bolt, {ShaftMesh(kLength), steel.shaft});
    AddPart(bolt, {TipMesh(), steel.top}, ShaftTop(kLength));
    for (int slot = 0; slot < kLength; ++slot) {
      // The count of nuts so far runs on from bolt to bolt, so the colors cycle over the whole
      // board. They start at 1, and color 0 is never used.
      const int color = 1 + nuts.size() % kPieceColors.size();
      nuts.push_back(&AddPart(bolt, NutModel(skin, color), SlotHeight(slot)));
      nuts.back()->SetLocalRotation(Euler(kSeatedRotation));
    }
  }
  return nuts;
}

void Measure(benchmark::State& state, std::string_view skin) {
  BareWindow bare(glm::ivec2(540, 960));
  WindowHost host("Pellow", glm::ivec2(540, 960));
  App app(host, {.packageDir = ExecutableDir() / "package"});
  const std::vector<Object*> nuts = BuildBoard(skin);
  for (auto _ : state) {
    ReportFrameBudget("12 bolts, 72 " + std::string(skin) + " nuts", app, host, bare, [&] {
      // This runs before each frame and outside its timed part, so turning the nuts changes what
      // is drawn without the turning itself being counted.
      for (Object* nut : nuts) nut->Rotate({0, 0, 3});
    });
  }
}

void BoardFrame(benchmark::State& state) { Measure(state, kNutSkins[0]); }
// One iteration is enough, as ReportFrameBudget already draws 6 turns of 50 frames and takes the
// median of the 300.
BENCHMARK(BoardFrame)->Iterations(1);

void BoardFrameWithHeaviestSkin(benchmark::State& state) {
  // The skins are compared by the triangles of their nut in color 1; of equally heavy ones the
  // first wins.
  Measure(state, std::ranges::max(kNutSkins, {}, [](std::string_view skin) {
            return NutModel(skin, 1).mesh->TriangleCount();
          }));
}
BENCHMARK(BoardFrameWithHeaviestSkin)->Iterations(1);

}  // namespace
}  // namespace pellow::bench

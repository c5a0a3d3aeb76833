/*
 * Checks the life of objects and components, scene changes, parenting and the resource registry. A
 * Witness component writes each hook it receives into one shared string, so a test can compare the
 * whole order of calls. Hooks, scene loads and destruction are driven by stepping the driver, and
 * some of them wait for the next step. References are tested for becoming empty once their target
 * has gone.
 */
#include "engine/core/world.h"

#include <gmock/gmock.h>

#include "engine/core/scenes.h"
#include "engine/io/resources.h"
#include "support/driver.h"

namespace pellow::test {
namespace {

using testing::ElementsAre;

std::string hooks;

// Empties the string as it returns it, so each check sees just the hooks since the last one.
std::string TakeHooks() { return std::exchange(hooks, ""); }

struct Witness : Component {
  void OnCreate() override { hooks += "create:" + wired + " "; }
  void OnEnable() override { hooks += "enable "; }
  void OnStart() override { hooks += "start "; }
  void OnFrame() override { hooks += "frame "; }
  void OnLateFrame() override { hooks += "late "; }
  void OnPause(bool paused) override { hooks += paused ? "pause " : "resume "; }
  void OnDisable() override { hooks += "disable "; }
  void OnDestroy() override { hooks += "destroy "; }
  std::string wired;
};

TEST(World, CallsTheHooksOfALifeInOrder) {
  Driver driver;
  Resources::RegisterTemplate("Prefabs/Witness", [](Object& root) {
    // The field is set after Add returns, yet OnCreate already sees it: creation hooks wait until
    // the template has built the whole object.
    root.AddChild("Child").Add<Witness>().wired = "wired";
  });
  Object& root = Instantiate(Resources::LoadTemplate("Prefabs/Witness"));
  const Ref<Witness> witness = root.FindBelow<Witness>();
  EXPECT_EQ(TakeHooks(), "create:wired enable ");

  driver.Step();
  driver.SetPaused(true);
  driver.Step(5);
  driver.SetPaused(false);
  // The five paused steps give no frame, while resuming brings one by itself.
  EXPECT_EQ(TakeHooks(), "start frame late pause resume frame late ");

  root.SetActive(false);
  driver.Step();
  root.SetActive(true);
  EXPECT_EQ(TakeHooks(), "disable enable ");

  root.Destroy();
  // Destroy takes effect in the next step, so the component still gets that frame before it is
  // disabled and destroyed.
  EXPECT_TRUE(witness);
  driver.Step();
  EXPECT_EQ(TakeHooks(), "frame late disable destroy ");
  EXPECT_FALSE(witness);
  EXPECT_THROW(witness->Remove(), std::logic_error);
}

TEST(World, AnErrorStopsOneCallAndAStartErrorTheLoop) {
  struct Thrower : Component {
    void OnStart() override { throw std::runtime_error("boom"); }
    void OnPause(bool) override { throw StartError("no way"); }
  };
  Driver driver;
  driver.Spawn().Add<Thrower>();
  driver.Spawn().Add<Witness>();
  driver.Step();
  // An ordinary error costs the thrower its own call, and the witness still gets all of its hooks.
  // The string also holds create and enable, so its end alone is compared.
  EXPECT_THAT(hooks, testing::EndsWith("start frame late "));
  EXPECT_THAT(driver.TakeErrors(), ElementsAre("boom"));
  // A StartError is not collected like the other error but leaves through the driver.
  EXPECT_THROW(driver.SetPaused(true), StartError);
}

TEST(Scenes, TheLastRequestWinsAndKeptObjectsSurvive) {
  Driver driver;
  for (const std::string name : {"A", "B", "C"}) {
    Scenes::Register(name, [name](Object& root) { root.AddChild("In" + name); });
  }
  Scope scope;
  std::vector<std::string> unloaded;
  Scenes::OnUnloaded().Subscribe(scope, [&](const std::string& name) { unloaded.push_back(name); });
  Scenes::Load("A");
  driver.Step();
  World::KeepAcrossScenes(driver.Spawn("Kept"));

  Scenes::Load("B");
  Scenes::Load("C");
  driver.Step();
  EXPECT_EQ(Scenes::ActiveName(), "C");
  // B was replaced before the step that would have loaded it, so it is never reported as unloaded.
  EXPECT_THAT(unloaded, ElementsAre("A"));
  EXPECT_FALSE(World::Root().FindChild("InA"));
  EXPECT_TRUE(World::Root().FindChild("Kept"));
}

TEST(Transform, FollowsItsParentsAndCanKeepItsPlaceUnderANewOne) {
  Driver driver;
  Object& parent = driver.Spawn();
  Object& child = parent.AddChild("Child");
  child.SetLocalPosition(kForward);
  EXPECT_EQ(child.Position(), kForward);

  parent.SetLocalRotation(Euler(0, 90, 0));
  parent.SetLocalScale(2);
  // The turn takes forward to right and the scale doubles it, giving 2, 0, 0.
  EXPECT_LT(glm::distance(child.Position(), {2, 0, 0}), 1e-5f);

  Object& other = driver.Spawn();
  other.SetLocalPosition({1, 2, 3});
  other.SetLocalRotation(Euler(20, -130, 45));
  child.SetParent(other, true);
  EXPECT_LT(glm::distance(child.Position(), {2, 0, 0}), 1e-5f);
  EXPECT_LT(glm::distance(child.Forward(), kRight), 1e-5f);
  EXPECT_LT(glm::distance(EulerAngles(other.Rotation()), {20, -130, 45}), 1e-3f);
}

TEST(Resources, AMissingOrMistypedAssetIsEmpty) {
  Resources::Register<int>("Answer", [] { return std::make_shared<int>(42); });
  // The factory makes a new pointer on each call, so equal results mean that the first one was
  // kept.
  EXPECT_EQ(Resources::Load<int>("Answer"), Resources::Load<int>("Answer"));
  EXPECT_FALSE(Resources::Load<float>("Answer"));
  EXPECT_FALSE(Resources::Load<int>("Question"));
}

}  // namespace
}  // namespace pellow::test

/*
 * Runs the roulette demo scene through a driver. The fixture takes a single step after loading, so
 * a test can still replace the rates and colours before the dial uses them. From there the time
 * stepped by hand decides which cell the arrow is in when a button is pressed. Results are read
 * from the texts on screen, the dial's cells and its events.
 */
#include <gmock/gmock.h>

#include "debug/roulette/roulette_panel.h"
#include "debug/serial_info.h"
#include "engine/core/scenes.h"
#include "engine/core/world.h"
#include "support/driver.h"
#include "templates/debug/roulette_scene.h"
#include "templates/templates.h"

namespace pellow::test {
namespace {

using namespace QX::Roulette;

/// The demo, built but not yet started.
class Roulette : public testing::Test, public Driver {
 protected:
  Roulette() {
    templates::RegisterAll({});
    Scenes::Load(templates::kRouletteScene);
    Step();
  }

  static RouletteView& Dial() { return *World::FindFirst<RouletteView>(); }
};

TEST_F(Roulette, PaysTheCellUnderTheArrowOnceAndThenCloses) {
  Dial()._magnifyRateList = {{25, 1}, {25, 2}, {25, 3.25f}, {25, 4}};
  int closes = 0;
  World::FindFirst<RoulettePanel>()->OnClickCloseBtn().Subscribe(Dial(), [&] { ++closes; });
  StepSeconds(0.5f);
  EXPECT_EQ(TextOf("Reward"), "+10");
  EXPECT_EQ(TextOf("Close"), "$10 is enough");

  // At 1.1 s the arrow is in the third cell, so the base of 10 pays 10 * 3.25 = 32.5. The second
  // press must change nothing: a single close is counted at the end.
  StepSeconds(0.6f);
  Press("Reward");
  Press("Reward");
  StepSeconds(1.8f);
  EXPECT_EQ(TextOf("Reward"), "32.5");
  EXPECT_EQ(TextOf("Close"), "Tap to Next Stage");
  EXPECT_NEAR(EulerAngles(Find("Arrow").LocalRotation()).z, -21, 0.1f);
  EXPECT_EQ(&Find("On"), &Dial()._magnifyRateList[2]._cellOn->GetObject());
  EXPECT_EQ(closes, 0);
  StepSeconds(3);
  EXPECT_EQ(closes, 1);

  PressKey(KeyCode::R);
  EXPECT_EQ(TextOf("Reward"), "+50");
}

TEST_F(Roulette, PaysNothingOnceDeclined) {
  Step();
  Press("Close");
  Press("Reward");
  EXPECT_EQ(TextOf("Close"), "$10 is enough");
}

TEST_F(Roulette, RepeatsShortColoursAndCountsAGapAsTheFirstCell) {
  RouletteView& dial = Dial();
  dial._magnifyRateList = {{20, 1.5f}, {20, 2}, {20, 3}};
  dial._colorList.resize(2);
  std::vector<float> entered;
  dial.OnUpdateBonusRate().Subscribe(dial, [&](float rate) { entered.push_back(rate); });
  StepSeconds(1.5f);

  // The three cells cover 60 of 100 and the other 40 count as the first cell, which is why 1.5
  // follows directly on 3 at the end.
  EXPECT_THAT(entered, testing::ElementsAre(3, 2, 1.5f, 2, 3, 1.5f));
  EXPECT_EQ(TextOf("Multipliers"), "x1.5");
  const auto& last = dial._magnifyRateList[2]._cell->Get<Image>();
  // Two colours for three cells make the third start over at colour 0. Its fill is the running
  // sum, (20 + 20 + 20) / 100.
  EXPECT_EQ(last.GetColor(), dial._colorList[0].ToColor());
  EXPECT_FLOAT_EQ(last.FillAmount(), 0.6f);
}

TEST(SerialInfo, IsFilledAnewEachTime) {
  const SerialInfo first, second;
  EXPECT_NE(first.vector3, second.vector3);
  EXPECT_NEAR(glm::length(first.bounds.extents), 0.5f, 1e-4f);
}

}  // namespace
}  // namespace pellow::test

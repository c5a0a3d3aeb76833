/*
 * Exercises buttons, lists, pagers, switches, sliders and text fields with simulated pointer,
 * wheel and key input on a 640 x 1136 screen. Controls are built on one canvas, mostly at its
 * middle, so that they overlap on purpose. Buttons made by the fixture append their names to a
 * shared list, which then shows who was clicked and in what order. Scrolling goes on after the
 * release, so tests step some seconds before they read a resting position.
 */
#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "support/driver.h"
#include "templates/kit/kit.h"

namespace pellow::test {
namespace {

using namespace templates;
using testing::ElementsAre;
using testing::IsEmpty;

class Controls : public testing::Test {
 protected:
  // The name serves as object name, caption and entry in the list of clicks, so it should be
  // unique within a test.
  Button& AddButton(Object& parent, const std::string& name, const Place& place = Center()) {
    Button& button = PrimaryButton(parent, name, name, place).button;
    button.OnClick().Subscribe(button, [this, name] { clicks.push_back(name); });
    return button;
  }

  Driver driver{{.screen = {640, 1136}}};
  // Declared after the driver because its initializer spawns an object through it, and members are
  // initialized in order of declaration.
  Object& canvas = ScreenCanvas(driver.Spawn(), "Canvas", Order::Hud);
  const Vec2 middle{320, 568};
  std::vector<std::string> clicks;
};

TEST_F(Controls, TheFrontMostElementTakesTheTap) {
  Object& above = ScreenCanvas(driver.Spawn(), "Above", Order::Popups);
  AddButton(canvas, "Back");
  Button& front = AddButton(canvas, "Front");
  Label(canvas, "Caption", "Takes no taps", kTitle);
  driver.TapAt(middle);
  EXPECT_THROW(driver.Press("Back"), std::runtime_error);

  // Three taps give a single click. The caption lets the first through to Front, the dimmer
  // swallows the second, and the third passes the dimmer but ends at the disabled Front, which
  // still covers Back.
  Dimmer(above);
  driver.TapAt(middle);
  above.Add<CanvasGroup>().BlocksPointer = false;
  front.SetInteractable(false);
  driver.TapAt(middle);
  EXPECT_THAT(clicks, ElementsAre("Front"));

  // A button scaled to nothing covers nothing, so Back can be reached at last.
  front.GetObject().SetLocalScale(0);
  driver.Press("Back");
  EXPECT_THAT(clicks, ElementsAre("Front", "Back"));
}

TEST_F(Controls, AClickIsAPrimaryPressAndItsReleaseOnOneButton) {
  Button& button = AddButton(canvas, "Yes");
  const Vec2 outside = middle + Vec2(0, 200);
  // None of these is a click: a press that is released outside, a release whose press was outside,
  // and a press with button 1.
  driver.Drag(middle, outside);
  driver.Drag(outside, middle);
  for (const auto phase : {PointerPhase::Down, PointerPhase::Up}) driver.Pointer(phase, middle, 1);
  EXPECT_THAT(clicks, IsEmpty());

  driver.Pointer(PointerPhase::Down, middle);
  EXPECT_TRUE(button.Pressed().Value());
  // Leaving the button lifts its pressed look but does not give up the press, so a release back on
  // it still counts.
  driver.Pointer(PointerPhase::Move, outside);
  EXPECT_FALSE(button.Pressed().Value());
  driver.Pointer(PointerPhase::Up, middle);
  EXPECT_THAT(clicks, ElementsAre("Yes"));

  driver.Pointer(PointerPhase::Down, middle);
  button.GetObject().Destroy();
  driver.Step();
  driver.Pointer(PointerPhase::Up, middle);
  EXPECT_THAT(clicks, ElementsAre("Yes"));
}

TEST_F(Controls, AListTakesADragFromItsButtonsAndHidesWhatIsOutsideIt) {
  // Ten buttons of 100 make 1000 units of content in a window of 300, so the offset ranges from 0
  // to 1000 - 300 = 700. Button 4 starts at 400 and is out of sight at first.
  const ListParts list = ScrollList(canvas, "List", 0, Center({}, {400, 300}));
  for (int i = 0; i < 10; ++i) AddButton(list.content, std::to_string(i), Band(0, 100));
  driver.Step();
  EXPECT_FALSE(driver.CanPress("4"));

  driver.Drag(middle, middle + Vec2(0, 100));
  const float released = list.area.Offset();
  driver.StepSeconds(2);
  // The list glides on after the release by more than another 50 units. The drag began on a
  // button, yet must not click it.
  EXPECT_GT(list.area.Offset(), released + 50);
  EXPECT_THAT(clicks, IsEmpty());

  driver.Drag(middle, middle - Vec2(0, 500));
  driver.StepSeconds(2);
  EXPECT_EQ(list.area.Offset(), 0);

  driver.Wheel(middle, -30);
  driver.StepSeconds(2);
  EXPECT_NEAR(list.area.Offset(), 700, 2);
  driver.Press("9");
  EXPECT_THAT(clicks, ElementsAre("9"));
}

TEST_F(Controls, APagedScrollerSnapsToAPageWithinItsCount) {
  auto& scroller = Node(canvas, "Pages", Center({}, {400, 300})).Add<PagedScroller>();
  AddButton(scroller.GetObject(), "Cell");
  scroller.SetTotalCount(3);
  const auto settled = [&] {
    driver.StepSeconds(1);
    return scroller.Position();
  };

  // Both drags cover 60 units, far less than half of the 400 wide page. The slow one springs back
  // and the quick one turns the page, so speed counts as well as distance.
  driver.Drag(middle, middle - Vec2(60, 0), 60);
  EXPECT_EQ(settled(), 0);
  driver.Drag(middle, middle - Vec2(60, 0), 4);
  EXPECT_EQ(settled(), 1);
  // The second turn of the wheel finds the pager on the last of three pages and has to leave it
  // there.
  for (int i = 0; i < 2; ++i) {
    driver.Wheel(middle, -1);
    EXPECT_EQ(settled(), 2);
  }
  scroller.SetTotalCount(1);
  // Read without a step in between: the position is pulled into the new range at once.
  EXPECT_EQ(scroller.Position(), 0);
  EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(Controls, ASwitchFlipsAndASliderKeepsItsDragInsideAList) {
  const ListParts list = ScrollList(canvas, "List", 0, Center({}, {400, 300}));
  std::vector<bool> states;
  Switch(list.content, "Sound", Center()).OnValueChanged().Subscribe(canvas, [&](bool on) {
    states.push_back(on);
  });
  Slider& slider = SliderBar(list.content, "Speed", 10, 20, Center({}, {200, 50}));
  driver.Step();

  driver.Press("Sound");
  // The subscriber is given the current state first, and then the change.
  EXPECT_THAT(states, ElementsAre(false, true));
  driver.Drag(driver.CenterOf("Speed"), driver.CenterOf("Speed") + Vec2(50, 80));
  // The bar is 200 wide for the range 10 to 20, so 50 to the right of its centre is 15 + 50 / 200
  // * 10 = 17.5. The 80 upwards must not hand the drag to the list.
  EXPECT_FLOAT_EQ(slider.Value(), 17.5f);
  driver.Drag(driver.CenterOf("Speed"), {0, 0});
  EXPECT_EQ(slider.Value(), 10);
}

TEST_F(Controls, ATextFieldKeepsTheKeyboardUntilAPressElsewhere) {
  TextField& field = InputBox(canvas, "Name", Center());
  driver.Type("lost");
  driver.Press("Name");
  driver.Type("<u>ナット");
  driver.PressKey(KeyCode::Backspace);
  // The key goes down and is not released. While the field has the keyboard it does not count as
  // held for the game; after the tap elsewhere it does.
  driver.Host().Post(KeyEvent{KeyCode::Space});
  driver.Step();
  EXPECT_FALSE(Input::IsKeyHeld(KeyCode::Space));

  driver.TapAt({10, 10});
  driver.Type("lost");
  EXPECT_TRUE(Input::IsKeyHeld(KeyCode::Space));
  EXPECT_EQ(field.GetText(), "<u>ナッ");
  // Backspace removes a whole character, not one byte of its UTF-8 form, and a typed tag is shown
  // as plain text.
  EXPECT_EQ(driver.TextOf("Name"), "<u>ナッ");
}

}  // namespace
}  // namespace pellow::test

/*
 * Feeds raw SDL events through the translator into the engine's input and checks what the buttons
 * make of them. The fixture lays a 640 x 1136 screen into a wider window with black bars at the
 * sides, so positions need an offset, a scale and a flip of the vertical axis. Each event sent is
 * followed by one step of the driver, so presses and releases reach the buttons in separate
 * frames.
 */
#include "engine/host/event_translator.h"

#include <SDL2/SDL_events.h>
#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "support/driver.h"
#include "templates/kit/kit.h"

namespace pellow::test {
namespace {

using namespace templates;
using testing::ElementsAre;
using testing::IsEmpty;

/// A dense screen in the middle of a window that is too wide for it, with a button in each half.
class WindowEvents : public testing::Test {
 protected:
  static constexpr Vec2 kWindow{800, 568};
  // The screen covers window x from 240 to 560 at two pixels to a point. For kOnLower that gives x
  // = (400 - 240) * 2 = 320 and y = (568 - 468) * 2 = 200, counted from the bottom, which is the
  // centre of the lower button.
  static constexpr Vec2 kOnUpper{400, 100}, kOnLower{400, 468}, kOnBlackBar{100, 100};

  WindowEvents() {
    translator.SetLayout(kWindow, {240, 0, 320, 568});
    Object& canvas = ScreenCanvas(driver.Spawn(), "Canvas", Order::Hud);
    for (const auto& [name, y] : {std::pair{"Upper", 368.f}, {"Lower", -368.f}}) {
      Button& button = PlainButton(canvas, name, Band(y, 100)).button;
      button.OnClick().Subscribe(button, [this, name = name] { clicks.push_back(name); });
    }
  }

  void Send(const SDL_Event& event) {
    std::vector<HostEvent> events;
    translator.Translate(event, events);
    // The get throws if an event is translated into anything but input, which fails the test.
    for (const HostEvent& each : events) Input::Enqueue(std::get<InputEvent>(each));
    driver.Step();
  }

  void Finger(Uint32 type, SDL_FingerID finger, Vec2 point) {
    // SDL reports fingers as fractions of the window and the mouse in window points, so only
    // fingers are converted here.
    const Vec2 fraction = point / kWindow;
    Send({.tfinger = {.type = type, .fingerId = finger, .x = fraction.x, .y = fraction.y}});
  }

  void Click(glm::ivec2 from, glm::ivec2 to) {
    SDL_Event event{.button = {.type = SDL_MOUSEBUTTONDOWN,
                               .button = SDL_BUTTON_LEFT,
                               .state = SDL_PRESSED,
                               .x = from.x,
                               .y = from.y}};
    Send(event);
    event.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = to.x, .y = to.y};
    Send(event);
  }

  Driver driver{{.screen = {640, 1136}}};
  EventTranslator translator;
  std::vector<std::string> clicks;
};

TEST_F(WindowEvents, OnlyTheFirstFingerIsThePointer) {
  Finger(SDL_FINGERDOWN, 7, kOnUpper);
  Finger(SDL_FINGERDOWN, 8, kOnLower);
  ASSERT_EQ(Input::Touches().size(), 2);
  EXPECT_LT(glm::distance(Input::Touches()[1].position, Vec2(320, 200)), 0.01f);

  Finger(SDL_FINGERUP, 7, kOnUpper);
  // Finger 8 does not inherit the role of pointer when finger 7 lifts, so its own release over
  // Lower is no click. Finger 9 gets the role because no other finger is down by then.
  Finger(SDL_FINGERMOTION, 8, kOnLower);
  Finger(SDL_FINGERUP, 8, kOnLower);
  EXPECT_THAT(clicks, ElementsAre("Upper"));

  Finger(SDL_FINGERDOWN, 9, kOnLower);
  Finger(SDL_FINGERUP, 9, kOnLower);
  // A finger that has lifted is still listed in the frame of its release, so one more step is
  // taken before the list is expected to be empty.
  driver.Step();
  EXPECT_THAT(clicks, ElementsAre("Upper", "Lower"));
  EXPECT_THAT(Input::Touches(), IsEmpty());
}

TEST_F(WindowEvents, NothingBesideTheScreenClicksOrLeavesAButtonDown) {
  Click(kOnBlackBar, kOnBlackBar);
  // The release falls outside the window altogether. It must still reach the button, or the button
  // would stay pressed.
  Click(kOnUpper, {-50, 100});
  EXPECT_THAT(clicks, IsEmpty());
  EXPECT_FALSE(driver.Find("Upper").Get<Button>().Pressed().Value());

  Click(kOnUpper, kOnUpper);
  EXPECT_THAT(clicks, ElementsAre("Upper"));
}

}  // namespace
}  // namespace pellow::test

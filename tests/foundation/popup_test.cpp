/*
 * Drives popups and the hidden debugger button through a simulated game, by pressing named buttons
 * and stepping time. Ask() leaves a popup created and initialised, and the tests then watch its
 * callbacks, the manager's count and the reference itself, which turns false once the popup is
 * gone.
 */
#include <gmock/gmock.h>

#include "foundation/common_popup.h"
#include "foundation/popup_manager.h"
#include "support/game.h"

namespace pellow::test {
namespace {

Ref<CommonPopup> Ask() {
  const auto popup = QXPopupManager::I()->Create<CommonPopup>(Popup::Common);
  popup->Init("Question", "Well?", "Sure", "Never");
  return popup;
}

int OpenPopups() { return QXPopupManager::I()->PopupCount(); }

TEST(Popup, OpensAnswersOnceAndCloses) {
  Game game({.scene = kEmptyScene});
  std::string log;
  const auto popup = Ask();
  popup->YesEvent = [&] { log += "yes "; };
  popup->OnHide().Subscribe(popup, [&] { log += "hidden "; });
  popup->Show([&] { log += "shown "; });
  game.StepSeconds(1);
  EXPECT_EQ(game.TextOf("Yes"), "Sure");
  EXPECT_EQ(OpenPopups(), 1);

  // The second press lands while the popup is already closing and must add no second "yes" to the
  // log. The later Hide() still gets its callback, ahead of the OnHide subscribers.
  game.Press("Yes");
  game.Press("Yes");
  popup->Hide([&] { log += "callback "; });
  game.StepUntil([&] { return !popup; });
  EXPECT_EQ(log, "shown yes callback hidden ");
  EXPECT_EQ(OpenPopups(), 0);
}

TEST(Popup, TheFrontOneAnswersAndAKindWithoutATemplateIsNone) {
  Game game({.scene = kEmptyScene});
  const auto back = Ask(), front = Ask();
  EXPECT_FALSE(QXPopupManager::I()->Create<BasePopup>(Popup::RaceStartPopup));
  EXPECT_EQ(OpenPopups(), 2);

  // Both popups have a "No" button, so the press must reach the one created last.
  game.StepSeconds(1);
  game.Press("No");
  game.StepUntil([&] { return !front; });
  EXPECT_TRUE(back);
  EXPECT_EQ(OpenPopups(), 1);
}

TEST(PopupManager, TheThirtiethTapOnTheHiddenButtonOpensTheDebuggerButOnlyAtFirst) {
  Game game({.scene = kEmptyScene});
  // Makes taps 1 to 29, so the press after the loop is the thirtieth.
  for (int tap = 1; tap < 30; ++tap) game.Press("HiddenButton");
  const size_t eventsBefore = game.Events().size();
  game.Press("HiddenButton");
  EXPECT_GT(game.Events().size(), eventsBefore);
  game.StepSeconds(1);
  EXPECT_TRUE(game.IsVisible("MediationDebugger"));

  game.StepSeconds(30);
  EXPECT_FALSE(game.Find("HiddenButton").IsActive());
}

}  // namespace
}  // namespace pellow::test

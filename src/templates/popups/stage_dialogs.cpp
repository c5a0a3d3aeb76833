/*
 * Builds three dialogs about leaving or restarting a stage and registers each builder under its
 * popup id. A builder lays out the frame, adds the popup component to the root and stores in its
 * fields the labels, buttons and battery it has just made. The two confirmations share a card with
 * two buttons, while the third has a bare body and a single button stretched over everything.
 */
#include "engine/flow/timers.h"
#include "ingame/ask_go_to_home_popup.h"
#include "ingame/reset_popups.h"
#include "templates/ingame/battery.h"
#include "templates/kit/kit.h"
#include "templates/popups/popups.h"

namespace pellow::templates {
namespace {

void BuildAskGoToHome(Object& root) {
  Object& card = DialogCard(PopupFrame(root).body, "Special", {520, 380}).card;
  auto& popup = root.Add<AskGoToHomePopup>();
  popup._askText = Label(card, "Question", "", kBody.Sized(32), Stretch(44, 70, 44, 160));
  popup._noBtn = SecondaryButton(card, "No", "Stay", Bottom({-120, 92}, {220, 96})).button;
  const ButtonParts yes = PrimaryButton(card, "Yes", "", Bottom({120, 92}, {220, 96}));
  popup._yesBtn = yes.button;
  popup._confirmText = yes.label;
}

/// The battery on a dark plate, where its white case shows. The plate and the warning hide with it.
BatteryView& AddStake(Object& parent) {
  BatteryView& battery = Battery(parent, Center({}, {440, 164}));
  Object& root = battery.GetObject();
  // Moves the battery up by 22, which leaves the lower part of the plate to the warning.
  RectTransform::Of(*root.FindChild("Shell")).SetAnchoredPosition({0, 22});
  // The plate is added after the battery's own parts, so without this move it would be drawn over
  // them.
  Box(root, "Plate", palette::kNavy, 28).GetObject().MoveToFirstSibling();
  Text& warning = Label(root, "Warning", "Your win streak will be lost", kCaption.Sized(25),
                        BottomBand(34, 34, 20));
  // Reads the count once, in the first late frame, rather than during the build. A count that
  // turns to 0 later leaves the first warning in place.
  EveryLateFrame().First().Subscribe(battery, [&battery, &warning] {
    if (battery._currentCount->PlainText() == "0") warning.SetText("No win streak to lose");
  });
  return battery;
}

void BuildResetConfirmation(Object& root) {
  Object& card = DialogCard(PopupFrame(root).body, "Restart", {520, 490}).card;
  auto& popup = root.Add<ResetConfirmationPopup>();

  Object& content = Column(card, "Content", 8, Stretch(40, 56, 40, 156));
  popup._reset_confirm_description = Label(content, "Question", "", kBody.Sized(32), Band(0, 80));
  popup._batteryView = AddStake(content);

  popup._noBtn = SecondaryButton(card, "No", "Cancel", Bottom({-120, 88}, {220, 96})).button;
  const ButtonParts yes = PrimaryButton(card, "Yes", "", Bottom({120, 88}, {220, 96}));
  popup._yesBtn = yes.button;
  popup._reset_yes_btn_text = yes.label;
}

void BuildResetConsecutive(Object& root) {
  Object& body = PopupFrame(root, 0.92f).body;
  auto& popup = root.Add<ResetConsecutivePopup>();
  popup._winStreakText = Label(body, "StreakTitle", "", kCaption.Sized(34), Band(190, 50, 40));
  popup._batteryView = Battery(body, Center({0, 70}));
  popup._batteryView->GetObject().SetLocalScale(1.7f);
  popup._resetText = Label(body, "Message", "", kTitle, Band(-90, 80, 40));

  // Holding the screen hurries the countdown along.
  popup._bgBtn = PlainButton(root, "Hurry", Stretch()).button;
  // Press and release belong together: without the second handler, one short tap would leave the
  // countdown fast.
  popup._bgBtn->OnDown().Subscribe(popup, [&popup] { popup.OnSpeedUp(); });
  popup._bgBtn->OnUp().Subscribe(popup, [&popup] { popup.OnDefaultSpeed(); });
}

}  // namespace

void RegisterStageDialogs() {
  RegisterPopup(Popup::AskGoToHomePopup, BuildAskGoToHome);
  RegisterPopup(Popup::ResetConfirmationPopup, BuildResetConfirmation);
  // The id and the class of this popup differ by a word, so a search for one name misses the
  // other.
  RegisterPopup(Popup::ResetConsecutiveClearPopup, BuildResetConsecutive);
}

}  // namespace pellow::templates

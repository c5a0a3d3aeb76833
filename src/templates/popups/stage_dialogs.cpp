#include "ingame/ask_go_to_home_popup.h"
#include "ingame/reset_popups.h"
#include "ingame/stage_special_choice_popup.h"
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

void BuildResetConfirmation(Object& root) {
  Object& card = DialogCard(PopupFrame(root).body, "Restart", {520, 460}).card;
  auto& popup = root.Add<ResetConfirmationPopup>();

  Object& content = Column(card, "Content", 14, Stretch(40, 64, 40, 160));
  popup._reset_confirm_description = Label(content, "Question", "", kBody.Sized(32), Band(0, 80));
  popup._batteryView = Battery(content, Center({}, {340, 120}));
  Label(popup._batteryView->GetObject(), "Warning", "Your win streak will be lost",
        kNote.Sized(24), BottomBand(-2, 32));

  popup._noBtn = SecondaryButton(card, "No", "Cancel", Bottom({-120, 88}, {220, 96})).button;
  const ButtonParts yes = PrimaryButton(card, "Yes", "", Bottom({120, 88}, {220, 96}));
  popup._yesBtn = yes.button;
  popup._reset_yes_btn_text = yes.label;
}

void BuildResetConsecutive(Object& root) {
  Object& body = PopupFrame(root, 0.86f).body;
  auto& popup = root.Add<ResetConsecutivePopup>();
  popup._winStreakText = Label(body, "StreakTitle", "", kCaption.Sized(34), Band(190, 50, 40));
  popup._batteryView = Battery(body, Center({0, 70}));
  popup._batteryView->GetObject().SetLocalScale(1.7f);
  popup._resetText = Label(body, "Message", "", kTitle, Band(-90, 80, 40));

  // Holding the screen hurries the countdown along.
  popup._bgBtn = PlainButton(root, "Hurry", Stretch()).button;
  popup._bgBtn->OnDown().Subscribe(popup, [&popup] { popup.OnSpeedUp(); });
  popup._bgBtn->OnUp().Subscribe(popup, [&popup] { popup.OnDefaultSpeed(); });
}

/// A star that rocks in front of turning rays.
void AddPrize(Object& parent, const Place& place) {
  Object& prize = Node(parent, "Prize", place);
  Object& rays = Icon(prize, "rays", Center({}, {460, 460}), palette::kYellow.WithAlpha(0.5f)).GetObject();
  Object& star = Icon(prize, "star", Center({}, {220, 220})).GetObject();
  TweenLocalEuler(rays, Vec3(0), {0, 0, -360}, 24).SetEase(Ease::Linear).SetLoops(kEndless);
  TweenLocalEuler(star, {0, 0, -6}, {0, 0, 6}, 1.1f)
      .SetEase(Ease::InOutSine)
      .SetLoops(kEndless, LoopType::Yoyo);
}

void BuildSpecialChoice(Object& root) {
  Object& body = PopupFrame(root, 0.88f).body;
  auto& popup = root.Add<StageSpecialChoicePopup>();
  AddPrize(body, Center({0, 20}));

  const RibbonParts ribbon = Ribbon(body, "Offer", "", Band(300, 130, -30), palette::kPurple);
  ribbon.label.SetStyle(kTitle.text);
  popup._descriptionBanner = ribbon.band;
  popup._specialStageDescription = ribbon.label;

  const ButtonParts yes = PrimaryButton(body, "Yes", "", Center({0, -270}));
  const ButtonParts no = LinkButton(body, "No", "", Center({0, -380}), palette::kMist);
  popup._yesBtn = yes.button;
  popup._yesButtonText = yes.label;
  popup._noBtn = no.button;
  popup._noButtonText = no.label;
  popup._cancelButtonCanvasGroup = no.object.Add<CanvasGroup>();
}

}  // namespace

void RegisterStageDialogs() {
  RegisterPopup(Popup::AskGoToHomePopup, BuildAskGoToHome);
  RegisterPopup(Popup::ResetConfirmationPopup, BuildResetConfirmation);
  RegisterPopup(Popup::ResetConsecutiveClearPopup, BuildResetConsecutive);
  RegisterPopup(Popup::StageSpecialChoicePopup, BuildSpecialChoice);
}

}  // namespace pellow::templates

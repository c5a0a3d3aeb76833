// Starting a stage over, and leaving it.
#include "engine/core/scenes.h"
#include "engine/flow/timers.h"
#include "foundation/audio_manager.h"
#include "foundation/const.h"
#include "foundation/popup_manager.h"
#include "foundation/stage_events.h"
#include "ingame/ask_go_to_home_popup.h"
#include "ingame/reset_popups.h"
#include "integration/ad_service.h"
#include "puzzle/presenter/sort_puzzle_presenter.h"
#include "services/consecutive_clear_service.h"
#include "services/mission_key_service.h"
#include "services/parameter_service.h"
#include "services/player_service.h"
#include "services/word_service.h"

namespace pellow::Rozev::SortPuzzle {
namespace {

/// The winning piece may land behind an open question, which has then answered itself.
void HideOnClear(BasePopup& popup) {
  OnStageEvent(GlobalEventName::Clear).Subscribe(popup, [&popup] { popup.Hide(); });
}

}  // namespace

// The click sound comes before the action, so it is heard even when the action then decides to do
// nothing.
void SortPuzzlePresenter::OnPress(const Button& button, std::function<void()> act) {
  button.OnClick().Subscribe(this, [act = std::move(act)] {
    QXAudioManager::I()->PlayCommonButtonSe();
    act();
  });
}

void SortPuzzlePresenter::SetupReset() {
  EveryFrame().Subscribe(this, [this] {
    // The value may end slightly below zero and then stays there, which is why ResetPuzzle tests
    // for zero or less.
    if (Model()->CurrentResetInterval > 0) Model()->CurrentResetInterval -= Clock::Delta();
  });
  OnPress(*View().ResetItemButton, [this] {
    // Without a turn to take back the board is still as it was dealt, so the press must not count
    // as a reset.
    if (_isGameClear || Model()->CacheOrderCount() == 0) return;
    if (Model()->IsShowConsecutiveClearResetConfirmPopup) {
      return ShowResetConfirmationPopup([this] { ResetPuzzleWithConsecutiveClearCheck(); });
    }
    ResetPuzzleWithConsecutiveClearCheck();
    MissionKeyService::I()->ClearReservedActions();
  });
}

void SortPuzzlePresenter::ShowResetConfirmationPopup(std::function<void()> onConfirm,
                                                     std::function<void()> onCancel) {
  const auto popup =
      QXPopupManager::I()->Create<ResetConfirmationPopup>(Popup::ResetConfirmationPopup);
  popup->Init(WordService::I()->GetWord("reset_confirmation_description"),
              WordService::I()->GetWord("reset_confirmation_confirm"),
              Model()->EnableConsecutiveClear,
              ConsecutiveClearService::I()->ConsecutiveClearCount());
  popup->OnYes().Subscribe(this, std::move(onConfirm));
  // Without onCancel nothing listens to the refusal.
  if (onCancel) popup->OnNo().Subscribe(this, std::move(onCancel));
  HideOnClear(*popup);
  popup->Show();
}

void SortPuzzlePresenter::ResetPuzzleWithConsecutiveClearCheck() {
  if (_isGameClear) return;
  // The count goes up before ResetPuzzle divides it, so the first reset of a stage is number 1
  // there.
  ++Model()->CurrentResetCount;
  if (!Model()->EnableConsecutiveClear) return ResetPuzzle();

  // The streak is lost at once, so that quitting during the countdown does not save it.
  const int streak = ConsecutiveClearService::I()->ConsecutiveClearCount();
  // The streak was read just before this, because the popup still has to show the number that is
  // lost here. The board itself is reset only when that popup calls back.
  ConsecutiveClearService::I()->ResetConsecutiveClearCount();
  View().SetActiveConsecutiveClearIcon(false);
  ShowResetConsecutivePopup(BindTo(this, [this] { ResetPuzzle(); }), streak);
}

void SortPuzzlePresenter::ShowResetConsecutivePopup(std::function<void()> onConfirm,
                                                    int consecutiveClearCount) {
  const auto popup =
      QXPopupManager::I()->Create<ResetConsecutivePopup>(Popup::ResetConsecutiveClearPopup);
  popup->Init(std::move(onConfirm), 0, consecutiveClearCount);
  popup->Show();
}

void SortPuzzlePresenter::ResetPuzzle() {
  // An undo left running would go on moving pieces on the board that is about to be laid out
  // again. Ending it may win the stage, and a won stage is not reset.
  CompleteRunningRevert();
  if (_isGameClear) return;

  SortPuzzleModel& model = *Model();
  const int adSpan = ParameterService::I()->GetInt(Const::ResetAdSpanCount);
  // A span of 3 allows an ad at resets 3, 6 and 9, and only when the interval has run out. A span
  // of 0 turns ads off, and testing it first also prevents a division by zero.
  if (model.CurrentResetInterval <= 0 && adSpan != 0 && model.CurrentResetCount % adSpan == 0) {
    AdService::I()->ShowFullScreenAd(BindTo(model, [&model] { model.SendInterAd(); }));
  }
  model.ResetPuzzleByItem();
  // The interval starts over at each reset, with or without an ad, so it measures the time since
  // the last reset and not since the last ad.
  model.CurrentResetInterval = ParameterService::I()->GetParam(Const::ResetAdSpanSecond);
  model.SendResetLog();

  // The covers are laid again before UpdateAllPuzzleStatus, which then opens the top pieces and
  // checks the clear effects on the new board.
  if (Stage().IsHiddenStage) SetHiddenStage(true);
  if (Stage().IsInvisibleStage) SetInvisibleStage();
  UpdateAllPuzzleStatus();
  DisableAllPiecesShining();
  View().TutorialView->UpdateCorrectIcons(nullptr, nullptr);
  if (View().ActivtingShowGuideInStack) DeactivateGuideInStack();
}

void SortPuzzlePresenter::SetHomeButton(bool isNormalStage) {
  View().HomeButton->GetObject().SetActive(isNormalStage);
  if (!isNormalStage) return;
  OnPress(*View().HomeButton, [this] {
    // Boosters used on a stage that is left must not count towards a mission, so what they
    // reserved is dropped before the scene changes.
    MissionKeyService::I()->ClearReservedActions();
    MoveToHome();
  });
}

void SortPuzzlePresenter::MoveToHome() { Scenes::Load(GlobalSceneName::Home); }

void SortPuzzlePresenter::SetBackButton(StageType stageType) {
  // This is the counterpart of SetHomeButton: a normal stage shows the home button, and the other
  // types show this one.
  View().BackToNormalStageButton->GetObject().SetActive(stageType != StageType::Normal);
  if (stageType == StageType::Normal) return;
  OnPress(*View().BackToNormalStageButton, [this, stageType] {
    if (!_isGameClear) StartRoutine(this, ShowConfirmBackPopup(stageType));
  });
}

Task<> SortPuzzlePresenter::ShowConfirmBackPopup(StageType stageType) {
  const auto popup = QXPopupManager::I()->Create<AskGoToHomePopup>(Popup::AskGoToHomePopup);
  popup->Init(WordService::I()->GetWord(Const::AskExitSpecialLevelDescription),
              WordService::I()->GetWord(Const::AskExitSpecialLevelConfirm));
  popup->Show();
  HideOnClear(*popup);

  // The handlers below write to locals of this routine, so their subscriptions are bound to a
  // scope that ends with it.
  const Scope asking;
  bool isConfirmed = false, isAnswered = false;
  popup->YesEvent = BindTo(asking, [&] {
    // The answer is noted before the popup hides, because hiding is what ends the wait below.
    isConfirmed = true;
    popup->Hide();
  });
  // Each way of closing the popup counts as an answer, including the one that HideOnClear brings
  // about. Only the yes button sets isConfirmed, so the others leave the stage running.
  popup->OnHide().Subscribe(asking, [&] { isAnswered = true; });
  co_await Until([&] { return isAnswered; });
  if (!isConfirmed) co_return;

  if (stageType == StageType::Special) {
    // The flag is cleared before the scene loads again, so that the reloaded scene no longer finds
    // it set.
    PlayerService::I()->SetSpecialLevelFlag(false);
    Scenes::Load(Scenes::ActiveName());
  }
  Broker::Publish<std::string>(GlobalEventName::GameRetire);
}

}  // namespace pellow::Rozev::SortPuzzle

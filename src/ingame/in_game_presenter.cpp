/*
 * Runs one visit from building the stage to leaving it. OnCreate builds model, screen and puzzle
 * in a fixed order and starts two routines side by side, one for the banner and finger hint, one
 * that opens the input. From then on stage events and background changes drive the code. A
 * MissingStageError thrown while building ends in an error popup that leads to the home scene.
 */
#include "ingame/in_game_presenter.h"

#include <map>

#include "database/db_model.h"
#include "engine/core/format.h"
#include "engine/core/scenes.h"
#include "engine/flow/timers.h"
#include "engine/io/resources.h"
#include "foundation/audio_manager.h"
#include "foundation/common_popup.h"
#include "foundation/const.h"
#include "foundation/popup_manager.h"
#include "foundation/qx_util.h"
#include "foundation/stage_events.h"
#include "foundation/time_util.h"
#include "ingame/offline_popup_behaviour.h"
#include "integration/ad_service.h"
#include "integration/analytics_service.h"
#include "puzzle/view/material_property_changer.h"
#include "puzzle/view/nut_parameter.h"
#include "puzzle/view/stage_position_view.h"
#include "puzzle/view/start_effect_manager.h"
#include "services/parameter_service.h"
#include "services/player_service.h"
#include "services/stage_service.h"

namespace pellow {
namespace {

constexpr float kOfflineCheckSeconds = 20;

/// The developer's switch that pins every visit to one stage.
void ApplyFixedStageNumber() {
  // The pinned number is written over the player's stored row, so it stays there after the switch
  // is turned off.
  if (!Tuning().FixStageNumber) return;
  auto& profile = DBModel::I()->Player.PlayerInfo;
  OnlyRow(profile).CurrentStageNum = Tuning().FixedStageNumber;
  OnlyRow(profile).IsSpecialLevel = false;
  profile.SaveAll();
  StageService::I()->ResetNowStage();
}

}  // namespace

void InGamePresenter::OnCreate() {
  QXPopupManager::I()->HideLoading();
  NutParameter::I()->Data().SetUpPieceMoveValues();
  // Must run before Init(), because the InGameModel constructor already chooses the stage.
  ApplyFixedStageNumber();
  try {
    Init();
  } catch (const MissingStageError&) {
    ShowStageErrorPopup();
  }
}

void InGamePresenter::OnDestroy() {
  // ChangeStageMaterials() edits the materials held in the NutParameter map, not copies made for
  // this visit, so they have to be put back here.
  MaterialPropertyChanger::I()->RestoreAll();
  Resources::ReleaseUnused();
}

void InGamePresenter::Init() {
  _model = std::make_unique<InGameModel>();
  _view->Init(_model->GetStageTitle(), _model->IsShowTitle(), _model->IsShowHeaderBtns(),
              _model->IsShowFooterBtns(), _model->ConsecutiveClearCount());
  SetupSortPuzzle();
  // SetupSortPuzzle() throws for a stage that cannot be built, and the exception leaves Init()
  // before this line. Moving the call up would count a start for a stage nobody could play.
  _model->OnStageStart();

  _sortPuzzlePresenter->SetupTutorials(_model->NormalStageNum(), _model->IsNormalStage());
  SetupGuides();
  StartRoutine(this, ShowStartEffectAndFinger());

  const ParameterService& parameters = *ParameterService::I();
  // Has to precede the routine started below, which waits for this effect to end.
  if (const auto effects = StartEffectManager::I()) {
    effects->Setup(parameters.GetEnum<StartEffectType>("start_effect_type"),
                   _stagePositionView->PieceContainerViews);
  }
  StartRoutine(this, PlayChaimSeAndGameStart(parameters.GetParam("start_se_delay_sec")));
  _model->DailyMission->Init(_model->NormalStageNum());
  // Subscribing comes last, so a visit that failed above never answers stage events or background
  // changes.
  Bind();
  SetEvent();
}

void InGamePresenter::SetupSortPuzzle() {
  const std::string path = Format(Const::StagePositionPath, _model->GetStagePositionName());
  const TemplatePtr layout = Resources::LoadTemplate(path);
  if (!layout) throw MissingStageError("there is no layout " + path);
  _stagePositionView = Instantiate<StagePositionView>(layout);

  // The layout is instantiated first because the pieces are checked against it. If that check
  // throws, _stagePositionView is already set, and ShowStageErrorPopup() removes it.
  _puzzleDTO = _model->CreatePuzzleDTO(*_stagePositionView);
  const PuzzleDTO& stage = *_puzzleDTO;
  ChangeStageMaterials(stage.StageMaterialChangeSetDTOs);
  _stagePositionView->Setup(stage.StagePositionDTO.get(), stage.StagePositionRowTransformDTOs,
                            stage.StagePositionDetailTransformDTOs, _view->Canvas,
                            stage.IsShowTransparentAddContainer);
  _sortPuzzlePresenter->Setup(_puzzleDTO, _model->IsShowHeaderButtonsStage());
}

void InGamePresenter::ChangeStageMaterials(
    const RowList<StageMaterialChangeSetDTO>& materialChangeSet) {
  std::map<std::string, MaterialPtr> materials;
  for (const auto& item : NutParameter::I()->MaterialMap().Data()) {
    materials[item.Key] = item.Material;
  }
  for (const auto& change : materialChangeSet) {
    // A key without a material is skipped. Without this test, operator[] would insert an empty
    // entry and pass it on.
    if (!materials.contains(change->MaterialKey)) continue;
    MaterialPropertyChanger::I()->ChangeMaterialProperties(
        materials[change->MaterialKey],
        {.Color = QXUtil::GetColorFromCode(change->Color),
         .Metallic = change->Metallic,
         .Glossiness = change->Glossiness,
         .EmissionEnabled = change->EmissionEnabled != 0,
         .EmissionColor = QXUtil::GetColorFromCode(change->EmissionColor)});
  }
}

void InGamePresenter::SetupGuides() {
  // At most one guide is set up, and the add-container guide wins when both would apply. OnClear()
  // reads the flag set here to know which guide to take down.
  if (PlayerService::I()->IsAddContainerGuideStage(_model->NormalStageNum())) {
    _sortPuzzlePresenter->SetupAddContainerGuide();
    _sortPuzzlePresenter->Model()->IsAddContainerGuideStage = true;
  } else if (PlayerService::I()->IsShowGuideInStack()) {
    _sortPuzzlePresenter->SetupShowGuideInStack();
    _sortPuzzlePresenter->Model()->IsShowGuideInStack = true;
  }
}

Task<> InGamePresenter::ShowStartEffectAndFinger() {
  // With a cut-in, the finger hint waits until the banner has gone; without one it is set up at
  // once.
  if (_model->IsShowCutIn()) {
    co_await _view->ShowStartEffectCutIn(
        _model->GetStageBarTitle(), _model->IsShowClearCountAtCutIn(), _model->StartBarColor());
  }
  _sortPuzzlePresenter->SetFingerTutorial(_model->NormalStageNum(), _model->IsNormalStage());
}

// Input opens only once the last piece has landed, so a tap can never race the start effect.
Task<> InGamePresenter::PlayChaimSeAndGameStart(float delay) {
  co_await Until([] { return StartEffectManager::I()->IsEffectEnd(); });
  // The delay is added after the effect has ended, and input stays closed during it as well.
  co_await Seconds(delay);
  QXAudioManager::I()->PlayChimeSe();
  _sortPuzzlePresenter->SetGameStart();
}

void InGamePresenter::ShowStageErrorPopup() {
  // Empty when the failure came before the layout was instantiated.
  if (_stagePositionView) _stagePositionView->GetObject().Destroy();
  _view->Init("", false, false, false, 0);

  const auto popup = QXPopupManager::I()->Create<CommonPopup>(Popup::Common);
  popup->Init("Error", "This level could not be loaded.", "OK");
  popup->HideCloseBtn();
  // The way home hangs on hiding the popup, not on a particular button, so closing it leaves the
  // broken stage.
  popup->OnHide().Subscribe(this, [] { Scenes::Load(GlobalSceneName::Home); });
  popup->Show();
}

void InGamePresenter::Bind() {
  // "GameRetire" needs no answer: whoever publishes it has already left the stage.
  OnStageEvent(GlobalEventName::GameOver).Subscribe(this, [this] { OnGameOver(); });
  OnStageEvent(GlobalEventName::Clear).Subscribe(this, [this] { OnClear(); });
}

void InGamePresenter::SetEvent() {
  if (_model->IsShowOfflinePopup()) {
    Timer(0, kOfflineCheckSeconds).Subscribe(this, [] {
      OfflinePopupBehaviour::I()->ShowPopupWhileNetworkUnreachable();
    });
  }
  _applicationBackgroundObserver->OnChangedBackgroundStatus().Subscribe(
      this, [this](bool isBackground) { OnBackgroundChanged(isBackground); });
}

void InGamePresenter::OnBackgroundChanged(bool isBackground) {
  const int64_t now = QXTimeUtil::GetNow();
  if (isBackground) {
    _model->BackgroundUnixTimeCache = now;
  } else if (_model->GetInterAdFromBackgroundInterval() < now - _model->BackgroundUnixTimeCache) {
    AdService::I()->ShowFullScreenAd({}, {}, [] {
      AnalyticsService::I()->SendEvent(Const::AnalyticsAdInterstitialFromBackground, true);
    });
  }
}

void InGamePresenter::OnGameOver() {
  // The count lives in StageService, not in the model, because each game over reloads the scene
  // and builds a new model.
  const int count = ++StageService::I()->GameOverCount;
  const int interval = ParameterService::I()->GetInt("show_gameover_ads_interval");
  // An interval of 3 shows the advert on game overs 3, 6 and 9. Zero turns it off, and must be
  // tested first to avoid a division by zero.
  if (interval != 0 && count % interval == 0) AdService::I()->ShowFullScreenAd({}, {}, {});
  StartRoutine(this, GameOverAsync());
}

// Loading the same scene again is the retry: its OnCreate() builds everything afresh.
Task<> InGamePresenter::GameOverAsync() { co_await Scenes::Load(GlobalSceneName::InGame); }

}  // namespace pellow

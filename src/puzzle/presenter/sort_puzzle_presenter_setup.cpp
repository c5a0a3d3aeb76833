// From a stage's record to a board that is ready to be played.
#include "engine/core/format.h"
#include "engine/io/resources.h"
#include "foundation/const.h"
#include "foundation/resource.h"
#include "foundation/stage_events.h"
#include "puzzle/presenter/sort_puzzle_presenter.h"
#include "puzzle/view/nut_parameter.h"
#include "puzzle/view/nut_theme_view.h"
#include "puzzle/view/piece_container_view.h"
#include "puzzle/view/piece_view.h"
#include "puzzle/view/stage_position_view.h"
#include "services/consecutive_clear_service.h"
#include "services/parameter_service.h"
#include "services/skin_service.h"

namespace pellow::Rozev::SortPuzzle {
namespace {

// The bounds are tested before the read, since PlateCache may have fewer rows or slots than the
// board. Only the left half is looked for, as SetPlateStage derives the right one.
bool MarksPlate(const PuzzleDTO& dto, size_t row, size_t slot) {
  return dto.IsPlateStage && row < dto.PlateCache.size() && slot < dto.PlateCache[row].size() &&
         dto.PlateCache[row][slot] == static_cast<int>(PlateGimmickType::Left);
}

/// A copy of a skin's materials that lives with the scene; empty when the skin has none.
template <class Materials>
Ref<Materials> CopySkin(const char* folder, const SkinDTO& skin) {
  const TemplatePtr source = Resources::LoadTemplate(JoinPath(folder, skin.Name));
  // An empty result is passed on to the skin service by both callers.
  return source ? Instantiate(source).Find<Materials>() : nullptr;
}

void SetupContainerSkin(const StagePositionView& layout) {
  SkinService& skins = *SkinService::I();
  const auto skin = skins.GetSkinDTO(skins.GetWornSkinId(SkinType::Bolt), SkinType::None);
  if (!skin) return;
  const auto materials = CopySkin<ContainerSkinMaterials>(Const::ContainerSkinPath, *skin);
  skins.SetupContainerSkin(materials, layout.PieceContainerViews);
  // The added container is not among PieceContainerViews and has to be dressed separately,
  // although it may not be in play yet.
  skins.SetupContainerSkin(materials, layout.AddedContainerView());
}

void SetupThemeSkin(const StagePositionView& layout) {
  SkinService& skins = *SkinService::I();
  const int skinId = skins.GetWornSkinId(SkinType::Theme);
  const auto skin = skins.GetSkinDTO(skinId, SkinType::None);
  if (!skin || !skin->IsThemeMaterial) return layout.NutBackgroundView()->HideTheme();

  Ref<ThemeSkinMaterials> materials;
  // For the default skin nothing is loaded, and the service gets the id with empty materials.
  if (skinId != skins.GetDefaultSkinId(SkinType::Theme)) {
    materials = CopySkin<ThemeSkinMaterials>(Const::ThemeSkinPath, *skin);
  }
  skins.SetupThemeSkin(skinId, materials, layout.NutBackgroundView(),
                       layout.IsShadowStagePosition());
}

}  // namespace

void SortPuzzlePresenter::Setup(SortPuzzleModel::PuzzlePtr dto, bool isShowUIStage) {
  const StagePositionView& layout = *dto->StagePositionView;
  // The pieces are made before the containers, which only point at them. The rows keep ownership
  // until the model takes it over below.
  PieceRows rows = SetupPieces(*dto, SkinService::I()->GetWornSkinId(SkinType::Nut));
  auto containers = SetupPieceContainers(layout.PieceContainerViews, rows, layout.ClearPieceCount,
                                         dto->NutMoveType);

  const ParameterService& parameters = *ParameterService::I();
  // This flag and the next decide what View() returns, so both are set before the first call that
  // uses it.
  _isUnderUI = parameters.GetBool("use_under_ui");
  _isShowTransparentAddContainer = dto->IsShowTransparentAddContainer;
  HideUIButton(isShowUIStage);
  View().SetActiveConsecutiveClearIcon(parameters.GetBool(Const::EnableConsecutiveClear) &&
                                       parameters.GetBool(Const::IsShowResetIconInUIButton) &&
                                       ConsecutiveClearService::I()->ConsecutiveClearCount() > 0);
  SetupBoardSkins(*dto);

  SortPuzzleModel::PieceList pieces;
  // Moving the owners does not move the pieces themselves, so the pointers held by the containers
  // stay valid. The rows are empty of pieces afterwards and must not be read again.
  for (auto& row : rows) std::ranges::move(row, std::back_inserter(pieces));
  _sortPuzzleModel =
      std::make_unique<SortPuzzleModel>(dto, std::move(containers), std::move(pieces));
  // From here on the model exists, which this step and the ones after it need: the gimmicks read
  // its containers, and the buttons subscribe to its counts.
  SetupRootView();

  if (dto->IsHiddenStage) SetHiddenStage(false);
  if (dto->IsInvisibleStage) SetInvisibleStage();
  if (dto->IsPlateStage) SetPlateStage();
  CacheInitStage();
  SetupInGameButtons(dto->StageType);
  _sortPuzzleModel->Bind();
  Bind();
}

SortPuzzleRootView& SortPuzzlePresenter::View() const {
  // The screen under the UI takes precedence, even if the stage also asks for the transparent
  // container.
  if (_isUnderUI) return *_underRootView;
  return _isShowTransparentAddContainer ? *_addContainerShowRootView : *_rootView;
}

SortPuzzlePresenter::PieceRows SortPuzzlePresenter::SetupPieces(const PuzzleDTO& dto, int skinId) {
  const TemplatePtr original = SkinService::I()->LoadPieceOriginalPrefab();
  const auto shape =
      ParameterService::I()->GetEnum<HiddenGimmickShapeType>("hidden_gimmick_shape_type");

  PieceRows rows(dto.StageCache.size());
  for (size_t row = 0; row < rows.size(); ++row) {
    for (size_t slot = 0; slot < dto.StageCache[row].size(); ++slot) {
      const int color = dto.StageCache[row][slot];
      // A zero makes no piece, and the pieces above it close up: 3, 0, 5 gives two pieces in the
      // container slots 0 and 1. The name and the plate mark of the second still go by its place
      // in the record, 2.
      if (color == 0) continue;
      auto& view = Instantiate<PieceView>(original);
      view.GetObject().SetName(Format("Piece({0})_{1}_{2}", color, row, slot));

      PieceModel& piece = *rows[row].emplace_back(std::make_unique<PieceModel>(Guid::New(), color));
      piece.SetView(view);
      piece.Setup(skinId, dto.NutMoveType, shape);
      // The mark is set before ShowPlate, which is told whether the piece has one.
      if (MarksPlate(dto, row, slot)) piece.SetPlateGimmickTypeId(PlateGimmickType::Left);
      piece.ShowPlate(piece.HasPlate());
    }
  }
  return rows;
}

SortPuzzleModel::ContainerList SortPuzzlePresenter::SetupPieceContainers(
    const std::vector<Ref<PieceContainerView>>& containerViews, const PieceRows& pieces,
    int clearPieceCount, NutMoveType nutMoveType) {
  SortPuzzleModel::ContainerList containers;
  for (const auto& view : containerViews) {
    // The index is read before the container is added. It pairs the view with its row of pieces
    // and is also what a touch later uses to find the container.
    const size_t index = containers.size();
    std::vector<PieceModel*> row;
    // There may be more views than rows, and those left over start as empty containers.
    if (index < pieces.size()) {
      for (const auto& piece : pieces[index]) row.push_back(piece.get());
    }
    const auto& container = containers.emplace_back(
        std::make_unique<PieceContainerModel>(Guid::New(), index, clearPieceCount));
    container->Setup(view, std::move(row), clearPieceCount);
    view->Setup(container.get(), nutMoveType);
  }
  return containers;
}

void SortPuzzlePresenter::HideUIButton(bool isShowUI) {
  for (const auto& screen : {_rootView, _underRootView, _addContainerShowRootView}) {
    // With the UI on, the two screens that are not in use are switched off. Without it the active
    // one goes too.
    if (!isShowUI || screen != &View()) screen->InactiveUI();
  }
}

void SortPuzzlePresenter::SetupBoardSkins(const PuzzleDTO& dto) {
  const StagePositionView& layout = *dto.StagePositionView;
  SetupContainerSkin(layout);
  if (dto.IsShowTransparentAddContainer) {
    SkinService::I()->SetupTransparentAddContainer(layout.AddedContainerView(),
                                                   layout.ClearPieceCount);
    View().SetupTransparentAddContainer(
        *layout.AddedContainerView(), ParameterService::I()->GetParam("bolt_add_icon_pos_offset_x"),
        ParameterService::I()->GetParam("bolt_add_icon_pos_offset_y"));
  }
  SetupThemeSkin(layout);
}

void SortPuzzlePresenter::SetupRootView() {
  std::vector<Ref<PieceView>> pieceViews;
  // The views are listed from the model, so this must follow its creation.
  for (const auto& piece : Model()->Pieces) pieceViews.push_back(piece->View());
  View().Setup(Stage(), std::move(pieceViews), Stage().StagePositionView->AllContainers());

  // The stage turns the light only if it has a layout record and the tuning does not overrule it.
  if (const auto& layout = Stage().StagePositionDTO; layout && !Tuning().IgnoreMasterLightConfig) {
    View().SetupDirectionalLight(
        {layout->LightRotationX, layout->LightRotationY, layout->LightRotationZ});
  }
}

void SortPuzzlePresenter::SetHiddenStage(bool animation) {
  for (const auto& container : Model()->PieceContainers) {
    for (PieceModel* piece : container->ContainPieces()) {
      // All but the top piece are covered. An empty container has no pieces, so its missing top is
      // never compared.
      piece->SetHiddenStatus(piece != container->Top(), animation);
    }
  }
}

void SortPuzzlePresenter::SetInvisibleStage() {
  for (const auto& piece : Model()->Pieces) piece->View()->SetHidden(true, false);
}

void SortPuzzlePresenter::SetPlateStage() {
  const auto& containers = Model()->PieceContainers;
  // The marks are collected by the slots the pieces really have, which differ from those of the
  // record where a zero was skipped.
  std::vector<std::vector<bool>> marked;
  for (const auto& container : containers) {
    auto& marks = marked.emplace_back();
    for (const PieceModel* piece : container->ContainPieces()) {
      marks.push_back(piece->PlateGimmickTypeId() == PlateGimmickType::Left);
    }
  }
  // The checks of a master lay the plates by the same rule.
  const std::vector<std::vector<bool>> left = MoveRule::JoinPlates(marked);
  // This pass removes the marks that JoinPlates did not confirm. It has to be finished before the
  // halves are joined: a right half is not in the result, so a single pass would reset it to None
  // when it came to the next container.
  for (size_t index = 0; index < containers.size(); ++index) {
    for (int slot = 0; slot < containers[index]->Count(); ++slot) {
      PieceModel& piece = *containers[index]->ContainPieces()[slot];
      piece.ShowPlate(left[index][slot]);
      if (!left[index][slot]) piece.SetPlateGimmickTypeId(PlateGimmickType::None);
    }
  }
  // A plate reaches into the next container, so the last one cannot begin a plate. Adding 1 to the
  // index, rather than taking 1 from the unsigned size, also holds for an empty list.
  for (size_t index = 0; index + 1 < containers.size(); ++index) {
    for (int slot = 0; slot < containers[index]->Count(); ++slot) {
      if (!left[index][slot]) continue;
      PieceModel& piece = *containers[index]->ContainPieces()[slot];
      // The partner sits in the same slot one container on: a plate at container 2, slot 1 joins
      // container 3, slot 1. The slot is read unchecked and relies on JoinPlates to confirm only
      // plates with a piece there.
      PieceModel& partner = *containers[index + 1]->ContainPieces()[slot];
      partner.SetPlateGimmickTypeId(PlateGimmickType::Right);
      // Each half points at the other, so the plate can be followed from whichever piece is on
      // top.
      partner.SetPlatePairModel(&piece);
      piece.SetPlatePairModel(&partner);
      piece.View()->JoinPlate(*containers[index]->View(), *containers[index + 1]->View(), slot);
    }
  }
}

void SortPuzzlePresenter::CacheInitStage() {
  // The layout is kept as ids and not as pointers, with the pieces in the order in which they lie
  // in their container.
  auto& layout = Model()->InitStageCache.emplace();
  for (const auto& container : Model()->PieceContainers) {
    std::vector<Guid> pieceIds;
    for (const PieceModel* piece : container->ContainPieces()) pieceIds.push_back(piece->UniqId());
    layout.emplace_back(container->UniqId(), std::move(pieceIds));
  }
}

void SortPuzzlePresenter::SetupInGameButtons(StageType type) {
  // Each booster sends its first count through the subscription made in its own setup, so the root
  // view and the model must be ready.
  SetupRevertItem();
  SetupAddContainer();
  SetupReset();
  SetHomeButton(type == StageType::Normal);
  SetBackButton(type);
}

void SortPuzzlePresenter::Bind() {
  InGameInputManager::I()->OnInputTouchPieceContainer().Subscribe(
      this, [this](IPieceContainerModel* touched) {
        if (!CanInput()) return;
        // A slide under way jumps to its end first, so that the piece moves between containers in
        // their final places.
        Stage().StagePositionView->CompleteSlide();
        // The touch brings only the interface, so the container that can be changed is looked up
        // by its index. An index outside the list throws.
        OnTouchPieceContainer(*Model()->PieceContainers.at(touched->ContainerIndex()));
        // Listeners are told after the rules have run, so they see the board as the tap left it. A
        // touch that CanInput refuses is not reported.
        _onTouchHandled.Publish(touched);
      });
  // The developer menu can declare the stage won, too.
  OnStageEvent(GlobalEventName::Clear).Subscribe(this, [this] { _isGameClear = true; });
  for (const auto& piece : Model()->Pieces) {
    // The handler keeps its own reference to the view and does not go through the piece.
    piece->SkinId().Changes().Subscribe(
        this, [view = piece->View()](int skinId) { view->UpdateSkin(skinId); });
  }
}

void SortPuzzlePresenter::OpenAllHiddenPieces() {
  for (const auto& container : Model()->PieceContainers) container->OpenAllHiddenPieces();
}

void SortPuzzlePresenter::UpdateSkin(int skinId) {
  for (const auto& piece : Model()->Pieces) piece->UpdateSkin(skinId);
}

}  // namespace pellow::Rozev::SortPuzzle

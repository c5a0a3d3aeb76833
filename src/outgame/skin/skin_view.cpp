/*
 * Draws the skin screen from the services' data. The three Update methods all go through DrawTab,
 * which switches the tab buttons, builds the cells anew, cuts them into pages and jumps to the
 * page with the tick. Each tab remembers its ticked id in a member of its own, so a click on a tab
 * button can redraw it without an id. Clicks on cells leave through a subject; the view itself
 * decides nothing about them.
 */
#include "outgame/skin/skin_view.h"

#include "foundation/audio_manager.h"
#include "foundation/const.h"
#include "foundation/linq_ext.h"
#include "foundation/qx_util.h"
#include "puzzle/view/nut_parameter.h"
#include "puzzle/view/ui_confetti.h"
#include "services/parameter_service.h"
#include "services/word_service.h"

namespace pellow {
namespace {

Color ColorOfWord(const char* key) {
  return QXUtil::GetColorFromCode(WordService::I()->GetWord(key));
}

std::vector<SkinCellData> CellsOf(SkinType type) {
  SkinService& skins = *SkinService::I();
  std::vector<SkinCellData> cells;
  for (const SkinRow& skin : skins.GetSkinTypeList(type)) {
    // An owned skin can be clicked even before it is unlocked, though its overlay still shows. An
    // unlocked skin that is to be had for a video gets the purchase button until it is owned.
    const bool unlocked = skins.IsUnlocked(skin->SkinId), owned = skins.IsAcquired(skin->SkinId);
    const bool byVideo = SkinAcquisitionType(skin->AcquisitionType) == SkinAcquisitionType::Reward;
    cells.push_back({.Skin = skin,
                     .Thumbnail = skins.LoadListThumbnail(skin->SkinId),
                     .IsHidden = !unlocked,
                     .CanClick = unlocked || owned,
                     .WithPurchaseButton = unlocked && !owned && byVideo,
                     .AcquisitionStage = skin->AcquisitionStage});
  }
  return cells;
}

}  // namespace

void SkinTabButton::Init(std::function<void()> onClick) {
  _grayBtn->OnClick().Subscribe(this, [onClick = std::move(onClick)] {
    QXAudioManager::I()->PlayCommonButtonSe();
    onClick();
  });
}

void SkinTabButton::SetActive(bool isActive) {
  _btn->GetObject().SetActive(isActive);
  _grayBtn->GetObject().SetActive(!isActive);
}

void SkinView::Init(const SkinDTO& skin, const SkinDTO& containerSkin, const SkinDTO& themeSkin) {
  // Each call stores the id that its tab ticks, which the buttons below rely on. The theme tab is
  // drawn last and is therefore the one that shows.
  UpdateNutTab(skin.SkinId);
  UpdateBoltTab(containerSkin.SkinId);
  UpdateThemeTab(themeSkin.SkinId);
  _boltTabBtn->Init([this] { UpdateBoltTab(); });
  _themeTabBtn->Init([this] { UpdateThemeTab(); });
  _nutTabBtn->Init([this] { UpdateNutTab(); });
}

void SkinView::UpdateNutTab(std::optional<int> currentSkinId) {
  DrawTab(SkinType::Nut, _currentSkinId, currentSkinId);
  _claimDiamondButton->GetObject().SetActive(false);
}

void SkinView::UpdateBoltTab(std::optional<int> currentSkinId) {
  DrawTab(SkinType::Bolt, _currentContainerSkinId, currentSkinId);
}

void SkinView::UpdateThemeTab(std::optional<int> currentSkinId) {
  DrawTab(SkinType::Theme, _currentThemeSkinId, currentSkinId);
}

void SkinView::DrawTab(SkinType type, int& tickedId, std::optional<int> newTickedId) {
  _nutTabBtn->SetActive(type == SkinType::Nut);
  _boltTabBtn->SetActive(type == SkinType::Bolt);
  _themeTabBtn->SetActive(type == SkinType::Theme);
  _currentSkinTypeId = type;
  // `tickedId` refers to the tab's own member, so the new id outlasts this call. It has to be set
  // before blankPage copies it.
  tickedId = newTickedId.value_or(tickedId);

  // Every page starts as a copy of this one and differs only in its skins.
  const SkinListData blankPage{
      .BackgroundColor = ColorOfWord(Const::SkinThumbBackgroundColor),
      .BackgroundAlpha = ParameterService::I()->GetParam(Const::SkinThumbBackgroundAlpha),
      .OutlineColorSelected = ColorOfWord(Const::SkinThumbOutlineColorSelected),
      .CurrentSkinId = tickedId,
      .OnClick = [this](const SkinRow& skin) { OnClickCell(skin); }};

  const std::vector<SkinCellData> cells = CellsOf(type);
  // 14 nuts make pages of 6, 6 and 2, while 14 themes share one page. The minimum of 1 keeps the
  // page size above zero when there are no themes.
  const size_t pageSize =
      type == SkinType::Theme ? std::max<size_t>(cells.size(), 1) : _countPerView;
  std::vector<SkinListData> pages;
  int tickedPage = 0;
  for (const auto chunk : LinqExt::Chunks(cells, pageSize)) {
    // The size is read before this chunk's page is added, so it is the page's index: with 6 to a
    // page, the skin at index 7 gives page 1. If no chunk holds the ticked skin, page 0 is shown.
    if (std::ranges::count(chunk, tickedId, &SkinCellData::SkinId) > 0) tickedPage = pages.size();
    pages.emplace_back(blankPage).Skins.assign(chunk.begin(), chunk.end());
  }
  _scrollView->UpdateData(pages);
  // The index counts the new pages, so the jump has to wait until UpdateData has put them in.
  _scrollView->SelectCell(tickedPage);
}

SkinCell* SkinView::FindCellOfSkin(int skinId) const {
  for (SkinCell* cell : _scrollView->GetObject().FindAllBelow<SkinCell>()) {
    // A cell that was switched off keeps the skin of its last Init and must not match; one that
    // was never filled has no row to read.
    if (cell->IsLive() && cell->Skin() && cell->Skin()->SkinId == skinId) return cell;
  }
  return nullptr;
}

void SkinView::EmitConfettiOnCell(int skinId) {
  const SkinCell* cell = FindCellOfSkin(skinId);
  // No live cell shows the skin, for instance because another tab is drawn.
  if (!cell) return;
  UIConfetti::Emit(cell->GetObject().Position(), Tuning().SkinSceneUnlockSkinEffectScale,
                   _scrollView->GetObject());
}

}  // namespace pellow

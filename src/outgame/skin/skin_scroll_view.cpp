/*
 * Shows one SkinListData on each page and passes the scroller's movements on to the pages.
 * UpdateData replaces the whole content and sets the page count to match.
 */
#include "outgame/skin/skin_scroll_view.h"

namespace pellow {

void SkinList::UpdateContent(const SkinListData& listData) {
  // The view hands one page object to every tab in turn, so each content lays its cells out anew.
  if (_fitCells) _fitCells(*this, listData.Skins.size());
  for (size_t i = 0; i < _skinCells.size(); ++i) {
    const bool hasSkin = i < listData.Skins.size();
    _skinCells[i]->GetObject().SetActive(hasSkin);
    if (!hasSkin) continue;
    const SkinCellData& cell = listData.Skins[i];
    _skinCells[i]->Init(cell, listData, cell.SkinId() == listData.CurrentSkinId);
  }
}

void SkinList::UpdatePosition(float position) {
  currentPosition = position;
  // The position is kept even when the animator cannot play, and OnEnable plays it later.
  if (animator->IsLive()) animator->Play("scroll", 0, position);
  animator->Speed = 0;
}

void SkinScrollView::OnStart() {
  scroller->OnValueChanged().Subscribe(this, [this](float at) { UpdatePosition(at); });
  scroller->OnSelectionChanged().Subscribe(this, [this](int page) { UpdateSelection(page); });
}

void SkinScrollView::UpdateData(const std::vector<SkinListData>& items) {
  UpdateContents(items);
  scroller->SetTotalCount(static_cast<int>(items.size()));
  for (Object* indicator : _pageGroup->Children()) indicator->Destroy();
  _pageList.clear();
}

}  // namespace pellow

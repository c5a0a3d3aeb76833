// The pages of the skin screen, and the view that scrolls through them. The scene owns the view,
// and the view its pages.
#pragma once

#include <functional>
#include <vector>

#include "engine/flow/animator.h"
#include "engine/ui/paged_scroller.h"
#include "outgame/skin/skin_cell.h"

namespace pellow {

class SkinList : public Page<SkinListData> {
 public:
  void UpdateContent(const SkinListData& listData) override;
  /// The page's look is its "scroll" state, held at that position.
  void UpdatePosition(float position) override;

  // Wired by the template.
  std::vector<Ref<SkinCell>> _skinCells;
  Ref<Animator> animator;
  /// Gives the page at least `count` cells and lays them out for `count`, so that all of them fit
  /// on it. The theme tab puts every theme of the master data on its one page.
  std::function<void(SkinList& page, size_t count)> _fitCells;

 private:
  void OnEnable() override { UpdatePosition(currentPosition); }

  float currentPosition = 0;
};

class SkinScrollView : public PagedView<SkinListData> {
 public:
  void UpdateData(const std::vector<SkinListData>& items);
  void SelectCell(int index) { scroller->JumpTo(index); }

  // The template's page dots follow the scroller by themselves.
  void UpdateSelection(int /*index*/) {}
  void GenerateIndex(int /*count*/) {}

  // Wired by the template.
  Ref<PagedScroller> scroller;
  Ref<Object> _pageGroup;

 private:
  void OnStart() override;

  std::vector<Ref<Image>> _pageList;
};

}  // namespace pellow

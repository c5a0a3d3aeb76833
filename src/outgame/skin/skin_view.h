// The skin screen as it is seen: three tabs over one paged list. The "Skin" scene owns it.
#pragma once

#include <functional>
#include <optional>

#include "outgame/skin/skin_scroll_view.h"
#include "services/skin_service.h"

namespace pellow {

/// A tab has two looks, of which the inactive one takes the click.
class SkinTabButton : public Component {
 public:
  void Init(std::function<void()> onClick);
  void SetActive(bool isActive);

  // Wired by the template.
  Ref<Button> _btn, _grayBtn;
};

class SkinView : public Component {
 public:
  void Init(const SkinDTO& skin, const SkinDTO& containerSkin, const SkinDTO& themeSkin);

  /// Each shows its tab. An id becomes the one that the tab ticks; without one the tick stays.
  void UpdateNutTab(std::optional<int> currentSkinId = {});
  void UpdateBoltTab(std::optional<int> currentSkinId = {});
  void UpdateThemeTab(std::optional<int> currentSkinId = {});

  void OnClickCell(const SkinRow& skinDTO) { _onClickCellSubject.Publish(skinDTO); }
  Stream<SkinRow> OnClickCellAsObservable() const { return _onClickCellSubject; }
  Stream<> OnClickClaimDiamondButtonAsObservable() const { return _claimDiamondButton->OnClick(); }

  SkinCell* FindCellOfSkin(int skinId) const;
  void EmitConfettiOnCell(int skinId);

  // Wired by the template.
  Ref<SkinScrollView> _scrollView;
  Ref<SkinTabButton> _nutTabBtn, _boltTabBtn, _themeTabBtn;
  Ref<Button> BackBtn;
  Ref<Button> _claimDiamondButton;
  Ref<Text> _claimDiamondButtonText;

 private:
  static constexpr size_t _countPerView = 6;

  void DrawTab(SkinType type, int& tickedId, std::optional<int> newTickedId);

  Subject<SkinRow> _onClickCellSubject;
  int _currentSkinId = 0, _currentContainerSkinId = 0, _currentThemeSkinId = 0;
  SkinType _currentSkinTypeId = SkinType::None;
};

}  // namespace pellow

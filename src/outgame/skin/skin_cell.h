// One skin on a page of the skin screen: owned, to be had for a video, or still locked.
// Its page owns it, and fills it anew whenever the tab is drawn.
#pragma once

#include <functional>
#include <vector>

#include "database/schema/master_rows.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/rows.h"

namespace pellow {

using SkinRow = RowPtr<SkinDTO>;

struct SkinCellData {
  SkinRow Skin;
  SpritePtr Thumbnail;
  bool IsHidden = false;
  bool CanClick = false;
  bool WithPurchaseButton = false;
  int AcquisitionStage = 0;

  int SkinId() const { return Skin->SkinId; }
};

/// One page.
struct SkinListData {
  std::vector<SkinCellData> Skins;
  Color BackgroundColor;
  float BackgroundAlpha = 1;
  Color OutlineColorSelected;
  int CurrentSkinId = 0;
  std::function<void(const SkinRow&)> OnClick;
};

class SkinCell : public Component {
 public:
  void Init(const SkinCellData& cell, const SkinListData& page, bool isChecked);
  void Reset();
  /// A cell that cannot be clicked shows a silhouette.
  void SetNormal(bool canClick);

  const SkinRow& Skin() const { return _skin; }

  // Wired by the template.
  Ref<Image> _skinImage, _backgroundImage, _outline, _checkImage;
  Ref<Object> _hiddenOverlay;
  Ref<Button> _skinBtn, _rewardBtn;
  Ref<Text> _acquisitionStageText;

 private:
  void Click();
  void TintDefaultTheme();
  void FrameThumbnail();

  SkinRow _skin;
  std::function<void(const SkinRow&)> _onClick;
};

}  // namespace pellow

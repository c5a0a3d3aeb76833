/*
 * Fills one cell of a skin page and turns its clicks into calls of the page's handler. Init runs
 * again at each redraw, so it first undoes what the previous skin left behind and then builds the
 * look in layers, in which later steps may replace the sprite or colour of earlier ones. Both
 * buttons lead to Click, which gives sound and vibration before it hands the skin on.
 */
#include "outgame/skin/skin_cell.h"

#include "engine/core/format.h"
#include "foundation/audio_manager.h"
#include "foundation/qx_util.h"
#include "integration/vibrate_manager.h"
#include "services/parameter_service.h"
#include "services/skin_service.h"
#include "services/word_service.h"

namespace pellow {

void SkinCell::Init(const SkinCellData& cell, const SkinListData& page, bool isChecked) {
  _skin = cell.Skin;
  _onClick = page.OnClick;
  _skinImage->SetSprite(cell.Thumbnail);
  _acquisitionStageText->SetText(Format("Level {0}", cell.AcquisitionStage));
  _checkImage->GetObject().SetActive(isChecked);

  // Comes after SetSprite and before SetNormal: SetNormal may swap the thumbnail for a silhouette
  // or blacken it, and Reset would wipe the black.
  Reset();
  SetNormal(cell.CanClick);
  _hiddenOverlay->SetActive(cell.IsHidden);
  _backgroundImage->SetColor(page.BackgroundColor.WithAlpha(page.BackgroundAlpha));
  _outline->SetColor(isChecked ? page.OutlineColorSelected : kTransparent);
  TintDefaultTheme();
  FrameThumbnail();
  _rewardBtn->GetObject().SetActive(cell.WithPurchaseButton);
}

void SkinCell::Reset() {
  _skinBtn->SetInteractable(true);
  _skinImage->SetColor(kWhite);
  // The cell is reused, so without this one click would call Click once for every earlier Init.
  _skinBtn->RemoveAllListeners();
  _rewardBtn->RemoveAllListeners();
}

void SkinCell::SetNormal(bool canClick) {
  if (!canClick) {
    _skinBtn->SetInteractable(false);
    // The skin's own shape in the light of the others; a black shape where there is none.
    if (SpritePtr silhouette = SkinService::I()->LoadListSilhouette(_skin->SkinId)) {
      _skinImage->SetSprite(std::move(silhouette));
    } else {
      _skinImage->SetColor(kBlack);
    }
    return;
  }
  _rewardBtn->OnClick().Subscribe(this, [this] { Click(); });
  _skinBtn->OnClick().Subscribe(this, [this] {
    // Asked at the time of the click, since Init sets the reward button only after this
    // subscription. While that button shows, it alone takes the click.
    if (!_rewardBtn->GetObject().IsActive()) Click();
  });
}

void SkinCell::Click() {
  QXAudioManager::I()->PlayCommonButtonSe();
  QXVibrateManager::I()->PlayVibrate(VibrateType::Selection);
  // Copies, because the call draws the tab again, and this cell with it.
  const auto onClick = _onClick;
  onClick(SkinRow(_skin));
}

// Touches the default theme only, and only while the parameter is 0; any other value leaves the
// thumbnail its own colours.
void SkinCell::TintDefaultTheme() {
  if (_skin->SkinId != SkinService::I()->GetDefaultSkinId(SkinType::Theme)) return;
  if (ParameterService::I()->GetInt("default_skin_theme_add_color") != 0) return;
  _skinImage->SetColor(
      QXUtil::GetColorFromCode(WordService::I()->GetWord("skin_theme_default_color")));
}

void SkinCell::FrameThumbnail() {
  const bool isTheme = SkinType(_skin->SkinType) == SkinType::Theme;
  const Vec2 offset{0, isTheme ? 0 : 11};
  _skinImage->GetRect().SetOffsets(offset, offset);
  _skinImage->GetObject().SetLocalScale(isTheme ? 1 : 0.9f);
}

}  // namespace pellow

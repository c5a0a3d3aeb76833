/*
 * Prepares the stage-start banner and its battery, then shows them with a sound.
 */
#include "ingame/start_effect_cut_in_view.h"

#include "foundation/audio_manager.h"
#include "foundation/linq_ext.h"

namespace pellow {

void StartEffectCutInView::Setup(int prevCount, int nextCount) {
  GetObject().SetActive(false);
  // Setup() must run before each start whose counts differ, since PlayStartEffect() takes none.
  _batteryView->Init(prevCount, nextCount);
  _batteryView->Hide();
}

void StartEffectCutInView::SetRandomBarColor() { SetBarColor(LinqExt::RandomAt(_randomBarColors)); }

void StartEffectCutInView::PlayStartEffect(std::string text, bool isShowClearCountAtCutIn) {
  // Written before the banner is activated, so it never appears with the previous text.
  _stageNumText->SetText(std::move(text));
  GetObject().SetActive(true);
  isShowClearCountAtCutIn ? _batteryView->PlayIdleCutIn() : _batteryView->Hide();
  QXAudioManager::I()->PlayStartEffectSe();
}

}  // namespace pellow

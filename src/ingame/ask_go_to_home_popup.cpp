/*
 * Runs the base set-up first, then writes both texts and adds the common button sound to the yes
 * event.
 */
#include "ingame/ask_go_to_home_popup.h"

#include "engine/ui/text.h"
#include "foundation/audio_manager.h"

namespace pellow {

void AskGoToHomePopup::Init(const std::string& description, const std::string& confirmText) {
  Init();
  _askText->SetText(description);
  _confirmText->SetText(confirmText);
  YesEvent += [] { QXAudioManager::I()->PlayCommonButtonSe(); };
}

}  // namespace pellow

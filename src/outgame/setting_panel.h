// A settings button that the popup layer can lay over any scene, in a data-protection zone.
// It steps aside while a dialog that it opened is up.
#pragma once

#include "engine/ui/button.h"
#include "foundation/prelude.h"

namespace pellow {

class SettingPanel : public Component {
 public:
  void Show();
  void Hide() { GetObject().SetActive(false); }
  void ShowConfigPopup();
  void ShowGDPRConfigPopup();

  // Wired by the template.
  Ref<Button> _settingBtn;

 private:
  void OnStart() override;
};

}  // namespace pellow

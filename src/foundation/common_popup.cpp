/*
 * Fills in the message popup, each longer `Init` building on the shorter one. The texts and
 * buttons that an overload touches must be wired; only the close button may be absent.
 */
#include "foundation/common_popup.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace pellow {

void CommonPopup::Init(const std::string& title, const std::string& desc) {
  Init();
  _title->SetText(title);
  _description->SetText(desc);
}

void CommonPopup::Init(const std::string& title, const std::string& desc, const std::string& yes) {
  Init(title, desc);
  _yesTxt->SetText(yes);
  _yesBtn->GetObject().SetActive(true);
}

// Hiding the close button leaves the two answers as the popup's buttons.
void CommonPopup::Init(const std::string& title, const std::string& desc, const std::string& yes,
                       const std::string& no) {
  Init(title, desc, yes);
  _noTxt->SetText(no);
  _noBtn->GetObject().SetActive(true);
  HideCloseBtn();
}

void CommonPopup::HideCloseBtn() {
  if (_closeBtn) _closeBtn->GetObject().SetActive(false);
}

}  // namespace pellow

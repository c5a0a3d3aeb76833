// The question before leaving a special stage.
#pragma once

#include <string>

#include "foundation/base_popup.h"

namespace pellow {

class AskGoToHomePopup : public BasePopup {
 public:
  using BasePopup::Init;
  void Init(const std::string& description, const std::string& confirmText);
  void Show(Callback /*showCB*/ = {}) override {}

  // Wired by the template.
  Ref<Text> _askText, _confirmText;

 private:
  Task<> HideCoroutine(Callback hideCB) override { return HideAtOnce(std::move(hideCB)); }
};

}  // namespace pellow

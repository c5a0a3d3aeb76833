// The plain message popup: a title, a text, and up to two answers.
#pragma once

#include <string>

#include "foundation/base_popup.h"

namespace pellow {

class CommonPopup : public BasePopup {
 public:
  using BasePopup::Init;
  void Init(const std::string& title, const std::string& desc);
  void Init(const std::string& title, const std::string& desc, const std::string& yes);
  void Init(const std::string& title, const std::string& desc, const std::string& yes,
            const std::string& no);

  void HideCloseBtn();
};

}  // namespace pellow

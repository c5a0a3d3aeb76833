// The mediation's debugger screen: it shows the state, and has a switch for each way to fail.
// The mediation makes it from its template; it outlasts scene loads and destroys itself.
#pragma once

#include "engine/flow/animator.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "platform/desktop/house_mediation.h"

namespace platform {

class MediationDebugger : public engine::Component {
 public:
  static constexpr char kTemplatePath[] = "BuildIn/Prefabs/Platform/MediationDebugger";

  void Open(HouseMediation& mediation);

  // Wired by the template.
  engine::Ref<engine::Text> _client, _sdkKey, _consent, _video, _impressions, _rewards, _failures;
  engine::Ref<engine::Toggle> _failLoads, _failDisplays;
  engine::Ref<engine::Button> _closeButton;
  engine::Ref<engine::Animator> _animator;  ///< With the state "Hide".

 private:
  void Show(const HouseMediation::Status& status);
  engine::Task<> Close();
};

}  // namespace platform

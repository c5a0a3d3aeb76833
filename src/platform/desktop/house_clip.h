// The house clip while it plays: it counts down, keeps all input from the game, and can be closed
// early. The mediation makes it from its template; it outlasts scene loads and destroys itself.
#pragma once

#include "engine/flow/action.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace platform {

class HouseClip : public engine::Component {
 public:
  static constexpr char kTemplatePath[] = "BuildIn/Prefabs/Platform/HouseClip";
  static constexpr float kSeconds = 3;

  /// `finished` learns, once the clip is off the screen, whether it was watched to its end.
  void Play(engine::Action<bool> finished);

  // Wired by the template.
  engine::Ref<engine::CanvasGroup> _group;
  engine::Ref<engine::Button> _closeButton;
  engine::Ref<engine::Text> _countdown;
  engine::Ref<engine::Image> _timeLeft;

 private:
  engine::Task<> Run(engine::Action<bool> finished);
  void ShowTimeLeft(float seconds);
};

}  // namespace platform

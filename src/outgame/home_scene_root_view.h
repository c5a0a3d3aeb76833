// The "Home" screen. Its scene owns it.
#pragma once

#include "engine/core/component.h"
#include "foundation/prelude.h"

namespace pellow {

class HomeSceneRootView : public Component {
 public:
  /// Set by the start-up, so that the title is animated on the first visit only.
  static inline bool IsTitleAnimation = false;
};

}  // namespace pellow

// Starts the "Home" scene, which owns it.
#pragma once

#include "outgame/home_scene_root_view.h"

namespace pellow {

class HomeScenePresenter : public Component {
 public:
  void Init() { _rootView->Setup(); }

  // Wired by the template.
  Ref<HomeSceneRootView> _rootView;

 private:
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace pellow

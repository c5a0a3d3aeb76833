// The root of the developer tools, and their keyboard shortcuts. The first scene that carries the
// tools brings it; it then stays for good.
#pragma once

#include "debug/menu/menu.h"
#include "engine/input/events.h"
#include "foundation/singleton.h"

namespace pellow::DebugMenu {

class DebugPresenter : public QXSingletonBehaviour<DebugPresenter> {
 public:
  /// The keys 1 to 9 and the colon open the first ten pages, unless a list is open.
  void OnClickKeyBoard(KeyCode code);

 private:
  void OnStart() override;
  void OnFrame() override;
  bool IsListOpen() const { return _menu->Root->ChildCount() > 0; }

  Ref<MainMenu> _menu;
};

}  // namespace pellow::DebugMenu

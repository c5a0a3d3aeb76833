// A menu builds a list each time it is shown. The main menu lists the pages; each page is a menu
// too. All of them belong to the developer tools' object.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "debug/menu/debug_list_view.h"

namespace pellow::DebugMenu {

class Menu : public Component {
 public:
  virtual void SetRoot(Ref<Object> root) { Root = std::move(root); }
  virtual void Show() {}
  /// Closes the latest list.
  virtual void Hide();
  virtual DebugListView& CreateList();

  /// Wired by the template: the area in which lists open.
  Ref<Object> Root;
  /// The latest one.
  Ref<DebugListView> list;
  /// A page sets it when it is created.
  std::string Title;
};

class MainMenu : public Menu {
 public:
  void Init();
  void Show() override;

  // Wired by the template.
  Ref<Button> _btn;
  /// In the order of the entries and of the digit keys.
  std::vector<Ref<Menu>> Menus;
};

/// Loads a scene at a moment that the game has not chosen. Open popups go too: their layer outlasts
/// the scene, and they would wait on it for owners that are gone.
void LeaveFor(std::string_view scene);

}  // namespace pellow::DebugMenu

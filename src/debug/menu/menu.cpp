/*
 * Opens the lists of the menus: the main menu's list has an entry for each page, and choosing one
 * closes that list and shows the page in the same area.
 */
#include "debug/menu/menu.h"

#include "engine/core/scenes.h"
#include "foundation/popup_manager.h"
#include "foundation/resource.h"

namespace pellow::DebugMenu {

void Menu::Hide() {
  if (list) list->Remove();
}

DebugListView& Menu::CreateList() {
  list = Instantiate<DebugListView>(
      QXResource::LoadPrefab(JoinPath(ResourcesData::Debug, "DebugList")), Root);
  if (!Title.empty()) list->_heading->SetText(Title);
  return *list;
}

void MainMenu::Init() {
  _btn->OnClick().Subscribe(this, [this] { Show(); });
}

void MainMenu::Show() {
  DebugListView& pages = CreateList();
  for (const Ref<Menu>& page : Menus) {
    // The root must be set before the page is shown, because CreateList opens the list under it.
    page->SetRoot(Root);
    pages.AddMenu(page->Title, [page] { page->Show(); });
  }
}

void LeaveFor(std::string_view scene) {
  QXPopupManager::I()->RemoveAll();
  Scenes::Load(scene);
}

}  // namespace pellow::DebugMenu

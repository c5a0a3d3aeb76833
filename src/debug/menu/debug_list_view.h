// A scrolling list of the developer menu, filled entry by entry. It belongs to the menu's root
// area, and ends by its close button or by an entry that closes it.
//
// An entry closes the list after its action, so an action that throws leaves the list open.
#pragma once

#include <concepts>

#include "debug/menu/debug_item.h"
#include "engine/ui/scroll_area.h"

namespace pellow::DebugMenu {

class DebugListView : public Component {
 public:
  /// A button that closes this list first, so that its action can open another in its place.
  void AddMenu(std::string title, std::function<void()> calback);

  // Entries that close the list: a button, a toggle and an integer field.
  DebugItem& AddItem(std::string title, std::function<void()> calback);
  /// A template, so that an integer field's default value is never taken for `isOn`.
  void AddItem(std::string title, std::function<void(bool)> calback, std::same_as<bool> auto isOn) {
    AddToggle(std::move(title), std::move(calback), isOn);
  }
  void AddItem(std::string title, std::function<void(int)> callback,
               std::optional<int> defaultValue);

  // Entries that leave it open: a text field, and a pair of plus and minus.
  DebugInputTextFieldItem& AddInputItem(std::string title,
                                        std::function<void(const std::string&)> callback);
  DebugChangeValueItem& AddItem(std::string title, std::function<void(bool)> callback);

  // Sliders, whose OK button closes it.
  void AddSliderItem(std::string title, bool withOkButton, int defaultValue,
                     std::function<void(int)> onChange, std::function<void(int)> onClickOk,
                     std::function<int(float)> valueMapper = {});
  void AddSliderLongItem(std::string title, bool withOkButton, int64_t defaultValue,
                         std::function<void(int64_t)> onChange,
                         std::function<void(int64_t)> onClickOk,
                         std::function<int64_t(float)> valueMapper = {});

  // Wired by the template.
  Ref<ScrollArea> _scroll;
  Ref<Button> _closeBtn;
  Ref<Text> _heading;

 private:
  void OnCreate() override;
  /// Without this component nothing could close the list any more.
  void OnDestroy() override { Close(); }
  void Close() { GetObject().Destroy(); }

  void AddToggle(std::string title, std::function<void(bool)> callback, bool isOn);
  template <class Item>
  Item& Append(const char* templateName, const std::string& title);
  template <class... Arguments>
  std::function<void(Arguments...)> ThenClose(std::function<void(Arguments...)> action);
};

}  // namespace pellow::DebugMenu

/*
 * Builds the entries of a developer list. Append creates an entry from a named prefab under the
 * scroll content, and the entry's own Init then fills in its title and callbacks. Whether an entry
 * closes the list is decided here, by passing its callback through ThenClose or handing it over as
 * it is; the entry kinds know nothing of closing.
 */
#include "debug/menu/debug_list_view.h"

#include "foundation/resource.h"

namespace pellow::DebugMenu {

void DebugListView::OnCreate() {
  _closeBtn->OnClick().Subscribe(this, [this] { Close(); });
}

// `templateName` and `Item` must agree: the prefab has to carry that component, and the compiler
// cannot check it.
template <class Item>
Item& DebugListView::Append(const char* templateName, const std::string& title) {
  Object& entry = Instantiate(QXResource::LoadPrefab(JoinPath(ResourcesData::Debug, templateName)),
                              &_scroll->Content->GetObject());
  entry.SetName(title);
  return entry.Get<Item>();
}

// The result is never empty, even around an empty action, so an entry without an action still
// closes the list. An integer field whose text does not parse never calls it, and the list stays
// open.
template <class... Arguments>
std::function<void(Arguments...)> DebugListView::ThenClose(
    std::function<void(Arguments...)> action) {
  return [this, action](Arguments... arguments) {
    if (action) action(arguments...);
    Close();
  };
}

// ThenClose would be the wrong order here: its Close comes after the action. `calback` is called
// unchecked and must not be empty.
void DebugListView::AddMenu(std::string title, std::function<void()> calback) {
  Append<DebugItem>("DebugItem", title).Init(title, [this, calback] {
    Close();
    calback();
  });
}

DebugItem& DebugListView::AddItem(std::string title, std::function<void()> calback) {
  auto& item = Append<DebugItem>("DebugItem", title);
  item.Init(title, ThenClose(calback));
  // The entry lives under the list, so the reference must not be used once the list has closed.
  return item;
}

void DebugListView::AddToggle(std::string title, std::function<void(bool)> callback, bool isOn) {
  Append<DebugToggleItem>("DebugToggleItem", title).Init(title, ThenClose(callback), isOn);
}

void DebugListView::AddItem(std::string title, std::function<void(int)> callback,
                            std::optional<int> defaultValue) {
  Append<DebugInputFIeldItem>("DebugInputFIeldItem", title)
      .Init(title, ThenClose(callback), defaultValue);
}

DebugInputTextFieldItem& DebugListView::AddInputItem(
    std::string title, std::function<void(const std::string&)> callback) {
  auto& item = Append<DebugInputTextFieldItem>("DebugInputTextFieldItem", title);
  // Handed over unwrapped, so that several texts can be sent in a row. It must not be empty, as
  // the entry calls it unchecked.
  item.Init(title, callback);
  return item;
}

DebugChangeValueItem& DebugListView::AddItem(std::string title,
                                             std::function<void(bool)> callback) {
  auto& item = Append<DebugChangeValueItem>("DebugChangeValueItem", title);
  item.Init(title, callback);
  return item;
}

void DebugListView::AddSliderItem(std::string title, bool withOkButton, int defaultValue,
                                  std::function<void(int)> onChange,
                                  std::function<void(int)> onClickOk,
                                  std::function<int(float)> valueMapper) {
  // Only the OK callback is wrapped. `onChange` runs while the slider is still moving, and closing
  // there would end the list at the first step.
  Append<DebugSliderItem>("DebugSliderItem", title)
      .Init(title, withOkButton, defaultValue, onChange, ThenClose(onClickOk), valueMapper);
}

void DebugListView::AddSliderLongItem(std::string title, bool withOkButton, int64_t defaultValue,
                                      std::function<void(int64_t)> onChange,
                                      std::function<void(int64_t)> onClickOk,
                                      std::function<int64_t(float)> valueMapper) {
  // The int64_t default value selects the 64-bit Init, so large numbers are not narrowed on the
  // way.
  Append<DebugSliderItem>("DebugSliderItem", title)
      .Init(title, withOkButton, defaultValue, onChange, ThenClose(onClickOk), valueMapper);
}

}  // namespace pellow::DebugMenu

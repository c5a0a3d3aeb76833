/*
 * Connects the widgets of a menu entry to its callbacks. Most kinds wrap their callback and hand
 * it to DebugItem::Init, which sets the title and subscribes the wrapper to the button; the plus
 * and minus kind subscribes its own two buttons instead. Number fields pass through PassIfNumber,
 * so text that does not parse never reaches a callback.
 */
#include "debug/menu/debug_item.h"

#include "engine/core/strings.h"

namespace pellow::DebugMenu {
namespace {

template <class Number>
void PassIfNumber(const TextField& field, const std::function<void(Number)>& callback) {
  const std::optional<Number> number = ParseNumber<Number>(field.GetText());
  if (number && callback) callback(*number);
}

// An empty callback must stay empty: a wrapper around it would pass the check in PassIfNumber and
// then throw std::bad_function_call.
std::function<void(int64_t)> Narrowing(std::function<void(int)> callback) {
  if (!callback) return nullptr;
  return [callback](int64_t value) { callback(static_cast<int>(value)); };
}

}  // namespace

void DebugItem::Init(std::string title, std::function<void()> callback) {
  _title->SetText(std::move(title));
  if (callback) _btn->OnClick().Subscribe(this, std::move(callback));
}

void DebugItem::SetTitle(std::string title, ColorEnum color) {
  _title->SetText(std::move(title));
  if (color == ColorEnum::Green) _title->SetColor({0, 1, 0, 1});
  if (color == ColorEnum::White) _title->SetColor(kWhite);
}

void DebugToggleItem::Init(std::string title, std::function<void(bool)> callback, bool isOn) {
  _toggle->SetOn(isOn);
  // The button's click flips the toggle and then reports the new state, so an entry built with
  // `isOn` true reports false first. The callback is called unchecked and must not be empty.
  DebugItem::Init(std::move(title), [this, callback] {
    _toggle->SetOn(!_toggle->IsOn());
    callback(_toggle->IsOn());
  });
}

void DebugInputFIeldItem::Init(std::string title, std::function<void(int)> callback,
                               std::optional<int> defaultValue) {
  if (defaultValue) _input->SetText(std::to_string(*defaultValue));
  // The text is read at the click, so what counts is the field's content then, not the default.
  DebugItem::Init(std::move(title), [this, callback] { PassIfNumber(*_input, callback); });
}

void DebugInputTextFieldItem::Init(std::string title,
                                   std::function<void(const std::string&)> callback) {
  DebugItem::Init(std::move(title), [this, callback] {
    if (!_input->GetText().empty()) callback(_input->GetText());
  });
}

void DebugChangeValueItem::Init(std::string title, std::function<void(bool)> callback) {
  // The base Init is bypassed, so `_btn` gets no subscription here.
  _title->SetText(std::move(title));
  _plus->OnClick().Subscribe(this, [callback] { callback(true); });
  _minus->OnClick().Subscribe(this, [callback] { callback(false); });
}

void DebugSliderItem::Init(std::string title, bool withOkButton, int64_t defaultValue,
                           std::function<void(int64_t)> onChange,
                           std::function<void(int64_t)> onClickOk,
                           std::function<int64_t(float)> valueMapper) {
  DebugItem::Init(std::move(title), [this, onClickOk] { PassIfNumber(*_input, onClickOk); });
  _input->SetText(std::to_string(defaultValue));
  // This only hides the button; its OK callback is subscribed either way.
  _btn->GetObject().SetActive(withOkButton);

  // The callbacks are captured by copy because they must outlive this call. Without a mapper, a
  // slider value of 2.9 puts 2 in the field and reports 2.
  _slider->OnValueChanged().Changes().Subscribe(this, [=, this](float value) {
    const int64_t number = valueMapper ? valueMapper(value) : static_cast<int64_t>(value);
    _input->SetText(std::to_string(number));
    if (onChange) onChange(number);
  });
  // Typing does not move the slider. Half-typed text, such as a lone minus sign, is not reported.
  _input->OnValueChanged().Subscribe(this, [this, onChange] { PassIfNumber(*_input, onChange); });
}

void DebugSliderItem::Init(std::string title, bool withOkButton, int defaultValue,
                           std::function<void(int)> onChange, std::function<void(int)> onClickOk,
                           std::function<int(float)> valueMapper) {
  // Every argument that differs between the overloads is brought to its 64-bit type, so this call
  // picks the one above and not itself. An empty mapper stays empty in the conversion, which keeps
  // the truncation as its fallback.
  Init(std::move(title), withOkButton, int64_t{defaultValue}, Narrowing(std::move(onChange)),
       Narrowing(std::move(onClickOk)), std::function<int64_t(float)>(std::move(valueMapper)));
}

}  // namespace pellow::DebugMenu

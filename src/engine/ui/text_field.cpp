/*
 * Edits an observable string from input events while focused and mirrors it in the label.
 * SetFocused changes the keyboard capture, the caret and _focused together.
 */
#include "engine/ui/text_field.h"

#include <cmath>

#include "engine/core/strings.h"
#include "engine/input/input.h"

namespace engine {

void TextField::SetText(std::string text) {
  if (Label) Label->SetText(text);
  _text.SetValue(std::move(text));
}

void TextField::OnPointerClick(const PointerData& pointer) {
  if (Accepts(pointer)) SetFocused(true);
}

void TextField::SetFocused(bool focused) {
  focused ? Input::CaptureKeyboard(this) : Input::ReleaseKeyboard(this);
  if (Caret) Caret->SetEnabled(focused);
  _focused.SetValue(focused);
}

void TextField::OnFrame() {
  for (const InputEvent& event : Input::Events()) {
    // Asked again for each event, since one of them may end the focus and those after it must not
    // be typed.
    if (_focused.Value()) Handle(event);
  }
  if (!_focused.Value() || !Caret) return;

  // Text shrinks to fit its rectangle, so the caret goes no further than the label's width.
  const float textEnd = std::min(Label->PreferredSize().x, Label->GetRect().Size().x);
  Caret->GetRect().SetAnchoredPosition({textEnd + Caret->GetRect().Size().x, 0});
  // Visible for the first 0.6 of every second.
  Caret->SetEnabled(std::fmod(Clock::UnscaledTime(), 1) < 0.6);
}

void TextField::Handle(const InputEvent& event) {
  if (const auto* typed = std::get_if<TextEvent>(&event)) SetText(GetText() + typed->text);

  const auto* pointer = std::get_if<PointerEvent>(&event);
  if (pointer && pointer->phase == PointerPhase::Down) {
    SetFocused(GetRect().ContainsScreenPoint(pointer->position));
  }

  const auto* key = std::get_if<KeyEvent>(&event);
  if (!key || !key->down) return;
  if (key->key == KeyCode::Return || key->key == KeyCode::Escape) SetFocused(false);
  if (key->key == KeyCode::Backspace && !GetText().empty()) {
    // Removes a whole code point, not a byte: "aé" is three bytes and becomes "a".
    std::u32string codes = DecodeUtf8(GetText());
    codes.pop_back();
    SetText(EncodeUtf8(codes));
  }
}

}  // namespace engine

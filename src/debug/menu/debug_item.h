// The kinds of entry in a list of the developer menu. An entry belongs to its list, and its
// subscriptions end with it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "foundation/prelude.h"

namespace pellow {

enum class ColorEnum { White = 0, Green = 1 };

namespace DebugMenu {

/// A plain button, and the base of the other kinds.
class DebugItem : public Component {
 public:
  /// The callback may be empty.
  virtual void Init(std::string title, std::function<void()> callback);
  void SetTitle(std::string title, ColorEnum color);

  // Wired by the template.
  Ref<Text> _title;
  Ref<Button> _btn;
};

class DebugToggleItem : public DebugItem {
 public:
  using DebugItem::Init;
  void Init(std::string title, std::function<void(bool)> callback, bool isOn);

  // Wired by the template.
  Ref<Toggle> _toggle;
};

/// Its button does nothing unless the field holds a 32-bit integer.
class DebugInputFIeldItem : public DebugItem {
 public:
  using DebugItem::Init;
  void Init(std::string title, std::function<void(int)> callback, std::optional<int> defaultValue);

  // Wired by the template.
  Ref<TextField> _input;
};

/// Its button does nothing while the field is empty.
class DebugInputTextFieldItem : public DebugItem {
 public:
  using DebugItem::Init;
  void Init(std::string title, std::function<void(const std::string&)> callback);
  TextField& Input() const { return *_input; }

  // Wired by the template.
  Ref<TextField> _input;
};

class DebugChangeValueItem : public DebugItem {
 public:
  using DebugItem::Init;
  /// The callback gets true for plus and false for minus.
  void Init(std::string title, std::function<void(bool)> callback);

  // Wired by the template.
  Ref<Button> _plus, _minus;
};

/// A number that is set by a slider or typed, of 64 or of 32 bits.
class DebugSliderItem : public DebugItem {
 public:
  using DebugItem::Init;
  /// `onChange` hears of the default value too. Without a mapper, the slider's value is truncated.
  void Init(std::string title, bool withOkButton, int64_t defaultValue,
            std::function<void(int64_t)> onChange, std::function<void(int64_t)> onClickOk,
            std::function<int64_t(float)> valueMapper);
  void Init(std::string title, bool withOkButton, int defaultValue,
            std::function<void(int)> onChange, std::function<void(int)> onClickOk,
            std::function<int(float)> valueMapper);

  // Wired by the template.
  Ref<Slider> _slider;
  Ref<TextField> _input;
};

}  // namespace DebugMenu
}  // namespace pellow

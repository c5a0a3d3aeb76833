// A component that lines up the active children of its object, in a column from the top or in a row
// from the left. They keep their sizes and their place across the line.
#pragma once

#include "engine/ui/rect_transform.h"

namespace engine {

struct StackOptions {
  Axis axis = Axis::Y;
  float spacing = 0;
  float padding = 0;  ///< Before the first child and after the last.
  /// Makes its own rectangle as long as the line; otherwise the line is centred in it.
  bool fits = false;
};

class StackLayout : public Component {
 public:
  explicit StackLayout(StackOptions options = {}) : _options(options) {}

  /// Happens by itself at creation and late in every frame.
  void Arrange();

 private:
  void OnEnable() override { Arrange(); }
  void OnLateFrame() override { Arrange(); }

  StackOptions _options;
};

}  // namespace engine

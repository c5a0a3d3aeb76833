// A component that shows text in its object's rectangle. What does not fit is set smaller until it
// does, so text is never clipped.
//
// The tags <size=40>, <color=#ffa500> or <color=white>, and <u> hold until they are closed; a
// closing tag too many is ignored. The component's colour is the default, and its alpha always
// applies.
#pragma once

#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/rich_text.h"

namespace engine {

enum class FontWeight { Bold, ExtraBold, Black };
enum class TextAlign { Left, Center, Right };

/// Lengths are in canvas units.
struct TextStyle {
  float size = 32;
  FontWeight weight = FontWeight::ExtraBold;
  TextAlign align = TextAlign::Center;
  bool wraps = false;
  bool readsTags = true;
  /// The height of a line, as a factor on its size.
  float lineHeight = 1.2f;
  float outlineWidth = 0;
  Color outlineColor = kBlack;
  Vec2 shadowOffset{0};
  Color shadowColor = kTransparent;

  bool operator==(const TextStyle&) const = default;
};

class Text : public Graphic {
 public:
  explicit Text(std::string text = "", TextStyle style = {})
      : _text(std::move(text)), _style(style) {}

  const std::string& GetText() const { return _text; }
  void SetText(std::string text) { Change(_text, std::move(text)); }
  /// What a reader sees: the text without its tags.
  std::string PlainText() const;

  const TextStyle& Style() const { return _style; }
  void SetStyle(TextStyle style) { Change(_style, style); }

  /// The room it would take at full size, wrapped to the width of its rectangle if it wraps.
  Vec2 PreferredSize() const;

 private:
  void BuildMesh(GraphicMesh& mesh, const Rect& rect, float density) const override;
  std::vector<StyledChar> Parsed() const;

  std::string _text;
  TextStyle _style;
};

}  // namespace engine

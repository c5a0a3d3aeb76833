// Reads the tags of a text: <size=..>, <color=..> and <u>. What is no such tag is text.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine {

struct StyledChar {
  char32_t code = 0;
  float size = 0;
  std::optional<Color> color;
  bool underlined = false;
};

/// Each kind of tag nests by itself, so tags may cross, stay open, or be closed too often.
std::vector<StyledChar> ParseRichText(std::string_view text, float size, bool readsTags = true);

}  // namespace engine

// A built-in text, shared by whoever loads it.
#pragma once

#include <string>

namespace engine {

struct TextAsset {
  std::string text;
};

}  // namespace engine

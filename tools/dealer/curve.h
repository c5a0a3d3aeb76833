// The difficulty curve as a picture, for the designers' page.
#pragma once

#include <span>
#include <string>

#include "dealer/dealer.h"

namespace pellow::tools {

/// An SVG document: solution length and stuck rate, a bar for each stage. The normal stages come
/// first in `stages`.
std::string DrawCurve(std::span<const Stage> stages);

}  // namespace pellow::tools

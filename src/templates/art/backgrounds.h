// The pictures behind the board. Each theme has the background of its own name.
#pragma once

#include <array>
#include <string_view>

#include "engine/core/object.h"
#include "engine/render/texture.h"
#include "foundation/prelude.h"

namespace pellow::templates {

inline constexpr std::array<std::string_view, 8> kBackgrounds{
    "Studio", "Hard", "Special", "Workshop", "Meadow", "Sunset", "Ocean", "Galaxy"};

/// Opaque; made for a portrait screen, and cut to fit any other.
std::shared_ptr<Texture> PaintBackground(std::string_view name, glm::ivec2 pixels);

/// As large as the screen, and shared by all who ask for it.
TexturePtr ScreenBackground(std::string_view name);

/// Paints the screen backgrounds anew after the window has been resized, while `scene` stands.
void KeepBackgroundsSharp(Object& scene);

}  // namespace pellow::templates

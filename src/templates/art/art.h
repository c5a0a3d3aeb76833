// The pictures that are made from the art of the board: backgrounds and thumbnails of the skins.
#pragma once

#include "engine/render/texture.h"

namespace pellow::templates {

/// "BuildIn/Sprites/Background/<name>", and "Sprites/Skin/" with "Nut<name>", "Bolt<name>",
/// "Theme<name>"; "Sprites/Skin/Locked/" with the same names, for a skin that is still locked.
void RegisterArt();

engine::Texture WindowIcon();

}  // namespace pellow::templates

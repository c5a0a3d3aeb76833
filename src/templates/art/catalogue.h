// The meshes and materials of the board, and of every skin by its name. Each is made when it is
// first asked for and then shared. See dimensions.h for sizes and axes.
//
// An unknown skin, colour or length throws std::out_of_range.
#pragma once

#include <array>
#include <string_view>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "foundation/prelude.h"
#include "rules/colours.h"

namespace pellow::templates {

struct Model {
  MeshPtr mesh;
  MaterialPtr material;
};

// The first of each is the default.
inline constexpr std::array<std::string_view, 12> kNutSkins{"Classic", "Gear",  "Flower", "Square",
                                                            "Donut",   "Star",  "Wing",   "Gem",
                                                            "Knurl",   "Heart", "Candy",  "Tyre"};
inline constexpr std::array<std::string_view, 7> kBoltSkins{"Steel", "Brass", "Copper", "Midnight",
                                                            "Candy", "Jade",  "Screw"};
inline constexpr std::array<std::string_view, 6> kThemes{"Studio", "Workshop", "Meadow",
                                                         "Sunset", "Ocean",    "Galaxy"};

/// Of the piece colours 1 to Colours::kCount. They stay apart for red-green colour-blind players
/// too.
inline constexpr std::array kPieceColors{
    Color::Hex(0xF00D23), Color::Hex(0x134BF1), Color::Hex(0xF9E13D),
    Color::Hex(0x27C881), Color::Hex(0xFF8F12), Color::Hex(0x72239A),
    Color::Hex(0x6EE3F4), Color::Hex(0xF363CC), Color::Hex(0xFFFFFE)};
static_assert(kPieceColors.size() == Colours::kCount, "every piece colour needs its paint");
/// The colour number of white, whose nuts get a body and a swirl of their own.
inline constexpr int kWhiteColorId = 9;

// Pieces.

Model NutModel(std::string_view skin, int colorId);
/// Slate, with question marks: six-sided, and round.
Model HiddenNutModel();
Model HiddenRoundNutModel();
/// In a nut's frame: a board around the nut at the origin and the one `span` further along x.
Model PlateModel(float span);
MaterialPtr SelectionRimMaterial();
MaterialPtr ShineMaterial();

// Bolts. The parts are in the bolt's frame, except where it says otherwise.

struct BoltSkin {
  MaterialPtr base, shaft, top;
  bool isScrew = false;  ///< It is shown as ScrewBodyModel() instead of base, shaft and tip.
};

const BoltSkin& BoltSkinNamed(std::string_view skin);
MeshPtr BaseMesh();
MeshPtr ShaftMesh(int length);
/// Its origin belongs at ShaftTop().
MeshPtr TipMesh();
/// The whole of a screw.
Model ScrewBodyModel(int length);
/// The whole of a see-through bolt.
Model PreviewBoltModel(int length);
/// Gold. Its origin belongs at StackTop(), where it covers the tip.
Model CapModel();
/// The soft shadow on the ground around a bolt.
Model BoltShadowModel();

// Surroundings and effects.

/// For a floor of any shape that fills the view: the theme's picture shows through it, unlit and
/// behind everything else.
MaterialPtr FloorMaterial(std::string_view theme);
/// For particles: a white, four-pointed glint.
TexturePtr SparkleTexture();

}  // namespace pellow::templates

#include <map>

#include "engine/core/format.h"
#include "engine/io/resources.h"
#include "foundation/const.h"
#include "puzzle/view/piece_skin_view.h"
#include "puzzle/view/piece_view.h"
#include "templates/board/parts.h"

namespace pellow::templates {
namespace {

/// A piece's z points down its bolt, and a model's points up.
Object& PieceShape(Object& parent, std::string name, const Model& model, Vec3 position = Vec3(0)) {
  Object& shape = Shape(parent, std::move(name), model, position);
  shape.SetLocalRotation(Euler(180, 0, 0));
  return shape;
}

/// Degrees that a nut turns while it screws down. A spin ends by snapping back to no turn at all,
/// which goes unseen when the shape looks the same at that angle; and a shape with many teeth must
/// turn slowly, or it would seem to run backwards.
float TurnOf(std::string_view skin) {
  static const std::map<std::string_view, float> turns{
      {"Classic", 120}, {"Gear", 108}, {"Flower", 120}, {"Star", 144},
      {"Gem", 135},     {"Knurl", 90}, {"Heart", 360},  {"Tyre", 90}};
  const auto found = turns.find(skin);
  return found == turns.end() ? 180 : found->second;
}

void BuildPieceSkin(Object& root, std::string_view skin, int colorId) {
  auto& view = root.Add<PieceSkinView>();
  view._rotateXOrigin = root.AddChild("Spin");
  view._rotatePower = TurnOf(skin) / kScrewDownSeconds;
  PieceShape(*view._rotateXOrigin, "Nut", NutModel(skin, colorId));

  view._putEffectsContainer = root.AddChild("PutEffects");
  Effect(*view._putEffectsContainer, "Sparks", PutSparks(kPieceColors.at(colorId - 1)),
         kForward * kNutHeight / 2.f);
}

void BuildPieceRoot(Object& root) {
  auto& view = root.Add<PieceView>();
  Object& look = root.AddChild(kLook);
  view._pieceScaleOrigin = look.AddChild("Piece");

  Object& placeholder = look.AddChild("Placeholder");
  view._hiddenPlaceholderScaleOrigin = placeholder;
  view._hiddenOldNut = PieceShape(placeholder, "Hexagon", HiddenNutModel());
  view._hiddenScrewNut = PieceShape(placeholder, "Round", HiddenRoundNutModel());

  // The plate rocks and shrinks about its middle, halfway to the next bolt.
  const Vec3 middle = kRight * kBoltSpacing / 2.f;
  view._plateScaleHolderOrigin = Point(look, "Plate", middle);
  PieceShape(*view._plateScaleHolderOrigin, "Board", PlateModel(kBoltSpacing), -middle);
  view._plateHideEffect = Effect(root, "PlateEffect", PlateSplinters(), middle);
  Effect(view._plateHideEffect->GetObject(), "Glints", Glints());
  view.ShowPlate(false);
}

}  // namespace

void RegisterPieces() {
  Resources::RegisterTemplate(Const::PieceOriginalPath, BuildPieceRoot);
  Resources::RegisterTemplate(kSelectionRimPath, [](Object& root) { root.Add<SelectionRim>(); });
  for (const std::string_view skin : kNutSkins) {
    for (int colorId = 1; colorId <= std::ssize(kPieceColors); ++colorId) {
      const std::string name = Format("{0}_{1}", skin, colorId);
      Resources::RegisterTemplate(Format(Const::PiecesPath, name),
                                  [=](Object& root) { BuildPieceSkin(root, skin, colorId); });
    }
  }
}

}  // namespace pellow::templates

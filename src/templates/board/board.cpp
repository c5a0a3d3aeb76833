/*
 * Registers the board's templates and equips a scene with the NutParameter that holds its tuning,
 * prefabs and materials. RegisterBoard comes first, because AddNutParameter loads templates by the
 * paths registered there. The tuning is built once and handed to every scene, while the references
 * and the material map are made anew on each call.
 */
#include "templates/board/board.h"

#include "engine/io/resources.h"
#include "puzzle/view/nut_parameter.h"
#include "templates/board/parts.h"

namespace pellow::templates {
namespace {

/// Where the game's feel departs from the defaults of a new asset.
std::shared_ptr<ParameterData> MakeTuning() {
  const auto data = std::make_shared<ParameterData>();

  // A move takes a third of a second. The master data repeats these timings, and may change them.
  data->PickUpPieceToWayPointDuration = 0.12f;
  data->PickUpPieceToSelectPointDuration = 0.04f;
  data->MovePieceDuration = 0.12f;
  data->MovePieceDurationToWaypoint = 0.02f;
  // BuildPieceSkin divides a skin's turn by the same constant: 120 degrees in 0.18 s is about 667
  // a second, so the nut ends on the angle at which its shape repeats. The pickup multiplier below
  // comes to 0.18 / 0.12 = 1.5, and must be worked out after the pickup duration is set.
  data->PutPieceDuration = kScrewDownSeconds;
  // A nut comes off through the same angle as it goes on.
  data->PickupRotatePowerMultiplier = kScrewDownSeconds / data->PickUpPieceToWayPointDuration;
  data->PickUpPieceEase = Ease::InSine;
  data->PickUpPieceSEDelay = 0;
  data->PutPieceMoveEase = Ease::OutSine;
  data->PutPieceRotateEase = Ease::Linear;
  data->ContainerWaitingForConfettiTime = 0.05f;
  data->TutorialPieceShineCurve = {{0, 0}, {0.25f, 1}, {0.6f, 0}};

  data->PlateGimmickHitRotation = {0, 7, 0};
  data->PlateGimmickHitDuration = 0.35f;
  data->PlateGimmickHitVibrateCount = 15;
  data->PlateGimmickJumpDuration = 0.26f;
  data->PlateGimmickHideDuration = 0.25f;

  data->PutPieceEffect01InitialPositionOffset = 1;
  data->PutPieceEffect01Duration = 0.3f;
  data->PutPieceEffect01Interval = 0.1f;
  data->PutPieceEffect01Ease = Ease::Linear;
  data->PutPieceEffect01_PlateFallPositionZ = -0.4f;
  data->PutPieceEffect02StartDelay = 0.1f;
  data->PutPieceEffect02ScaleDuration = 0.14f;
  data->PutPieceEffect02ScaleEase = Ease::OutBack;
  data->PutPieceEffect02Interval = 0.15f;
  // Tied to the same constant as PutPieceDuration, so that both ways of putting a nut down fit the
  // skins' spin.
  data->PutPieceEffect02PutDuration = kScrewDownSeconds;
  return data;
}

std::shared_ptr<PrefabReferencesData> MakePrefabReferences() {
  return std::make_shared<PrefabReferencesData>(
      PrefabReferencesData{.SelectionRim = Resources::LoadTemplate(kSelectionRimPath),
                           .FingerTutorial = Resources::LoadTemplate(kFingerTutorialPath),
                           .UIConfetti = Resources::LoadTemplate(kUIConfettiPath),
                           .PieceShiningOverlayMaterial = ShineMaterial(),
                           .SelectionRimMaterial = SelectionRimMaterial()});
}

/// Only the default bolts can be recoloured: a skin that the player chose stays as it is.
std::shared_ptr<MaterialMapData> MakeMaterialMap() {
  // BuildNutBolt dresses new bolts in this same first skin, and ClearEffects takes its cap from
  // CapModel. The map must go on naming the materials that those two use.
  const BoltSkin& bolt = BoltSkinNamed(kBoltSkins.front());
  return std::make_shared<MaterialMapData>(MaterialMapData{{{"bolt_base", bolt.base},
                                                            {"bolt_shaft", bolt.shaft},
                                                            {"bolt_top", bolt.top},
                                                            {"cap", CapModel().material}}});
}

}  // namespace

void RegisterBoard() {
  RegisterPieces();
  RegisterContainers();
  RegisterLayouts();
  // The settings are made when the template is built, not when it is registered.
  Resources::RegisterTemplate(kUIConfettiPath,
                              [](Object& root) { root.Add<ParticleSystem>(InterfaceConfetti()); });
}

void AddNutParameter(Object& scene) {
  // Static, so a change made to this data in one scene would still be there in the next.
  static const auto tuning = MakeTuning();
  auto& parameter = scene.AddChild("NutParameter").Add<NutParameter>();
  parameter.IsDontDestroy = false;
  parameter._data = tuning;
  parameter._prefabs = MakePrefabReferences();
  parameter._materialMap = MakeMaterialMap();
  parameter._dev = std::make_shared<DevData>();
}

}  // namespace pellow::templates

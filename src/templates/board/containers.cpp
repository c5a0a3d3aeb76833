/*
 * Builds a bolt as an exact root, which holds the touch area and the points where nuts go, and a
 * "Look" child, which holds the visible bodies and the closing effects and may trail behind.
 * Container puts this together for the layouts, and HoldBack then hides the spare bolt and
 * prepares its entrance. The bodies come from small builders wrapped in one template per length,
 * so a bolt can change its length later. Skins are registered separately and carry only materials
 * and a type.
 */
#include <optional>

#include "engine/flow/animator.h"
#include "engine/flow/motion.h"
#include "engine/io/resources.h"
#include "engine/render/collider.h"
#include "foundation/const.h"
#include "foundation/resource.h"
#include "puzzle/view/piece_container_set.h"
#include "puzzle/view/piece_container_view.h"
#include "puzzle/view/piece_view.h"
#include "templates/board/parts.h"

namespace pellow::templates {
namespace {

using BodyBuilder = void (*)(Object& root, int length);

/// The looks of a bolt and its nuts follow it a moment behind, wherever it goes: a slide that is
/// cut short, which puts the bolt at its new place in one frame, is still seen to slide there.
class SlideAside : public Component {
  void OnLateFrame() override {
    const Vec3 place = GetObject().Position();
    // The first frame has no earlier place, so value_or makes the difference zero and nothing
    // slides. A bolt that jumps from x = 0 to x = 2 gives -2, which puts its look back at 0.
    const Vec3 behind = std::exchange(_place, place).value_or(place) - place;
    if (behind == Vec3(0)) return;
    Slide(GetObject(), behind);
    // The nuts have looks of their own and are moved by the same offset, or they would arrive
    // ahead of their bolt.
    for (const PieceView* nut : GetObject().Get<PieceContainerView>().ContainPieces()) {
      Slide(nut->GetObject(), behind);
    }
  }

  static void Slide(Object& object, Vec3 behind) {
    Object& look = *object.FindChild(kLook);
    // Set in world space from the exact position, so a new move replaces what is left of the old
    // lag and does not add to it. The child named kLook must exist on bolts and nuts alike.
    look.SetPosition(object.Position() + behind);
    TweenLocalPosition(look, Vec3(0), 0.22f).SetEase(Ease::OutCubic);
  }

  std::optional<Vec3> _place;
};

void BuildNutBolt(Object& root, int length) {
  const BoltSkin& skin = BoltSkinNamed(kBoltSkins.front());
  auto& set = root.Add<NutBoltSetView>();
  set.BottomTransform = Shape(root, "Base", {BaseMesh(), skin.base});
  Object& shaft = Shape(root, "Shaft", {ShaftMesh(length), skin.shaft});
  // The tip hangs from the shaft and has its own material, so a skin can dress base, shaft and top
  // separately.
  shaft.Add<ContainerScrewView>()._topParts =
      Shape(shaft, "Tip", {TipMesh(), skin.top}, kUp * ShaftTop(length));
  set.ScrewTransforms = {shaft};
  Shape(root, "Shadow", BoltShadowModel());
}

void BuildScrew(Object& root, int length) {
  Shape(root, "Screw", ScrewBodyModel(length));
  Shape(root, "Shadow", BoltShadowModel());
}

void BuildPreview(Object& root, int length) { Shape(root, "Preview", PreviewBoltModel(length)); }

/// A body that can have any length, and begins with `length`; 0 leaves it empty.
PieceContainerSet& Body(Object& container, std::string name, BodyBuilder build, int length) {
  Object& holder = container.AddChild(std::move(name));
  auto& set = holder.Add<PieceContainerSet>();
  set._instantiateParent = holder.AddChild("Parts");
  // Lengths start at 1, so the template for a length stands at index length - 1. The lambda copies
  // `build` and `each`, because it runs after this loop has ended.
  for (int each = 1; each <= kMaxBoltLength; ++each) {
    set._containerPrefabs.push_back(
        std::make_shared<Template>("Body", [=](Object& root) { build(root, each); }));
  }
  set.SetLength(length);
  return set;
}

/// The cap drops on to the tip and squashes as it seats, which sets off the burst.
Object& ClearEffects(Object& container, int capacity) {
  // The share of the animation at which the cap lands: 0.3 of 0.45 s is 0.135 s. The pose and the
  // burst both use it, which keeps them together.
  constexpr float kSeated = 0.3f;
  Object& effects = Point(container, "ClearEffects", kUp * StackTop(capacity));
  Object& cap = Shape(effects, "Cap", CapModel());
  ParticleSystem& burst = Effect(effects, "Confetti", FinishConfetti(), kUp * kCapHeight / 2.f);
  Effect(burst.GetObject(), "Glints", Glints());

  // `drop` runs first, and `settle` only starts once it is complete. A quarter into settling,
  // squash is 0.3 * 1 * 0.75 = 0.225, so the cap is 1.225 wide and 0.775 high; at three quarters
  // it is -0.075 and stretches the cap. It ends at 0, at the cap's true size.
  const auto pose = [&cap](float progress) {
    const float drop = Clamp01(progress / kSeated);
    const float settle = Clamp01((progress - kSeated) / (1 - kSeated));
    const float squash = 0.3f * std::sin(settle * 2 * kPi) * (1 - settle);
    cap.SetLocalPosition(kUp * 0.7f * (1 - Eased(Ease::InQuad, drop)));
    cap.SetLocalScale(Eased(Ease::OutCubic, drop) * Vec3(1 + squash, 1 - squash, 1 + squash));
  };
  effects.Add<Animator>().AddState(
      "Show", {.duration = 0.45f, .pose = pose, .events = {{kSeated, [&burst] { burst.Play(); }}}});
  effects.SetActive(false);
  return effects;
}

void BuildContainerSkin(Object& root, std::string_view name) {
  const BoltSkin& skin = BoltSkinNamed(name);
  auto& materials = root.Add<ContainerSkinMaterials>();
  materials.BaseMaterial = skin.base;
  materials.ShaftMaterial = skin.shaft;
  materials.TopMaterial = skin.top;
  materials.RootContainerType = skin.isScrew ? RootContainerType::Screw : RootContainerType::Nuts;
}

}  // namespace

// The touch box runs from kTouchBelow under the origin up to `touchHeight`: for a height of 2 its
// centre is at 0.87 and its size 2.26, which covers -0.26 to 2.
PieceContainerView& Container(Object& row, std::string name, int capacity, float touchHeight) {
  Object& root = row.AddChild(std::move(name));
  auto& view = root.Add<PieceContainerView>();
  // A thin board through the axis: a box would cover the foot of the bolt behind it.
  root.Add<BoxCollider>(kUp * (touchHeight - kTouchBelow) / 2.f,
                        Vec3(kBoltSpacing, touchHeight + kTouchBelow, 0.02f));

  for (int slot = 0; slot < capacity; ++slot) {
    view._piecePutPositions.emplace_back(Point(root, "Slot", kUp * SlotHeight(slot)));
  }
  view._pieceMoveWaypoint = Point(root, "Waypoint", kUp * (BoltTop(capacity) + 0.12f));
  view._pieceSelectedPoint = Point(root, "Selected", kUp * HeldHeight(capacity));
  // Tips a piece's z axis, which points down its bolt, from level to upright.
  view._pieceRotationOffset = {90, 0, 0};

  Object& look = root.AddChild(kLook);
  // SlideAside looks for the view and the look on this same object, so it belongs on the root.
  root.Add<SlideAside>();
  view._nutsContainerSet = Body(look, "NutBolt", BuildNutBolt, capacity);
  view._screwContainerSet = Body(look, "ScrewBolt", BuildScrew, capacity);
  // The preview hangs from the root and not from the look, so it does not trail. It starts out
  // empty.
  view._transparentContainerSet = Body(root, "PreviewBolt", BuildPreview, 0);
  view._transparentContainerSet->_addContainerButtonPosition =
      Point(root, "Button", kUp * SlotHeight(3));
  view.DisableTransparentContainer();

  view._clearEffectsContainer = ClearEffects(look, capacity);
  view._showEffect = Effect(root, "ShowEffect", NewBoltGlitter());
  // Comes after the bodies and effects, since a renderer added later would be missing from the
  // list.
  for (MeshRenderer* renderer : root.FindAllBelow<MeshRenderer>()) {
    view._tutorialFocusRenderers.emplace_back(renderer);
  }
  return view;
}

void HoldBack(PieceContainerView& bolt) {
  bolt.GetObject().SetActive(false);
  // Either body may be the one on show, so both get the animation. It scales the parts from 0
  // about their origin at the foot, and OutBack overshoots full size before it settles.
  for (const PieceContainerSet* body : {bolt._nutsContainerSet, bolt._screwContainerSet}) {
    Object& parts = *body->_instantiateParent;
    const auto grow = [&parts](float progress) {
      parts.SetLocalScale(Eased(Ease::OutBack, progress));
    };
    parts.Add<Animator>().AddState("Show", {.duration = 0.3f, .pose = grow});
  }
}

void RegisterContainers() {
  for (const std::string_view name : kBoltSkins) {
    // `name` is a view copied into the lambda, so the characters behind kBoltSkins must outlive
    // the registration.
    Resources::RegisterTemplate(JoinPath(Const::ContainerSkinPath, name),
                                [name](Object& root) { BuildContainerSkin(root, name); });
  }
}

}  // namespace pellow::templates

/*
 * Builds the home scene: three bolts in the world, and a canvas of buttons over them. Aim gives
 * the camera the same framing rule as the canvas, so that the two layers stay in register. The
 * builder then fills the fields of HomeSceneRootView and passes the view to the presenter last.
 * The title animation scales whole bolts and the title node, while the fidget and the logo's sway
 * move their children, so the motions can overlap without overwriting one another.
 */
#include <cmath>

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "outgame/home_scene_presenter.h"
#include "templates/board/parts.h"
#include "templates/ingame/battery.h"
#include "templates/kit/kit.h"
#include "templates/outgame/outgame.h"

namespace pellow::templates {
namespace {

constexpr int kBoltLength = 4;
// Blue to Orange count on from Red as 2 to 5, and Pink is set to 8. The numbers go to NutModel as
// they stand, so a change of order would change the nuts.
enum PieceColor { Red = 1, Blue, Yellow, Green, Orange, Pink = 8 };

/// The camera shows as much of the world as the canvas shows of its 640 x 1136, so that the bolts
/// keep their place among the buttons on any screen.
void Aim(Camera& camera) {
  constexpr float kDistance = 30, kDesignHeight = 10;
  // It is 1 at 640 x 1136. A screen of 1080 x 2400 gives about 1.25, so the half height grows from
  // 5 to 6.26 and the field of view from 18.9 to 23.6 degrees. Wider screens stay at 1, as the
  // canvas matches the height there.
  const float tallness = Screen::Size().y / Screen::Size().x * kReferenceSize.x / kReferenceSize.y;
  const float halfHeight = kDesignHeight / 2 * std::max(tallness, 1.f);

  Object& object = camera.GetObject();
  object.SetRotation(Euler(20, 0, 0));
  // Forward() follows the rotation, which must therefore be set first. The camera backs away from
  // a point 1.55 above the origin, and keeps that point in the middle of its view.
  object.SetPosition(kUp * 1.55f - object.Forward() * kDistance);
  camera.fieldOfView = 2 * glm::degrees(std::atan(halfHeight / kDistance));
}

/// Returns the bolt; its last child is its top nut.
Object& AddBolt(Object& scene, Vec3 position, std::initializer_list<int> colors) {
  Object& bolt = Point(scene, "Bolt", position);
  const BoltSkin& steel = BoltSkinNamed(kBoltSkins.front());
  Shape(bolt, "Shadow", BoltShadowModel());
  Shape(bolt, "Base", {BaseMesh(), steel.base});
  Shape(bolt, "Shaft", {ShaftMesh(kBoltLength), steel.shaft});
  Shape(bolt, "Tip", {TipMesh(), steel.top}, kUp * ShaftTop(kBoltLength));
  // Only a full bolt wears a cap. It is added ahead of the nuts, because Fidget takes the last
  // child for the top nut; `colors` must not be empty for that to hold.
  if (colors.size() == kBoltLength) Shape(bolt, "Cap", CapModel(), kUp * StackTop(kBoltLength));

  for (int slot = 0; const int color : colors) {
    Shape(bolt, "Nut", NutModel(kNutSkins.front(), color), kUp * SlotHeight(slot++))
        .SetLocalRotation(Euler(kSeatedRotation));
  }
  return bolt;
}

/// Now and then the top nut runs up its thread and back, asking to be touched.
void Fidget(Object& bolt) {
  Object& nut = bolt.Child(bolt.ChildCount() - 1);
  const Vec3 seat = nut.LocalPosition();
  // Over the 5 seconds the nut rests for 2.25, climbs for 1, stays up for 0.5 and comes down in 1.
  // The same curve drives the turn, one full round on the way up and back again on the way down,
  // so it looks screwed along the thread.
  const Curve lift{{0.45f, 0}, {0.65f, 1}, {0.75f, 1}, {0.95f, 0}};
  const auto pose = [=, &nut](float t) {
    nut.SetLocalPosition(seat + kUp * (0.95f * lift.Evaluate(t)));
    nut.SetLocalRotation(Euler(kSeatedRotation) * Euler(0, 0, 360 * lift.Evaluate(t)));
  };
  bolt.Add<Animator>().AddState("Fidget", {.duration = 5, .pose = pose, .loops = true});
}

/// The logo, and then the bolts, spring up one after another.
Animator& AddTitleAnimation(Object& scene, Object& logo, std::vector<Object*> bolts) {
  const auto pose = [&logo, bolts](float t) {
    logo.SetLocalScale(Eased(Ease::OutElastic, (t - 0.08f) / 0.92f));
    // The bolts start at 0.16, 0.25 and 0.34 of the 1.3 seconds, and the last is up at 0.69.
    // Before its start a bolt's progress is negative and later it exceeds 1, so the pose counts on
    // Eased holding its end values.
    for (float start = 0.16f; Object * bolt : bolts) {
      bolt->SetLocalScale(Eased(Ease::OutBack, (t - start) / 0.35f));
      start += 0.09f;
    }
  };
  auto& logoView = logo.Add<HomeLogoView>();
  auto& animator = scene.AddChild("TitleAnimation").Add<Animator>();
  animator.AddState("Title", {.duration = 1.3f,
                              .pose = pose,
                              .events = {{0.08f, [&logoView] { logoView.PlayLogoSound(); }}}});
  // Left disabled, so that it waits for the holder of the view's _titleAnimation.
  animator.SetEnabled(false);
  return animator;
}

}  // namespace

void BuildHomeScene(Object& scene) {
  Aim(AddStudio(scene));
  Object& left = AddBolt(scene, {-kBoltSpacing, 0, 0.25f}, {Red, Yellow, Blue});
  Object& middle = AddBolt(scene, {0, 0, -0.25f}, {Green, Green, Green, Green});
  Object& right = AddBolt(scene, {kBoltSpacing, 0, 0.25f}, {Orange, Pink});
  Fidget(right);

  Object& hud = ScreenCanvas(scene, "Hud", Order::Hud);
  auto& view = hud.Add<HomeSceneRootView>();
  Object& title = Node(hud, "Title", Center({0, 320}));
  Logo(title, Center());
  view._titleAnimation = AddTitleAnimation(scene, title, {&left, &middle, &right});
  view._batteryView = Battery(hud, Center({0, -276}));
  view._setting = IconButton(hud, "Settings", "settings", kRightCorner).button;

  const ButtonParts start = PrimaryButton(hud, "Play", "", Center({0, -404}, {332, 120}));
  AbsorbSecondClick(start.button);
  view._startButton = start.button;
  view._level = start.label;
  const ButtonParts skins = IconButton(hud, "Skins", "nut", Center({-238, -404}));
  AbsorbSecondClick(skins.button);
  view._skinButton = skins.button;
  view._iconView = skins.object.Add<HomeIconView>();

  FadeIn(scene);
  scene.AddChild("Presenter").Add<HomeScenePresenter>()._rootView = view;
}

}  // namespace pellow::templates

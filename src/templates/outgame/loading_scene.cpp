/*
 * Builds the loading scene: the logo, a row of hopping nuts and an empty version label, together
 * with the game, audio and vibration managers. The managers and the label come first, because the
 * presenter at the end is given references to them.
 */
#include <array>

#include "engine/flow/motion.h"
#include "foundation/game_manager.h"
#include "foundation/resource.h"
#include "outgame/loading_presenter.h"
#include "templates/kit/kit.h"
#include "templates/outgame/outgame.h"
#include "templates/sounds/sounds.h"

namespace pellow::templates {
namespace {

// Three nuts that hop one after the other, each turning on by a face as it does.
void AddBusyNuts(Object& parent, const Place& place) {
  constexpr std::array kTones{palette::kRed, palette::kGold, palette::kGreen};
  constexpr float kSize = 64, kPitch = 80, kHop = 30, kRise = 0.22f, kStagger = 0.14f;

  Object& row = Node(parent, "Busy", place);
  for (size_t i = 0; i < kTones.size(); ++i) {
    // The 1.f makes the subtraction a float one; with a size_t alone, the first nut would wrap
    // round instead of landing at -80.
    Object& slot = Node(row, "Slot", Center({(i - 1.f) * kPitch, 0}));
    Haze(slot, "Shadow", palette::kNight.WithAlpha(0.3f), 8, 14, Center({0, -38}, {48, 14}));
    Object& nut = Node(slot, "Nut", Center());
    Object& side = Icon(nut, "nut", Center({0, -7}, Vec2(kSize)), kTones[i].lip).GetObject();
    Object& face = Icon(nut, "nut", Center({}, Vec2(kSize)), kTones[i].top).GetObject();

    // The side and the face turn separately, each about its own centre. Turning the whole nut
    // would swing the side, which sits 7 lower, out from under the face.
    const auto turn = [](Object& part) {
      return TweenLocalEuler(part, Vec3(0), {0, 0, -60}, 2 * kRise);
    };
    Sequence(nut)
        .AppendInterval(i * kStagger)
        .Append(TweenLocalPosition(nut, Axis::Y, kHop, kRise)
                    .SetEase(Ease::OutQuad)
                    .SetLoops(2, LoopType::Yoyo))
        .Join(turn(side))
        .Join(turn(face))
        .AppendInterval((kTones.size() - i) * kStagger)
        .SetLoops(kEndless)
        .Play();
  }
}

}  // namespace

void BuildLoadingScene(Object& scene) {
  AddStudio(scene);
  Object& screen = ScreenCanvas(scene, "Screen", Order::Hud);
  Logo(screen, Center({0, 110}));
  AddBusyNuts(screen, Center({0, -110}));
  Text& version =
      Label(screen, "Version", "", kNote.Colored(palette::kMist).Flush(TextAlign::Right),
            BottomBand(36, 32, 28));

  scene.AddChild("GameManager").Add<QXGameManager>();
  Instantiate(QXResource::LoadPrefab("Prefabs/PopupLayer"), &scene);
  QXAudioManager& audio = AddAudioManager(scene);
  QXVibrateManager& haptics = AddVibrateManager(scene);

  auto& presenter = scene.AddChild("Presenter").Add<LoadingPresenter>();
  presenter._audioManager = audio;
  presenter._hapticManager = haptics;
  presenter._versionText = version;
}

}  // namespace pellow::templates

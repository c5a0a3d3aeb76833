#include "templates/ingame/in_game_scene.h"

#include "debug/in_game_debuger.h"
#include "engine/core/scenes.h"
#include "engine/io/resources.h"
#include "engine/render/camera.h"
#include "engine/render/grey_out.h"
#include "foundation/globals.h"
#include "foundation/ui_base.h"
#include "ingame/in_game_presenter.h"
#include "puzzle/presenter/in_game_input_manager.h"
#include "puzzle/view/start_effect_manager.h"
#include "templates/art/backgrounds.h"
#include "templates/board/board.h"
#include "templates/debug/developer_tools.h"
#include "templates/ingame/flourishes.h"
#include "templates/ingame/puzzle_screens.h"
#include "templates/ingame/tutorials.h"
#include "templates/kit/kit.h"

namespace pellow::templates {
namespace {

/// The layout gives it its pose: far away, with a long lens.
void AddMainCamera(Object& scene) {
  auto& camera = scene.AddChild("MainCamera").Add<Camera>();
  camera.isMain = true;
  camera.nearPlane = 100;
  camera.farPlane = 400;
  camera.backgroundColor = palette::kNavy;
}

/// The backdrop once more, over the band of the header and nowhere else, so that the nuts that fall
/// in at the start pass behind the header and not over "Level N" and its buttons. It is the same
/// picture at the same place and size, so that it cannot be told from the backdrop.
class HeaderCover : public Component {
 public:
  Ref<Image> backdrop;

 protected:
  void OnLateFrame() override {
    auto& picture = GetObject().Get<Image>();
    // Under the tutorial's grey-out the backdrop is veiled and the header is not: it would show.
    bool greyed = false;
    GreyOut::ForEach([&](const GreyOut& veil) { greyed |= veil.IsLive() && veil.weight > 0; });
    const bool shows = backdrop && backdrop->IsLive() && backdrop->GetSprite() && !greyed;
    picture.SetEnabled(shows);
    if (!shows) return;
    picture.SetSprite(backdrop->GetSprite());
    const float height = backdrop->GetRect().Size().y;
    picture.GetRect().SetSizeDelta({0, height});
    picture.GetRect().SetAnchoredPosition({0, -height / 2});
  }
};

/// No bolt reaches into the header, so the band hides nothing that is played with.
void AddHeaderCover(Object& hud, Image& backdrop) {
  Object& band = Node(hud, "HeaderCover", TopBand(-kHeaderBottom / 2, kHeaderBottom));
  band.Add<RectMask>();
  Image& picture = Picture(band, "Backdrop", nullptr, TopBand(0, 0));
  picture.SetFit(ImageFit::Cover);
  picture.GetObject().Add<HeaderCover>().backdrop = backdrop;
}

Image& AddBackground(Object& scene) {
  Object& canvas = ScreenCanvas(scene, "Backdrop", Order::Background);
  Image& picture = Picture(canvas, "Background", nullptr, Stretch());
  picture.SetFit(ImageFit::Cover);
  picture.GetObject().SetActive(false);
  KeepBackgroundsSharp(scene);
  return picture;
}

void AddManagers(Object& scene) {
  AddNutParameter(scene);
  ScreenCanvas(scene, "BoardTouches", Order::Background).Add<UIBase>();
  scene.AddChild("InputManager").Add<InGameInputManager>().IsDontDestroy = false;
  scene.AddChild("StartEffectManager").Add<StartEffectManager>().IsDontDestroy = false;
}

void AddTitle(Object& hud, InGameView& view) {
  LabelStyle style = kTitle;
  style.text.lineHeight = 1.08f;
  view._stageText = Label(hud, "StageTitle", "", style, Top({0, -kHeaderLine}, {360, 100}));
  view._headerLevelTextCanvasGroup = view._stageText->GetObject().Add<CanvasGroup>();
}

void BuildScene(Object& scene, const TemplateOptions& options) {
  AddMainCamera(scene);
  AddManagers(scene);

  Object& hud = ScreenCanvas(scene, "Hud", Order::Hud);
  auto& view = hud.Add<InGameView>();
  view.Canvas = hud.Get<Canvas>();
  Image& backdrop = AddBackground(scene);
  AddHeaderCover(hud, backdrop);
  AddTitle(hud, view);
  view._headerBtnRoot = Node(hud, "HeaderControls");
  view._footerBtnRootList = {Node(hud, "FooterControls")};

  const ScreenSetting setting{hud, scene.AddChild("Light").Add<DirectionalLight>(), backdrop};
  auto& puzzle = scene.AddChild("SortPuzzle").Add<SortPuzzlePresenter>();
  puzzle._rootView = HeaderScreen("DefaultScreen", *view._headerBtnRoot, setting);
  puzzle._addContainerShowRootView = HeaderScreen("PreviewScreen", *view._headerBtnRoot, setting);
  puzzle._underRootView = FooterScreen("UnderScreen", *view._footerBtnRootList.front(), setting);

  view.startEffectCutInCutInView = AddStartBanner(scene);
  view._confettiView = AddConfetti(scene);
  AddFingerCanvas(scene, options.developerTools);
  FadeIn(scene);

  Object& root = scene.AddChild("InGame");
  auto& observer = root.Add<ApplicationBackgroundObserver>();
  auto& presenter = root.Add<InGamePresenter>();
  presenter._sortPuzzlePresenter = puzzle;
  presenter._view = view;
  presenter._applicationBackgroundObserver = observer;

  if (!options.developerTools) return;
  AddDeveloperTools(scene);
  scene.AddChild("InGameDebuger").Add<DebugMenu::InGameDebuger>()._inGame = presenter;
}

}  // namespace

void RegisterInGame(const TemplateOptions& options) {
  Resources::RegisterTemplate(kFingerTutorialPath, BuildFingerTutorial);
  Scenes::Register(GlobalSceneName::InGame,
                   [options](Object& scene) { BuildScene(scene, options); });
}

}  // namespace pellow::templates

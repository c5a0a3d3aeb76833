/*
 * Builds a puzzle screen in one of two arrangements and wires its parts into a SortPuzzleRootView.
 * HeaderScreen and FooterScreen both start from BareScreen, which adds the view below the scene's
 * hud, and then call the same helpers with different parents and places. The helpers create the
 * objects and store them in the view's fields; they don't react to play themselves.
 */
#include "templates/ingame/puzzle_screens.h"

#include "templates/ingame/tutorials.h"
#include "templates/kit/kit.h"

namespace pellow::templates {
namespace {

constexpr Vec2 kBoosterSize{132, 100};
const Place kFooter = BottomBand(78, 110);

/// The add button is smaller on the preview of the bolt than in the footer.
constexpr float kOnPreviewScale = 0.66f;

struct Booster {
  Button& button;
  BadgeParts count, video;
  Object& guide;
};

/// A halo around a button, with an arrow that points down at it.
Object& Guide(Object& button) {
  Object& guide = Node(button, "Guide");
  // Puts the guide behind the button's own parts, which were added before it and would otherwise
  // lie under the glow.
  guide.MoveToFirstSibling();
  Object& halo = Node(guide, "Halo");
  Box(halo, "Glow", kWhite.WithAlpha(0.28f), 34);
  Outline(halo, "Ring", palette::kYellow, 34, 4);
  Icon(halo, "arrow", Top({0, 24}, {40, 40}), palette::kYellow);
  // The pop belongs to the halo, while the guide is what gets switched on and off, so showing the
  // guide brings the pop with it.
  PopIn(halo);
  guide.SetActive(false);
  return guide;
}

Booster BoosterButton(Object& footer, std::string name, std::string icon) {
  const ButtonParts parts =
      IconButton(footer, std::move(name), std::move(icon), Center({}, kBoosterSize));
  // The badges hang on the face and sink with it; the guide hangs on the button's object and stays
  // put. Both badges take the same default corner, so they would overlap if shown together.
  const Booster booster{parts.button, CountBadge(parts.face, "Count"),
                        VideoBadge(parts.face, "Video"), Guide(parts.object)};
  PopIn(booster.count.object);
  PopIn(booster.video.object);
  return booster;
}

void AddBoosters(SortPuzzleRootView& view, Object& footer) {
  const Booster undo = BoosterButton(footer, "Undo", "undo");
  view.RevertItemButton = undo.button;
  view.RevertItemCount = undo.count.count;
  view.RevertItemCountPop = undo.count.object;
  view.RevertItemAdPop = undo.video.object;
  view._revertGuideImage = undo.guide;

  const Booster add = BoosterButton(footer, "AddBolt", "add_bolt");
  view.AddContainerItemButton = add.button;
  view.AddContainerItemCount = add.count.count;
  view.AddContainerItemCountPop = add.count.object;
  view.AddContainerItemAdPop = add.video.object;
  view._addContainerGuideImage = add.guide;
}

/// A stage shows one of the two.
void AddExits(SortPuzzleRootView& view, Object& group, const Place& place) {
  view.HomeButton = IconButton(group, "Home", "home", place).button;
  view.BackToNormalStageButton = IconButton(group, "Back", "back", place).button;
}

void AddReset(SortPuzzleRootView& view, Object& group, const Place& place) {
  const ButtonParts reset = IconButton(group, "Reset", "restart", place);
  view.ResetItemButton = reset.button;

  Object& streak =
      Box(reset.face, "StreakAtStake", kWhite, 18, TopRight({-6, -4}, {36, 36})).GetObject();
  // An inset of 3 leaves a disc of 30 inside the box of 36, so a radius of 15 makes it a circle
  // with a white rim.
  Box(streak, "Disc", kWhite, 15, Stretch(3))
      .SetGradient({palette::kGold.top, palette::kGold.bottom});
  Icon(streak, "lightning", Stretch(7));
  view.ConsecutiveClearResetIcon = streak;
}

SortPuzzleRootView& BareScreen(std::string name, Object& buttons, const ScreenSetting& setting) {
  Object& screen = Node(setting.hud, std::move(name));
  auto& view = screen.Add<SortPuzzleRootView>();
  view._directionalLight = setting.light;
  view.background = setting.background;
  view.TutorialView = AddTutorialView(screen);

  Object& onPreview = Node(buttons, "OnPreview");
  // Whatever is hung here shrinks with it: a booster of 132 x 100 comes out at about 87 x 66.
  onPreview.SetLocalScale(kOnPreviewScale);
  view._addContainerParentRect = RectTransform::Of(onPreview);
  return view;
}

}  // namespace

SortPuzzleRootView& HeaderScreen(std::string name, Object& controls, const ScreenSetting& setting) {
  SortPuzzleRootView& view = BareScreen(std::move(name), controls, setting);
  Object& header = Node(controls, "Header");
  AddExits(view, header, kLeftCorner);
  AddReset(view, header, kRightCorner);
  AddBoosters(view, Row(controls, "Footer", 42, kFooter));
  return view;
}

SortPuzzleRootView& FooterScreen(std::string name, Object& controls, const ScreenSetting& setting) {
  SortPuzzleRootView& view = BareScreen(std::move(name), controls, setting);
  Object& footer = Row(controls, "Footer", 34, kFooter);
  // The row receives its children in the order of these calls: exits, undo, add, reset. Center()
  // carries no size here, so IconButton's 84 x 88 applies.
  AddExits(view, footer, Center());
  AddBoosters(view, footer);
  AddReset(view, footer, Center());
  return view;
}

}  // namespace pellow::templates

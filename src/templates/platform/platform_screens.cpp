/*
 * Builds two overlays in code, a full-screen house clip and a popup of ad mediation facts and
 * switches, and registers each under the template path that its component names. A builder adds
 * the component to the root first, then makes the pictures and labels and stores references to
 * them in the component's fields. The component finds its parts through those fields, so each part
 * that it drives has to be assigned here.
 */
#include "templates/platform/platform_screens.h"

#include "engine/io/resources.h"
#include "platform/desktop/house_clip.h"
#include "platform/desktop/mediation_debugger.h"
#include "templates/kit/kit.h"

namespace pellow::templates {
namespace {

using platform::HouseClip;
using platform::MediationDebugger;

/// Purple, so that nobody takes the clip for the game.
void AddBackdrop(Object& screen) {
  Image& sky = Node(screen, "Sky").Add<Image>();
  sky.SetGradient({palette::kPurple.bottom, palette::kNavy});
  // Presses stop at the sky, which covers the screen, and don't reach the game underneath.
  sky.BlocksPointer = true;

  Icon(screen, "glow", Center({0, -30}, {900, 900}), palette::kPurple.top.WithAlpha(0.6f));
  Object& rays =
      Icon(screen, "rays", Center({0, -30}, {900, 900}), kWhite.WithAlpha(0.22f)).GetObject();
  // Linear easing keeps the speed even, at 360 degrees in 30 seconds or 12 a second. There is no
  // loop, so the rays make a single turn.
  TweenLocalEuler(rays, Vec3(0), {0, 0, -360}, 30).SetEase(Ease::Linear).SetUnscaled();
}

// Hands the clip a ring and a number to count down with. The corner radius of 42 is half of the
// dial's 84, which makes the box a circle; the radial fill lets the ring be drawn as a part of its
// turn.
void AddCountdown(Object& screen, HouseClip& clip) {
  Object& dial =
      Box(screen, "Dial", palette::kNight.WithAlpha(0.55f), 42, TopLeft({72, -76}, {84, 84}))
          .GetObject();
  clip._timeLeft = Icon(dial, "ring", Stretch(4), palette::kYellow);
  clip._timeLeft->SetFillMethod(FillMethod::Radial360);
  clip._countdown = Label(dial, "Countdown", "", kCaption.Sized(38));
}

void BuildHouseClip(Object& root) {
  auto& clip = root.Add<HouseClip>();
  Object& screen = ScreenCanvas(root, "Screen", Order::AdClip);
  clip._group = screen.Add<CanvasGroup>();
  AddBackdrop(screen);

  Logo(screen, Center({0, 350}));
  Label(screen, "Slogan", "Twist. Sort. Relax.", kCaption.Sized(38), Band(240, 56, 40));
  // The show starts playing as it is built, so its time runs from the making of the screen.
  AddSortingShow(Node(screen, "Show", Center({0, -100})));

  Object& promise = Card(screen, "Promise", Center({0, -420}, {540, 116}));
  Icon(promise, "gift", Left({72, 0}, {80, 80}));
  Label(promise, "Text", "Watch to the end\nto get your reward", kHeading.Sized(32),
        Stretch(124, 12, 28, 12));

  AddCountdown(screen, clip);
  Object& tag =
      Box(screen, "Tag", palette::kNight.WithAlpha(0.55f), 22, Top({0, -76}, {76, 44})).GetObject();
  Label(tag, "Text", "Ad", kCaption.Sized(24));
  const ButtonParts close = CloseButton(screen, TopRight({-72, -76}));
  close.object.SetName("CloseAd");
  clip._closeButton = close.button;
}

// The name serves both as the object's name and as the text on the left. The offset is 0 because
// the column places the row.
Object& DebuggerRow(Object& list, const std::string& name, float height) {
  Object& row = Box(list, name, palette::kSand, 18, Band(0, height)).GetObject();
  Label(row, "Name", name, kBody.Flush(TextAlign::Left), Stretch(22, 0, 180, 0));
  return row;
}

Text& FactRow(Object& list, const std::string& name) {
  return Label(DebuggerRow(list, name, 58), "Value", "", kHeading.Sized(28).Flush(TextAlign::Right),
               Stretch(260, 0, 22, 0));
}

Toggle& SwitchRow(Object& list, const std::string& name) {
  return Switch(DebuggerRow(list, name, 80), "Switch", Right({-70, 0}));
}

void BuildMediationDebugger(Object& root) {
  auto& debugger = root.Add<MediationDebugger>();
  const PopupParts popup =
      PopupFrame(Node(ScreenCanvas(root, "Screen", Order::Developer), "Popup"));
  debugger._animator = popup.animator;

  Object& card = DialogCard(popup.body, "Ad mediation", {560, 770}).card;
  debugger._closeButton = CloseButton(card, kCloseCorner).button;

  // Seven facts of 58, two switches of 80 and eight gaps of 10 take 646 of the 676 that the insets
  // leave of the card's 770. One more fact row would not fit.
  Object& list = Column(card, "Rows", 10, Stretch(28, 70, 28, 24));
  debugger._client = FactRow(list, "Client");
  debugger._sdkKey = FactRow(list, "Account key");
  debugger._consent = FactRow(list, "Consent");
  debugger._video = FactRow(list, "Video");
  debugger._impressions = FactRow(list, "Shown");
  debugger._rewards = FactRow(list, "Rewarded");
  debugger._failures = FactRow(list, "Failures");
  debugger._failLoads = SwitchRow(list, "Fail to load");
  debugger._failDisplays = SwitchRow(list, "Fail to display");
}

}  // namespace

void RegisterPlatformScreens() {
  Resources::RegisterTemplate(HouseClip::kTemplatePath, BuildHouseClip);
  Resources::RegisterTemplate(MediationDebugger::kTemplatePath, BuildMediationDebugger);
}

}  // namespace pellow::templates

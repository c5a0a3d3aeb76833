/*
 * Makes the canvases, veils and popup frames that scenes and dialogs are laid out on. PopupFrame
 * only defines its two states and hands back the animator; playing them is left to the caller, who
 * puts the content on the returned body.
 */
#include "templates/kit/screens.h"

#include "engine/core/screen.h"
#include "templates/kit/labels.h"
#include "templates/kit/panels.h"
#include "templates/kit/pictures.h"

namespace pellow::templates {
namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr float kShowSeconds = 0.3f;
constexpr float kHideSeconds = 0.16f;

}  // namespace

Object& ScreenCanvas(Object& parent, std::string name, Order order) {
  Object& object = parent.AddChild(std::move(name));
  const Vec2 ratio = Screen::Size() / kReferenceSize;
  // The side with the smaller ratio sets the scale, so the whole reference size stays in view. A
  // screen of 1536 x 2048 has ratios of 2.4 and about 1.8, so it matches the height and has width
  // to spare.
  object.Add<Canvas>(static_cast<int>(order)).SetMatchWidthOrHeight(ratio.y < ratio.x ? 1 : 0);
  return object;
}

void FadeIn(Object& scene) {
  Object& canvas = ScreenCanvas(scene, "FadeIn", Order::Fade);
  auto& veil = Node(canvas, "Veil").Add<Image>();
  veil.SetColor(palette::kNight);
  // The canvas serves the fade alone, and goes with it.
  TweenAlpha(veil, 0, kFadeSeconds).SetUnscaled().OnComplete([&canvas] { canvas.Destroy(); });
}

Image& Dimmer(Object& parent, float alpha) {
  auto& dimmer = Node(parent, "Dimmer").Add<Image>();
  dimmer.SetColor(palette::kNight.WithAlpha(alpha));
  dimmer.BlocksPointer = true;
  return dimmer;
}

PopupParts PopupFrame(Object& root, float dimming) {
  Put(root, Stretch());
  Image& dimmer = Dimmer(root, dimming);
  Object& body = Node(root, "Body");
  auto& group = body.Add<CanvasGroup>();

  // The body is faint for a few frames only, because a faint card shows how it is layered.
  const auto show = [&, dimming](float progress) {
    dimmer.SetAlpha(dimming * Eased(Ease::OutCubic, progress));
    body.SetLocalScale(Lerp(0.72f, 1.f, Eased(Ease::OutBack, progress)));
    // Fully opaque at a quarter of the way, 0.075 of the 0.3 seconds.
    group.Alpha = Clamp01(progress * 4);
  };
  const auto hide = [&, dimming](float progress) {
    dimmer.SetAlpha(dimming * (1 - progress));
    body.SetLocalScale(Lerp(1.f, 0.82f, Eased(Ease::InBack, progress)));
    group.Alpha = 1 - Eased(Ease::InQuad, progress);
  };
  auto& animator = root.Add<Animator>();
  animator.AddState("Show", {.duration = kShowSeconds, .pose = show});
  animator.AddState("Hide", {.duration = kHideSeconds, .pose = hide});
  return {animator, dimmer, body};
}

DialogParts DialogCard(Object& body, std::string title, Vec2 size) {
  constexpr float kPlateRadius = 28;
  Object& card = Card(body, "Card", Center({}, size), palette::kPaper, 40);
  // A card 592 wide gets the full 400, one 500 wide gets 330.
  Object& plate = Card(card, "Plate", Top({0, 2}, {std::min(size.x - 170, 400.f), 80}),
                       palette::kBlue, kPlateRadius);
  Outline(plate, "Rim", kWhite, kPlateRadius, 2.5f)
      .SetGradient({kWhite.WithAlpha(0.55f), kWhite.WithAlpha(0.06f)});

  LabelStyle style = kTitle.Sized(42);
  style.text.shadowColor = palette::kBlue.lip;
  return {card, Label(plate, "Title", std::move(title), style, Stretch(24, 0, 24, 0))};
}

}  // namespace pellow::templates

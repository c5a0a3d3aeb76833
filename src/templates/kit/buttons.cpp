/*
 * Assembles buttons and badges from layered boxes and makes the buttons respond to their state.
 * The raised kinds end in Raised, which derives lip, face and gloss from the height, adds the
 * content and then subscribes to Interactable for the colours; link buttons start from the bare
 * PlainButton. Both paths use GiveWay, which moves or shrinks the face alone. The subscriptions
 * hold on to scene objects, not to the local ButtonParts, which is returned by value.
 */
#include "templates/kit/buttons.h"

#include "templates/kit/labels.h"
#include "templates/kit/manners.h"
#include "templates/kit/pictures.h"

namespace pellow::templates {
namespace {

constexpr float kPressSeconds = 0.05f;
constexpr float kReleaseSeconds = 0.22f;
constexpr Vec2 kBadgeSize{46, 46};

/// Lowers the face by `depth` and shrinks it to `scale` while the button is pressed.
void GiveWay(Button& button, Object& face, float depth, float scale) {
  auto& rect = face.Get<RectTransform>();
  // Taken once, so the face must already be in place. The tweens aim at this value or at `depth`
  // below it, so a press that interrupts a release causes no drift.
  const float rest = rect.AnchoredPosition().y;
  button.Pressed().Changes().Subscribe(face, [=, &face, &rect](bool pressed) {
    const float seconds = pressed ? kPressSeconds : kReleaseSeconds;
    const Ease ease = pressed ? Ease::OutQuad : Ease::OutBack;
    KillTweens(face);
    TweenAnchoredPosition(rect, Axis::Y, pressed ? rest - depth : rest, seconds)
        .SetEase(ease)
        .SetUnscaled();
    TweenScale(face, pressed ? scale : 1, seconds).SetEase(ease).SetUnscaled();
  });
}

// The rounder the face, the further the gloss keeps from its sides. A face 68 high with a radius
// of 34 gets a gloss 28.56 high, inset by 5.1 at the top but by 5.1 + 14 = 19.1 at the sides.
void AddGloss(Object& face, float radius, float height) {
  const float inset = height * 0.075f;
  const float glossHeight = height * 0.42f;
  Box(face, "Gloss", kWhite, std::min(radius - inset, glossHeight / 2),
      TopBand(-inset - glossHeight / 2, glossHeight,
              inset + std::max(radius - glossHeight * 0.7f, 0.f)))
      .SetGradient({kWhite.WithAlpha(0.26f), kWhite.WithAlpha(0.02f)});
  Outline(face, "Rim", kWhite, radius, 2.5f)
      .SetGradient({kWhite.WithAlpha(0.55f), kWhite.WithAlpha(0.06f)});
}

/// Puts the icon and the label on the face, and returns the icon's shadow if there is one.
Image* AddContent(ButtonParts& parts, const ButtonLook& look) {
  const float height = parts.face.Get<RectTransform>().Size().y;
  const float margin = height * (look.icon.empty() ? 0.26f : 0.36f);
  const float iconSide = height * (look.text.empty() ? 0.64f : 0.56f);

  Image* iconShadow = nullptr;
  if (!look.icon.empty()) {
    Place place = look.text.empty() ? Center({}, Vec2(iconSide))
                                    : Left({margin + iconSide / 2, 0}, Vec2(iconSide));
    Place below = place;
    // Lower by 3.5% of the face's height, and added before the icon so that it lies behind it.
    below.position.y -= height * 0.035f;
    iconShadow = &Picture(parts.face, "IconShadow", SpriteNamed(look.icon), below);
    parts.icon = &Icon(parts.face, look.icon, place);
  }
  // With an icon alone, parts.label stays null, so users of ButtonParts must check it.
  if (look.icon.empty() || !look.text.empty()) {
    // For a face 95 high with both, the margin is 34.2 and the icon 53.2, so the icon ends at 87.4
    // and the text starts at about 95.4.
    const float left = look.icon.empty() ? margin : margin + iconSide * 1.15f;
    parts.label = &Label(parts.face, "Label", look.text, kCaption.Sized(std::round(height * 0.48f)),
                         Stretch(left, 0, margin, 0));
  }
  return iconShadow;
}

ButtonParts Raised(Object& parent, std::string name, const ButtonLook& look, const Place& place,
                   float roundness) {
  Object& object = Node(parent, std::move(name), place);
  const Vec2 size = object.Get<RectTransform>().Size();
  // A height of 104 gives round(8.84) = 9, which leaves a face of 95. The bounds take care of
  // extremes: a height of 40 would give 3 and gets 4.
  const float depth = std::clamp(std::round(size.y * 0.085f), 4.f, 11.f);
  const float height = size.y - depth;
  const float radius = std::round(height * roundness);

  Haze(object, "Shadow", palette::kNight.WithAlpha(0.3f), radius, depth * 2.4f,
       Stretch(2, depth * 2, 2, -depth * 0.6f))
      .SetHollow(true);
  Image& lip = Box(object, "Lip", kWhite, radius, Stretch(0, depth, 0, 0));
  lip.SetHollow(true);
  Image& face = Box(object, "Face", kWhite, radius, Stretch(0, 0, 0, depth));
  AddGloss(face.GetObject(), radius, height);

  ButtonParts parts{object, object.Add<Button>(), face.GetObject()};
  // Comes before `wear`, which copies the pointers to the label and the icon's shadow; captured
  // earlier, the label would be null and keep its first style.
  Image* iconShadow = AddContent(parts, look);
  // Four fifths of the depth, so a strip of the lip stays in sight under a pressed face.
  GiveWay(parts.button, parts.face, depth * 0.8f, 1);
  AddClick(parts.button);

  const auto wear = [&lip, &face, iconShadow, label = parts.label](const Tone& tone) {
    face.SetGradient({tone.top, tone.bottom});
    lip.SetColor(tone.lip);
    if (iconShadow) iconShadow->SetColor(tone.lip.WithAlpha(0.7f));
    if (!label) return;
    TextStyle style = label->Style();
    style.outlineWidth = style.size / 20;
    style.outlineColor = style.shadowColor = Lerp(tone.bottom, tone.lip, 0.8f);
    label->SetStyle(style);
  };
  // The face and the lip are made white and get their colours only through this subscription,
  // hence no Changes() as in LinkButton. The tone is copied because `look` may be a temporary of
  // the caller.
  parts.button.Interactable().Subscribe(object, [wear, tone = look.tone](bool interactable) {
    wear(interactable ? tone : palette::kGrey);
  });
  return parts;
}

BadgeParts Badge(Object& parent, std::string name, const Place& place) {
  Object& badge = Node(parent, std::move(name), place.OrSized(kBadgeSize));
  Haze(badge, "Shadow", palette::kNight.WithAlpha(0.3f), 99, 8, Stretch(0, 3, 0, -3));
  Box(badge, "Rim", kWhite, 99);
  Box(badge, "Disc", kWhite, 99, Stretch(3.5f))
      .SetGradient({palette::kRed.top, palette::kRed.bottom});
  return {badge, badge.Get<RectTransform>()};
}

}  // namespace

ButtonParts ChunkyButton(Object& parent, std::string name, const ButtonLook& look,
                         const Place& place) {
  // Fills in a size only where the place has none, so the 84 x 88 that IconButton sets beforehand
  // is kept.
  return Raised(parent, std::move(name), look, place.OrSized({300, 104}), 0.33f);
}

ButtonParts PrimaryButton(Object& parent, std::string name, std::string text, const Place& place) {
  return ChunkyButton(parent, std::move(name), {palette::kGreen, std::move(text)}, place);
}

ButtonParts SecondaryButton(Object& parent, std::string name, std::string text,
                            const Place& place) {
  return ChunkyButton(parent, std::move(name), {palette::kBlue, std::move(text)}, place);
}

ButtonParts IconButton(Object& parent, std::string name, std::string icon, const Place& place) {
  return ChunkyButton(parent, std::move(name), {.icon = std::move(icon)}, place.OrSized({84, 88}));
}

ButtonParts CloseButton(Object& parent, const Place& place) {
  // At 74 high the depth is 6, which leaves a face of 68 x 68; a radius of half its height makes
  // it a circle.
  return Raised(parent, "Close", {.tone = palette::kRed, .icon = "close"}, place.OrSized({68, 74}),
                0.5f);
}

ButtonParts LinkButton(Object& parent, std::string name, std::string text, const Place& place,
                       Color color) {
  ButtonParts parts = PlainButton(parent, std::move(name), place.OrSized({300, 60}));
  AddClick(parts.button);
  parts.label = &Label(parts.face, "Label", std::move(text), {color, {.size = 28}});
  parts.button.Interactable().Changes().Subscribe(
      parts.object, [label = parts.label](bool usable) { label->SetAlpha(usable ? 1 : 0.4f); });
  return parts;
}

// Adds no click sound, unlike Raised; LinkButton adds its own.
ButtonParts PlainButton(Object& parent, std::string name, const Place& place) {
  Object& object = Node(parent, std::move(name), place);
  ButtonParts parts{object, object.Add<Button>(), Node(object, "Face")};
  GiveWay(parts.button, parts.face, 0, 0.95f);
  return parts;
}

BadgeParts CountBadge(Object& parent, std::string name, const Place& place) {
  BadgeParts parts = Badge(parent, std::move(name), place);
  parts.count = &Label(parts.object, "Count", "", kCaption.Sized(25), Stretch(6, 0, 6, 0));
  return parts;
}

BadgeParts VideoBadge(Object& parent, std::string name, const Place& place) {
  BadgeParts parts = Badge(parent, std::move(name), place);
  // A fifth of 46 is 9.2 on each side, which leaves 27.6 for the icon.
  Icon(parts.object, "play", Stretch(parts.rect.Size().y * 0.2f));
  return parts;
}

}  // namespace pellow::templates

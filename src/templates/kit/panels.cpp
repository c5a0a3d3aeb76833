/*
 * Builds the kit's larger pieces from its flat shapes, icons and labels. Each function hangs one
 * object under the given parent, adds the layers as children from back to front, and returns
 * references into that tree. The ribbon and the progress bar size their lettering from the
 * rectangle they have just been given, so the placing has to come first. Two pieces keep working
 * afterwards: the ribbon's trim copies the band's fill every late frame, and the logo loops an
 * animator state.
 */
#include "templates/kit/panels.h"

#include <cmath>

#include "engine/flow/animator.h"
#include "templates/kit/labels.h"
#include "templates/kit/pictures.h"

namespace pellow::templates {
namespace {

/// Keeps the trim of a ribbon as far unrolled as the band on its own object.
class RibbonTrim : public Component {
 public:
  explicit RibbonTrim(std::vector<Ref<Image>> strips) : _strips(std::move(strips)) {}

 private:
  // The strips are images of their own and do not share the band's fill. Copying it here lets a
  // caller animate RibbonParts::band alone.
  void OnLateFrame() override {
    for (Image* strip : _strips) strip->SetFillAmount(GetObject().Get<Image>().FillAmount());
  }

  std::vector<Ref<Image>> _strips;
};

}  // namespace

Object& Card(Object& parent, std::string name, const Place& place, const Tone& tone, float radius) {
  // The default radius of 34 gives round(9.18) = 9, while 40 gives 11 and is cut to 10. The lip
  // has the sheet's size and is moved down by this depth, so exactly that much of it shows below.
  const float depth = std::min(std::round(radius * 0.27f), 10.f);
  Object& card = Node(parent, std::move(name), place);
  Haze(card, "Shadow", palette::kNight.WithAlpha(0.026f * depth), radius, depth * 3,
       Stretch(0, depth * 2, 0, -depth * 1.7f))
      .SetHollow(true);
  Box(card, "Lip", tone.lip, radius, Stretch(0, depth, 0, -depth)).SetHollow(true);
  Image& sheet = Box(card, "Sheet", kWhite, radius);
  sheet.SetGradient({tone.top, tone.bottom});
  sheet.BlocksPointer = true;
  return card;
}

RibbonParts Ribbon(Object& parent, std::string name, std::string text, const Place& place,
                   const Tone& tone) {
  Image& band = Box(parent, std::move(name), kWhite, 1, place);
  band.SetGradient({tone.top, tone.bottom});
  Object& ribbon = band.GetObject();
  ribbon.SetLocalRotation(Euler(0, 0, 2));

  Image& shadow = Box(ribbon, "Shadow", palette::kNight, 1, BottomBand(-16, 24));
  shadow.SetGradient({kWhite.WithAlpha(0.4f), kWhite.WithAlpha(0)});
  Image& lip = Box(ribbon, "Lip", tone.lip, 1, BottomBand(-3, 10));
  Image& gleam = Box(ribbon, "Gleam", kWhite.WithAlpha(0.4f), 1, TopBand(-2.5f, 5));
  ribbon.Add<RibbonTrim>(std::vector<Ref<Image>>{shadow, lip, gleam});

  // Read from the placed band: one 140 high gets lettering of round(75.6) = 76.
  LabelStyle style = kDisplay.Sized(std::round(band.GetRect().Size().y * 0.54f));
  style.text.shadowColor = tone.lip;
  return {ribbon, band, Label(ribbon, "Label", std::move(text), style, Stretch(60, 0, 60, 0))};
}

ProgressParts ProgressBar(Object& parent, std::string name, const Place& place, const Tone& tone) {
  Object& bar = Box(parent, std::move(name), palette::kInk, 99, place).GetObject();
  const float height = bar.Get<RectTransform>().Size().y;
  // The margin leaves a rim of the track around the fill; a bar 40 high has one of round(3.6) = 4.
  // The radius of 99 is more than such a bar can use, and Box cuts it to half the shorter side.
  Image& fill = Box(bar, "Fill", kWhite, 99, Stretch(std::round(height * 0.09f)));
  fill.SetGradient({tone.top, tone.bottom});
  fill.SetFillAmount(0);

  // Outlined, because it has to be read on the fill and on the track alike.
  LabelStyle style = kCaption.Sized(std::round(height * 0.6f)).Outlined(palette::kInk, height / 14);
  style.text.shadowColor = kTransparent;
  return {bar, fill, Label(bar, "Label", "", style, Stretch(height / 2, 0, height / 2, 0))};
}

Object& Logo(Object& parent, const Place& place) {
  struct Letter {
    const char* text;
    float x;
  };
  // The gap between the second "l" at -2 and the "w" at 172 is where the nut stands in for a
  // letter, at kNutX.
  constexpr Letter kLetters[] = {{"P", -182}, {"e", -101}, {"l", -41}, {"l", -2}, {"w", 172}};
  constexpr float kNutX = 68;
  constexpr Vec2 kLetterSize{170, 170};
  constexpr float kWaveSeconds = 3.2f;

  LabelStyle backing = kTitle.Sized(132).Colored(palette::kNavy).Outlined(palette::kNavy, 11);
  backing.text.shadowOffset = {0, -9};
  backing.text.shadowColor = palette::kNavy;
  LabelStyle front = kTitle.Sized(132);
  front.text.shadowOffset = {0, -7};
  front.text.shadowColor = palette::kGold.lip;

  // All the backings come first, so that together they make one outline.
  Object& logo = Node(parent, "Logo", place.OrSized({460, 170}));
  for (const auto& [text, x] : kLetters) {
    Label(logo, "Backing", text, backing, Center({x, 0}, kLetterSize));
  }
  Icon(logo, "logo_backing", Center({kNutX, -18}));
  for (const auto& [text, x] : kLetters) {
    Label(logo, "Letter", text, front, Center({x, 0}, kLetterSize))
        .SetGradient({Color::Hex(0xFFF27A), Color::Hex(0xFFBE21)});
  }
  Icon(logo, "logo_nut", Center({kNutX, -18}));

  // Taken once all the pieces are in place, because the sway is measured from these positions. A
  // child added to the logo later would not move with the rest.
  std::vector<std::pair<Object*, Vec3>> rests;
  for (Object* piece : logo.Children()) rests.emplace_back(piece, piece->LocalPosition());
  const auto sway = [rests](float progress) {
    for (const auto& [piece, rest] : rests) {
      // The phase depends on x alone, so a letter and its backing, which share an x, move as one.
      // Progress 0 and 1 give the same sine, which hides the seam of the loop.
      piece->SetLocalPosition(rest + kUp * 4.f * std::sin(2 * kPi * progress - rest.x / 90));
    }
  };
  logo.Add<Animator>().AddState("Sway", {.duration = kWaveSeconds, .pose = sway, .loops = true});
  return logo;
}

}  // namespace pellow::templates

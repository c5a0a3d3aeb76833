/*
 * Builds the controls and keeps their looks in step with their state. Switch, SliderBar, InputBox
 * and PageDots do so through subscriptions tied to an object they have made, while ScrollThumb
 * reads its scroll area anew in each late frame. The callbacks keep references to parts of the
 * control, so those parts must live as long as the object that carries the subscription.
 */
#include "templates/kit/inputs.h"

#include "engine/ui/canvas.h"
#include "templates/kit/labels.h"
#include "templates/kit/manners.h"
#include "templates/kit/pictures.h"

namespace pellow::templates {
namespace {

constexpr float kSwitchSeconds = 0.16f;

RectTransform& Knob(Object& parent, const Place& place) {
  Object& knob = Node(parent, "Knob", place);
  Haze(knob, "Shadow", palette::kNight.WithAlpha(0.35f), 99, 8, Stretch(0, 3, 0, -3));
  Box(knob, "Disc", kWhite, 99).SetGradient({kWhite, palette::kTile.bottom});
  return knob.Get<RectTransform>();
}

/// Shows which part of a list is in sight, when not all of it is.
class ScrollThumb : public Component {
 public:
  explicit ScrollThumb(ScrollArea& area) : _area(area) {}

 private:
  void OnLateFrame() override {
    auto& thumb = GetObject().Get<Image>();
    // Only the image is switched off; the component goes on running and can show the thumb again
    // once the list outgrows its frame.
    thumb.SetEnabled(_area->MaxOffset() > 0);
    if (!thumb.IsEnabled()) return;
    const float whole = _area->Content->Size().y;
    // The anchors mark the visible share, measured from the bottom: with 1000 units of content, a
    // MaxOffset of 600 and an offset of 150, the thumb spans 0.45 to 0.85. Clamping shortens it
    // when the offset leaves its range.
    thumb.GetRect().SetAnchors({1, Clamp01((_area->MaxOffset() - _area->Offset()) / whole)},
                               {1, Clamp01(1 - _area->Offset() / whole)});
  }

  Ref<ScrollArea> _area;
};

}  // namespace

Toggle& Switch(Object& parent, std::string name, const Place& place) {
  Image& track = Box(parent, std::move(name), kWhite, 99, place.OrSized({104, 56}));
  track.SetGradient({palette::kGrey.bottom, palette::kGrey.top});
  Object& object = track.GetObject();
  const Vec2 size = track.GetRect().Size();
  // For 104 x 56 this is 24: the knob, 46 wide, goes from -24 to 24 and stops 5 units short of
  // either end.
  const float travel = (size.x - size.y) / 2;

  Image& lit = Box(object, "Lit", kWhite.WithAlpha(0), 99);
  lit.SetGradient({palette::kGreen.bottom, palette::kGreen.top});
  RectTransform& knob = Knob(object, Center({-travel, 0}, Vec2(size.y - 10)));

  auto& toggle = object.Add<Toggle>();
  AddClick(toggle);
  // The parts are built in the off state, so changes are enough. Killing the tweens first lets a
  // quick second flip take over from wherever the first had got to.
  toggle.OnValueChanged().Changes().Subscribe(object, [&lit, &knob, travel](bool on) {
    KillTweens(lit.GetObject());
    KillTweens(knob.GetObject());
    TweenAlpha(lit, on ? 1 : 0, kSwitchSeconds).SetUnscaled();
    TweenAnchoredPosition(knob, Axis::X, on ? travel : -travel, kSwitchSeconds).SetUnscaled();
  });
  return toggle;
}

Slider& SliderBar(Object& parent, std::string name, float min, float max, const Place& place) {
  Object& object = Node(parent, std::move(name), place.OrSized({300, 56}));
  Box(object, "Track", palette::kGrey.top, 99, Band(0, 16));
  Image& fill = Box(object, "Fill", kWhite, 99, Band(0, 16));
  fill.SetGradient({palette::kBlue.top, palette::kBlue.bottom});
  RectTransform& knob = Knob(object, Left({}, {40, 40}));

  auto& slider = object.Add<Slider>(min, max);
  slider.OnValueChanged().Subscribe(object, [&] {
    fill.SetFillAmount(slider.Fraction());
    // Moving the anchors rather than a position ties the knob to the slider's width: at a fraction
    // of 0.25 its centre stands 75 units into a slider of 300.
    knob.SetAnchors({slider.Fraction(), 0.5f}, {slider.Fraction(), 0.5f});
  });
  return slider;
}

TextField& InputBox(Object& parent, std::string name, const Place& place) {
  Object& object = Box(parent, std::move(name), kWhite, 14, place.OrSized({200, 56})).GetObject();
  Image& rim = Outline(object, "Rim", kWhite, 14, 3);

  auto& field = object.Add<TextField>();
  field.Label = Label(object, "Label", "",
                      {palette::kInk, {.size = 26, .align = TextAlign::Left, .readsTags = false}},
                      Stretch(16, 0, 16, 0));
  field.Caret = Box(field.Label->GetObject(), "Caret", palette::kLink, 1, Left({}, {3, 30}));
  field.Caret->SetEnabled(false);
  field.Focused().Subscribe(object, [&rim](bool focused) {
    rim.SetColor(focused ? palette::kBlue.bottom : palette::kGrey.top);
  });
  return field;
}

ListParts ScrollList(Object& parent, std::string name, float spacing, const Place& place) {
  Object& list = Node(parent, std::move(name), place);
  list.Add<RectMask>();
  auto& area = list.Add<ScrollArea>();

  Object& content = Node(list, "Content", TopBand(0, 0));
  content.Add<StackLayout>(StackOptions{.spacing = spacing, .padding = spacing, .fits = true});
  area.Content = content.Get<RectTransform>();
  // The content starts with no height and grows to fit its rows; a pivot on the top edge makes it
  // grow downwards.
  area.Content->SetPivot({0.5f, 1});

  Image& thumb = Box(list, "Thumb", palette::kMuted.WithAlpha(0.6f), 3, Right({-5, 0}, {6, -8}));
  // Off until ScrollThumb has set the anchors, since the height of -8 only makes sense as 8 units
  // less than the stretch between them.
  thumb.SetEnabled(false);
  thumb.GetObject().Add<ScrollThumb>(area);
  return {area, content};
}

Object& PageDots(Object& parent, PagedScroller& scroller, const Place& place) {
  Object& row = Row(parent, "PageDots", 14, place);
  const auto show = [&row, pages = Ref(scroller)] {
    // Dots are added but never removed: going from 3 pages to 2 hides the third, and a single page
    // hides them all. The row's children are counted as dots, so nothing else may be put in it.
    const int count = pages->TotalCount() > 1 ? pages->TotalCount() : 0;
    while (std::ssize(row.Children()) < count) Box(row, "Dot", kWhite, 99, Center({}, {16, 16}));
    for (int page = 0; Object * dot : row.Children()) {
      dot->SetActive(page < count);
      dot->Get<Image>().SetColor(page++ == pages->Selection() ? palette::kBlue.bottom
                                                              : palette::kPaper.lip);
    }
  };
  scroller.OnTotalCountChanged().Subscribe(row, show);
  scroller.OnSelectionChanged().Subscribe(row, show);
  return row;
}

}  // namespace pellow::templates

#include "templates/ingame/tutorials.h"

#include <cmath>
#include <optional>

#include "engine/core/clock.h"
#include "puzzle/tutorial/finger_tutorial.h"
#include "templates/kit/kit.h"

namespace pellow::templates {
namespace {

/// The first boards are low, and leave room for a standing message below the header.
const Place kStandingPlace = Top({0, -166}, {560, 76});
/// A nut in hand may reach up to the header, so a warning takes the place of the title.
const Place kWarningPlace = Top({0, -65}, {364, 88});
constexpr Vec2 kFingertip{0.36f, 0.95f};

/// Lets its object glide after a parent that jumps from place to place.
class Trailing : public Component {
  void OnLateFrame() override {
    constexpr float kBriskness = 16;
    const Vec3 goal = GetObject().Parent()->Position();
    _position = Lerp(goal, _position.value_or(goal), std::exp(-kBriskness * Clock::Delta()));
    GetObject().SetPosition(*_position);
  }

  std::optional<Vec3> _position;
};

void BuildHintIcon(Object& root) {
  Put(root, Center());
  auto& icon = root.Add<TutorialContainerInfomationIcon>();
  icon._correctSprite = SpriteNamed("correct");
  icon._notSameColorSprite = SpriteNamed("wrong");
  // The icon's own place is a little below the tip of its bolt, and the marks float above that.
  icon._icon = Picture(root, "Mark", nullptr, Center({0, 72}, {56, 56}));
  icon._text = Label(root, "Full", "Full", kCaption.Outlined(palette::kRed.lip, 4),
                     Center({0, 66}, {100, 44}));
  PopIn(icon._icon->GetObject());
  PopIn(icon._text->GetObject());
}

}  // namespace

TutorialView& AddTutorialView(Object& screen) {
  Object& root = Node(screen, "Tutorial");
  auto& view = root.Add<TutorialView>();
  view._safeArea = RectTransform::Of(Node(root, "Hints"));
  view._tutorialIcon = std::make_shared<Template>("Hint", BuildHintIcon);

  view._permanentPlace = Node(root, "Standing", kStandingPlace);
  view._temporaryPlace = Node(root, "Warning", kWarningPlace);
  Object& messages = Node(*view._permanentPlace, "Messages");
  auto& group = messages.Add<CanvasGroup>();
  group.BlocksPointer = false;
  view._messageCanvasGroup = group;

  Object& card = Card(messages, "OnCard", Stretch(), palette::kPaper, 30);
  view._messageContainer_v1_0_2 = card;
  view._messageText_v1_0_2 =
      Label(card, "Message", "", kHeading.Sized(30).Wrapped(), Stretch(22, 4, 22, 4));

  Object& plate = Box(messages, "OnPlate", palette::kNight, 30).GetObject();
  view._messageContainer_v1_0_3 = plate;
  view._messageText_v1_0_3 =
      Label(plate, "Message", "", kTitle.Sized(30).Colored(palette::kYellow).Wrapped(),
            Stretch(28, 6, 28, 6));
  view.HideAllMessageContainers();
  return view;
}

void BuildFingerTutorial(Object& root) {
  auto& tutorial = root.Add<FingerTutorial>();
  tutorial._camera = root.AddChild("Camera").Add<Camera>();
  tutorial._postProcessVolume = root.AddChild("GreyOut").Add<GreyOut>();

  Object& canvas = ScreenCanvas(root, "Finger", Order::Tutorial);
  tutorial._canvas = canvas.Get<Canvas>();
  tutorial._hand = Box(canvas, "Hand", kTransparent, 1, Center({}, {2, 2}));

  Image& glove = Icon(tutorial._hand->GetObject(), "hand", Center({}, {150, 150}));
  glove.GetRect().SetPivot(kFingertip);
  // It points down at the tip of the bolt, and so hides none of the nuts.
  glove.GetObject().SetLocalRotation(Euler(0, 0, 168));
  glove.GetObject().Add<Trailing>();
  PopIn(glove.GetObject());

  // Ripples spread from under the fingertip.
  Image& ripple = Icon(glove.GetObject(), "ring", At(kFingertip, {}, {110, 110}));
  ripple.GetObject().Add<Animator>().AddState(
      "Ripple", {.duration = 1.2f,
                 .pose =
                     [&ripple](float progress) {
                       ripple.GetObject().SetLocalScale(Eased(Ease::OutCubic, progress));
                       ripple.SetAlpha(1 - progress);
                     },
                 .loops = true});
}

}  // namespace pellow::templates

/*
 * Supplies the dimmed frame, the glowing backdrop, the ribbon and the rocking motion that several
 * popups put together. The motions start as the parts are built, and those of the rays, the sparks
 * and Rock repeat without end.
 */
#include "templates/popups/festive.h"

#include <cmath>

#include "templates/kit/kit.h"

namespace pellow::templates {
namespace {

constexpr float kDimming = 0.92f;
constexpr float kDimSeconds = 0.35f;

}  // namespace

Object& FestiveFrame(Object& root, bool fadesIn) {
  const PopupParts frame = PopupFrame(root, 0);
  Image& dimmer =
      Dimmer(ScreenCanvas(root, "Backdrop", Order::ResultDimmer), fadesIn ? 0 : kDimming);
  if (fadesIn) {
    TweenAlpha(dimmer, kDimming, kDimSeconds);
    // Its parts make their own entrances.
    frame.animator.AddState("Show", {.duration = kDimSeconds, .pose = [](float) {}});
  }
  return frame.body;
}

Object& Radiance(Object& parent, const Place& place) {
  constexpr Vec2 kSparks[] = {{-0.3f, 0.24f}, {0.33f, 0.17f}, {-0.35f, -0.13f}, {0.26f, -0.25f}};
  Object& radiance = Node(parent, "Radiance", place);
  // The sparks are sized and placed from this one reading, so `place` needs its final size by now.
  // At 600 wide and high, the first spark sits at (-180, 144) and is 51 across.
  const Vec2 size = radiance.Get<RectTransform>().Size();
  Icon(radiance, "glow", Stretch(), palette::kBlue.top.WithAlpha(0.8f));
  Object& rays =
      Icon(radiance, "rays", Stretch(), palette::kPaper.bottom.WithAlpha(0.6f)).GetObject();
  TweenLocalEuler(rays, Vec3(0), {0, 0, -360}, 24).SetEase(Ease::Linear).SetLoops(kEndless);

  float phase = 0;
  for (const Vec2 at : kSparks) {
    Object& spark = Icon(radiance, "sparkle", Center(at * size, size * 0.085f)).GetObject();
    const auto twinkle = [&spark, phase](float t) {
      // The scale peaks at 1 and would dip to -0.4, which the clamp turns into a pause at nothing.
      // A whole sine wave per loop joins end to start without a jump.
      spark.SetLocalScale(std::max(std::sin(2 * kPi * (t + phase)) * 0.7f + 0.3f, 0.f));
    };
    spark.Add<Animator>().AddState("Twinkle", {.duration = 1.5f, .pose = twinkle, .loops = true});
    phase += 0.37f;
  }
  return radiance;
}

RibbonParts Headline(Object& parent, std::string text, const Tone& tone) {
  // Wide enough to keep its ends off the screen while its popup grows.
  const RibbonParts ribbon =
      Ribbon(parent, "Headline", std::move(text), Band(330, 130, -180), tone);
  // The ribbon runs past its parent's sides, so the text gets a width of its own.
  Put(ribbon.label.GetObject(), Center({}, {540, 130}));
  return ribbon;
}

void Rock(Object& object) {
  // Only the rotation is driven. A swing takes 1.1 seconds each way.
  TweenLocalEuler(object, {0, 0, -5}, {0, 0, 5}, 1.1f)
      .SetEase(Ease::InOutSine)
      .SetLoops(kEndless, LoopType::Yoyo);
}

}  // namespace pellow::templates

/*
 * Checks easing curves, tweens, sequences and the animator by stepping a driver for a known time
 * and comparing the values reached. A sequence lays its steps out on one timeline and stands still
 * until Play, while a single tween runs without that call. Each is bound to an object or scope
 * that owns it. The expected numbers follow from 60 frames a second and the durations given.
 */
#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "engine/flow/animator.h"
#include "engine/flow/motion.h"
#include "support/driver.h"

namespace pellow::test {
namespace {

TEST(Ease, FollowsTheStandardCurves) {
  const struct {
    // A quarter of the way tells the two halves of an in-out curve apart, which the midpoint could
    // not. Unset gives 1 - 0.75 * 0.75 = 0.4375, a quadratic ease-out.
    Ease ease;
    float atQuarter;
  } cases[] = {{Ease::Unset, 0.4375f},      {Ease::Linear, 0.25f},       {Ease::InSine, 0.0761f},
               {Ease::OutCubic, 0.5781f},   {Ease::InOutQuart, 0.0313f}, {Ease::OutExpo, 0.8232f},
               {Ease::InCirc, 0.0318f},     {Ease::OutElastic, 0.9116f}, {Ease::OutBack, 0.8174f},
               {Ease::InOutBack, -0.0997f}, {Ease::OutBounce, 0.4727f}};
  for (const auto& [ease, atQuarter] : cases) {
    EXPECT_NEAR(Eased(ease, 0.25f), atQuarter, 1e-4f) << static_cast<int>(ease);
  }
}

TEST(Tween, ASequenceWaitsForPlayAndStartsEachStepWhereTheLastEnded) {
  Driver driver;
  Object& box = driver.Spawn();
  float calledAtX = 0;
  const Sequence sequence = Sequence(box)
                                .Append(TweenPosition(box, Axis::X, 2, 1).SetEase(Ease::Linear))
                                .Join(TweenScale(box, 3, 0.5f))
                                .AppendCallback([&] { calledAtX = box.Position().x; })
                                .AppendInterval(1)
                                .Append(TweenPosition(box, Axis::X, 4, 1).SetEase(Ease::Linear));
  driver.StepSeconds(1);
  EXPECT_EQ(box.Position().x, 0);

  sequence.Play();
  driver.StepSeconds(0.5f);
  EXPECT_NEAR(box.Position().x, 1, 1e-4f);
  EXPECT_EQ(box.LocalScale().x, 3);
  driver.StepSeconds(2);
  EXPECT_EQ(calledAtX, 2);
  // At 2.5 seconds the second move is half done: 2 + (4 - 2) / 2 = 3. Had it taken its start when
  // the sequence was built, at 0, it would show 2.
  EXPECT_NEAR(box.Position().x, 3, 1e-4f);
  driver.StepSeconds(0.5f);
  EXPECT_EQ(box.Position().x, 4);
  EXPECT_FALSE(sequence.IsActive());
}

TEST(Tween, CompletingRunsTheCallbacksAndKillingOrLosingTheOwnerDoesNot) {
  Driver driver;
  std::string log;
  // The callbacks copy the name because they run after this call has returned.
  const auto start = [&](Object& owner, std::string name) {
    return Sequence(owner)
        .AppendInterval(1)
        .AppendCallback([&log, name] { log += name + ".step "; })
        .OnComplete([&log, name] { log += name + ".complete "; })
        .OnEnd([&log, name] { log += name + ".end "; })
        .Play();
  };
  start(driver.Spawn(), "a").Complete();
  start(driver.Spawn(), "b").Kill();
  Object& doomed = driver.Spawn();
  start(doomed, "c");
  doomed.Destroy();
  driver.StepSeconds(2);
  // Complete runs the pending step as well, Kill leaves just the end callback, and a lost owner
  // runs none.
  EXPECT_EQ(log, "a.step a.complete a.end b.end ");
}

TEST(Tween, LoopsAndFollowsItsClock) {
  Driver driver;
  Scope scope;
  float yoyo = 0;
  int laps = 0;
  bool scaled = false, unscaled = false;
  TweenField(scope, yoyo, 1, 1).SetEase(Ease::Linear).SetLoops(kEndless, LoopType::Yoyo);
  Sequence(scope).AppendInterval(0.25f).AppendCallback([&] { ++laps; }).SetLoops(3).Play();
  DelayedCall(scope, 2, [&] { scaled = true; });
  DelayedCall(scope, 2, [&] { unscaled = true; }).SetUnscaled();

  Clock::SetTimeScale(0.5f);
  driver.StepSeconds(2.5f);
  // At half speed 2.5 seconds count as 1.25, so the yoyo has gone up to 1 and a quarter of the way
  // back. The same 1.25 falls short of the scaled call's 2 seconds, which the unscaled one has
  // passed.
  EXPECT_NEAR(yoyo, 0.75f, 1e-4f);
  EXPECT_EQ(laps, 3);
  EXPECT_FALSE(scaled);
  EXPECT_TRUE(unscaled);
}

TEST(Animator, PlaysItsEntryStateFiresEventsAndMovesOn) {
  Driver driver;
  Object& box = driver.Spawn();
  float shown = -1;
  int chimes = 0, ticks = 0;
  auto& animator = box.Add<Animator>();
  animator.AddState("Show", {.duration = 1,
                             .pose = [&](float progress) { shown = progress; },
                             .next = "Idle",
                             .events = {{0.5f, [&] { ++chimes; }}}});
  animator.AddState("Idle", {.duration = 1, .loops = true, .events = {{0.5f, [&] { ++ticks; }}}});

  driver.StepSeconds(3.2f);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(chimes, 1);
  // Idle begins after 1 second and ticks halfway through each lap, at 1.5 and 2.5; the next would
  // come at 3.5.
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(animator.CurrentState(), Animator::HashOf("Idle"));

  box.SetActive(false);
  box.SetActive(true);
  // Switching the object back on restarts the entry state and poses it at once, with no frame
  // stepped.
  EXPECT_EQ(shown, 0);
}

}  // namespace
}  // namespace pellow::test

/*
 * Checks streams of values, the operators that reshape them, frame-based timers and the broker
 * that routes messages by type. Most tests attach a Recorder, which collects what a stream
 * delivers, and compare the list at the end. Where time matters, values are first mapped to frame
 * numbers.
 */
#include <gmock/gmock.h>

#include "engine/flow/broker.h"
#include "engine/flow/observable.h"
#include "engine/flow/timers.h"
#include "support/driver.h"

namespace pellow::test {
namespace {

using testing::ElementsAre;

template <class T>
struct Recorder : Lifetime {
  // The handler holds this, so a recorder must stay where it was built. Subscribing in the body
  // means the list already exists if a value arrives at once.
  explicit Recorder(const Stream<T>& stream) {
    stream.Subscribe(this, [this](const T& value) { values.push_back(value); });
  }
  std::vector<T> values;
};

Stream<int> Frames(const Stream<>& stream) {
  return stream.Map([](Unit) { return static_cast<int>(Clock::Frame()); });
}

TEST(Stream, SurvivesWhateverACallbackDoes) {
  Driver driver;
  auto subject = std::make_unique<Subject<int>>();
  Scope scope, doomed;
  std::string log;
  Subscription cancelled;

  // The first subscriber runs before the others and changes everything under the running Publish,
  // even destroying the subject. The last one must still get 7, and the late one nothing.
  subject->Subscribe(scope, [&] {
    cancelled.Cancel();
    doomed.Reset();
    subject->Subscribe(scope, [&] { log += "late "; });
    subject.reset();
    throw std::runtime_error("boom");
  });
  cancelled = subject->Subscribe(scope, [&] { log += "cancelled "; });
  subject->Subscribe(doomed, [&] { log += "doomed "; });
  subject->Subscribe(scope, [&](int value) { log += std::to_string(value); });

  subject->Publish(7);
  EXPECT_EQ(log, "7");
  EXPECT_THAT(driver.TakeErrors(), ElementsAre("boom"));
}

TEST(Stream, AnObservableValueGivesItsValueAndThenItsChanges) {
  ObservableValue<int> count(1);
  Recorder<int> all(count), skipped(count.Skip(1)), first(count.First());
  Recorder<bool> big(count.Map([](int value) { return value > 1; }).Distinct());
  // Setting 1 again is no change, so nobody hears it; 2 and 3 both map to true, which Distinct
  // passes once.
  for (const int value : {1, 2, 3}) count.SetValue(value);

  EXPECT_THAT(all.values, ElementsAre(1, 2, 3));
  EXPECT_THAT(skipped.values, ElementsAre(2, 3));
  EXPECT_THAT(first.values, ElementsAre(1));
  EXPECT_THAT(big.values, ElementsAre(false, true));
}

TEST(Stream, TimersThrottlesAndDelaysCountFrames) {
  Driver driver;
  Recorder once(Frames(Timer(0.5f))), repeated(Frames(Timer(0, 0.5f)));
  Recorder throttled(Frames(EveryFrame().Throttle(0.4f)));
  Recorder delayed(Frames(EveryFrame().First().DelayFrames(2)));
  driver.Step(60);

  EXPECT_THAT(once.values, ElementsAre(30));
  // The period counts from the start, not from the first firing, hence 30 and not 31.
  EXPECT_THAT(repeated.values, ElementsAre(1, 30, 60));
  EXPECT_THAT(throttled.values, ElementsAre(1, 25, 49));
  EXPECT_THAT(delayed.values, ElementsAre(3));
}

TEST(Broker, DeliversByType) {
  Recorder texts(Broker::Receive<std::string>());
  Broker::Publish(3);
  Broker::Publish<std::string>("Clear");
  EXPECT_THAT(texts.values, ElementsAre("Clear"));
}

}  // namespace
}  // namespace pellow::test

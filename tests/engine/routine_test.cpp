/*
 * Runs coroutine tasks as routines owned by an object or a component, with the driver stepping the
 * frames they wait for. A started routine runs at once up to its first wait, and later steps
 * resume it when that wait is over. Values and errors of an awaited task pass to the task awaiting
 * it, and the tests read the outcome from a log, a counter or IsRunning.
 */
#include "engine/flow/routine.h"

#include <gmock/gmock.h>

#include "support/driver.h"

namespace pellow::test {
namespace {

using testing::ElementsAre;
using Log = std::vector<std::string>;

Task<int> SlowAnswer() {
  co_await Seconds(0.5f);
  co_return 42;
}

Task<> Fail() {
  co_await NextFrame();
  throw std::runtime_error("boom");
}

TEST(Routine, RunsToItsFirstWaitAtOnceAndNestsTasks) {
  Driver driver;
  Log log;
  // The log comes in as a parameter because the coroutine keeps its own copy of that; a capture
  // would die with the temporary lambda.
  const Routine routine = StartRoutine(driver.Spawn(), [](Log* log) -> Task<> {
    log->push_back("begun");
    log->push_back(std::to_string(co_await SlowAnswer()));
    co_await Until([&] { return log->size() == 3; });
    log->push_back("done");
  }(&log));

  // Half a second is 30 frames: 29 leave the wait pending and the 30th ends it.
  driver.Step(29);
  EXPECT_THAT(log, ElementsAre("begun"));
  driver.Step();
  EXPECT_THAT(log, ElementsAre("begun", "42"));
  log.push_back("go");
  driver.Step();
  EXPECT_EQ(log.back(), "done");
  EXPECT_FALSE(routine.IsRunning());
}

TEST(Routine, AnErrorEndsOnlyThatRoutine) {
  Driver driver;
  Object& owner = driver.Spawn();
  const Routine failing = StartRoutine(owner, []() -> Task<> { co_await Fail(); }());
  const Routine patient = StartRoutine(owner, []() -> Task<> { co_await Forever(); }());
  driver.Step(2);
  EXPECT_THAT(driver.TakeErrors(), ElementsAre("boom"));
  EXPECT_FALSE(failing.IsRunning());
  EXPECT_TRUE(patient.IsRunning());
}

struct Counter : Component {
  Task<> Count() {
    for (;; ++count) co_await NextFrame();
  }
  int count = 0;
};

TEST(Routine, EndsWithItsOwnerAndWithTheObjectOfATaskItAwaits) {
  Driver driver;
  auto& own = driver.Spawn().Add<Counter>();
  auto& other = driver.Spawn().Add<Counter>();
  const Routine owned = StartRoutine(own, own.Count());
  // This routine belongs to a third object that stays alive, so it can end only because the
  // counter whose task it awaits is destroyed.
  const Routine awaiting = StartRoutine(
      driver.Spawn(), [](Counter* counter) -> Task<> { co_await counter->Count(); }(&other));
  driver.Step(3);
  EXPECT_EQ(other.count, 3);

  own.GetObject().Destroy();
  other.GetObject().Destroy();
  driver.Step(2);
  EXPECT_FALSE(owned.IsRunning());
  EXPECT_FALSE(awaiting.IsRunning());
}

TEST(Routine, MayStopItself) {
  Driver driver;
  Log log;
  Object& owner = driver.Spawn();
  StartRoutine(owner, [](Object* owner, Log* log) -> Task<> {
    co_await NextFrame();
    StopRoutines(owner);
    log->push_back("until the next wait");
    co_await NextFrame();
    log->push_back("never");
  }(&owner, &log));
  driver.Step(3);
  EXPECT_THAT(log, ElementsAre("until the next wait"));
}

}  // namespace
}  // namespace pellow::test

/*
 * Checks how the game deals with the device around it: the time zone, the mailer, reminders, the
 * review prompt, vibration and the loss of focus. The tests change an input, such as an
 * environment variable, a master row or the pause state, and read the effect from a service, the
 * simulated host or a desktop client. Two of them need just a driver; the others start a game on
 * the empty scene.
 */
#include <gmock/gmock.h>

#include "engine/core/strings.h"
#include "engine/flow/routine.h"
#include "foundation/const.h"
#include "integration/application_background_observer.h"
#include "integration/gdpr_service.h"
#include "integration/push_service.h"
#include "integration/review_service.h"
#include "integration/vibrate_manager.h"
#include "services/parameter_service.h"
#include "services/player_service.h"
#include "services/rows.h"
#include "support/game.h"

namespace pellow::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

TEST(DataProtection, KnowsTheZoneByItsExactId) {
  const Driver driver;
  const platform::DesktopClients clients;
  // A leading colon or the path of the zoneinfo directory does not matter:
  // "/usr/share/zoneinfo/Asia/Nicosia" counts as "Asia/Nicosia". The rest must match to the
  // letter, so "europe/paris" is outside.
  const std::pair<const char*, bool> cases[] = {{"Europe/Paris", true},
                                                {":Europe/Zurich", true},
                                                {"/usr/share/zoneinfo/Asia/Nicosia", true},
                                                {"Europe/Monaco", false},
                                                {"europe/paris", false},
                                                {"", false}};
  for (const auto& [zone, isInside] : cases) {
    // The last argument lets the value replace that of the round before. The service has to be
    // initialised after it to see the new zone.
    setenv("TZ", zone, 1);
    GDPRService::I()->InitIsGDPRTimeZone();
    EXPECT_EQ(GDPRService::I()->IsGDPRTimeZone(), isInside) << zone;
  }
}

TEST(DataProtection, OpensAMailWithItsPlaceholdersFilledAndEscaped) {
  Game game({.scene = kEmptyScene,
             .words = {{"cs_mail_adress", "help@example.com"},
                       {"cs_mail_subject", "Hi & é"},
                       {"cs_mail_body", "{model}\n{model} v{app_version} [{idfa}]"}}});
  GDPRService::I()->OpenContactUsMailer();

  // The model depends on the machine that runs the test, so it is escaped here in the same way and
  // not written out.
  const std::string model = PercentEncode(game.clients.device.Model());
  // The "&" must become %26, or it would end the subject and begin another field. "é" becomes its
  // two UTF-8 bytes, and the empty {idfa} leaves just the brackets, %5B%5D.
  EXPECT_THAT(game.Host().OpenedUrls,
              ElementsAre("mailto:help@example.com?subject=Hi%20%26%20%C3%A9&body=" + model +
                          "%0A" + model + "%20v" PELLOW_VERSION "%20%5B%5D"));
}

TEST(Reminders, RunFromAPauseUntilTheReturn) {
  const auto twoReminders = [](DBModel& db) {
    ClearRows(db.Game.Push);
    for (const int hours : {1, 2}) {
      auto& row = AppendRow(db.Game.Push);
      row.Time = hours * 3600;
      row.Title = std::to_string(hours) + " h";
    }
  };
  Game game({.scene = kEmptyScene, .edit = twoReminders});
  const platform::DesktopNotifications& reminders = game.clients.notifications;

  game.SetPaused(true);
  EXPECT_THAT(reminders.Scheduled(), SizeIs(2));
  // One hour makes the first reminder due, at 3600 seconds, and leaves the second waiting.
  Clock::SetLocalNow(Clock::LocalNow() + 1h);
  game.Step(2);
  EXPECT_THAT(reminders.Shown(), ElementsAre(Field(&platform::Notification::title, "1 h")));

  // The return withdraws both the reminder still waiting and the one already on show.
  game.SetPaused(false);
  EXPECT_THAT(reminders.Scheduled(), IsEmpty());
  EXPECT_THAT(reminders.Shown(), IsEmpty());

  PushService::I()->SetSubscribe(false);
  game.SetPaused(true);
  EXPECT_THAT(reminders.Scheduled(), IsEmpty());
}

TEST(Review, IsAskedForAtTheThresholdAndThenOnlyAfterAnUpdate) {
  Game game({.scene = kEmptyScene, .parameters = {{"clear_count_for_review", 3}}});
  const auto promptsAfterAClear = [&] {
    ReviewService::I()->IncreaseClearCountForReview();
    StartRoutine(game.Spawn(), ReviewService::I()->ShowReviewPopup());
    game.Step();
    return game.clients.review.LaunchCount();
  };
  // The third clear reaches the threshold. LaunchCount() is a running total, so the second 1 means
  // that the fourth clear asked for nothing.
  for (const int prompts : {0, 0, 1, 1}) EXPECT_EQ(promptsAfterAClear(), prompts);

  // Enabled again, the prompt comes with the very next clear; the three clears are not counted
  // anew.
  ReviewService::I()->SetEnabledReview(true);
  EXPECT_EQ(promptsAfterAClear(), 2);
}

TEST(Haptics, FollowTheParametersOfTheLatestSetupAndThePlayersSwitch) {
  Game game({.scene = kEmptyScene});
  const auto setUpWith = [](const char* key, float number) {
    FindRow(DBModel::I()->Game.Parameter, &ParameterDTO::Keyword, std::string(key))->Number =
        number;
    // The order matters: the haptics take their settings over in Setup(), which must therefore
    // find the new number in the parameter cache.
    ParameterService::I()->RefreshCache();
    QXVibrateManager::I()->Setup();
  };
  const auto pickShakes = [&] {
    QXVibrateManager::I()->PlayHaptic(HapticTimingType::OnPickPiece);
    // Empties the list while reading it, so each call reports its own shake and none from before.
    return !std::exchange(game.Host().Rumbles, {}).empty();
  };

  // The number 0.5 is neither cut down to 0 nor taken for 1, as both of those give no shake. The
  // last round leaves 2 in place, so vibration is on for the checks below.
  for (const auto& [platforms, shakes] :
       {std::pair{0.f, false}, {1, false}, {0.5f, true}, {2, true}}) {
    setUpWith(Const::VibrateEnableOSType, platforms);
    EXPECT_EQ(pickShakes(), shakes) << platforms;
  }

  // A kind is cut down to a whole number, not rounded: 0.9 gives no shake, though 1 does.
  setUpWith(Const::VibrateTypeOnPickPiece, 0.9f);
  EXPECT_FALSE(pickShakes());
  setUpWith(Const::VibrateTypeOnPickPiece, 1);
  EXPECT_TRUE(pickShakes());
  // An older stored master may hold a kind that is none; it is the default, no shake.
  setUpWith(Const::VibrateTypeOnPickPiece, 5);
  EXPECT_FALSE(pickShakes());

  // A kind that shakes has to be back first, or the silence after the switch would prove nothing.
  setUpWith(Const::VibrateTypeOnPickPiece, 1);
  EXPECT_TRUE(pickShakes());
  PlayerService::I()->SwitchEnableVibe();
  EXPECT_FALSE(pickShakes());
}

TEST(BackgroundObserver, MakesOneChangeOfALostFocusAndAPause) {
  Driver driver;
  auto& observer = driver.Spawn().Add<ApplicationBackgroundObserver>();
  std::vector<bool> changes;
  observer.OnChangedBackgroundStatus().Subscribe(observer,
                                                 [&](bool away) { changes.push_back(away); });

  // Each round sends two signals with the same meaning, a focus event and a pause or return. The
  // four signals must come out as two changes.
  for (const bool away : {true, false}) {
    driver.Host().Post(FocusEvent{!away});
    driver.SetPaused(away);
  }
  EXPECT_THAT(changes, ElementsAre(true, false));
}

}  // namespace
}  // namespace pellow::test

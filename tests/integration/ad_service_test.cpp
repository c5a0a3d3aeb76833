/*
 * Drives the ad service through a simulated game and checks which callbacks run, in what order,
 * and what happens meanwhile to the volumes, the input and the recorded events. The fixture's
 * Request() has each callback append its name to one shared list. The tests compare that list as a
 * whole, so an extra or repeated call fails them too. Between a request and its checks, they step
 * the game to reach a chosen moment of the video, such as just before its end.
 */
#include "integration/ad_service.h"

#include <gmock/gmock.h>

#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "foundation/audio_manager.h"
#include "services/player_service.h"
#include "support/game.h"

namespace pellow::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RewardedVideo : public testing::Test {
 protected:
  // The members are built before this body runs, so the services already belong to the running
  // game. The two volumes differ from each other and from 0 and 1, so a swapped or unrestored one
  // shows.
  RewardedVideo() {
    PlayerService::I()->SetSeVolume(kProfileVolumes.x);
    PlayerService::I()->SetBgmVolume(kProfileVolumes.y);
  }

  void Request() {
    AdService::I()->ShowRewardVideoAd([this] { calls.push_back("success"); },
                                      [this] { calls.push_back("failed"); },
                                      [this] { calls.push_back("will show"); });
  }

  // Asks the audio manager, not the profile, so the result is the volume in force now: 0 for both
  // while a video runs.
  static Vec2 Volumes() {
    return {QXAudioManager::I()->SeVolume(), QXAudioManager::I()->BgmVolume()};
  }

  static constexpr Vec2 kProfileVolumes{0.5f, 0.25f};
  Game game{{.scene = kEmptyScene, .parameters = {{"reward_video_ad_result_timeout", 1}}}};
  std::vector<std::string> calls;
};

TEST_F(RewardedVideo, WatchedToItsEndRewardsOnceAndGivesTheSoundBack) {
  Request();
  game.StepSeconds(2.9f);
  EXPECT_THAT(calls, ElementsAre("will show"));
  EXPECT_EQ(game.TextOf("Countdown"), "1");
  EXPECT_EQ(Volumes(), Vec2(0)) << "the time-out is not for a video that has started";

  // The video has about a second left here. Stepping well past its end would also bring out a
  // second "success".
  game.StepSeconds(5);
  EXPECT_THAT(calls, ElementsAre("will show", "success"));
  EXPECT_EQ(Volumes(), kProfileVolumes);
  EXPECT_FALSE(game.IsVisible("CloseAd"));
  EXPECT_TRUE(AdService::I()->IsRewardReady());
  EXPECT_THAT(game.Events(), ElementsAre("Ads:Reward", "Unique_Ads:Reward", "ad_impression"));
  EXPECT_THAT(game.Events("app"), ElementsAre("Ads_Reward"));
}

TEST_F(RewardedVideo, ClosedEarlyForfeitsTheReward) {
  Request();
  game.StepSeconds(2.9f);
  game.Press("CloseAd");
  game.StepSeconds(5);
  // Neither "success" nor "failed" follows an early close, so a caller must not wait for one of
  // the two.
  EXPECT_THAT(calls, ElementsAre("will show"));
  EXPECT_EQ(Volumes(), kProfileVolumes);
  EXPECT_TRUE(AdService::I()->IsRewardReady());
}

TEST_F(RewardedVideo, TakesAllInputEvenFromTheDeveloperScreens) {
  game.clients.mediation.ShowDebugger();
  game.StepSeconds(1);
  Request();
  // No release is ever posted. The key therefore reads as not held during the video and as held
  // once the video is over.
  game.Host().Post(KeyEvent{KeyCode::Space});
  game.Step();
  EXPECT_FALSE(Input::IsKeyHeld(KeyCode::Space));
  EXPECT_FALSE(game.CanPress("Fail to load/Switch"));

  game.StepSeconds(4);
  EXPECT_TRUE(Input::IsKeyHeld(KeyCode::Space));
  EXPECT_TRUE(game.CanPress("Fail to load/Switch"));
}

TEST_F(RewardedVideo, OutlastsItsSceneButCallsNothingOfIt) {
  Request();
  Scenes::Load(kEmptyScene);
  game.StepSeconds(1);
  EXPECT_TRUE(game.IsVisible("CloseAd"));

  game.StepSeconds(3);
  // The list belongs to the fixture, not to the unloaded scene, so a late "success" would still be
  // recorded here.
  EXPECT_THAT(calls, ElementsAre("will show"));
  EXPECT_EQ(Volumes(), kProfileVolumes);
}

TEST_F(RewardedVideo, NotLoadedCallsNothingUntilTheNextLoadFails) {
  game.clients.mediation.SetFailsLoads(true);
  // A volume other than the profile's shows two things: the request mutes nothing, as it stays at
  // 1, and by 1.5 seconds, past the time-out of 1, the profile's 0.5 is back.
  QXAudioManager::I()->SetSEVolume(1);
  Request();
  EXPECT_EQ(Volumes().x, 1);

  game.StepSeconds(1.5f);
  EXPECT_THAT(calls, IsEmpty());
  EXPECT_EQ(Volumes(), kProfileVolumes);

  game.StepSeconds(10);
  EXPECT_THAT(calls, ElementsAre("failed"));
  EXPECT_THAT(game.Events(), IsEmpty());
}

TEST_F(RewardedVideo, FailsToDisplayWhenTheDebuggerSaysSo) {
  game.clients.mediation.ShowDebugger();
  game.StepSeconds(1);
  game.Press("Fail to display/Switch");

  Request();
  game.Step();
  // "will show" comes before the display is known to work, so "failed" can still follow it.
  EXPECT_THAT(calls, ElementsAre("will show", "failed"));
  EXPECT_EQ(Volumes(), kProfileVolumes);
  EXPECT_EQ(game.TextOf("Failures/Value"), "1");
  EXPECT_EQ(game.TextOf("Video/Value"), "Ready");

  game.Press("Close");
  game.StepSeconds(1);
  EXPECT_THROW(game.Find("Fail to display"), std::exception);
}

TEST_F(RewardedVideo, RetriesAFailedLoadAfterEverLongerWaits) {
  platform::HouseMediation& mediation = game.clients.mediation;
  const auto secondsToNextFailure = [&] {
    const double start = Clock::Time();
    const int failures = mediation.GetStatus().failures;
    // The limit of 70 lies just above the longest wait expected, 64.
    game.StepUntil([&] { return mediation.GetStatus().failures > failures; }, 70);
    return std::lround(Clock::Time() - start);
  };

  mediation.SetFailsLoads(true);
  // The wait doubles with each failure and stays at 64 once it gets there.
  for (const int wait : {2, 4, 8, 16, 32, 64, 64}) EXPECT_EQ(secondsToNextFailure(), wait);

  // Switching the failures off and on again starts the waits over from 2.
  mediation.SetFailsLoads(false);
  mediation.SetFailsLoads(true);
  EXPECT_EQ(secondsToNextFailure(), 2);
}

TEST_F(RewardedVideo, AFullScreenMomentGoesOnAtOnce) {
  const auto note = [this](const char* call) { return [this, call] { calls.push_back(call); }; };
  AdService::I()->ShowFullScreenAd(note("success"), note("failed"), note("will show"));
  AdService::I()->ShowFullScreenAd(note("alone"));
  // No step lies between the calls and this check, so the callbacks have run before
  // ShowFullScreenAd() returns. "failed" stays out.
  EXPECT_THAT(calls, ElementsAre("will show", "success", "alone"));
}

TEST(HouseClip, KeepsTapsFromTheBoard) {
  Game game({.stage = 4, .scene = "InGame"});
  game.StepSeconds(6);
  const auto soundsOfTappingAcross = [&] {
    // Drops the sounds made so far, so that the result holds just those of the 27 taps, 9 across
    // in 3 rows.
    game.Host().Audio().TakePlayed();
    for (const float y : {330, 480, 630}) {
      for (float x = 30; x < 540; x += 60) game.TapAt({x, y});
    }
    return game.Host().Audio().TakePlayed();
  };

  AdService::I()->ShowRewardVideoAd({});
  EXPECT_THAT(soundsOfTappingAcross(), IsEmpty());
  game.StepSeconds(4);
  // The same taps now pick a piece, which proves that the earlier silence came from the video and
  // not from taps that miss the board.
  EXPECT_THAT(soundsOfTappingAcross(), testing::Contains("pick"));
}

}  // namespace
}  // namespace pellow::test

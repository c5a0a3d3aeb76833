/*
 * Checks the audio manager inside a running game whose output records clips and voices instead of
 * sounding them. Sound effects pass through switches, a repeat interval and volume, and then show
 * up in the list of played clips or as voices. Spins alternate between two sources under a shared
 * master volume, and music can cross-fade, pause and fade out. Time moves on only as the game is
 * stepped.
 */
#include "foundation/audio_manager.h"

#include <gmock/gmock.h>

#include "services/player_service.h"
#include "support/game.h"

namespace pellow::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

QXAudioManager& Audio() { return *QXAudioManager::I(); }

TEST(AudioManager, PlaysEachClipAtMostOnceInItsInterval) {
  Game game({.scene = kEmptyScene});
  Audio().PlayPickSe();
  Audio().PlayPutSe();
  game.Step();
  Audio().PlayPickSe();
  // The second pick comes one frame after the first and is dropped; after two frames it may play
  // again. The put is not held back by the pick.
  EXPECT_THAT(game.Host().Audio().TakePlayed(), ElementsAre("pick", "put"));

  game.Step();
  Audio().PlayPickSe();
  EXPECT_THAT(game.Host().Audio().TakePlayed(), ElementsAre("pick"));
}

TEST(AudioManager, HeedsTheSwitchesOfTheMasterDataAndOfThePlayer) {
  Game game({.scene = kEmptyScene,
             .parameters = {{"enable_pick_se", 0.9f}, {"enable_start_se", 0}},
             .words = {{"put_se_name", "missing"}}});
  const auto playSome = [&] {
    // Stepping first lets the repeat intervals run out, so a missing clip was held back by a
    // switch or its name.
    game.StepSeconds(0.1f);
    Audio().PlayPickSe();
    Audio().PlayPutSe();
    Audio().PlayChimeSe();
    Audio().PlayPlateHitSe();
    Audio().PlayReceiveRewardSe();
    Audio().PlaySE("start_logo", 0);
    Audio().PlaySpinSE();
    return game.Host().Audio().TakePlayed();
  };

  PlayerService::I()->SwitchEnableSound();
  EXPECT_THAT(playSome(), IsEmpty());
  PlayerService::I()->SwitchEnableSound();
  // A switch at 0.9 still counts as off, and a put sound whose clip does not exist is skipped
  // without an error.
  EXPECT_THAT(playSome(), ElementsAre("receive_reward", "start_logo", "spin"));
}

TEST(AudioManager, CrossFadesTheSpinBelowAFadingMasterVolume) {
  Game game({.scene = kEmptyScene,
             .parameters = {{"spin_se_concat_fade_in_duration", 0.2f},
                            {"spin_se_concat_fade_out_duration", 0.4f},
                            {"spin_se_master_volume_fade_in_duration", 0.2f},
                            {"spin_se_master_volume_fade_out_duration", 0.4f}}});
  const auto expectAfter = [&](int frames, float first, float second) {
    game.Step(frames);
    // The volume read here is the source's own fade times the master volume.
    EXPECT_NEAR(Audio()._spinSESource1->Volume(), first, 0.01f);
    EXPECT_NEAR(Audio()._spinSESource2->Volume(), second, 0.01f);
  };

  Audio().PlaySpinSE();
  expectAfter(6, 0.5f, 0);
  expectAfter(6, 1, 0);
  Audio().PlaySpinSE();
  // Six frames are half of the 0.2 second fade in but a quarter of the 0.4 second fade out.
  expectAfter(6, 0.75f, 0.5f);
  expectAfter(18, 0, 1);
  Audio().StopSpinSE();
  expectAfter(12, 0, 0.5f);
  Audio().PlaySpinSE();
  // The stopped master had fallen to 0.5 and climbs from there, not from 0, so six of twelve
  // frames bring it to 0.75. The first source starts at full and the second is cut.
  expectAfter(6, 0.75f, 0);
}

TEST(AudioManager, SilencesWhatIsPlayingAndHoldsItDuringAPause) {
  Game game({.scene = kEmptyScene});
  const SilentOutput& output = game.Host().Audio();
  Audio().PlayClearLevelSe();
  Audio().PlaySpinSE();
  game.StepSeconds(0.1f);
  Audio().SetSEVolume(0);
  Audio().PlayPutSe();
  // Silenced voices keep running at volume 0, and the one started afterwards joins them.
  ASSERT_EQ(output.Voices().size(), 3u);
  for (const auto& voice : output.Voices()) EXPECT_EQ(voice.volume, 0) << voice.clip;

  game.SetPaused(true);
  EXPECT_TRUE(output.IsSuspended());
  game.SetPaused(false);
  EXPECT_FALSE(output.IsSuspended());
}

TEST(AudioManager, CrossFadesPausesAndStopsMusic) {
  Game game({.scene = kEmptyScene});
  for (const std::string name : {"day", "night"}) {
    Resources::Register<AudioClip>("BuildIn/BGM/" + name, [name] {
      return std::make_shared<AudioClip>(name, std::vector<float>(100));
    });
  }
  const auto& voices = game.Host().Audio().Voices();

  // A hundred samples last a fraction of a second, so the music must loop to be there after three.
  Audio().PlayBGM("day", /*isLoop=*/true, QXResource::LoadType::BuildIn);
  Audio().CrossFadeBGM("night", 1, 1, /*isLoop=*/true, QXResource::LoadType::BuildIn);
  game.StepSeconds(3);
  ASSERT_EQ(voices.size(), 2u);
  EXPECT_EQ(voices[0].volume, 0);
  EXPECT_EQ(voices[1].volume, 1);

  Audio().PauseBGM();
  EXPECT_FALSE(Audio().IsBGMPlaying());
  Audio().UnPauseBGM();
  EXPECT_TRUE(Audio().IsBGMPlaying());
  Audio().FadeOutBGM(1);
  game.StepSeconds(2);
  EXPECT_FALSE(Audio().IsBGMPlaying());
}

}  // namespace
}  // namespace pellow::test

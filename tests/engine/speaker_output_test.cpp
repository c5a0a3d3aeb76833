/*
 * Starts looping-style playbacks on a real SpeakerOutput, choosing SDL's audio driver through the
 * environment before each output is built.
 */
#include "engine/audio/speaker_output.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace engine {
namespace {

const Playback kHum{std::make_shared<AudioClip>("hum", std::vector<float>(1000)), 1, 1.5f, true};

TEST(SpeakerOutput, IsSilentWithoutADevice) {
  setenv("SDL_AUDIODRIVER", "none", 1);
  SpeakerOutput output;
  output.WaitForDevice();
  output.SetSuspended(true);
  EXPECT_TRUE(output.IsOver(output.Start(kHum)));
}

TEST(SpeakerOutput, GivesUpAnOldVoiceWhenAllChannelsAreBusy) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SpeakerOutput output;
  output.WaitForDevice();

  std::vector<VoiceId> voices;
  for (int i = 0; i < 100; ++i) voices.push_back(output.Start(kHum));
  EXPECT_TRUE(output.IsOver(voices.front()));
  // The first voice has already lost its channel, so stopping it by its old id must not silence
  // the newer voice using that channel.
  output.Stop(voices.front());
  EXPECT_FALSE(output.IsOver(voices.back()));
  output.Stop(voices.back());
  EXPECT_TRUE(output.IsOver(voices.back()));
}

}  // namespace
}  // namespace engine

/*
 * Loads the named sound effects after registering their templates and measures the samples of each
 * clip. A missing clip ends the whole test, as the checks after it read the clip.
 */
#include "templates/sounds/sounds.h"

#include <gtest/gtest.h>

namespace pellow::test {
namespace {

TEST(Sounds, AreShortAudibleUnclippedAndBeginAndEndAtRest) {
  templates::RegisterSounds();
  for (const char* name : {"common_button", "pick", "put", "spin", "clear", "container_clear",
                           "start_effect", "reset_effect", "clear_effect", "start_logo", "chime",
                           "plate_hit", "plate_remove", "receive_reward"}) {
    SCOPED_TRACE(name);
    const AudioClipPtr clip = QXResource::LoadAudioClip(JoinPath(ResourcesData::SE, name));
    ASSERT_TRUE(clip);
    EXPECT_LT(clip->Seconds(), 2.5f);
    // Takes the greatest signed sample, so a clip needs a positive peak.
    EXPECT_GT(std::ranges::max(clip->samples), 0.1f);
    EXPECT_TRUE(std::ranges::all_of(clip->samples, [](float s) { return std::abs(s) < 0.6f; }));
    // A jump from or to silence would be heard as a click.
    EXPECT_NEAR(clip->samples.front(), 0, 0.002f);
    EXPECT_NEAR(clip->samples.back(), 0, 0.002f);
  }
}

}  // namespace
}  // namespace pellow::test

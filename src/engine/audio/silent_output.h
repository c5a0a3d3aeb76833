// The audio output of the headless host: it plays nothing, and writes down what it was asked to.
// Its voices last as long as they would be heard, by the unscaled clock.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_output.h"

namespace engine {

class SilentOutput : public AudioOutput {
 public:
  struct Voice {
    std::string clip;
    float volume = 1;  ///< As it was last set.
    double endsAt = 0;
    std::optional<double> pausedAt;
  };

  VoiceId Start(const Playback& playback) override;
  void Stop(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  void SetPaused(VoiceId voice, bool paused) override;
  bool IsOver(VoiceId voice) const override;
  void SetSuspended(bool suspended) override { _suspended = suspended; }

  bool IsSuspended() const { return _suspended; }

  /// The voices started since the last TakePlayed(), oldest first.
  const std::vector<Voice>& Voices() const { return _voices; }
  /// The names of their clips. The voices are forgotten, and so are over.
  std::vector<std::string> TakePlayed();

 private:
  size_t IndexOf(VoiceId voice) const { return static_cast<uint64_t>(voice) - _firstId; }

  std::vector<Voice> _voices;
  uint64_t _firstId = 1;
  bool _suspended = false;
};

}  // namespace engine

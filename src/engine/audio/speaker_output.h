// The audio output of the window: the machine's sound device, through SDL2_mixer.
//
// A sound server can take long to answer, so the device is opened on a thread of its own. Until it
// is open, and for good when there is none, every voice is over as soon as it starts.
#pragma once

#include <future>
#include <vector>

#include "engine/audio/audio_output.h"

namespace engine {

class SpeakerOutput : public AudioOutput {
 public:
  SpeakerOutput();
  /// Must run before SDL is shut down.
  ~SpeakerOutput() override;

  /// Returns once the device is open, or is known to be missing.
  void WaitForDevice() const { _opened.wait(); }

  VoiceId Start(const Playback& playback) override;
  void Stop(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  void SetPaused(VoiceId voice, bool paused) override;
  bool IsOver(VoiceId voice) const override;
  void SetSuspended(bool suspended) override;

 private:
  struct Channel;

  bool IsOpen() const;
  /// The channel on which the voice is still playing, or -1.
  int ChannelOf(VoiceId voice) const;
  void ApplyPause(int channel);

  std::vector<Channel> _channels;
  std::shared_future<bool> _opened;
  uint64_t _lastId = 0;
  bool _suspended = false;
};

}  // namespace engine

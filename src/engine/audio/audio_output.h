// Where sound goes: something that plays several clips at once, each as a voice. The host owns it.
#pragma once

#include <cstdint>

#include "engine/audio/audio_clip.h"

namespace engine {

/// Names one playing of a clip, and is never used again. Calls on a voice that is over do nothing.
enum class VoiceId : uint64_t { None };

struct Playback {
  AudioClipPtr clip;
  float volume = 1;
  float pitch = 1;  ///< A factor on the speed.
  bool loop = false;
};

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  virtual VoiceId Start(const Playback& playback) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  virtual void SetPaused(VoiceId voice, bool paused) = 0;
  /// A paused voice is not over.
  virtual bool IsOver(VoiceId voice) const = 0;

  /// Holds every voice where it is, for as long as the application is paused.
  virtual void SetSuspended(bool suspended) = 0;
};

}  // namespace engine

// A component that plays clips: one of its own, which it can pause and start over, and any number
// of one-shots on top of that. Its sounds end with it.
#pragma once

#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/core/component.h"

namespace engine {

class AudioSource : public Component {
 public:
  /// Starts `Clip` from its beginning.
  void Play();
  void PlayOneShot(const AudioClipPtr& clip);

  /// These act on the one-shots too.
  void Stop();
  void SetPaused(bool paused);
  bool IsPlaying() const;

  /// From 0 to 1. A change reaches what is already playing.
  float Volume() const { return _volume; }
  void SetVolume(float volume);

  // Read when a sound starts. One-shots never loop.
  AudioClipPtr Clip;
  float Pitch = 1;
  bool Loop = false;

 protected:
  void OnDisable() override { Stop(); }

 private:
  VoiceId Start(const AudioClipPtr& clip, bool loop);

  std::vector<VoiceId> _voices;
  VoiceId _clipVoice = VoiceId::None;
  float _volume = 1;
  bool _paused = false;
};

}  // namespace engine

/*
 * Keeps the ids of the voices it has started, so that stopping, pausing and volume changes can
 * reach them. Both ways of playing go through Start, which stores the new id; Play also remembers
 * its own, to replace only that voice the next time.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <utility>

#include "engine/host/app.h"

namespace engine {
namespace {

AudioOutput& Output() { return App::Current().GetHost().Audio(); }

}  // namespace

void AudioSource::Play() {
  Output().Stop(_clipVoice);
  _clipVoice = Start(Clip, Loop);
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip) { Start(clip, false); }

void AudioSource::Stop() {
  for (VoiceId voice : std::exchange(_voices, {})) Output().Stop(voice);
}

void AudioSource::SetPaused(bool paused) {
  _paused = paused;
  for (VoiceId voice : _voices) Output().SetPaused(voice, paused);
}

bool AudioSource::IsPlaying() const {
  return !_paused &&
         std::ranges::any_of(_voices, [](VoiceId voice) { return !Output().IsOver(voice); });
}

void AudioSource::SetVolume(float volume) {
  volume = std::clamp(volume, 0.f, 1.f);
  if (volume == std::exchange(_volume, volume)) return;
  for (VoiceId voice : _voices) Output().SetVolume(voice, volume);
}

VoiceId AudioSource::Start(const AudioClipPtr& clip, bool loop) {
  if (!clip || !IsLive()) return VoiceId::None;
  // A new sound ends the pause for the older voices too, since one flag covers them all.
  if (_paused) SetPaused(false);
  // Dropping finished voices here keeps the list from growing with each one-shot.
  std::erase_if(_voices, [](VoiceId voice) { return Output().IsOver(voice); });
  return _voices.emplace_back(Output().Start({clip, _volume, Pitch, loop}));
}

}  // namespace engine

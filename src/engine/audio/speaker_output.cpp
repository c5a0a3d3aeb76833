/*
 * Plays each voice on one of the mixer's channels and keeps a matching slot with the voice's id,
 * samples and pause flag. The constructor starts opening the device in the background, and Start
 * gives up without waiting while that goes on. Later calls look the id up through ChannelOf and do
 * nothing when it has finished or lost its channel. A channel sounds only when neither its own
 * pause nor the suspension holds it.
 */
#include "engine/audio/speaker_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace engine {
namespace {

constexpr int kChannelCount = 24;
constexpr int kBufferSamples = 512;  // 12 ms: a click still belongs to the frame that caused it.

bool OpenDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_F32SYS, 1, kBufferSamples, nullptr, 0)) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kChannelCount);
  return true;
}

bool OpenDeviceOnThisThread() {
  const bool opened = OpenDevice();
  SDL_TLSCleanup();  // SDL does this itself only for the threads that it has started.
  return opened;
}

/// The mixer knows no pitch, so the clip is resampled.
AudioClipPtr AtPitch(const AudioClipPtr& clip, float pitch) {
  if (pitch == 1) return clip;
  // The lower bound keeps the step above zero, without which the loop would never end.
  const double step = std::clamp(pitch, 0.1f, 10.f);
  auto pitched = std::make_shared<AudioClip>();
  // Each output sample blends two neighbours, so reading stops before the last one. At pitch 2,
  // five samples are read at 0 and 2, giving two.
  for (double at = 0; at + 1 < clip->samples.size(); at += step) {
    const auto before = static_cast<size_t>(at);
    pitched->samples.push_back(std::lerp(clip->samples[before], clip->samples[before + 1],
                                         static_cast<float>(at - before)));
  }
  return pitched;
}

int MixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

}  // namespace

struct SpeakerOutput::Channel {
  VoiceId voice = VoiceId::None;
  AudioClipPtr clip;  // The chunk only points at its samples.
  Mix_Chunk chunk{};
  bool paused = false;
};

SpeakerOutput::SpeakerOutput() : _channels(kChannelCount) {
  // Without a sound card, ALSA would fill standard error with complaints. The environment wins.
  std::error_code ignored;
  if (!std::filesystem::exists("/dev/snd", ignored)) {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "pulseaudio,pipewire");
  }
  // Only now, because SDL's hints have no lock.
  _opened = std::async(std::launch::async, OpenDeviceOnThisThread);
}

SpeakerOutput::~SpeakerOutput() {
  // Waits for the opening thread to finish. The slots, being members, outlive this body, so the
  // mixer is closed before their samples go.
  if (!_opened.get()) return;
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

VoiceId SpeakerOutput::Start(const Playback& playback) {
  if (!IsOpen()) return VoiceId::None;
  int index = Mix_GroupAvailable(-1);
  if (index < 0) {
    // Ids only rise, so the smallest belongs to the voice that started first, and that one gives
    // up its channel.
    const auto oldest = std::ranges::min_element(_channels, {}, &Channel::voice);
    index = static_cast<int>(oldest - _channels.begin());
  }
  // The mixer must let go of the old chunk before the slot is overwritten, which may free its
  // samples.
  Mix_HaltChannel(index);

  Channel& channel = _channels[index];
  channel = {.voice = VoiceId{++_lastId}, .clip = AtPitch(playback.clip, playback.pitch)};
  const std::vector<float>& samples = channel.clip->samples;
  channel.chunk.abuf = reinterpret_cast<Uint8*>(const_cast<float*>(samples.data()));
  channel.chunk.alen = static_cast<Uint32>(samples.size() * sizeof(float));
  channel.chunk.volume = MIX_MAX_VOLUME;

  Mix_Volume(index, MixerVolume(playback.volume));
  Mix_PlayChannel(index, &channel.chunk, playback.loop ? -1 : 0);
  ApplyPause(index);
  return channel.voice;
}

void SpeakerOutput::Stop(VoiceId voice) {
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

void SpeakerOutput::SetVolume(VoiceId voice, float volume) {
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

void SpeakerOutput::SetPaused(VoiceId voice, bool paused) {
  const int channel = ChannelOf(voice);
  if (channel < 0) return;
  _channels[channel].paused = paused;
  ApplyPause(channel);
}

bool SpeakerOutput::IsOver(VoiceId voice) const { return ChannelOf(voice) < 0; }

void SpeakerOutput::SetSuspended(bool suspended) {
  _suspended = suspended;
  if (!IsOpen()) return;
  for (int channel = 0; channel < kChannelCount; ++channel) ApplyPause(channel);
}

bool SpeakerOutput::IsOpen() const {
  // A zero wait only asks whether the result is there, so a slow device does not hold up the
  // caller.
  return _opened.wait_for(std::chrono::seconds(0)) == std::future_status::ready && _opened.get();
}

int SpeakerOutput::ChannelOf(VoiceId voice) const {
  if (voice == VoiceId::None) return -1;
  // A slot keeps its id after the sound ends, so the mixer is asked as well; it counts a paused
  // channel as playing.
  const auto index =
      static_cast<int>(std::ranges::find(_channels, voice, &Channel::voice) - _channels.begin());
  return index < kChannelCount && Mix_Playing(index) ? index : -1;
}

void SpeakerOutput::ApplyPause(int channel) {
  _suspended || _channels[channel].paused ? Mix_Pause(channel) : Mix_Resume(channel);
}

}  // namespace engine

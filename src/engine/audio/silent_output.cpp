/*
 * Simulates playing by giving each voice an end time and comparing it with the clock. Ids are
 * consecutive, so a voice's place in the list is its id less the first one; TakePlayed empties the
 * list and moves that first id on, which keeps old ids from being reused.
 */
#include "engine/audio/silent_output.h"

#include <limits>
#include <utility>

#include "engine/core/clock.h"

namespace engine {

VoiceId SilentOutput::Start(const Playback& playback) {
  const double seconds = playback.loop ? std::numeric_limits<double>::infinity()
                                       : playback.clip->Seconds() / playback.pitch;
  _voices.push_back({playback.clip->name, playback.volume, Clock::UnscaledTime() + seconds, {}});
  return VoiceId{_firstId + _voices.size() - 1};
}

void SilentOutput::Stop(VoiceId voice) {
  if (!IsOver(voice)) _voices[IndexOf(voice)].endsAt = 0;
}

void SilentOutput::SetVolume(VoiceId voice, float volume) {
  if (!IsOver(voice)) _voices[IndexOf(voice)].volume = volume;
}

void SilentOutput::SetPaused(VoiceId voice, bool paused) {
  if (IsOver(voice)) return;
  Voice& held = _voices[IndexOf(voice)];
  const double now = Clock::UnscaledTime();
  // Shifts the end by the time spent paused: paused at 3 with an end at 5, and resumed at 10, it
  // ends at 12.
  held.endsAt += now - held.pausedAt.value_or(now);
  held.pausedAt = paused ? std::optional(now) : std::nullopt;
}

bool SilentOutput::IsOver(VoiceId voice) const {
  // An id below the first wraps round to a huge unsigned index, so None and forgotten voices count
  // as over.
  if (IndexOf(voice) >= _voices.size()) return true;
  const Voice& known = _voices[IndexOf(voice)];
  return known.pausedAt.value_or(Clock::UnscaledTime()) >= known.endsAt;
}

std::vector<std::string> SilentOutput::TakePlayed() {
  std::vector<std::string> names;
  for (Voice& voice : std::exchange(_voices, {})) names.push_back(std::move(voice.clip));
  _firstId += names.size();
  return names;
}

}  // namespace engine

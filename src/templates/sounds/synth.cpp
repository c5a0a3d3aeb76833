/*
 * Adds up sounds sample by sample in one buffer. Strikes, glides and noise each ask `Stretch` for
 * the samples they cover, which grows the buffer as needed, and add to what is there, so sounds
 * may overlap freely. `Echo` works on what has been written so far, and `Finish` scales the whole
 * and moves the buffer out, so it has to be the last call.
 */
#include "templates/sounds/synth.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/audio_clip.h"
#include "foundation/prelude.h"

namespace pellow::templates {
namespace {

constexpr float kRate = AudioClip::kSampleRate;
constexpr float kRingsDownTo = 0.01f;
constexpr float kAttackSeconds = 0.0015f;
/// Leaves room for several sounds at once.
constexpr float kMaxPeak = 0.5f;

size_t Count(float seconds) { return static_cast<size_t>(seconds * kRate); }
float Radians(float pitch) { return 2 * kPi * pitch / kRate; }

/// Rises quickly, and dies down to exactly nothing, so that neither end clicks.
class Decay {
 public:
  // The level falls from 1 to 0.01 in `ring` seconds, and `Next` subtracts that 0.01 to end at
  // zero. With a ring of 0.1 s the level is 0.1 after 0.05 s. The ring must be above zero, and
  // further calls after its end would give negative values.
  explicit Decay(float ring) : _factor(std::pow(kRingsDownTo, 1 / (ring * kRate))) {}

  float Next() {
    _level *= _factor;
    if (_attack < 1) _attack += 1 / (kAttackSeconds * kRate);
    return _attack * (_level - kRingsDownTo);
  }

 private:
  float _factor, _level = 1, _attack = 0;
};

float LoudestStretch(const std::vector<float>& samples) {
  const size_t window = Count(0.05f);
  double energy = 0, most = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    energy += samples[i] * samples[i];
    // Keeps a running sum over the last 0.05 s. A shorter sound is still divided by the whole
    // window, so it counts as quieter.
    if (i >= window) energy -= samples[i - window] * samples[i - window];
    most = std::max(most, energy);
  }
  return static_cast<float>(std::sqrt(most / window));
}

}  // namespace

void Synth::Strike(std::span<const Overtone> body, const Note& note) {
  for (const Overtone& overtone : body) {
    // Each sample of a sine follows from the two before it.
    const double step = Radians(note.pitch * overtone.pitch), feedback = 2 * std::cos(step);
    // The sine at samples -1 and 0, so the tone starts from zero.
    double before = -std::sin(step), now = 0;
    const float ring = note.ring * overtone.ring;
    Decay decay(ring);
    for (float& sample : Stretch(note.at, ring)) {
      sample += static_cast<float>(now) * decay.Next() * note.gain * overtone.gain;
      before = std::exchange(now, feedback * now - before);
    }
  }
}

void Synth::Glide(const Note& note, float toPitch) {
  // A constant factor per sample, so the pitch moves by equal ratios: from 480 to 1100 Hz it
  // passes about 727 Hz halfway.
  const float rise = std::pow(toPitch / note.pitch, 1 / (note.ring * kRate));
  float step = Radians(note.pitch), phase = 0;
  Decay decay(note.ring);
  for (float& sample : Stretch(note.at, note.ring)) {
    sample += std::sin(phase) * decay.Next() * note.gain;
    phase += step *= rise;
  }
}

template <class Envelope>
void Synth::Noise(const Note& note, float toPitch, Envelope envelope) {
  // A state-variable filter, whose band output is the sound.
  constexpr float kDamping = 0.5f;
  const float rise = std::pow(toPitch / note.pitch, 1 / (note.ring * kRate));
  float tuning = Radians(note.pitch), low = 0, band = 0, soft = 0;
  for (float& sample : Stretch(note.at, note.ring)) {
    const float white = 2.f * _random() / std::minstd_rand::max() - 1;
    low += tuning * band;
    band += tuning * (white - low - kDamping * band);
    soft += tuning * (band - soft);  // Takes the hiss off the top.
    sample += soft * envelope() * note.gain;
    tuning *= rise;
  }
}

void Synth::Tick(const Note& note) {
  Noise(note, note.pitch, [decay = Decay(note.ring)]() mutable { return decay.Next(); });
}

void Synth::Whoosh(const Note& note, float toPitch) {
  Noise(note, toPitch, [step = 1 / (note.ring * kRate), progress = 0.f]() mutable {
    progress += step;
    // Rises from 0 to 1 at the middle and back; a quarter of the way in, it is 0.75, squared
    // 0.5625.
    const float arch = 4 * progress * (1 - progress);
    return arch * arch;
  });
}

void Synth::Echo(float gain) {
  // A copy, because `Stretch` may move the buffer, and because later echoes would otherwise repeat
  // the earlier ones.
  const std::vector<float> dry = _samples;
  for (const float delay : {0.043f, 0.097f, 0.163f}) {
    const std::span<float> wet = Stretch(delay, dry.size() / kRate);
    for (size_t i = 0, count = std::min(wet.size(), dry.size()); i < count; ++i) {
      wet[i] += dry[i] * gain;
    }
    gain *= 0.6f;
  }
}

std::vector<float> Synth::Finish(float loudness) {
  const auto [lowest, highest] = std::ranges::minmax(_samples);
  // The peak limit wins over the loudness, so a short, sharp sound may end up quieter than asked.
  const float gain =
      std::min(loudness / LoudestStretch(_samples), kMaxPeak / std::max(-lowest, highest));
  for (float& sample : _samples) sample *= gain;
  return std::move(_samples);
}

std::span<float> Synth::Stretch(float at, float seconds) {
  const size_t first = Count(at), count = Count(seconds);
  // Growing may move the samples, so a span is good only until the next call.
  if (_samples.size() < first + count) _samples.resize(first + count);
  return std::span(_samples).subspan(first, count);
}

}  // namespace pellow::templates

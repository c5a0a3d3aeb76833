// A tiny synthesiser. A sound is a sum of things that are struck and ring out, and of filtered
// noise. Times are in seconds and pitches in hertz; the same recipe always gives the same samples.
#pragma once

#include <random>
#include <span>
#include <vector>

namespace pellow::templates {

/// One way in which a body rings; each figure is a factor on that of the note.
struct Overtone {
  float pitch, gain, ring;
};

struct Note {
  float at = 0;
  float pitch = 440;
  float ring = 0.1f;  ///< How long it takes to die down to a hundredth.
  float gain = 1;
};

class Synth {
 public:
  void Strike(std::span<const Overtone> body, const Note& note);
  /// A pure tone that slides to `toPitch` as it dies down.
  void Glide(const Note& note, float toPitch);
  /// A burst of noise around the note's pitch.
  void Tick(const Note& note);
  /// Noise that swells and sinks within the note's ring, while its pitch slides to `toPitch`.
  void Whoosh(const Note& note, float toPitch);
  /// A small room around everything so far.
  void Echo(float gain);

  /// Begins and ends at rest, and is as loud as `loudness` in its loudest twentieth of a second.
  std::vector<float> Finish(float loudness);

 private:
  /// The samples of a stretch of time, for which the sound grows as needed.
  std::span<float> Stretch(float at, float seconds);
  template <class Envelope>
  void Noise(const Note& note, float toPitch, Envelope envelope);

  std::vector<float> _samples;
  std::minstd_rand _random;
};

}  // namespace pellow::templates

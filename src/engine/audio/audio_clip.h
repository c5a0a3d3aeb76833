// A sound, whole and in memory. Clips are assets: loaded by path and shared by their users.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
  static constexpr int kSampleRate = 44100;

  float Seconds() const { return static_cast<float>(samples.size()) / kSampleRate; }

  std::string name;
  std::vector<float> samples;  ///< One channel, from -1 to 1.
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine

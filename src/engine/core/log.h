// The engine's log: lines on standard error, with one process-wide switch.
#pragma once

#include <cstdio>
#include <string_view>

namespace engine {

class EngineLog {
 public:
  enum class Level { Info, Warning, Error };

  static void SetEnabled(bool enabled) { _enabled = enabled; }

  static void Write(Level level, std::string_view message) {
    constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
    if (!_enabled) return;
    std::fprintf(stderr, "%s%.*s\n", kPrefixes[static_cast<int>(level)],
                 static_cast<int>(message.size()), message.data());
  }

 private:
  static inline bool _enabled = true;
};

}  // namespace engine

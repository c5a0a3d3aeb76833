// The running application: the frame loop, and the way to the host and the folders.
// A process has one at a time, owned by main() or by a test.
#pragma once

#include <filesystem>
#include <string>

#include "engine/flow/stream.h"
#include "engine/host/host.h"

namespace engine {

struct AppSettings {
  std::string version;
  std::filesystem::path dataDir;     ///< Where what is stored goes.
  std::filesystem::path packageDir;  ///< What the application ships with.
};

class App {
 public:
  App(Host& host, AppSettings settings);
  /// Destroys every object and ends everything that is running.
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  /// Throws when there is none.
  static App& Current();

  /// Runs frames until the application quits. Throws the StartError that any of them met.
  void Run();

  /// Takes the host's events and, unless paused, runs one frame.
  void Step();

  /// Pauses and then ends the loop, once this frame is over.
  void Quit() { _quitting = true; }
  bool IsQuitting() const { return _quitting; }
  /// Fires now and then while no frames run, for what has to go on in the background.
  Stream<> WhilePaused() const { return _whilePaused; }

  /// Whether a first frame is on the screen.
  bool IsSplashFinished() const { return _hasDrawn; }

  void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

  Host& GetHost() const { return _host; }
  const std::string& Version() const { return _settings.version; }
  const std::filesystem::path& DataDir() const { return _settings.dataDir; }
  const std::filesystem::path& PackageDir() const { return _settings.packageDir; }

 private:
  void Handle(HostEvent event);
  void SetPaused(bool paused);
  void RunFrame();

  Host& _host;
  AppSettings _settings;
  Subject<> _whilePaused;
  int _targetFrameRate = 60;
  bool _paused = false, _quitting = false, _hasDrawn = false;
};

}  // namespace engine

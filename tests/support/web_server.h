// A real nginx on a free loopback port, serving a folder for as long as this object lives.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace pellow::test {

class WebServer {
 public:
  /// `rules` goes into the configuration of the server.
  explicit WebServer(const std::string& rules = "");
  ~WebServer();

  /// Without a closing slash.
  const std::string& Url() const { return _url; }
  std::filesystem::path Root() const { return _dir.Path() / "root"; }

  /// While it is silent, connections are taken and nothing is answered.
  void SetSilent(bool silent);

 private:
  TempDir _dir;
  std::string _url;
  pid_t _process = 0;
};

/// Lets every HTTP transfer end while the game's clock stands still. Headless frames are so quick
/// that a request would otherwise time out before a real server could answer.
void FinishTransfers();

}  // namespace pellow::test

// Another program, running. It ends with this object, and with the process that started it.
#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace pellow::test {

using Words = std::vector<std::string>;

/// Waits for a fact about another process. Throws when it has not come true after a time that even
/// an overloaded machine does not need.
void WaitFor(const std::string& what, const std::function<bool()>& isTrue);

class Process {
 public:
  /// The program inherits PATH and nothing else; `environment` adds entries of the form NAME=value.
  explicit Process(const Words& command, Words environment = {});
  ~Process();

  /// Runs a program to its end and gives its output. Throws when it fails.
  static std::string Run(const Words& command, const Words& environment = {});

  pid_t Id() const { return _id; }
  /// Nothing while it runs. An end by a signal reads as 128 and the signal's number.
  std::optional<int> ExitStatus();
  int Wait();

  /// What it has written so far.
  std::string Output() const;
  std::string Errors() const;

 private:
  TempDir _streams;
  pid_t _id = 0;
  std::optional<int> _status;
};

}  // namespace pellow::test

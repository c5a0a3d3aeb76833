// What becomes of exceptions. One that leaves a hook, a callback or a routine ends that call and
// goes to the process-wide error sink; the frame goes on.
#pragma once

#include <exception>
#include <functional>
#include <stdexcept>
#include <string_view>

namespace engine {

/// Something that prevents a start. Wherever it is thrown, it leaves the frame loop as well, and
/// its message is the one line that the player gets to read.
struct StartError : std::runtime_error {
  using runtime_error::runtime_error;
};

/// Ends a call that was asked to stop. It is no error and never reaches the sink.
struct Cancelled : std::exception {
  const char* what() const noexcept override { return "cancelled"; }
};

using ErrorSink = std::function<void(std::string_view message)>;

/// Without a sink, errors are dropped.
void SetErrorSink(ErrorSink sink);

void ReportError(std::exception_ptr error);

/// Throws the first StartError that was reported, if there is one.
void RethrowStartError();

/// Runs `call` and reports what it throws. Returns whether it ran to its end.
template <class Call>
bool Guarded(Call&& call) {
  try {
    call();
    return true;
  } catch (...) {
    ReportError(std::current_exception());
    return false;
  }
}

}  // namespace engine

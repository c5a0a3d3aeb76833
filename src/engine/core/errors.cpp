/*
 * Sorts reported exceptions by type: cancellations vanish, the first StartError waits for
 * RethrowStartError(), and the rest reach the sink as text.
 */
#include "engine/core/errors.h"

#include <utility>

namespace engine {
namespace {

ErrorSink errorSink;
std::exception_ptr startError;

}  // namespace

void SetErrorSink(ErrorSink sink) { errorSink = std::move(sink); }

void ReportError(std::exception_ptr error) {
  try {
    // Rethrowing recovers the type. The two specific handlers must precede std::exception, their
    // base, which would send them to the sink.
    std::rethrow_exception(error);
  } catch (const Cancelled&) {
  } catch (const StartError&) {
    if (!startError) startError = error;
  } catch (const std::exception& exception) {
    if (errorSink) errorSink(exception.what());
  } catch (...) {
    if (errorSink) errorSink("unknown error");
  }
}

void RethrowStartError() {
  if (startError) std::rethrow_exception(std::exchange(startError, nullptr));
}

}  // namespace engine

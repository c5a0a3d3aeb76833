// Listening for one of the stage messages that GlobalEventName lists.
#pragma once

#include <string>

#include "engine/flow/broker.h"
#include "foundation/globals.h"
#include "foundation/prelude.h"

namespace pellow {

inline Stream<std::string> OnStageEvent(const char* name) {
  return Broker::Receive<std::string>().Where(
      [name](const std::string& message) { return message == name; });
}

}  // namespace pellow

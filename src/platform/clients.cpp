/*
 * Holds the process's one pointer to the clients in use, which Use() replaces without taking
 * ownership.
 */
#include "platform/clients.h"

#include <stdexcept>

namespace platform {
namespace {

const Clients* current = nullptr;

}  // namespace

const Clients& Clients::Current() {
  if (!current) throw std::logic_error("no platform clients are in use");
  return *current;
}

void Clients::Use(const Clients* clients) { current = clients; }

}  // namespace platform

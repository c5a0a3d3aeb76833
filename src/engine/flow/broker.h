// The process-wide message broker: whoever publishes a T reaches, at once, all who receive T.
#pragma once

#include "engine/flow/stream.h"

namespace engine {

class Broker {
 public:
  template <class Message>
  static void Publish(const Message& message) {
    Channel<Message>().Publish(message);
  }

  template <class Message>
  static Stream<Message> Receive() {
    return Channel<Message>();
  }

 private:
  template <class Message>
  static Subject<Message>& Channel() {
    static Subject<Message> channel;
    return channel;
  }
};

}  // namespace engine

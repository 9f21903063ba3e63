#pragma once
// The host's messages on their way to the game: any Java thread adds one and returns at once, the game's
// main thread takes them all between frames. The queue is bounded so that a host stuck in a loop cannot
// exhaust memory; what does not fit is dropped and counted.
#include "platform/host.h"

#include <cstddef>
#include <mutex>
#include <vector>

namespace android_host {

class HostMessageQueue {
public:
    static constexpr std::size_t kCapacity = 1024;

    explicit HostMessageQueue(std::size_t capacity = kCapacity) : capacity_(capacity) {}

    // Any thread. False when the queue was full and the message was dropped.
    bool Push(eng::HostMessage message);

    struct Taken {
        std::vector<eng::HostMessage> messages;  // in arrival order
        std::size_t dropped = 0;                 // since the last take
    };
    Taken Take();

private:
    const std::size_t capacity_;
    std::mutex mutex_;
    std::vector<eng::HostMessage> messages_;
    std::size_t dropped_ = 0;
};

}  // namespace android_host

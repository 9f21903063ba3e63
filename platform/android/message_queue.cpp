/*
 * One mutex guards the waiting messages and the drop count, and a take swaps the whole vector out,
 * so the lock is held only briefly.
 */
#include "platform/android/message_queue.h"

#include <utility>

namespace android_host {

bool HostMessageQueue::Push(eng::HostMessage message) {
    std::lock_guard lock(mutex_);
    if (messages_.size() >= capacity_) {
        ++dropped_;
        return false;
    }
    messages_.push_back(std::move(message));
    return true;
}

HostMessageQueue::Taken HostMessageQueue::Take() {
    Taken taken;
    std::lock_guard lock(mutex_);
    taken.messages.swap(messages_);
    taken.dropped = std::exchange(dropped_, 0);
    return taken;
}

}  // namespace android_host

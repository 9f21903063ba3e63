/*
 * Runs the loop in place, blocking the caller until `frame` returns false.
 */
#include "platform/main_loop.h"

namespace eng {

int RunMainLoop(std::function<bool()> frame, std::function<int()> finished) {
    while (frame()) {
    }
    return finished();
}

}  // namespace eng

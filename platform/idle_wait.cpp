/*
 * Counts quiet frames in a row and, once there are enough, turns the scene's next deadline into a
 * capped wait.
 */
#include "platform/idle_wait.h"

#include <algorithm>

namespace eng {

void IdleWait::NoteFrame(FrameDrew drew, bool pointerHeld) {
    if (drew == FrameDrew::Something || pointerHeld) quietFrames_ = 0;
    else if (quietFrames_ < kQuietFramesBeforeWaiting) ++quietFrames_;
}

double IdleWait::SecondsToWait(double secondsUntilSceneWork) const {
    // The negated test makes NaN give 0 too.
    if (quietFrames_ < kQuietFramesBeforeWaiting || !(secondsUntilSceneWork > 0)) return 0;
    return std::min(secondsUntilSceneWork, kLongestWait);
}

}  // namespace eng

/*
 * Versions of the page calls that ignore their arguments; ShowEvent answers false.
 */
#include "platform/page.h"

namespace eng::Page {

void OpenLink(const std::string&) {}
bool ShowEvent(const std::string&) { return false; }
void FollowTextInput(bool) {}

}  // namespace eng::Page

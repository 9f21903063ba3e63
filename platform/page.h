#pragma once
// The page around the game when it runs in a browser. A phone's host opens documents in its web view and
// sends events to its analytics; in a page the host is simulated, and these reach the browser instead.
// Elsewhere they do nothing.
#include <string>

namespace eng::Page {

// Opens a web address in a new tab of the browser.
void OpenLink(const std::string& url);
// Shows an analytics event (one line of JSON) in the browser's console; false where there is no page, and
// the event goes to its file instead.
bool ShowEvent(const std::string& line);

// A text field has the keyboard (or no longer has): a page focuses its hidden input element, which brings
// up a phone's on-screen keyboard and takes its compositions.
void FollowTextInput(bool wanted);

}  // namespace eng::Page

#include "platform/web/web_page.h"

#include "platform/input.h"
#include "platform/page.h"
#include "platform/utf8.h"

#include <emscripten.h>

namespace eng::web {

// The page's script (web/coral_page.js) defines Module.coralFlushStorage and Module.coralExit.
void FlushStorage() {
    EM_ASM({
        if (Module.coralFlushStorage) Module.coralFlushStorage();
    });
}

void ReportFirstFrame() {
    EM_ASM({
        if (Module.coralFirstFrame) Module.coralFirstFrame();
    });
}

void ReportFrameTime(double ms) {
    EM_ASM({
        if (Module.coralFrameTime) Module.coralFrameTime($0);
    }, ms);
}

void ReportExit(int status) {
    EM_ASM({
        if (Module.coralExit) Module.coralExit($0);
    }, status);
}

}  // namespace eng::web

namespace eng::Page {

void OpenLink(const std::string& url) {
    // noopener: the document's tab gets no handle back to the game's page.
    EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener"); }, url.c_str());
}

void FollowTextInput(bool wanted) {
    EM_ASM({
        if (Module.coralTextInput) Module.coralTextInput($0 != 0);
    }, wanted ? 1 : 0);
}

bool ShowEvent(const std::string& line) {
    EM_ASM({ console.log("[analytics] " + UTF8ToString($0)); }, line.c_str());
    return true;
}

}  // namespace eng::Page

// What the page's hidden input element took from an on-screen keyboard or an input method, for the field
// that has the keyboard. A desktop's keys reach the game through SDL, not here.
extern "C" EMSCRIPTEN_KEEPALIVE void coral_typed_text(const char* utf8) {
    if (utf8 && *utf8) eng::Input::AddTypedText(utf8);
}

extern "C" EMSCRIPTEN_KEEPALIVE void coral_composition(const char* utf8) {
    const std::string text = utf8 ? utf8 : "";
    eng::Input::SetComposition(text, static_cast<int>(eng::Utf8::Decode(text).size()));
}

extern "C" EMSCRIPTEN_KEEPALIVE void coral_backspace() { eng::Input::AddBackspace(); }

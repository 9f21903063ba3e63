#include "platform/web/web_page.h"

#include "platform/page.h"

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


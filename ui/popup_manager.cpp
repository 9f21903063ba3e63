#include "ui/popup_manager.h"

#include "platform/log.h"

void PopupManager::Show(const std::string& id, std::vector<std::any> /*inData*/) {
    eng::Log::Error("[PopupController] Popup with id " + id + " does not exist");
}

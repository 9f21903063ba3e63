#pragma once
// Opens the popups by id, keeps the open ones in opening order and lets the device's back action close the
// topmost one.
//
// Registering a popup: build its object (inactive: a closed popup is switched off) under the popup root,
// add its Popup component, then either list it in the scene's `popupInfos` before the manager is created,
// or call `PopupManager::instance->Register("myId", popup)` at any time afterwards. scene/screens_content.h
// has a helper that does all of this for a standard dialog. Then anyone opens it with
// `PopupManager::instance->Show("myId")`, with data (`Show("gameOver", {score, best})`) or with a callback
// told how it closed.
#include "platform/scene.h"
#include "ui/popup.h"

#include <functional>
#include <string>
#include <vector>

class PopupManager : public eng::ComponentOf<PopupManager> {
public:
    struct PopupInfo {
        std::string popupId;
        eng::Ref<Popup> popup;
    };

    // Set to the manager when it is created.
    static inline eng::Ref<PopupManager> instance;  // none once the manager is gone, however it went

    // Scene setting: every popup and its id.
    std::vector<PopupInfo> popupInfos;
    // The open popups, oldest first. A popup opened again while open is listed once more.
    std::vector<eng::Ref<Popup>> activePopups;

    void Show(const std::string& id, const PopupData& inData = {}, PopupClosed popupClosed = nullptr);
    void Show(const std::string& id, const std::function<void()>& action);
    // The back action: closes the most recent popup (cancelled) as its close button does, when it allows
    // that. True when a popup was open, whether or not it closed: a popup that refuses still takes it.
    bool CloseActivePopup();
    Popup* GetPopupById(const std::string& id) const;
    // Adds a popup under an id; a popup registered after the manager's creation is initialised at once.
    // False (with an error line) for an empty or already used id, or no popup.
    bool Register(const std::string& id, Popup* popup);
    // Whether any registered popup is open (however it was opened).
    bool AnyOpen() const;
    // For a view over the game that is not a popup (the payout-method view, the account form): whether this
    // frame's back press is the view's to act on, which it then takes. A popup over the view keeps it.
    static bool TakeBackForView();
    // Called by a closing popup.
    void OnPopupHiding(Popup* popup);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnCloned(const eng::CloneMap& map) override;

private:
    Popup* Open(const std::string& id);
};

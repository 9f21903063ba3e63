/*
 * Looks popups up by id, shows them and routes the device's back press to the newest one still
 * showing. Opening goes through Open, which appends to activePopups before the popup's own Show
 * runs; a closing popup reports to OnPopupHiding, which takes its entry out again. Entries can
 * outlive their popup's showing, so back handling purges stale ones first.
 */
#include "ui/popup_manager.h"

#include "platform/input.h"
#include "platform/log.h"
#include "ui/piece_input.h"

#include <algorithm>

void PopupManager::Awake() {
    instance = this;
    activePopups.clear();
    for (PopupInfo& info : popupInfos)
        if (Popup* popup = info.popup.get()) popup->Initialize();
}

void PopupManager::OnDestroy() {
    // A newer manager may have replaced this one in Awake; its pointer must survive the older
    // one's end.
    if (instance == this) instance = nullptr;
}

void PopupManager::OnCloned(const eng::CloneMap& map) {
    for (PopupInfo& info : popupInfos) map.Remap(info.popup);
    map.Remap(activePopups);
}

void PopupManager::Update() {
    if (!eng::Input::BackPressedThisFrame()) return;
    // The press is taken only when it closes a popup: one that refuses it (the game-over popup) leaves it to
    // a view opened over it (the rating view), and the views under popups check that none is open.
    std::erase_if(activePopups, [](const eng::Ref<Popup>& p) { return !p || !p->isShowing; });
    // Worked out before closing, which can change the list. CloseActivePopup's result would not
    // do, as it is also true when the popup refuses.
    const bool closes = !activePopups.empty() && activePopups.back()->CanAndroidBackClosePopup();
    CloseActivePopup();
    if (closes) eng::Input::TakeBack();
}

Popup* PopupManager::GetPopupById(const std::string& id) const {
    // The first match wins, should the scene's list hold an id twice. An entry whose popup is gone
    // gives null, just like an unknown id.
    for (const PopupInfo& info : popupInfos)
        if (info.popupId == id) return info.popup.get();
    return nullptr;
}

bool PopupManager::Register(const std::string& id, Popup* popup) {
    if (id.empty() || !popup) {
        eng::Log::Error("[PopupController] A popup needs an id and a Popup component to be registered");
        return false;
    }
    if (std::any_of(popupInfos.begin(), popupInfos.end(), [&](const PopupInfo& i) { return i.popupId == id; })) {
        eng::Log::Error("[PopupController] Popup with id " + id + " is already registered");
        return false;
    }
    popupInfos.push_back({id, popup});
    // Before Awake this is skipped, since Awake initialises every listed popup itself.
    if (instance == this) popup->Initialize();
    return true;
}

Popup* PopupManager::Open(const std::string& id) {
    Popup* popup = GetPopupById(id);
    if (!popup) {
        eng::Log::Error("[PopupController] Popup with id " + id + " does not exist");
        return nullptr;
    }
    activePopups.emplace_back(popup);
    return popup;
}

void PopupManager::Show(const std::string& id, const PopupData& inData, PopupClosed popupClosed) {
    if (Popup* popup = Open(id)) popup->Show(inData, std::move(popupClosed), nullptr);
}

void PopupManager::Show(const std::string& id, const std::function<void()>& action) {
    if (Popup* popup = Open(id)) popup->Show({}, nullptr, action);
}

bool PopupManager::CloseActivePopup() {
    // A popup opened twice is listed twice but closes once; its leftover entry must not swallow the action.
    std::erase_if(activePopups, [](const eng::Ref<Popup>& p) { return !p || !p->isShowing; });
    if (activePopups.empty()) return false;
    Popup* top = activePopups.back().get();
    // Only the topmost popup is asked: with A below B, a refusing B keeps A open too.
    if (top->CanAndroidBackClosePopup()) top->OnBackAction();
    return true;
}

bool PopupManager::AnyOpen() const {
    return std::any_of(popupInfos.begin(), popupInfos.end(),
                       [](const PopupInfo& info) { return info.popup && info.popup->isShowing; });
}

bool PopupManager::TakeBackForView() {
    if (!eng::Input::BackPressedThisFrame()) return false;
    if (instance && instance->AnyOpen()) return false;
    eng::Input::TakeBack();
    return true;
}

void PopupManager::OnPopupHiding(Popup* popup) {
    for (auto it = activePopups.rbegin(); it != activePopups.rend(); ++it) {
        if (it->get() == popup) {
            // Removes only the newest entry: closing A in {A, B, A} leaves {A, B}. The base of the
            // next reverse iterator is the forward iterator to this same element.
            activePopups.erase(std::next(it).base());
            break;
        }
    }
    PieceInput::AllowWhenNothingOpen();
}

#pragma once
// A dialog laid over the current screen (reward, game over, settings, language, withdrawal, free props).
// It is opened by id through the popup manager, fades or zooms in, fades out, and tells an optional
// callback how it was closed, with any result data.
//
// A concrete popup derives from Popup (as ComponentOf<MyPopup, Popup>), fills itself in OnShowing and calls
// Hide when one of its buttons closes it. Registering it with the manager is described in popup_manager.h.
#include "platform/scene.h"
#include "platform/ui.h"
#include "ui/ui_mono_behaviour.h"

#include <any>
#include <functional>
#include <string>
#include <vector>

// Data handed to a popup when it opens, or back by it when it closes.
using PopupData = std::vector<std::any>;

// How a popup was closed: by one of its own buttons, or cancelled (the device's back action).
enum class Cancelled { No, Yes };

// Told when a popup closes, before its fade-out starts.
using PopupClosed = std::function<void(Cancelled cancelled, const PopupData& outData)>;

class Popup : public eng::ComponentOf<Popup, UIMonoBehaviour> {
public:
    enum class AnimType { Fade = 0, Zoom = 1 };

    // Scene settings.
    bool canAndroidBackClosePopup = true;
    float animDuration = 0.25f;  // seconds of the opening and the closing animation
    AnimType animType = AnimType::Fade;
    std::function<float(float)> animCurve;  // the zoom's easing, t in 0..1
    eng::Ref<eng::RectTransform> animContainer;  // the dialog panel, which zooms

    bool isShowing = false;
    PopupClosed callback;

    bool CanAndroidBackClosePopup() const { return canAndroidBackClosePopup; }

    // Run once by the popup manager when it is created (or when the popup is registered later).
    virtual void Initialize() {}
    // Called on every opening, after the animation has started: fill the texts from inData.
    virtual void OnShowing(const PopupData& inData) {}
    // Called on every opening right after OnShowing(inData), with the action the opener passed (may be none).
    virtual void OnShowing(const std::function<void()>& action) {}
    // Tells the popup manager that this popup is closing.
    virtual void OnHiding();
    // The device's back action, when this popup allows it: closes the popup, cancelled. A popup whose close
    // button does more than close (an event, an advert, a reward's flight, the next view) does that same
    // work here, so that the player loses nothing by leaving with the back key.
    virtual void OnBackAction() { Hide(Cancelled::Yes); }

    void Show() { Show({}, nullptr, nullptr); }
    // Opens the popup. The callback is stored even when the popup is already open; nothing else happens then.
    void Show(const PopupData& inData, PopupClosed onClosed, const std::function<void()>& action);
    void Hide(Cancelled cancelled) { Hide(cancelled, {}); }
    // Closes the popup: the callback is told, the popup fades out and its object is switched off at the end.
    // Closing a closed popup does nothing.
    void Hide(Cancelled cancelled, const PopupData& outData);
    // Closes with a one-element result: the string `action`.
    void HideWithAction(const std::string& action) { Hide(Cancelled::No, PopupData{action}); }

    void OnCloned(const eng::CloneMap& map) override {
        UIMonoBehaviour::OnCloned(map);
        map.Remap(animContainer);
    }

private:
    void PlayOpening();
    void PlayClosing();
};

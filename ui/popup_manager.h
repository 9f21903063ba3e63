#pragma once
// Opens popups by id. Until the popups are part of the scene, every request is reported and nothing opens.
#include "platform/scene.h"

#include <any>
#include <string>
#include <vector>

class PopupManager : public eng::ComponentOf<PopupManager> {
public:
    static inline PopupManager* instance = nullptr;

    void Show(const std::string& id, std::vector<std::any> inData = {});

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

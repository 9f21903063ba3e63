#pragma once
// The presentation scene with the real 10x10 board built from its content, under a camera.
#include "presentation_fixture.h"

#include "core/board_container.h"
#include "core/playing_manager.h"
#include "platform/render.h"
#include "presentation/sprite_manager.h"
#include "scene/core_scene.h"

class BoardSceneTest : public PresentationTest {
protected:
    void SetUp() override {
        PresentationTest::SetUp();
        eng::CreateObject("Camera", root)->AddComponent<eng::Camera>()->orthographicSize = 13.5f;
        AddGameManager();
        eng::CreateObject("PlayingManager", root)->AddComponent<PlayingManager>();
        sprites = eng::CreateObject("SpriteManager", root)->AddComponent<SpriteManager>();
        BuildBoardContent(root);
        board = PlayingManager::Instance()->boardClassic10x10.get();
        ASSERT_NE(board, nullptr);
    }
    SpriteManager* sprites = nullptr;
    BoardContainer* board = nullptr;
};

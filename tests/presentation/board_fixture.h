#pragma once
// The presentation scene with the real 10x10 board built from its content, under a camera.
#include "presentation_fixture.h"

#include "core/board_container.h"
#include "core/playing_manager.h"
#include "platform/draw.h"
#include "platform/render.h"
#include "presentation/sprite_manager.h"
#include "scene/core_scene.h"
#include "scene/play_event_links.h"
#include "tests/support/discarding_renderer.h"

#include <memory>

class BoardSceneTest : public PresentationTest {
protected:
    void SetUp() override {
        PresentationTest::SetUp();
        if (Drawing()) eng::Draw::InstallRenderer(std::make_unique<DiscardingRenderer>());
        eng::CreateObject("Camera", root)->AddComponent<eng::Camera>()->orthographicSize = 13.5f;
        AddGameManager();
        LinkPlayEvents();
        eng::CreateObject("PlayingManager", root)->AddComponent<PlayingManager>();
        sprites = eng::CreateObject("SpriteManager", root)->AddComponent<SpriteManager>();
        BuildBoardContent(root);
        board = PlayingManager::Instance()->boardClassic10x10.get();
        ASSERT_NE(board, nullptr);
    }
    void TearDown() override {
        eng::Draw::InstallRenderer(nullptr);
        PresentationTest::TearDown();
    }
    // Whether the run has a renderer, as a windowed or screenshot run does.
    virtual bool Drawing() const { return false; }
    eng::SpriteRenderer* Panel() const { return board->gameObject()->FindChild("Frame")->GetComponent<eng::SpriteRenderer>(); }
    SpriteManager* sprites = nullptr;
    BoardContainer* board = nullptr;
};

#pragma once
// The whole game in this process, played through the pointer by the same driver as --script and --autoplay,
// a frame at a time in the order the game's own loop runs them.
#include "app/play_driver.h"
#include "app/script_runner.h"
#include "tests/game/game_fixture.h"

class InProcessGame : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        driver = PlayDriver{};  // the driver's counts belong to the world it played
    }

    // One frame: this frame's pointer from the script (if any) and the driver, then the frame.
    ScriptRunner::Status Frame(ScriptRunner* script = nullptr) {
        ScriptRunner::Status status = ScriptRunner::Status::Running;
        if (script) status = script->Step(driver);
        driver.Feed();
        eng::RunFrame(kStep);
        eng::Input::BeginFrame();
        return status;
    }
    // Runs the script to its end or its failure, at most `frames` frames.
    ScriptRunner::Status RunScript(ScriptRunner& script, int frames) {
        ScriptRunner::Status status = ScriptRunner::Status::Running;
        for (int i = 0; i < frames && status == ScriptRunner::Status::Running; ++i) status = Frame(&script);
        return status;
    }
    // Feeds frames until the driver's gesture and its follow-ups are over (at most `frames`).
    void UntilIdle(int frames = 600) {
        for (int i = 0; i < frames && !(driver.Idle() && !driver.Gesturing()); ++i) Frame();
    }
    int FilledCells() const {
        const PlaySnapshot s = TakeSnapshot();
        int n = 0;
        for (bool f : s.filled) n += f ? 1 : 0;
        return n;
    }

    PlayDriver driver;
};

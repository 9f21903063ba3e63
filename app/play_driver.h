#pragma once
// Plays the game through the pointer, the way a person does: press on a piece, drag it over several
// frames, release; press and release on a control. Shared by --autoplay and --script.
#include "core/rules/game_model.h"
#include "platform/math.h"
#include "platform/scene.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

class Piece;

// What the board and tray hold right now, read from the running game.
struct PlaySnapshot {
    bool playing = false;             // a game is running and shows its tray
    bool gameOver = false;            // the game-over test has ended the game
    std::array<int, 3> tray{-1, -1, -1};  // piece identifiers (rotation included) per slot, -1 empty
    int hold = -1;
    std::array<bool, 100> filled{};   // the 10×10 board, index y * 10 + x
};
PlaySnapshot TakeSnapshot();

// The grid offsets [dx, dy] (dy down) of a template's squares from its topmost-then-leftmost square.
const std::vector<std::pair<int, int>>& PieceCells(int pieceId);

class PlayDriver {
public:
    // Feeds this frame's pointer; call once a frame, after eng::Input::BeginFrame and before the frame runs.
    void Feed();
    // No gesture is running and the game accepts input again (its follow-ups have had time to run).
    bool Idle() const;
    // A popup or a view is open and waits for one of its buttons: no gesture runs and the dialog has had a
    // moment to show. Piece input stays off meanwhile, so Idle() is false.
    bool DialogWaiting() const;
    // A gesture is being fed.
    bool Gesturing() const { return next_ < steps_.size(); }
    // Frames since the last gesture ended, whether or not the game took piece input meanwhile.
    int quietFrames() const { return quietFrames_; }

    // Each returns false with a reason when the gesture cannot be made now.
    // Whether a drag ends by lifting the finger, or leaves the piece held where it got to.
    enum class Release { Yes, No };
    bool Place(int slot, int cellIndex, std::string& why, Release release = Release::Yes);  // slot 0..2, 3 the held piece
    // The model's placement, made with the pointer as a player would: the drag aims the piece's shown shape
    // so that its pivot lands on the move's anchor.
    bool Play(const rules::move::Place& move, std::string& why, Release release = Release::Yes);
    // The model's placement that a drag of this slot's piece aiming its topmost-then-leftmost square at the
    // cell makes; none when its pivot would be off the board (the drag is then a miss).
    std::optional<rules::move::Place> MoveOf(int slot, int cellIndex);
    bool Hold(int slot, std::string& why);
    bool Tap(int slot, std::string& why);
    // A HUD control (rotate, getgold, undo, hammer, settings), a popup's button (language, sound, shock,
    // privacy, terms and close on the settings popup; restart, continue and rate on the game-over popup;
    // submit and scoreclose on the rating view; spin and nothanks on the lucky wheel; languageclose; the
    // reward, payout, wallet and account controls), one of the loading screen's (tickbox; agree and refuse
    // on the consent question), or any button by its object name.
    // With Release::No the finger stays down on the control: it shows pressed and does not act yet.
    bool PressControl(const std::string& name, std::string& why, Release release = Release::Yes);
    // The named control belongs to the loading screen and shows now: it can be pressed while the game
    // beneath waits.
    static bool LoadingControlShown(const std::string& name);
    bool PressCell(int cellIndex, std::string& why);
    // The device's back key, pressed for one frame; what follows waits as after a press.
    void PressBack();
    int placements() const { return placements_; }
    // The last Feed released a dragged piece (the frame about to run handles the drop).
    bool releasedThisFrame() const { return released_; }

private:
    struct Step {
        enum Kind { Down, Move, Up, Back } kind;
        eng::Vec2 screen;
    };
    Piece* SlotPiece(int slot) const;
    void Drag(eng::Vec2 fromWorld, eng::Vec2 toWorld, int frames, int leadFrames, Release release = Release::Yes);
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    int idleFrames_ = 0;
    int quietFrames_ = 0;
    int placements_ = 0;
    bool released_ = false;
    // The piece of the last placing gesture, until the driver has seen whether it left the tray.
    eng::Ref<Piece> placing_;
    bool checkPlacement_ = false;
};

#pragma once
// What the play shows and says beyond the board is done by the rooms above it: the board, the tray and the
// game raise these events, and the sound, sprite, popup, effect, tutorial, money and host code subscribes
// where it lives. Nothing here reaches up, so the play builds and is tested without those rooms, and a room
// that is not part of the program simply shows nothing, as a missing manager always has.
#include "platform/compat.h"
#include "platform/event.h"
#include "platform/render.h"
#include "platform/scene.h"

#include <string>
#include <vector>

class Piece;

namespace play_events {

// A sound effect, by its id.
CORAL_CONSTINIT inline eng::Event<const std::string&> Sound;
// The game is over: the end popup, with the score and the best score.
CORAL_CONSTINIT inline eng::Event<int, int> GameOverShown;
// Gold is short of a turn's price: the popup that offers more.
CORAL_CONSTINIT inline eng::Event<> GoldShort;
// The first game's tutorial moves on to its next hint (it ignores the call once it is over).
CORAL_CONSTINIT inline eng::Event<> TutorialStep;
// The game has started: the money tables are read in a routine of the runner.
CORAL_CONSTINIT inline eng::Event<eng::Component&> GameStarted;
// Lines were cleared with the phone's vibration on.
CORAL_CONSTINIT inline eng::Event<> Shake;
// Blocks burst at these world positions, in this order (a clearing's cells are raised together).
CORAL_CONSTINIT inline eng::Event<const std::vector<eng::Vec3>&> CellBursts;
// Points float up over the last placed piece (none: where the effect layer puts them).
CORAL_CONSTINIT inline eng::Event<int, const eng::GameObject*> PointsFloat;

// The piece looks as the sprite room keeps them: 0 the normal look and 1 the grey one, and a block of each
// colour. By reference: the fit check picks one for each tray piece after every step, and a copy would take
// and drop a share of its sprite every time. Read once for a whole tray; an entry it lacks is none.
class PieceLooks {
public:
    PieceLooks() = default;
    PieceLooks(const std::vector<eng::SpritePtr>* looks, const std::vector<eng::SpritePtr>* colours)
        : looks_(looks), colours_(colours) {}
    static PieceLooks Current();
    const eng::SpritePtr& Look(int entry) const { return At(looks_, entry); }
    // A block of that colour; the normal look for -1 or a colour of no sprite.
    const eng::SpritePtr& Colour(int colour) const {
        const eng::SpritePtr& look = At(colours_, colour);
        return look ? look : Look(0);
    }

private:
    static const eng::SpritePtr& At(const std::vector<eng::SpritePtr>* list, int entry) {
        return list && entry >= 0 && entry < static_cast<int>(list->size()) ? (*list)[static_cast<std::size_t>(entry)] : kNone;
    }
    CORAL_CONSTINIT static inline const eng::SpritePtr kNone{};
    const std::vector<eng::SpritePtr>* looks_ = nullptr;
    const std::vector<eng::SpritePtr>* colours_ = nullptr;
};

// The looks and templates the board and the tray are drawn with, from the sprite and prefab rooms; each is
// empty (none shown) until they provide it.
struct Looks {
    eng::SpritePtr (*board)(int entry) = nullptr;  // 0 a filled cell, 1 the grey one
    PieceLooks (*pieces)() = nullptr;
    // The background of a cell of the single fit, shown or not; none without the sprites.
    const eng::SpritePtr* (*fitHint)(bool shown) = nullptr;
    // The piece templates, index = identifier; none when the scene has no prefabs.
    const std::vector<eng::Ref<Piece>>* (*pieceTemplates)() = nullptr;
};
constinit inline Looks looks;

inline PieceLooks PieceLooks::Current() { return looks.pieces ? looks.pieces() : PieceLooks(); }
inline eng::SpritePtr BoardLook(int entry) { return looks.board ? looks.board(entry) : nullptr; }
inline const eng::SpritePtr& PieceLook(int entry) { return PieceLooks::Current().Look(entry); }
inline const eng::SpritePtr& ColourLook(int colour) { return PieceLooks::Current().Colour(colour); }
inline const eng::SpritePtr* FitHintLook(bool shown) { return looks.fitHint ? looks.fitHint(shown) : nullptr; }

}  // namespace play_events

#pragma once
// The tray: three slots of pieces to place and the hold slot for one piece set aside. Deals by weighted
// draw or restores the saved tray, frees slots as pieces are used, keeps every piece's fit flag fresh,
// runs the game-over test and carries out rotations.
#include "core/piece.h"
#include "core/rules/piece_deal.h"
#include "platform/routine.h"
#include "platform/scene.h"
#include "core/singleton_component.h"

#include <array>
#include <span>
#include <string>
#include <vector>

class PieceManager : public SingletonComponent<PieceManager> {
public:
    static constexpr float kFitCheckDelay = 0.1f;
    static constexpr float kGameOverTestDelay = 0.2f;
    static constexpr float kSlideSeconds = 0.06f;
    static constexpr int kHoldSlot = 3;

    std::vector<eng::Ref<eng::GameObject>> pointsPlaceBlock;  // tray slot anchors 0..2, each with a clip animator
    eng::Ref<eng::GameObject> tempPointsPlaceBlock;           // the hold slot
    eng::Ref<eng::GameObject> pointsPlaceNextBlock;           // where a piece enters a sliding tray
    std::vector<eng::Ref<eng::GameObject>> ListDelayPiece;    // rotation holders for slots 0..3
    std::vector<eng::Ref<Piece>> pieces;                      // every piece created so far
    std::array<eng::Ref<Piece>, 3> piecesInGame;
    eng::Ref<Piece> tempPiecesInGame;
    int totalPieceOnBoard = 3;
    int countPieceOnBoard = 0;
    float scaleDefault = 22.f;
    // The most tray units a piece may span in its slot: the slot's frame less a margin on each side. A piece
    // that would span more at scaleDefault (the lines of five) sits smaller in the tray, so it never touches
    // the frame; its drag size is the board's and does not depend on this. 0 leaves every piece at
    // scaleDefault.
    float slotSpan = 0.f;
    std::vector<eng::Ref<Piece>> piecesContainer;  // the template list, index = identifier
    int poidsNumber = 1;  // one past the highest draw of the deal

    // The identifier after a quarter turn clockwise; 0 for shapes that do not turn.
    static int NextPieceID(int id);

    void Start() override;

    void SetupPlayGame();
    void ReturnHome();
    void VisiblePiecesInGame(bool visible);
    // random: three weighted draws; otherwise the identifiers of piecesID (three tray slots, and a fourth
    // entry for the hold slot when given), -1 leaving a slot empty.
    void CreateNewPieces(bool random, std::span<const int> piecesID = {});
    Piece* RegisterPiece(Piece* templ, eng::GameObject* anchor, bool clone);
    // The local scale of this piece in a tray slot: scaleDefault, or less for a piece too long for slotSpan.
    float SlotScale(const Piece& piece) const;
    // Frees the used piece's slot. `dealt`: the three pieces the model dealt for the move that used it, shown
    // in the tray; none when it dealt nothing.
    void PlacePieceSuccess(Piece* piece, bool destroy, std::span<const int> dealt = {});
    void SetTempPiece(Piece* piece, eng::GameObject* parent, std::span<const int> dealt = {});
    // What a draw of the game's stream deals: the active templates by their weights.
    const rules::PieceDeal& Deal() const { return deal_; }
    eng::Routine CheckPieceCanPlaceBoard();
    // The fit check itself, without the routine's short wait or the game-over test that follows it: every
    // piece in the tray, the hold slot and the rotation holders learns where it fits now.
    void RefreshFitFlags();
    void CheckGameOver();
    void ShowAllPieceRotate();
    void RotatePiece(Piece* piece);
    eng::Routine CreateNewDelayPiece(eng::Ref<Piece> piece);
    void SelectPiece(int slot);
    void ResumeAllPiece();
    void Undo(std::span<const int> pieceIDs);
    const std::array<eng::Ref<Piece>, 3>& GetPiecesInGame() const { return piecesInGame; }
    // The game-over test has ended this game (until the next game starts).
    bool GameOverStarted() const { return gameOverStarted_; }

    // The deal built at game start from the active templates and their weights, and the template a draw
    // value b (1 <= b < poidsNumber) picks.
    void BuildWeightTable();
    Piece* TemplateForDraw(int b) const;
    // The current identifier (rotation included) of each tray slot, -1 for an empty one.
    std::array<int, 3> TrayPieceIDs() const;
    // A placed piece and its check copy are removed once the placement's follow-ups are over.
    void RetirePiece(Piece* piece);

private:
    void GameOverTest();
    Piece* CreateSlotPiece(int templateID, eng::GameObject* anchor, int slot, int initID);
    // The turned replacement waiting in the slot's rotation holder; none for most slots most of the time,
    // which the fit check asks after every step.
    Piece* DelayedPiece(int slot) const {
        if (slot < 0 || slot >= static_cast<int>(ListDelayPiece.size())) return nullptr;
        const eng::GameObject* holder = ListDelayPiece[static_cast<std::size_t>(slot)].get();
        return holder ? holder->GetComponentInChildren<Piece>(eng::IncludeInactive::Yes) : nullptr;
    }
    void DestroyDelayedPieces(int slot);
    void DestroyPiece(Piece* piece);
    void SlideTray(int freedSlot);
    bool gameOverStarted_ = false;  // the sweep runs once per game, however many checks find the end
    rules::PieceDeal deal_;  // picks indices of piecesContainer
};

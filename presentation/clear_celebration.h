#pragma once
// What a clearing looks like beyond its effects: the cleared lines flash white, and a clear of two or more
// lines at once, or clears on consecutive placements, earn a short praise word and a brighter sound; three
// lines or more also shake the board. It only shows things: the score and the board are the play
// controller's.
#include "core/block_board.h"
#include "platform/scene.h"
#include "platform/ui.h"

#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <vector>

enum class Praise { None, Good, Great, Amazing };

class ClearCelebration : public eng::ComponentOf<ClearCelebration> {
public:
    static constexpr float kFlashSeconds = 0.35f;
    static constexpr float kPraiseSeconds = 1.1f;
    static constexpr float kShakeSeconds = 0.35f;
    static constexpr float kShakeReach = 0.12f;  // world units
    static constexpr int kShakeFromLines = 3;
    // Canvas units kept between the praise's box and a floating score's middle: about half a big score.
    static constexpr float kPraiseScoreClearance = 90.f;

    // Scene settings: the praise word (and its shadow) on the HUD, and the board that shakes.
    eng::Ref<eng::Text> praiseText, praiseShadow;
    eng::Ref<eng::GameObject> board;
    int flashOrder = 7;  // over the board's blocks and highlights
    // Where the floating scores of the moment are (world positions); the praise keeps off them, moving from
    // over the board's upper half to over its lower half when one rises where it would stand.
    std::function<std::vector<eng::Vec3>()> floatingScores;
    // How long a clearing's floating score plays: the play floats it as it shows the clearing.
    float scoreSeconds = 0;

    // Every placement tells what it cleared (nothing, for most).
    void Placed(const std::vector<eng::Ref<BlockBoard>>& cleared, int cellsPerSide);
    // Game seconds until the last clearing's praise word and floating score have played (0: neither plays).
    float SecondsLeft() const;
    // A new game or a fresh board starts without a streak.
    void ResetStreak() { streak_ = 0; }
    int streak() const { return streak_; }

    // The praise is placed once the placement's floating score exists, at the end of the frame it showed.
    void LateUpdate() override;

    // The rows and columns the cells fill completely.
    struct Lines {
        std::vector<int> rows, columns;
        int count() const { return static_cast<int>(rows.size() + columns.size()); }
    };
    static Lines FullLines(const std::vector<eng::Ref<BlockBoard>>& cells, int cellsPerSide);
    // The praise for `lines` cleared at once by the `streak`-th clearing placement in a row.
    static Praise PraiseFor(int lines, int streak);
    // The praise's word in the current country's language.
    static std::string PraiseWord(Praise praise);

    void OnCloned(const eng::CloneMap& map) override {
        map.Remap(praiseText);
        map.Remap(praiseShadow);
        map.Remap(board);
    }

private:
    void Flash(const std::vector<eng::Ref<BlockBoard>>& cells, const Lines& lines);
    void ShowPraise(Praise praise);
    // The word and its shadow move and show together, under one holder.
    eng::GameObject* PraiseHolder() const;
    void Shake();
    void PlacePraise();
    int streak_ = 0;
    eng::Vec3 boardHome_{};
    // The praise's spot over the board's upper half, as the scene laid it out, and where this showing's
    // praise stands (its animation reads it).
    std::optional<eng::Vec3> praiseHome_;
    std::shared_ptr<eng::Vec3> praisePlace_ = std::make_shared<eng::Vec3>();
    bool placePending_ = false;
    bool shaking_ = false;
    double praiseEnds_ = 0;               // game time
    std::optional<double> lastClearing_;  // game time
};

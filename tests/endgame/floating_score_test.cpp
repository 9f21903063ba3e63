// The floating score: which glyphs show for a score, how they rise and fade, and that each copy removes
// itself; and the copy the play controller makes for a placement.
#include "core/piece_manager.h"
#include "core/board_container.h"
#include "economy/suspended_script.h"
#include "presentation/clear_celebration.h"
#include "presentation/prefabs_manager.h"
#include "tests/endgame/endgame_fixture.h"
#include "tests/support/drag_piece.h"
#include "tests/support/saved_tray.h"

namespace {

// A missing glyph or sprite gives an empty name, so a comparison fails with a readable message
// instead of dereferencing null.
std::string SpriteName(const eng::Ref<eng::SpriteRenderer>& glyph) {
    return glyph && glyph->sprite ? glyph->sprite->name : "";
}

class FloatingScoreTest : public EndgameTest {
protected:
    // Gives each check a floating score of its own, since a shown one removes itself and the
    // template must stay for the next copy. Returns null, with a failure recorded, when there is
    // no template.
    SuspendedScript* Copy() {
        eng::GameObject* templ = PrefabsManager::Instance()->suspendedText.get();
        EXPECT_NE(templ, nullptr);
        if (!templ) return nullptr;
        eng::GameObject* copy = eng::Instantiate(templ, templ->parent());
        // Switched on explicitly, so the copy does not depend on whether the template is active.
        copy->SetActive(true);
        return copy->GetComponent<SuspendedScript>();
    }
};

TEST_F(FloatingScoreTest, APlusAndOneOrTwoDigitsShow) {
    Launch();
    struct Case {
        int score;
        bool plusInFront;  // three glyphs: the plus, then two digits
        const char* ten;
        const char* single;
    };
    const Case cases[] = {
        {0, false, "score_plus", "score_digit_0"},   {7, false, "score_plus", "score_digit_7"},
        {10, true, "score_digit_1", "score_digit_0"}, {99, true, "score_digit_9", "score_digit_9"},
        {250, true, "score_digit_9", "score_digit_9"},  // more than two digits hold: held at 99
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("score " + std::to_string(c.score));
        SuspendedScript* floating = Copy();
        ASSERT_NE(floating, nullptr);
        floating->showScore(c.score);
        EXPECT_EQ(floating->add->gameObject()->activeSelf(), c.plusInFront);
        if (c.plusInFront) {
            EXPECT_EQ(SpriteName(floating->add), "score_plus");
        }
        EXPECT_EQ(SpriteName(floating->ten), c.ten);
        EXPECT_EQ(SpriteName(floating->single), c.single);
    }
}

TEST_F(FloatingScoreTest, EachGlyphRisesIntoPlaceAsItFadesAndTheCopyRemovesItself) {
    Launch();
    SuspendedScript* floating = Copy();
    ASSERT_NE(floating, nullptr);
    // Held as a Ref because it turns false once the object is destroyed, which the last check
    // relies on; a raw pointer could not tell.
    eng::Ref<eng::GameObject> object = floating->gameObject();
    eng::SpriteRenderer* glyph = floating->single.get();
    // The resting height has to be read before showScore, which moves the glyph down by kRise at
    // once.
    const float home = glyph->gameObject()->localPosition().y;
    floating->showScore(42);
    EXPECT_FLOAT_EQ(glyph->color.a, 1.f);
    EXPECT_FLOAT_EQ(glyph->gameObject()->localPosition().y, home - SuspendedScript::kRise);
    Seconds(0.5f);
    // Halfway through, the glyph is half faded and has half of kRise left to climb. The tolerances
    // absorb the frame steps.
    EXPECT_NEAR(glyph->color.a, 0.5f, 0.05f);
    EXPECT_NEAR(glyph->gameObject()->localPosition().y, home - SuspendedScript::kRise / 2, 1.5f);
    // This brings the time to 1.05 s, after the fade has ended but before the removal at 1.2 s.
    // The 0.25 s that follow reach 1.3 s, past the removal.
    Seconds(0.55f);
    EXPECT_FLOAT_EQ(glyph->color.a, 0.f);
    EXPECT_FLOAT_EQ(glyph->gameObject()->localPosition().y, home);
    EXPECT_TRUE(object) << "still there until 1.2 s";
    Seconds(0.25f);
    EXPECT_FALSE(object);
}

TEST_F(FloatingScoreTest, TheLastPieceOfADealShowsItsPointsWhereItLandedAndSpendsAStep) {
    // One single square left in the tray: placing it deals three new pieces, whose slots grow in from
    // nothing.
    StoreTray({0, -1, -1, -1});
    Launch();
    Seconds(0.5f);
    Piece* piece = PieceManager::Instance()->GetPiecesInGame()[0].get();
    ASSERT_NE(piece, nullptr);
    const eng::Vec2 cell = playing->GetCurrentBoard()->GetAllBlocks()[55]->gameObject()->position().xy();
    const int steps = Public::Instance().localStorage.PhysicalNumber();

    DragPieceOnto(*piece, cell);
    Frames(2);

    std::vector<SuspendedScript*> shown;
    for (SuspendedScript* s : eng::Scene::Current().GetRoot(0)->GetComponentsInChildren<SuspendedScript>())
        if (s->gameObject() != PrefabsManager::Instance()->suspendedText.get()) shown.push_back(s);
    ASSERT_EQ(shown.size(), 1u) << "one floating score for the placement";
    EXPECT_NEAR(shown[0]->gameObject()->position().x, cell.x, 0.3f);
    EXPECT_NEAR(shown[0]->gameObject()->position().y, cell.y, 0.3f);
    EXPECT_EQ(SpriteName(shown[0]->single), "score_digit_1");
    EXPECT_EQ(Public::Instance().localStorage.PhysicalNumber(), steps - 1);
}

}  // namespace

namespace {

// "Great!" and the floating score never cover each other: a clear whose score rises where the praise would
// stand, over the board's upper half, has its praise over the lower half; otherwise the praise keeps its
// place.
TEST_F(FloatingScoreTest, ThePraiseKeepsOffTheFloatingScore) {
    struct Case {
        const char* name;
        bool scoreUnderThePraise;  // the score on the row under the praise's place, else on the bottom row
        bool praiseMoves;
    };
    const Case cases[] = {{"a score where the praise stands", true, true}, {"a score on the bottom row", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetWorld();
        SkipTutorial();
        Launch();
        ClearCelebration* celebration = eng::Scene::Current().FindFirstIncludingInactive<ClearCelebration>();
        ASSERT_NE(celebration, nullptr);
        eng::GameObject* praise = celebration->praiseText->gameObject()->parent();
        eng::Canvas* canvas = eng::Canvas::RootOf(praise);
        auto onCanvas = [&](eng::Vec3 world) { return canvas->ScreenToCanvas(eng::Camera::Main()->WorldToScreen(world.xy())); };
        praise->SetActive(true);
        Frames(1);
        const eng::Rect home = praise->GetComponent<eng::RectTransform>()->WorldRect();
        praise->SetActive(false);

        BoardContainer* board = playing->GetCurrentBoard();
        const BlockBoard* under = nullptr;
        const BlockBoard* bottom = nullptr;
        for (const auto& ref : board->GetAllBlocks()) {
            const BlockBoard* cell = ref.get();
            const float y = onCanvas(cell->gameObject()->position()).y;
            if (!under || std::abs(y - home.center().y) < std::abs(onCanvas(under->gameObject()->position()).y - home.center().y)) under = cell;
            if (!bottom || y < onCanvas(bottom->gameObject()->position()).y) bottom = cell;
        }
        const BlockBoard* scoreCell = c.scoreUnderThePraise ? under : bottom;
        // Two lines, which earn praise, and the score where the piece that cleared them was.
        std::vector<eng::Ref<BlockBoard>> lines;
        for (const auto& ref : board->GetAllBlocks())
            if (ref->y == scoreCell->y || ref->x == scoreCell->x) lines.push_back(ref);
        SuspendedScript* score = Copy();
        ASSERT_NE(score, nullptr);
        score->gameObject()->SetPosition(scoreCell->gameObject()->position());
        score->showScore(20);
        celebration->Placed(lines, 10);
        Seconds(0.3f);
        ASSERT_TRUE(praise->activeInHierarchy());
        const eng::Vec2 at = onCanvas(score->gameObject()->position());
        const eng::Rect box = praise->GetComponent<eng::RectTransform>()->WorldRect();
        EXPECT_EQ(std::abs(box.center().y - home.center().y) > 1.f, c.praiseMoves);
        EXPECT_GE(std::abs(at.y - box.center().y) - box.height / 2, ClearCelebration::kPraiseScoreClearance / 2)
            << "the praise covers the floating score";
        Seconds(ClearCelebration::kPraiseSeconds);
        EXPECT_FALSE(praise->activeSelf());
    }
}

}  // namespace

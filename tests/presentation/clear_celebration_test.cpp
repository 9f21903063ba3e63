/*
 * Checks the praise word, line flashes and board shake that follow a placement which clears lines.
 * A table first tests the rank given for a number of lines and a streak. The fixture then adds a
 * praise label and the celebration to the real 10x10 board, and the tests hand Placed() the cells
 * a clear would contain. The celebration keeps the streak between calls, so the order of
 * placements matters, and frames must run before the effects are read.
 */
#include "board_fixture.h"

#include "presentation/clear_celebration.h"

#include <vector>

namespace {

TEST(ClearPraiseTest, BigClearsAndStreaksEarnPraise) {
    struct Case {
        int lines, streak;
        Praise praise;
    };
    // The number of lines decides first: two are Good, three Great, four or more Amazing. A streak
    // only lifts a single line from None to Good, from the second clear in a row on; it does not
    // raise three lines further, and no lines earn nothing at any streak.
    const Case cases[] = {
        {1, 1, Praise::None},   {1, 2, Praise::Good},  {1, 5, Praise::Good},    {2, 1, Praise::Good},
        {3, 1, Praise::Great},  {3, 4, Praise::Great}, {4, 1, Praise::Amazing}, {6, 1, Praise::Amazing},
        {0, 3, Praise::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.lines << " lines, streak " << c.streak);
        EXPECT_EQ(ClearCelebration::PraiseFor(c.lines, c.streak), c.praise);
    }
}

// The celebration on the real 10x10 board, fed the cells a placement clears.
class ClearCelebrationTest : public BoardSceneTest {
protected:
    void SetUp() override {
        BoardSceneTest::SetUp();
        eng::GameObject* hud = eng::CreateObject("Hud", root);
        hud->AddComponent<eng::Canvas>();
        holder = eng::CreateObject("Praise", hud);
        label = eng::CreateObject("Label", holder)->AddComponent<eng::Text>();
        // Hidden at the start, so that an active holder later shows that the celebration turned it
        // on.
        holder->SetActive(false);
        celebration = eng::CreateObject("Celebration", hud)->AddComponent<ClearCelebration>();
        celebration->praiseText = label;
        celebration->board = board->gameObject();
    }
    // Returns the board's cells in the given rows and columns. A cell where a row and a column
    // cross is added once, so one of each gives 10 + 10 - 1 = 19 cells.
    std::vector<eng::Ref<BlockBoard>> Lines(std::vector<int> rows, std::vector<int> columns) const {
        std::vector<eng::Ref<BlockBoard>> out;
        for (const auto& ref : board->GetAllBlocks()) {
            const BlockBoard* cell = ref.get();
            const bool inRow = std::find(rows.begin(), rows.end(), cell->y) != rows.end();
            const bool inColumn = std::find(columns.begin(), columns.end(), cell->x) != columns.end();
            if (inRow || inColumn) out.push_back(ref);
        }
        return out;
    }
    // Counts direct children of the board by name, so flashes must be attached to the board itself
    // to be seen here.
    int Flashes() const {
        int n = 0;
        for (int i = 0; i < board->gameObject()->childCount(); ++i)
            if (board->gameObject()->GetChild(i)->name() == "LineFlash") ++n;
        return n;
    }
    eng::GameObject* holder = nullptr;
    eng::Text* label = nullptr;
    ClearCelebration* celebration = nullptr;
};

TEST_F(ClearCelebrationTest, EachClearedLineFlashesAndTheWordNamesTheClear) {
    // A row and a column share a cell: still two lines, two flashes.
    const auto cells = Lines({4}, {2});
    ASSERT_EQ(cells.size(), 19u);
    const auto lines = ClearCelebration::FullLines(cells, 10);
    EXPECT_EQ(lines.rows, std::vector<int>{4});
    EXPECT_EQ(lines.columns, std::vector<int>{2});
    celebration->Placed(cells, 10);
    Frame();
    EXPECT_EQ(Flashes(), 2);
    EXPECT_TRUE(holder->activeSelf());
    EXPECT_EQ(label->text(), "Great!");
    Seconds(ClearCelebration::kPraiseSeconds + 0.2f);
    EXPECT_FALSE(holder->activeSelf());
    EXPECT_EQ(Flashes(), 0);
}

TEST_F(ClearCelebrationTest, ASingleLineIsPraisedOnlyAfterAClearingPlacement) {
    celebration->Placed(Lines({1}, {}), 10);
    Frame();
    EXPECT_FALSE(holder->activeSelf());
    celebration->Placed(Lines({2}, {}), 10);
    Frame();
    EXPECT_TRUE(holder->activeSelf());
    // The word from the second clear has to be gone first. Otherwise the holder would still be
    // active at the end and hide whether the third line was praised.
    Seconds(ClearCelebration::kPraiseSeconds + 0.2f);
    celebration->Placed({}, 10);  // a placement that clears nothing ends the streak
    celebration->Placed(Lines({3}, {}), 10);
    Frame();
    EXPECT_FALSE(holder->activeSelf());
    EXPECT_EQ(celebration->streak(), 1);
}

TEST_F(ClearCelebrationTest, ThreeLinesShakeTheBoardAndItComesBackToItsPlace) {
    const eng::Vec3 home = board->gameObject()->localPosition();
    celebration->Placed(Lines({1, 2}, {7}), 10);
    // A few frames bring the board into the middle of its shake, so the second clear arrives while
    // it is away from home.
    Frames(3);
    EXPECT_GT(eng::Distance(board->gameObject()->localPosition().xy(), home.xy()), 1e-3f);
    // A second big clear during the shake must not take the shaken place for home.
    celebration->Placed(Lines({5, 6, 8}, {}), 10);
    // Runs past the end of the shake the second clear started. If that clear had stored the
    // displaced position as home, the board would settle off its place and the next check would
    // fail.
    Seconds(ClearCelebration::kShakeSeconds + 0.2f);
    EXPECT_NEAR(eng::Distance(board->gameObject()->localPosition().xy(), home.xy()), 0.f, 1e-5f);
}

TEST_F(ClearCelebrationTest, TheWordIsInThePlayersLanguageAndFallsBackForAnUnknownKey) {
    struct Case {
        const char* key;
        const char* word;
    };
    for (const Case c : {Case{"Japan", "最高！"}, Case{"Germany", "Fantastisch!"}, Case{"Atlantis", "Amazing!"}}) {
        SCOPED_TRACE(c.key);
        // PraiseWord takes no language argument and reads this shared setting, so it must be set
        // before each call. "Atlantis" has no words of its own and gets the English one.
        Public::Instance().Language = c.key;
        EXPECT_EQ(ClearCelebration::PraiseWord(Praise::Amazing), c.word);
    }
}

}  // namespace

// Linked labels: where the links are counted, which boxes they get on screen, the underline under them
// and the tap that opens them; and the underline laid over a whole label.
#include "host/host_protocol.h"
#include "startup/textlink.h"
#include "startup/under_line_text.h"
#include "platform/frame.h"
#include "platform/input.h"
#include "platform/screen.h"
#include "tests/host/host_fixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

// The two addresses differ, so the address a tap opens also tells which link was hit. Neither has
// a space, because the markup takes the address bare, without quotes, and an address with a space
// in it is not read as a link.
const std::string kPrivacy = "https://docs.example/privacy";
const std::string kTerms = "https://docs.example/terms";

std::string EnglishConsentLine() {
    return "Agree the <a href=" + kPrivacy + "><color=#F9F256>Privacy Policy</color></a> & <a href=" + kTerms +
           "><color=#F9F256>Terms of Use</color></a>";
}

// Labels here are real components on a real canvas, and taps go through the input queue and whole
// frames, so a test covers the way from markup to host call. Each Textlink test calls Hyperlinks()
// before it reads quads, boxes or decorations; keep that order in new tests.
class LinkTextTest : public HostTest {
protected:
    // A linked label of the given size, centred on a 1080 x 1920 canvas.
    Textlink* MakeLabel(eng::Vec2 size, float fontSize, const std::string& text) {
        // The screen size is set before the canvas is made, so the canvas and all that is measured
        // on it start from 1080 x 1920 whatever an earlier test left behind.
        eng::Screen::Set(1080, 1920, {0, 0, 1080, 1920});
        eng::GameObject* canvas = eng::CreateObject("Canvas");
        canvas->AddComponent<eng::Canvas>();
        canvas->AddComponent<eng::RectTransform>();
        eng::GameObject* object = eng::CreateObject("Consent", canvas);
        auto* rt = object->AddComponent<eng::RectTransform>();
        rt->sizeDelta = size;
        auto* label = object->AddComponent<Textlink>();
        label->fontSize = fontSize;
        label->alignment = eng::TextAnchor::UpperLeft;
        label->SetText(text);
        return label;
    }
    // Where a point of the label's own space is on the screen.
    eng::Vec2 ScreenPointOf(Textlink* label, eng::Vec2 local) {
        // The point goes from label space to world space, then into the root canvas's own space,
        // and from there to screen pixels. Boxes and quads are in label space while the pointer
        // works in pixels, so a tap on a box has to come through here.
        eng::Canvas* canvas = eng::Canvas::RootOf(label->gameObject());
        const eng::Vec2 world = label->gameObject()->TransformPoint(local);
        return canvas->CanvasToScreen(canvas->gameObject()->InverseTransformPoint(world));
    }
    void Tap(eng::Vec2 screen) {
        // Press and release fall in separate frames, so the label sees the pointer down in one
        // frame and up in the next, as with a finger.
        eng::Input::PointerDown(screen);
        Frame();
        eng::Input::PointerUp(screen);
        Frame();
    }
    void Frame() {
        eng::RunFrame(kStep);
        eng::Input::BeginFrame();
    }
    std::vector<std::string> OpenedPages() const {
        std::vector<std::string> pages;
        // Reads the addresses from the host's call record in the order they were opened. The first
        // argument must be a string, or std::get throws and the test fails.
        for (const RecordedCall& call : record->CallsTo(HostMethod::webPageShow))
            pages.push_back(std::get<std::string>(call.args.at(0)));
        return pages;
    }
};

TEST_F(LinkTextTest, EnglishConsentLineGivesTwoLinksAtTheirVisibleIndices) {
    Textlink* label = MakeLabel({1000, 200}, 30, EnglishConsentLine());
    const auto& links = label->Hyperlinks();
    // Indices count visible characters without spaces, and the end is one past the last: "Agree"
    // and "the" make 8, "PrivacyPolicy" adds 13 and ends at 21, "&" takes 21, and "TermsofUse"
    // runs from 22 to 32.
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0].StartIndex, 8);
    EXPECT_EQ(links[0].EndIndex, 21);
    EXPECT_EQ(links[0].Name, kPrivacy);
    EXPECT_EQ(links[1].StartIndex, 22);
    EXPECT_EQ(links[1].EndIndex, 32);
    EXPECT_EQ(links[1].Name, kTerms);
    // The markup draws nothing: one quad per visible character.
    EXPECT_EQ(label->CharacterQuads().size(), 32u);
    EXPECT_EQ(label->GetOutputText(label->text()), "Agree the Privacy Policy & Terms of Use");
}

// Letters such as "ı" and "ş" take two bytes in UTF-8, so an index counted in bytes would run
// ahead: "Politikası" is 10 characters but 11 bytes, and the first link would end at 19 instead of
// 18.
TEST_F(LinkTextTest, IndicesCountCharactersNotBytes) {
    // "'nı kabul edin" after the second link and multi-byte letters inside both.
    const std::string line = "<a href=" + kPrivacy + "><color=#F9F256>Gizlilik Politikası</color></a> & <a href=" +
                             kTerms + "><color=#F9F256>Kullanım Koşulları</color></a> 'nı kabul edin";
    Textlink* label = MakeLabel({2000, 200}, 30, line);
    const auto& links = label->Hyperlinks();
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0].StartIndex, 0);
    EXPECT_EQ(links[0].EndIndex, 18);   // "GizlilikPolitikası"
    EXPECT_EQ(links[1].StartIndex, 19);  // after "&"
    EXPECT_EQ(links[1].EndIndex, 36);   // "KullanımKoşulları"
    EXPECT_EQ(label->CharacterQuads().size(), 48u);  // and "'nıkabuledin"
}

TEST_F(LinkTextTest, OneLineLinkHasOneBoxAroundItsWordsAndAnUnderlineUnderIt) {
    Textlink* label = MakeLabel({1000, 200}, 30, EnglishConsentLine());
    const auto& links = label->Hyperlinks();
    const auto& quads = label->CharacterQuads();
    ASSERT_EQ(links[0].BoxList.size(), 1u);
    const eng::Rect box = links[0].BoxList[0];
    // Quad 8 is the link's first character and quad 20 its last, since the end index 21 is
    // exclusive. Corner 0 is the top left, corner 1 gives the right edge and corner 3 the bottom;
    // y grows upwards, so the box's y is its lower edge.
    EXPECT_FLOAT_EQ(box.x, quads[8].corners[0].x);
    EXPECT_FLOAT_EQ(box.xMax(), quads[20].corners[1].x);
    EXPECT_FLOAT_EQ(box.y, quads[8].corners[3].y);
    EXPECT_FLOAT_EQ(box.yMax(), quads[8].corners[0].y);
    // The run: stretched underscores from the box's left edge, w + 5 wide and 8 tall, under its bottom.
    ASSERT_FALSE(label->decorations.empty());
    // 0.55 x 30 is 16.5 units, so each underscore of the run is expected to be 21.5 wide.
    const float w = 0.55f * 30;  // the headless font's underscore at size 30
    for (const auto& d : label->decorations) {
        EXPECT_FLOAT_EQ(d.rect.height, 8.f);
        EXPECT_FLOAT_EQ(d.rect.width, w + 5.f);
    }
    EXPECT_FLOAT_EQ(label->decorations.front().rect.x, box.x);
    EXPECT_FLOAT_EQ(label->decorations.front().rect.yMax(), box.y);
    // The underline has a colour of its own and does not take the F9F256 that the markup gives the
    // words.
    EXPECT_EQ(label->decorations.front().color, eng::Color::FromHex(0xF7D98F));
}

TEST_F(LinkTextTest, WrappedLinkGetsTwoBoxesAndATapOnEitherOpensItsAddress) {
    Launch();
    // 16.5 units a character: "Agree the Privacy" fits a 300-unit line, "Policy & Terms" goes below (and
    // "Use today" after, two words, so the lines are not balanced).
    Textlink* label = MakeLabel({300, 400}, 30, EnglishConsentLine() + " today");
    const auto& links = label->Hyperlinks();
    ASSERT_EQ(links.size(), 2u);
    ASSERT_EQ(links[0].BoxList.size(), 2u);
    const eng::Rect first = links[0].BoxList[0], second = links[0].BoxList[1];
    EXPECT_LT(second.yMax(), first.y + 0.5f) << "the second box lies on the line below";
    // "Policy" starts its line, while "Privacy" stands ten characters in, after "Agree the ".
    EXPECT_LT(second.x, first.x);
    // Each box has its own underline run.
    int underFirst = 0, underSecond = 0;
    for (const auto& d : label->decorations) {
        // The comparison is exact, so a run whose top is even slightly off a box's bottom edge
        // counts for neither box.
        underFirst += d.rect.yMax() == first.y;
        underSecond += d.rect.yMax() == second.y;
    }
    EXPECT_GT(underFirst, 0);
    EXPECT_GT(underSecond, 0);

    // One tap goes to each half of the broken link. The same address twice shows that both boxes
    // belong to one link and that each tap opens its page once.
    Tap(ScreenPointOf(label, first.center()));
    Tap(ScreenPointOf(label, second.center()));
    EXPECT_EQ(OpenedPages(), (std::vector<std::string>{kPrivacy, kPrivacy}));
}

TEST_F(LinkTextTest, TapsOutsideEveryBoxOpenNothingAndTheSecondLinkOpensItsOwnAddress) {
    Launch();
    Textlink* label = MakeLabel({1000, 200}, 30, EnglishConsentLine());
    const auto& links = label->Hyperlinks();
    // Quad 2 is the "r" of "Agree". Its top left corner moved 2 right and 2 down lies inside the
    // letter, so the tap lands on the label but outside both links.
    Tap(ScreenPointOf(label, label->CharacterQuads()[2].corners[0] + eng::Vec2{2, -2}));  // "Agree"
    EXPECT_TRUE(OpenedPages().empty());
    // This tap does open a page, which shows that the silence above came from the place of the tap
    // and not from taps being lost.
    Tap(ScreenPointOf(label, links[1].BoxList.at(0).center()));
    EXPECT_EQ(OpenedPages(), (std::vector<std::string>{kTerms}));
}

TEST_F(LinkTextTest, LinkCutOffByTheLabelsBoundsGetsNoBoxAndCannotBeTapped) {
    Launch();
    // One 36-unit line fits the 40-unit label; the second link is on the next line, which is dropped.
    Textlink* label = MakeLabel({300, 40}, 30, "<a href=" + kPrivacy + ">Policy</a>\n<a href=" + kTerms + ">Terms</a>");
    // The overflow mode changes after the text is set, so the links and quads read below have to
    // follow it without another SetText.
    label->verticalOverflow = eng::VerticalOverflow::Truncate;
    const auto& links = label->Hyperlinks();
    // Links are counted from the markup, so the cut one is still listed. Its characters have no
    // quads, though, and without quads there is nothing to build a box from.
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(label->CharacterQuads().size(), 6u) << "only the first line is laid out";
    EXPECT_EQ(links[0].BoxList.size(), 1u);
    EXPECT_TRUE(links[1].BoxList.empty());
    // Where the second line would be.
    Tap(ScreenPointOf(label, {links[0].BoxList[0].center().x, links[0].BoxList[0].center().y - 36}));
    EXPECT_TRUE(OpenedPages().empty());
}

TEST_F(LinkTextTest, LinksAreFoundAgainWhenTheTextChanges) {
    Textlink* label = MakeLabel({1000, 200}, 30, EnglishConsentLine());
    // Reading the links once before the change matters: the label then already holds two links,
    // and the new text has to clear them and their underlines.
    ASSERT_EQ(label->Hyperlinks().size(), 2u);
    label->SetText("No links here");
    EXPECT_TRUE(label->Hyperlinks().empty());
    EXPECT_TRUE(label->decorations.empty());
}

// A link needs an address that is not empty, has no space in it and is followed by a closing tag;
// otherwise it is not counted. The last case is well formed but has no words, so it counts as a
// link and still gets no box.
TEST_F(LinkTextTest, BrokenMarkupIsShownAsWrittenAndNeverHangs) {
    struct Case {
        const char* text;
        std::size_t links;
    } cases[] = {
        {"<a href=>empty address</a>", 0},
        {"<a href=https://x.example/a b>space in address</a>", 0},
        {"<a href=https://x.example/a>never closed", 0},
        {"</a></a><a href=", 0},
        {"<a href=https://x.example/a></a>", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Textlink* label = MakeLabel({1000, 200}, 30, c.text);
        EXPECT_EQ(label->Hyperlinks().size(), c.links);
        for (const auto& link : label->Hyperlinks()) EXPECT_TRUE(link.BoxList.empty());
    }
}

// Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, and both 4.5 and 4 give 4. A zero or
// negative width gives 0, and so does an infinite label, while a huge finite ratio stops at the
// cap. The cap is one below kMaxUnderlineCharacters because the overlay draws one character more
// than the repeats.
TEST(UnderlineRepeatsTest, RatioGoesToTheNearestWholeNumberAndHalvesToTheEvenOne) {
    struct Case {
        float label, character;
        int repeats;
    } cases[] = {
        {100, 10, 10}, {25, 10, 2}, {35, 10, 4}, {45, 10, 4}, {55, 10, 6},
        {26, 10, 3},   {24, 10, 2}, {0, 10, 0},  {10, 0, 0},  {-5, 10, 0},
        {std::numeric_limits<float>::infinity(), 10, 0}, {1e9f, 1, kMaxUnderlineCharacters - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.label) + " / " + std::to_string(c.character));
        EXPECT_EQ(UnderlineRepeats(c.label, c.character), c.repeats);
    }
}

TEST_F(LinkTextTest, UnderlineOverlayIsMadeOnceAndFollowsTheLabelsWidth) {
    eng::Screen::Set(1080, 1920, {0, 0, 1080, 1920});
    eng::GameObject* canvas = eng::CreateObject("Canvas");
    canvas->AddComponent<eng::Canvas>();
    canvas->AddComponent<eng::RectTransform>();
    eng::GameObject* object = eng::CreateObject("Label", canvas);
    object->AddComponent<eng::RectTransform>()->sizeDelta = {600, 80};
    auto* label = object->AddComponent<eng::Text>();
    label->fontSize = 20;
    label->SetText("abcdefghij");  // ten characters as wide as ten underscores
    auto* underline = object->AddComponent<UnderLineText>();
    underline->text = label;

    underline->showUnderLine();
    ASSERT_NE(underline->linkText.get(), nullptr);
    // Ten repeats and one more make eleven. The three letters set below give four in the same way.
    EXPECT_EQ(underline->linkText->text(), std::string(11, '_'));
    EXPECT_EQ(underline->linkText->gameObject()->name(), "Underline");
    EXPECT_EQ(underline->linkText->gameObject()->parent(), object);
    // The overlay lies over the label, so it must not be a target for the pointer, or it would
    // take the taps meant for what is beneath it.
    EXPECT_FALSE(underline->linkText->raycastTarget);

    label->SetText("abc");
    underline->showUnderLine();
    EXPECT_EQ(object->childCount(), 1) << "the overlay is reused";
    EXPECT_EQ(underline->linkText->text(), std::string(4, '_'));

    underline->autoLink = false;
    label->SetText("abcdef");
    underline->showUnderLine();
    // With autoLink on, six letters would have given seven underscores; the old four show that the
    // call left the overlay alone.
    EXPECT_EQ(underline->linkText->text(), std::string(4, '_')) << "autoLink off leaves it";
}

TEST_F(LinkTextTest, CentreUnderlineUsesDashes) {
    eng::GameObject* object = eng::CreateObject("Label");
    object->AddComponent<eng::RectTransform>()->sizeDelta = {600, 80};
    auto* label = object->AddComponent<eng::Text>();
    label->SetText("abcd");
    // The object is inactive while the component is added and given its type, so anything the
    // component does on becoming active already finds Center.
    object->SetActive(false);
    auto* underline = object->AddComponent<UnderLineText>();
    underline->underLineType = UnderLineType::Center;
    object->SetActive(true);
    // The label is handed over here, since this test does not set the component's own text field.
    // Four letters as wide as four dashes give four repeats and one more, so five dashes.
    underline->CreateLink(label);
    ASSERT_NE(underline->linkText.get(), nullptr);
    EXPECT_EQ(underline->linkText->text(), "-----");
}

}  // namespace

/*
 * Drives a text field through whole input frames and checks its text, its focus, its label and the
 * callbacks it fires. The fixture builds the field under the canvas and records value changes and
 * end-of-edit notices in two lists. Tests give focus by a tap or by code, then send keys with a
 * helper that runs one frame per call. Typing has an effect only while the field is focused.
 */
#include "ui_fixture.h"

using namespace eng;

namespace {

class InputFieldTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        auto* rt = Element("Field", canvas->gameObject(), {0, 0}, {600, 100});
        rt->gameObject()->AddComponent<UIImage>();
        field = rt->gameObject()->AddComponent<InputField>();
        shown = Element("Text", rt->gameObject(), {0, 0}, {580, 90})->gameObject()->AddComponent<Text>();
        // Neither label catches the pointer, so a tap at the centre lands on the field's own
        // image.
        shown->raycastTarget = false;
        hint = Element("Placeholder", rt->gameObject(), {0, 0}, {580, 90})->gameObject()->AddComponent<Text>();
        hint->raycastTarget = false;
        hint->SetText("Account");
        field->textComponent = shown;
        field->placeholder = hint;
        field->onValueChanged.push_back([this](const std::string& v) { changes.push_back(v); });
        field->onEndEdit.push_back([this](const std::string& v) { ends.push_back(v); });
        // Spans y 350 to 450, well clear of the field's -50 to 50, so a tap at (0, 400) hits
        // something that is not the field.
        Element("Elsewhere", canvas->gameObject(), {0, 400}, {100, 100})->gameObject()->AddComponent<UIImage>();
    }
    // Queues the backspaces and the text in the same frame, then runs that frame so the field sees
    // both together.
    void Type(const std::string& utf8, int backspaces = 0) {
        Input::BeginFrame();
        for (int i = 0; i < backspaces; ++i) Input::AddBackspace();
        if (!utf8.empty()) Input::AddTypedText(utf8);
        RunFrame(kStep);
    }
    InputField* field = nullptr;
    Text* shown = nullptr;
    Text* hint = nullptr;
    std::vector<std::string> changes, ends;
};

TEST_F(InputFieldTest, AClickFocusesAndTypingFillsTheField) {
    Type("ignored");  // not focused yet
    EXPECT_EQ(field->text(), "");
    Tap({0, 0});
    ASSERT_TRUE(field->isFocused());
    EXPECT_FALSE(hint->enabled());
    Type("ab");
    Type("c");
    EXPECT_EQ(field->text(), "abc");
    // Two letters arriving in one frame give one change notice, not two.
    EXPECT_EQ(changes, (std::vector<std::string>{"ab", "abc"}));
    // The label shows what was typed, tags as typed, with a caret while focused.
    Type("<b>");
    // The caret is part of the label only; the text handed to onEndEdit below does not have it.
    EXPECT_EQ(shown->text(), "abc<b>|");
    EXPECT_FALSE(shown->richText);
    // A press elsewhere ends editing.
    Tap({0, 400});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"abc<b>"}));
    EXPECT_EQ(shown->text(), "abc<b>");
    Type("more");
    EXPECT_EQ(field->text(), "abc<b>");
}

TEST_F(InputFieldTest, EnterEndsEditingAndDisablingUnfocuses) {
    Tap({0, 0});
    // The line break ends editing in the middle of the typed text, and what follows it in the same
    // frame is dropped.
    Type("12\nignored");
    EXPECT_EQ(field->text(), "12");
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"12"}));
    field->Focus();
    // Deactivating the object counts as an end of editing too, hence the second notice.
    field->gameObject()->SetActive(false);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends.size(), 2u);
}

TEST_F(InputFieldTest, OnlyOneFieldTakesTheKeyboard) {
    // Has no image to tap, so this test gives focus by code.
    auto* other = Element("Other", canvas->gameObject(), {0, -300}, {600, 100})->gameObject()->AddComponent<InputField>();
    field->Focus();
    other->Focus();
    EXPECT_FALSE(field->isFocused());
    EXPECT_TRUE(other->isFocused());
    Type("x");
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(other->text(), "x");
}

TEST_F(InputFieldTest, LimitsCountCharactersAndBackspaceRemovesWholeOnes) {
    field->characterLimit = 4;
    field->Focus();
    Type("日本語の文章");  // three bytes each: the limit counts characters, not bytes
    EXPECT_EQ(field->text(), "日本語の");
    Type("", 1);
    EXPECT_EQ(field->text(), "日本語");
    // The one backspace that follows must remove all four bytes; taking a single byte would leave
    // broken UTF-8.
    field->SetText("a😀");  // a four-byte emoji
    Type("", 1);
    EXPECT_EQ(field->text(), "a");
    Type("", 5);  // more backspaces than characters
    EXPECT_EQ(field->text(), "");
    // The field is empty here, so the backspace finds nothing to remove. Applied after the letters
    // it would leave "xy".
    Type("xyz", 1);  // the correction comes before the new letters
    EXPECT_EQ(field->text(), "xyz");
}

TEST_F(InputFieldTest, ContentTypesFilterWhatIsTyped) {
    using T = InputField::ContentType;
    struct Case {
        T type;
        const char* typed;
        const char* kept;
    };
    // The minus sign survives only in front, a second decimal point goes, and é is not
    // alphanumeric here. The address loses the repeated dot, the repeated @ and the trailing
    // space.
    const Case cases[] = {
        {T::Standard, "Hi there\t!", "Hi there!"},
        {T::IntegerNumber, "-12a3-4", "-1234"},
        {T::DecimalNumber, "-1.2.3x", "-1.23"},
        {T::Alphanumeric, "ab_c1!é", "abc1"},
        {T::EmailAddress, "a..b@@c.com ", "a.b@c.com"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        field->contentType = c.type;
        // One field serves all the cases, so it is emptied first; leftover text would put the next
        // minus sign somewhere other than the front.
        field->SetText("");
        field->Focus();
        Type(c.typed);
        EXPECT_EQ(field->text(), c.kept);
        // Text set by code goes through the same filter.
        field->SetText(c.typed);
        EXPECT_EQ(field->text(), c.kept);
    }
}

TEST_F(InputFieldTest, BrokenTypedBytesAreLeftOutAndLogged) {
    LogCapture log;
    field->Focus();
    // The first two bytes of a three-byte character. "b" is a separate literal because it is a hex
    // digit and would otherwise be read as part of the \x97 escape.
    Type(std::string("a\xE6\x97") + "b");
    EXPECT_EQ(field->text(), "ab");
    EXPECT_TRUE(log.Contains("invalid UTF-8"));
}

}  // namespace

/*
 * Drives a text input field the way a player would, by queuing taps, typed text, editing keys,
 * pastes and input method compositions and then running a frame. The field takes in the queued
 * input during that frame, so each check follows a run frame, except where focus, text or active
 * state is set directly from code. Results are read in three places: the field's own text, the
 * label that draws it with a caret bar, and the lists its callbacks append to. The second fixture
 * builds on the first and adds ordered edits within a single frame.
 */
#include "ui_fixture.h"

using namespace eng;

namespace {

// Holds one field with its label and placeholder, plus a separate image to press when the test
// wants to leave the field. The callbacks record into `changes` and `ends`, so a test can check
// how many reports came as well as their values.
class InputFieldTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        auto* rt = Element("Field", canvas->gameObject(), {0, 0}, {600, 100});
        rt->gameObject()->AddComponent<UIImage>();
        field = rt->gameObject()->AddComponent<InputField>();
        shown = Element("Text", rt->gameObject(), {0, 0}, {580, 90})->gameObject()->AddComponent<Text>();
        // Neither label catches the pointer, which leaves the image on the field itself as the
        // target of a tap at its middle.
        shown->raycastTarget = false;
        hint = Element("Placeholder", rt->gameObject(), {0, 0}, {580, 90})->gameObject()->AddComponent<Text>();
        hint->raycastTarget = false;
        hint->SetText("Account");
        field->textComponent = shown;
        field->placeholder = hint;
        field->onValueChanged.push_back([this](const std::string& v) { changes.push_back(v); });
        field->onEndEdit.push_back([this](const std::string& v) { ends.push_back(v); });
        // Covers y 350 to 450, well clear of the field's -50 to 50, so a tap there cannot land on
        // the field.
        Element("Elsewhere", canvas->gameObject(), {0, 400}, {100, 100})->gameObject()->AddComponent<UIImage>();
    }
    // Runs one frame with the backspaces queued ahead of the text. That order matters to a case
    // such as Type("xyz", 1), where the backspace must not eat the z.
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
    // The placeholder goes as soon as the field has focus, while the text is still empty.
    EXPECT_FALSE(hint->enabled());
    Type("ab");
    Type("c");
    EXPECT_EQ(field->text(), "abc");
    // One report per frame that changed the text, not one per letter; the text typed before focus
    // left no entry.
    EXPECT_EQ(changes, (std::vector<std::string>{"ab", "abc"}));
    // The label shows what was typed, tags as typed, with a caret while focused.
    Type("<b>");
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
    // The line break ends editing, and what follows it in the same input is dropped.
    Type("12\nignored");
    EXPECT_EQ(field->text(), "12");
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"12"}));
    field->Focus();
    field->gameObject()->SetActive(false);
    EXPECT_FALSE(field->isFocused());
    // Losing focus through deactivation reports an end of editing too, which makes the second
    // entry.
    EXPECT_EQ(ends.size(), 2u);
}

TEST_F(InputFieldTest, OnlyOneFieldTakesTheKeyboard) {
    // This field has no label or placeholder assigned, so it also shows that a field takes input
    // without them.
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
    // Six characters are typed and the first four stay, which is 12 bytes.
    Type("日本語の文章");  // three bytes each: the limit counts characters, not bytes
    EXPECT_EQ(field->text(), "日本語の");
    Type("", 1);
    EXPECT_EQ(field->text(), "日本語");
    field->SetText("a😀");  // a four-byte emoji
    Type("", 1);
    EXPECT_EQ(field->text(), "a");
    Type("", 5);  // more backspaces than characters
    EXPECT_EQ(field->text(), "");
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
    // A minus counts only at the front, so "-12a3-4" loses its second one. A decimal keeps its
    // first point, so "-1.2.3x" becomes "-1.23". The email case drops the repeated dot, the second
    // @ and the space.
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
    // E6 97 opens a three-byte character that never gets its last byte. The "b" is a separate
    // literal because it is a hex digit and would otherwise be read as part of the \x97 escape.
    Type(std::string("a\xE6\x97") + "b");
    EXPECT_EQ(field->text(), "ab");
    EXPECT_TRUE(log.Contains("invalid UTF-8"));
}

}  // namespace

namespace {

class InputFieldEditingTest : public InputFieldTest {
protected:
    // One frame with these edits, in this order.
    void Edit(const std::vector<Input::EditEvent>& edits) {
        Input::BeginFrame();
        // Text and pastes carry a string; the other kinds are passed on as a bare key.
        for (const Input::EditEvent& e : edits) {
            if (e.kind == Input::EditKind::Text) Input::AddTypedText(e.text);
            else if (e.kind == Input::EditKind::Paste) Input::AddPaste(e.text);
            else Input::AddEditKey(e.kind);
        }
        RunFrame(kStep);
    }
    static Input::EditEvent T(const char* text) { return {Input::EditKind::Text, text}; }
    static Input::EditEvent P(const char* text) { return {Input::EditKind::Paste, text}; }
    static Input::EditEvent K(Input::EditKind kind) { return {kind, {}}; }
};

TEST_F(InputFieldEditingTest, KeysEditAtTheCaretInTheOrderTheyCame) {
    using Key = Input::EditKind;
    struct Case {
        const char* name;
        std::vector<Input::EditEvent> edits;
        const char* text;
        std::size_t caret;  // code points
    };
    // The caret counts code points. In the whole-character row it goes 2, back to 1, to 2 after
    // the x, over 本 to 3, and to 4 after the "!", though the text is 8 bytes long.
    const Case cases[] = {
        {"left then type inserts", {T("abd"), K(Key::Left), T("c")}, "abcd", 3},
        {"home then type prefixes", {T("bc"), K(Key::Home), T("a")}, "abc", 1},
        {"end after home appends", {T("ab"), K(Key::Home), K(Key::End), T("c")}, "abc", 3},
        {"backspace removes before the caret", {T("abc"), K(Key::Left), K(Key::Backspace)}, "ac", 1},
        {"delete removes after the caret", {T("abc"), K(Key::Home), K(Key::Delete)}, "bc", 0},
        {"delete at the end does nothing", {T("ab"), K(Key::Delete)}, "ab", 2},
        {"left at the start stays", {T("a"), K(Key::Left), K(Key::Left), K(Key::Backspace)}, "a", 0},
        {"right stops at the end", {T("ab"), K(Key::Home), K(Key::Right), K(Key::Right), K(Key::Right), T("c")}, "abc", 3},
        {"arrows step over whole characters", {T("日本"), K(Key::Left), T("x"), K(Key::Right), T("!")}, "日x本!", 4},
        {"a paste lands at the caret", {T("ad"), K(Key::Left), P("bc")}, "abcd", 3},
        {"a paste keeps its first line only", {P("12345\n678")}, "12345", 5},
        {"a typed line break ends editing before later keys", {T("ab\n"), K(Key::Backspace)}, "ab", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        field->SetText("");
        field->Focus();
        Edit(c.edits);
        EXPECT_EQ(field->text(), c.text);
        EXPECT_EQ(field->caretPosition(), c.caret);
    }
}

TEST_F(InputFieldEditingTest, TheCaretShowsWhereTheNextLetterGoes) {
    field->Focus();
    Edit({T("abc"), K(Input::EditKind::Left), K(Input::EditKind::Left)});
    EXPECT_EQ(shown->text(), "a|bc");
    field->Unfocus();
    EXPECT_EQ(shown->text(), "abc");
}

TEST_F(InputFieldEditingTest, AnInputMethodsCompositionShowsUntilCommitted) {
    field->Focus();
    Edit({T("ID:")});
    // The method composes: the letters show at the caret but are not the field's text yet, and the keys it
    // is given (a backspace inside the composition) leave the field alone.
    Input::SetComposition("にほん", 3);
    Edit({K(Input::EditKind::Backspace)});
    EXPECT_EQ(field->text(), "ID:");
    EXPECT_EQ(shown->text(), "ID:にほん|");
    // The single report is from typing "ID:"; composing adds none.
    EXPECT_EQ(changes.size(), 1u);
    // Committed: the composition goes and the text arrives as typed.
    Input::SetComposition("", 0);
    Edit({T("日本")});
    EXPECT_EQ(field->text(), "ID:日本");
    EXPECT_EQ(shown->text(), "ID:日本|");
    // A composition begun and then dropped (focus moved away) adds nothing.
    Input::SetComposition("한", 1);
    // The field gets a frame with the composition pending, so that Unfocus has something to
    // discard.
    Frame();
    field->Unfocus();
    EXPECT_EQ(field->text(), "ID:日本");
    EXPECT_EQ(shown->text(), "ID:日本");
    EXPECT_TRUE(Input::Composition().empty());
}

// The expected corner comes from centring: (1080 - 600) / 2 = 240 and (1920 - 100) / 2 = 910.
TEST_F(InputFieldEditingTest, AFocusedFieldAsksForTextInputAtItsPlace) {
    EXPECT_FALSE(Input::TextInputWanted());
    field->Focus();
    EXPECT_TRUE(Input::TextInputWanted());
    // The field is 600 x 100 in the middle of a 1080 x 1920 screen, one canvas unit a pixel.
    ExpectRectNear(Input::TextInputArea(), Rect{240, 910, 600, 100});
    field->Unfocus();
    EXPECT_FALSE(Input::TextInputWanted());
}

TEST_F(InputFieldEditingTest, NoFieldHoldsMoreThanTheSaneLimit) {
    // The digits are one byte each, so size() below equals the number of characters.
    const std::string longText(InputField::kMaxCharacters + 50, '7');
    struct Case {
        const char* name;
        int characterLimit;
        std::size_t kept;
    };
    const Case cases[] = {
        {"no limit set", 0, InputField::kMaxCharacters},
        {"a larger limit", 1000, InputField::kMaxCharacters},
        {"a smaller limit", 19, 19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before SetText, since text set by code is cut to the limit as well.
        field->characterLimit = c.characterLimit;
        field->SetText(longText);
        EXPECT_EQ(field->text().size(), c.kept);
        field->SetText("");
        field->Focus();
        Edit({P(longText.c_str())});
        EXPECT_EQ(field->text().size(), c.kept);
        // A full field refuses one more letter instead of pushing out an old one.
        Edit({T("8")});
        EXPECT_EQ(field->text().size(), c.kept);
        field->Unfocus();
    }
}

TEST_F(InputFieldEditingTest, ControlAndInvisibleCharactersAreRefused) {
    LogCapture log;
    field->Focus();
    // Tab, escape, a bell, the right-to-left override, a zero-width space, a byte-order mark, a C1 control.
    Edit({T("a\tb\x1b" "c\a"), P("d\xE2\x80\xAE" "e\xE2\x80\x8B" "f\xEF\xBB\xBF" "g\xC2\x85")});
    EXPECT_EQ(field->text(), "abcdefg");
    // Nothing of what the player typed reaches the log.
    Edit({T("secret@mail.com\xE6")});
    // The lone E6 at the end is dropped as broken bytes. Such input is logged, so this is where
    // typed text could slip into a message.
    EXPECT_EQ(field->text(), "abcdefgsecret@mail.com");
    EXPECT_FALSE(log.Contains("secret"));
}

}  // namespace

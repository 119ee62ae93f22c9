/*
 * Runs a text field on a canvas built anew for each test and checks what typing, setting, deleting
 * and leaving do to it. SetUp wires a label and a placeholder to the field and records both
 * signals in vectors. The tests then compare the stored text, the label and those records, so an
 * extra, lost or misordered notification shows up as well as wrong text.
 */
#include "engine/ui/InputField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "testkit/EngineUiTest.h"

namespace {

using eng::GameObject;
using eng::InputField;

class InputFieldTest : public eng::testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        GameObject* g = GameObject::CreateUI("Input", MakeCanvas());
        field = g->AddComponent<InputField>();
        label = GameObject::CreateUI("Text", g)->AddComponent<eng::Text>();
        placeholder = GameObject::CreateUI("Placeholder", g)->AddComponent<eng::Text>();
        field->SetTextComponent(label);
        field->SetPlaceholder(placeholder);
        // The listeners copy each text into the fixture, so the number and order of notifications
        // can be compared after the calls.
        field->onValueChanged.AddListener([this](const std::string& t) { changes.push_back(t); });
        field->onEndEdit.AddListener([this](const std::string& t) { ends.push_back(t); });
    }
    InputField* field = nullptr;
    eng::Text* label = nullptr;
    eng::Text* placeholder = nullptr;
    std::vector<std::string> changes, ends;
};

TEST_F(InputFieldTest, TypingNotifiesPerCharacterAndReturnEndsTheEdit) {
    EXPECT_TRUE(placeholder->gameObject()->activeSelf());
    // The field is single-line by default, so the line feed ends the edit and "cd" never arrives:
    // two changes, one end with "ab", and the focus is gone.
    field->Type("ab\ncd");
    EXPECT_EQ(field->text(), "ab");
    EXPECT_EQ(changes, (std::vector<std::string>{"a", "ab"}));
    EXPECT_EQ(ends, std::vector<std::string>{"ab"});
    EXPECT_EQ(label->text(), "ab");
    EXPECT_FALSE(placeholder->gameObject()->activeSelf());
    EXPECT_FALSE(field->isFocused());
}

TEST_F(InputFieldTest, CharacterLimitCountsUtf16UnitsAndCutsSetText) {
    struct Case {
        int limit;
        const char* typed;
        const char* expect;
    };
    // A Hangul syllable is three UTF-8 bytes but one UTF-16 unit, so a limit of 2 keeps six bytes.
    // After "a" one unit is left, and the emoji, a surrogate pair, is dropped whole rather than
    // split.
    const Case cases[] = {
        {3, "abcdef", "abc"},
        {2, "\xED\x95\x9C\xEA\xB8\x80\xEC\x9E\x90", "\xED\x95\x9C\xEA\xB8\x80"},  // three Hangul syllables
        {2, "a\xF0\x9F\x98\x80", "a"},  // the emoji needs two units: no room
        {0, "abcdef", "abcdef"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Type appends, so the field must be emptied between cases; SetText below replaces the
        // whole text and must be cut at the same place.
        field->SetTextWithoutNotify("");
        field->SetCharacterLimit(c.limit);
        field->Type(c.typed);
        EXPECT_EQ(field->text(), c.expect);
        field->SetText(c.typed);
        EXPECT_EQ(field->text(), c.expect);
    }
    // Lowering the limit cuts the text already there.
    field->SetCharacterLimit(0);
    field->SetText("abcdef");
    field->SetCharacterLimit(4);
    EXPECT_EQ(field->text(), "abcd");
}

TEST_F(InputFieldTest, ContentTypeFiltersTypedCharacters) {
    struct Case {
        InputField::ContentType type;
        const char* typed;
        const char* expect;
    };
    // A minus counts only at the front and a decimal point only once; the characters after a
    // dropped one are still taken, so "1.2.3" becomes "1.23".
    const Case cases[] = {
        {InputField::ContentType::IntegerNumber, "-12a3-", "-123"},
        {InputField::ContentType::DecimalNumber, "1.2.3", "1.23"},
        {InputField::ContentType::Alphanumeric, "ab_1 !", "ab1"},
        {InputField::ContentType::Standard, "a\tb", "ab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        field->SetTextWithoutNotify("");
        field->SetContentType(c.type);
        field->Type(c.typed);
        EXPECT_EQ(field->text(), c.expect);
    }
}

TEST_F(InputFieldTest, PasswordIsMaskedInTheLabel) {
    field->SetContentType(InputField::ContentType::Password);
    // Four bytes but two characters: the mask has one asterisk per character, while text() keeps
    // the real entry.
    field->Type("p\xED\x95\x9C");
    EXPECT_EQ(label->text(), "**");
    EXPECT_EQ(field->text(), "p\xED\x95\x9C");
}

TEST_F(InputFieldTest, NotInteractableOrReadOnlyRefusesTyping) {
    field->SetInteractable(false);
    EXPECT_FALSE(field->Type("a"));
    // Made interactable again so that the second refusal can come only from the read-only flag.
    field->SetInteractable(true);
    field->SetReadOnly(true);
    EXPECT_FALSE(field->Type("a"));
    EXPECT_TRUE(changes.empty());
}

TEST_F(InputFieldTest, BackspaceRemovesAWholeCharacter) {
    // The first Backspace must take three bytes and the second one; the third finds an empty text
    // and reports no change.
    field->Type("a\xED\x95\x9C");
    EXPECT_TRUE(field->Backspace());
    EXPECT_EQ(field->text(), "a");
    EXPECT_TRUE(field->Backspace());
    EXPECT_FALSE(field->Backspace());
}

TEST_F(InputFieldTest, DeactivateEndsOnlyAFocusedEdit) {
    // The field has not been focused yet, so there is no edit to end and onEndEdit must stay
    // silent.
    field->DeactivateInputField();
    EXPECT_TRUE(ends.empty());
    field->ActivateInputField();
    field->Type("x");
    field->DeactivateInputField();
    EXPECT_EQ(ends, std::vector<std::string>{"x"});
}

}  // namespace

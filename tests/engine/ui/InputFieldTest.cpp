/*
 * Tests a text field from focus to the end of an edit. A tap focuses the field, injected text and
 * keys then change it, and enter or a press elsewhere ends the edit. The field passes its text to
 * a label, hides the placeholder while it has text, and reports through two listeners whose calls
 * the fixture records.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// `changes` collects the text after each reported change, and `ended` the final text of each
// finished edit.
class InputFieldTest : public UiFixture {
protected:
    // A field at the centre (140..340, 380..420) with its text and placeholder.
    InputFieldTest() {
        GameObject* o = Rect(nullptr, {0.5f, 0.5f}, {0, 0}, {200, 40}, "input");
        o->AddComponent<Image>();
        field = o->AddComponent<InputField>();
        GameObject* p = Rect(o, {0.5f, 0.5f}, {0, 0}, {200, 40}, "placeholder");
        placeholder = p->AddComponent<Text>();
        placeholder->SetText("Name");
        GameObject* t = Rect(o, {0.5f, 0.5f}, {0, 0}, {200, 40}, "text");
        label = t->AddComponent<Text>();
        field->SetTextComponent(label);
        field->SetPlaceholder(placeholder);
        field->onValueChanged.AddListener([this](const std::string& s) { changes.push_back(s); });
        field->onEndEdit.AddListener([this](const std::string& s) { ended.push_back(s); });
    }
    // The scene is torn down after these members; a field losing focus then still reports.
    ~InputFieldTest() override {
        field->onValueChanged.RemoveAllListeners();
        field->onEndEdit.RemoveAllListeners();
    }
    InputField* field;
    Text* placeholder;
    Text* label;
    std::vector<std::string> changes, ended;
};

TEST_F(InputFieldTest, TypedTextArrivesOnlyAfterAClickFocusesTheField) {
    // Nothing has focus yet, so this text must be dropped and not kept for the field that is
    // focused next.
    ui.InjectText("lost");
    EXPECT_EQ(field->text(), "");
    Tap({240, 400});
    ASSERT_TRUE(field->isFocused());
    EXPECT_TRUE(ui.wantsTextInput());
    ui.InjectText("Ana");
    ui.InjectText("ïs 日");
    EXPECT_EQ(field->text(), "Anaïs 日");
    EXPECT_EQ(label->text(), "Anaïs 日");
    EXPECT_FALSE(placeholder->enabled());
    // Two presses remove 日 and the space. Backspace has to work on whole characters: 日 takes three
    // bytes in UTF-8, and removing single bytes would leave a broken string.
    ui.InjectKey(UiKey::backspace);
    ui.InjectKey(UiKey::backspace);
    EXPECT_EQ(field->text(), "Anaïs");
    EXPECT_EQ(changes.back(), "Anaïs");
    ui.InjectKey(UiKey::enter);
    EXPECT_FALSE(field->isFocused());
    // Enter ends the edit and reports it once; text injected afterwards no longer reaches the
    // field.
    EXPECT_EQ(ended, (std::vector<std::string>{"Anaïs"}));
    ui.InjectText("x");
    EXPECT_EQ(field->text(), "Anaïs");
}

TEST_F(InputFieldTest, PlaceholderShowsWhileEmpty) {
    EXPECT_TRUE(placeholder->enabled());
    field->SetText("a");
    EXPECT_FALSE(placeholder->enabled());
    field->SetText("");
    EXPECT_TRUE(placeholder->enabled());
}

TEST_F(InputFieldTest, PressElsewhereEndsTheEdit) {
    Tap({240, 400});
    ui.InjectText("Bo");
    // No widget lies at {20, 20}, so a press on empty space must be enough to take the focus away.
    Tap({20, 20});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"Bo"}));
}

TEST_F(InputFieldTest, LimitControlCharactersAndMarkupAreHandled) {
    field->characterLimit = 4;
    Tap({240, 400});
    // The literal is split because a hex escape takes in as many hex digits as follow, and "\x01c"
    // would be read as one character. The line break and the control character are dropped,
    // leaving "abc".
    ui.InjectText(
        "ab\n\x01"
        "c");
    // One place is left of four, so 日 alone fits. The limit counts characters, not bytes: "abc日"
    // is six bytes long.
    ui.InjectText("日本語");
    EXPECT_EQ(field->text(), "abc日");
    // A limit of 0 means no limit, which the 20 characters set next rely on.
    field->characterLimit = 0;
    field->SetText("<color=red>x</color>");
    // Shown as typed: the label does not read markup from what the player typed.
    EXPECT_FALSE(label->supportRichText());
    // 11 characters for the opening tag, 1 for x and 8 for the closing tag: all 20 are laid out as
    // text.
    EXPECT_EQ(label->layout().text.size(), 20u);
}

TEST_F(InputFieldTest, TheFocusedFieldDrawsACaret) {
    field->SetText("Hi");
    ui.Build();
    std::size_t unfocused = 0;
    for (const auto& b : ui.drawList().batches)
        unfocused += b.vertices.size();
    Tap({240, 400});
    // The caret blinks; build until a frame shows it (half of every second).
    std::size_t most = unfocused;
    // Twelve steps of 0.1 s cover more than a full second, so at least one frame falls in the
    // visible half of the blink.
    for (int i = 0; i < 12; ++i) {
        scene.Step(0.1);
        std::size_t n = 0;
        for (const auto& b : ui.drawList().batches)
            n += b.vertices.size();
        most = std::max(most, n);
    }
    // The caret is one rectangle, two triangles with 6 vertices, added to the same text.
    EXPECT_EQ(most, unfocused + 6);
}

}  // namespace

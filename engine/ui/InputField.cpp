/*
 * Edits one line of text and mirrors it to a label and a placeholder. SetText and TypeText filter
 * their input through Clean; a change updates text_, then calls Refresh and only then tells
 * listeners, so they find the label already up to date. Focus is asked of UiSystem, while focused_
 * is set only in OnFocusChanged, which also reports the end of an edit.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Utf8.h"

namespace engine {

std::string InputField::Clean(std::string_view utf8, std::size_t room) const {
    std::string out;
    std::size_t count = 0;
    for (char32_t c : DecodeUtf8(utf8)) {
        if (c < 0x20 || c == 0x7F)
            continue;  // line breaks and controls do not belong in one line
        // Counts characters, not bytes; room has no effect while there is no limit.
        if (characterLimit > 0 && count >= room)
            break;
        AppendUtf8(out, c);
        ++count;
    }
    return out;
}

Text* InputField::textComponent() const {
    return text_component_.get();
}

void InputField::SetText(std::string_view text) {
    std::string cleaned = Clean(text, static_cast<std::size_t>(characterLimit));
    // Unchanged text raises no signal, so a listener can set the same text again without a loop.
    if (cleaned == text_)
        return;
    text_ = std::move(cleaned);
    Refresh();
    onValueChanged.Invoke(text_);
}

void InputField::SetTextComponent(Text* text) {
    text_component_ = text;
    if (text)
        text->SetSupportRichText(false);
    Refresh();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    placeholder_ = placeholder;
    Refresh();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    Refresh();
}

void InputField::OnDisable() {
    if (focused_)
        DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::ActivateInputField() {
    if (IsInteractive())
        scene().Service<UiSystem>().SetFocus(this);
}

void InputField::DeactivateInputField() {
    auto& ui = scene().Service<UiSystem>();
    if (ui.focused() == this)
        ui.SetFocus(nullptr);
}

void InputField::OnPointerClick(const PointerEventData&) {
    ActivateInputField();
}

void InputField::OnFocusChanged(bool focused) {
    focused_ = focused;
    Refresh();
    // Losing focus ends the edit however it came about, even with the text unchanged.
    if (!focused)
        onEndEdit.Invoke(text_);
}

void InputField::TypeText(std::string_view utf8) {
    if (!focused_ || !IsInteractive())
        return;
    const std::size_t have = CodepointCount(text_);
    const std::size_t limit = static_cast<std::size_t>(characterLimit);
    // With a limit of 5 and 3 characters present, room is 2 and typing abcd adds ab. The
    // comparison keeps the unsigned subtraction from wrapping when the text is already longer than
    // the limit.
    const std::size_t room = characterLimit > 0 ? (have < limit ? limit - have : 0) : 0;
    const std::string added = Clean(utf8, room);
    if (added.empty())
        return;
    text_ += added;
    Refresh();
    onValueChanged.Invoke(text_);
}

void InputField::PressKey(UiKey key) {
    if (!focused_)
        return;
    if (key == UiKey::backspace) {
        if (PopLastCodepoint(text_)) {
            Refresh();
            onValueChanged.Invoke(text_);
        }
    } else if (key == UiKey::enter) {
        DeactivateInputField();
    }
}

void InputField::Refresh() {
    // Label and placeholder are both optional; the field keeps its text without them.
    if (Text* t = text_component_.get()) {
        t->SetText(text_);
        t->SetCaretVisible(focused_);
    }
    if (Graphic* p = placeholder_.get())
        p->SetEnabled(text_.empty());
}

}  // namespace engine

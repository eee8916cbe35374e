#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"

namespace engine {

class Text;

/// A one-line text input: a click focuses it, typed text and backspace edit it, enter or a
/// press elsewhere ends the edit. Shows its placeholder while empty and a caret while focused.
class InputField : public Selectable, public IPointerClickHandler {
public:
    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;
    /// Most characters kept (0: no limit).
    int characterLimit = 0;

    const std::string& text() const { return text_; }
    /// Sets the text (trimmed to the limit, control characters removed) and tells listeners.
    void SetText(std::string_view text);
    /// The label that shows the text; markup is shown as typed.
    void SetTextComponent(Text* text);
    Text* textComponent() const;
    /// The graphic shown while the field is empty (its colour is the placeholder colour).
    void SetPlaceholder(Graphic* placeholder);
    Graphic* placeholder() const { return placeholder_.get(); }
    bool isFocused() const { return focused_; }
    /// Focuses this field (the scene's UI moves keyboard focus here).
    void ActivateInputField();
    void DeactivateInputField();

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(const PointerEventData& e) override;

    /// Called by the UI system.
    void TypeText(std::string_view utf8);
    void PressKey(UiKey key);
    void OnFocusChanged(bool focused);

private:
    std::string Clean(std::string_view utf8, std::size_t room) const;
    void Refresh();

    std::string text_;
    Ref<Text> text_component_;
    Ref<Graphic> placeholder_;
    bool focused_ = false;
};

}  // namespace engine

#pragma once

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Font;

/// A label: UTF-8 text with colour markup, drawn with a font at a size (reference units),
/// aligned and wrapped inside its rectangle. The layout is cached until something changes.
class Text : public Graphic {
public:
    Text();

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    const std::shared_ptr<Font>& font() const { return font_; }
    /// Null selects the default font.
    void SetFont(std::shared_ptr<Font> font);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    /// Whether `<color=…>` markup is read (off: shown as typed, as input fields need).
    bool supportRichText() const { return richText_; }
    void SetSupportRichText(bool on);
    /// Wrap at the rectangle's width (on) or let lines run past it.
    bool wrap() const { return wrap_; }
    void SetWrap(bool on);
    /// Language tag used for shaping ("ar", "ja", "vi"); empty guesses it from each run's script.
    const std::string& language() const { return language_; }
    void SetLanguage(std::string tag);

    /// Width and height of the text unwrapped, in reference units.
    float preferredWidth();
    float preferredHeight();
    /// The current layout (pixels from the rectangle's top-left corner).
    const TextLayoutResult& layout();

    /// Input fields turn on a blinking caret after the last character.
    void SetCaretVisible(bool visible) {
        if (visible != caret_)
            caret_ = visible, SetMeshDirty();
    }

    void PopulateMesh(GraphicMesh& mesh, GlyphAtlas& atlas) override;

protected:
    bool MeshOutdated() override;

private:
    static bool CaretBlinkOn();
    struct Key {
        int pixelSize = 0;
        Vector2 box{-1, -1};
        std::uint64_t atlasGeneration = 0;
        bool operator==(const Key&) const = default;
    };
    const TextLayoutResult& Refresh(GlyphAtlas& atlas);
    GlyphAtlas& Atlas();
    void Invalidate() {
        dirty_ = true;
        SetMeshDirty();
    }

    std::string text_;
    std::shared_ptr<Font> font_;
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    float lineSpacing_ = 1;
    bool richText_ = true;
    bool wrap_ = true;
    std::string language_;
    bool caret_ = false;
    bool caretDrawn_ = false;  // blink phase of the last mesh

    TextLayoutResult layout_;
    Key key_;
    bool dirty_ = true;
};

}  // namespace engine

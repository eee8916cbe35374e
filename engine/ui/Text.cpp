/*
 * Lays out a label on demand and turns the result into quads. Setters store their value and call
 * Invalidate, so several changes in a row cost one layout at the next Refresh. PopulateMesh,
 * layout and the preferred sizes all go through Refresh and share the layout it caches in layout_.
 * MeshOutdated compares the caret's blink phase with the one last drawn.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Font.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/UiSystem.h"

namespace engine {

Text::Text() {
    raycastTarget = false;
}  // labels let presses through to what lies under them

void Text::SetText(std::string text) {
    if (text == text_)
        return;
    text_ = std::move(text);
    Invalidate();
}

void Text::SetFont(std::shared_ptr<Font> font) {
    font_ = std::move(font);
    Invalidate();
}

void Text::SetFontSize(int size) {
    fontSize_ = std::clamp(size, 0, 1000);
    Invalidate();
}

void Text::SetAlignment(TextAnchor a) {
    alignment_ = a;
    Invalidate();
}

void Text::SetLineSpacing(float spacing) {
    lineSpacing_ = std::isfinite(spacing) ? spacing : 1.0f;
    Invalidate();
}

void Text::SetSupportRichText(bool on) {
    richText_ = on;
    Invalidate();
}

void Text::SetWrap(bool on) {
    wrap_ = on;
    Invalidate();
}

void Text::SetLanguage(std::string tag) {
    language_ = std::move(tag);
    Invalidate();
}

GlyphAtlas& Text::Atlas() {
    return scene().Service<UiSystem>().atlas();
}

const TextLayoutResult& Text::Refresh(GlyphAtlas& atlas) {
    RectTransform& rt = rectTransform();
    Key key;
    // Rounds to whole pixels, at least 1: size 14 at canvas scale 1.5 gives 21.
    key.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize_ * rt.canvasScale())));
    key.box = {rt.unscaledRect().width, rt.unscaledRect().height};
    key.atlasGeneration = atlas.generation();
    // An incomplete layout is not reused, so glyphs that found no room in the atlas are tried
    // again on the next call.
    if (!dirty_ && key == key_ && layout_.complete)
        return layout_;
    if (!font_)
        font_ = FontLibrary::Shared().Default();
    TextLayoutSettings s;
    s.font = font_;
    // The key's size is at least 1 even for font size 0, so zero is passed on here to make
    // LayOutText place no glyphs.
    s.pixelSize = fontSize_ > 0 ? key.pixelSize : 0;
    s.lineSpacing = lineSpacing_;
    s.alignment = alignment_;
    s.wrap = wrap_;
    s.richText = richText_;
    s.box = key.box;
    s.language = language_;
    layout_ = LayOutText(text_, s, atlas);
    // Read again because the layout requests glyphs from the atlas; if the generation moved
    // meanwhile, the older value would force another layout next time.
    key.atlasGeneration = atlas.generation();
    key_ = key;
    dirty_ = false;
    return layout_;
}

const TextLayoutResult& Text::layout() {
    return Refresh(Atlas());
}

float Text::preferredWidth() {
    const float scale = rectTransform().canvasScale();
    return layout().preferredWidth / (scale > 0 ? scale : 1);
}

float Text::preferredHeight() {
    const float scale = rectTransform().canvasScale();
    return layout().preferredHeight / (scale > 0 ? scale : 1);
}

bool Text::CaretBlinkOn() {
    return std::fmod(Time::realtimeSinceStartup(), 1.0) < 0.5;
}

bool Text::MeshOutdated() {
    return caret_ && CaretBlinkOn() != caretDrawn_;
}

void Text::PopulateMesh(GraphicMesh& mesh, GlyphAtlas& atlas) {
    const TextLayoutResult& l = Refresh(atlas);
    mesh.image = &atlas.image();
    const UiRect& r = rectTransform().unscaledRect();
    const Vector2 origin(r.x, r.y);
    const Color base = drawColor();
    for (const PlacedGlyph& g : l.glyphs) {
        Color c = base;
        if (g.colorIndex >= 0) {
            const Color& m = l.palette[g.colorIndex];
            // The markup colour takes the place of base's red, green and blue, so the tint is
            // applied to it here; its alpha is scaled by base's.
            c = {m.r * tint().r, m.g * tint().g, m.b * tint().b, m.a * base.a};
        }
        const Vector2 uv0(g.atlas.x, g.atlas.y);
        AddQuad(mesh.vertices, origin + g.min, origin + g.max, uv0,
                uv0 + Vector2(g.atlas.width, g.atlas.height), c);
    }
    caretDrawn_ = caret_ && CaretBlinkOn();
    if (caretDrawn_) {
        // At canvas scale 2 the caret is 3 pixels wide.
        const float w = std::max(1.0f, std::round(rectTransform().canvasScale() * 1.5f));
        const Vector2 top = origin + l.caret;
        AddQuad(mesh.vertices, top, top + Vector2(w, l.lineHeight), atlas.whiteTexel(),
                atlas.whiteTexel(), base);
    }
}

}  // namespace engine

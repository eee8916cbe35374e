/*
 * Builds one screen in code: a canvas with a column of widgets, each placed by its distance from
 * the top edge, above a full-screen touch surface. Small helpers create an object, place or
 * stretch it and give it text, and the widgets that callers need are handed out through the
 * LanguagesScreen struct. Siblings are created back to front, because the UI draws and hit-tests
 * in child order. The button's handler keeps writing to the same struct, so that struct has to
 * outlive the button.
 */
#include "UiLanguagesScreen.h"

#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace examples {

namespace {

// A child placed from the top centre of its parent (y counts down from the top here).
GameObject* Panel(Scene& scene, GameObject* parent, const std::string& name, float top,
                  Vector2 size) {
    GameObject* o = scene.CreateGameObject(name, parent);
    auto* rt = o->AddComponent<RectTransform>();
    // Anchor and pivot both sit at the top centre and y grows upwards, so the negated value moves
    // the panel down: a top of 62 puts its upper edge 62 units below the parent's.
    rt->SetAnchors({0.5f, 1}, {0.5f, 1});
    rt->SetPivot({0.5f, 1});
    rt->SetAnchoredPosition({0, -top});
    rt->SetSizeDelta(size);
    return o;
}

Text* Label(GameObject* o, const std::string& text, const std::shared_ptr<Font>& font, int size,
            TextAnchor align, Color color = {1, 1, 1, 1}) {
    auto* t = o->AddComponent<Text>();
    t->SetFont(font);
    t->SetFontSize(size);
    t->SetAlignment(align);
    t->SetColor(color);
    t->SetText(text);
    return t;
}

// A child that fills its parent, with insets.
GameObject* Fill(Scene& scene, GameObject* parent, const std::string& name,
                 Vector2 inset = {0, 0}) {
    GameObject* o = scene.CreateGameObject(name, parent);
    o->AddComponent<RectTransform>()->Stretch(inset, inset);
    return o;
}

}  // namespace

void BuildLanguagesScreen(Scene& scene, LanguagesScreen& s) {
    const auto latin = Font::Find("DejaVu Sans");
    const auto cjk = Font::Find("WenQuanYi Micro Hei");

    GameObject* root = scene.CreateGameObject("Canvas");
    s.canvas = root->AddComponent<Canvas>();
    root->AddComponent<RectTransform>();

    // Created first so that it lies behind every widget.
    GameObject* background = Fill(scene, root, "PlayArea");
    s.touch = background->AddComponent<TouchSurface>();
    GameObject* tint = Fill(scene, root, "Background");
    auto* bg = tint->AddComponent<Image>();
    bg->SetColor({0.10f, 0.13f, 0.22f, 1});
    // This image covers the whole screen in front of PlayArea; as a raycast target it would take
    // the presses meant for the touch surface.
    bg->raycastTarget = false;

    Label(Panel(scene, root, "Title", 16, {460, 40}), "Languages", latin, 28,
          TextAnchor::MiddleCenter, {1, 0.85f, 0.3f, 1});
    for (int i = 0; i < 11; ++i) {
        // Indexes 7 to 9 are the Japanese, Korean and Chinese names, which use the second font.
        const bool isCjk = i >= 7 && i <= 9;
        GameObject* row =
            Panel(scene, root, "Language" + std::to_string(i), 62 + i * 34.0f, {440, 32});
        Text* t = Label(row, kLanguageNames[i], isCjk ? cjk : latin, 22, TextAnchor::MiddleCenter);
        t->SetLanguage(kLanguageTags[i]);
        s.languages[i] = t;
    }
    s.markup = Label(Panel(scene, root, "Markup", 440, {440, 56}),
                     "You get <color=orange>5000</color> coins and unlock the "
                     "<color=green>Outspace SL</color> — <color=lime>Let's GO!</color>",
                     latin, 18, TextAnchor::MiddleCenter);

    GameObject* buttonObject = Panel(scene, root, "Button", 506, {200, 48});
    buttonObject->AddComponent<Image>()->SetColor({0.20f, 0.55f, 0.95f, 1});
    s.button = buttonObject->AddComponent<Button>();
    // Captures the struct by reference. buttonLabel is set only after this, which works because
    // the handler reads it at the click and not here.
    s.button->onClick.AddListener([&s] {
        ++s.clicks;
        s.buttonLabel->SetText("Pressed " + std::to_string(s.clicks));
    });
    s.buttonLabel =
        Label(Fill(scene, buttonObject, "Label"), "Play", latin, 22, TextAnchor::MiddleCenter);

    GameObject* sliderObject = Panel(scene, root, "Slider", 570, {300, 20});
    sliderObject->AddComponent<Image>()->SetColor({0.3f, 0.3f, 0.35f, 1});
    s.slider = sliderObject->AddComponent<Slider>();
    GameObject* fillArea = Fill(scene, sliderObject, "FillArea");
    GameObject* fill = Fill(scene, fillArea, "Fill");
    fill->AddComponent<Image>()->SetColor({0.35f, 0.85f, 0.45f, 1});
    // Created after the fill, so the handle is drawn on top of it.
    GameObject* handle = scene.CreateGameObject("Handle", fillArea);
    auto* handleRect = handle->AddComponent<RectTransform>();
    handleRect->SetSizeDelta({16, 8});
    handle->AddComponent<Image>()->SetColor({1, 1, 1, 1});
    s.slider->SetFillRect(fill->GetComponent<RectTransform>());
    s.slider->SetHandleRect(handleRect);
    s.slider->SetValue(0.6f);

    GameObject* inputObject = Panel(scene, root, "Input", 606, {300, 40});
    inputObject->AddComponent<Image>()->SetColor({0.95f, 0.95f, 0.95f, 1});
    s.input = inputObject->AddComponent<InputField>();
    Text* placeholder = Label(Fill(scene, inputObject, "Placeholder", {10, 0}), "Your name…", latin,
                              18, TextAnchor::MiddleLeft, {0.5f, 0.5f, 0.5f, 1});
    // Has the same inset and alignment as the placeholder, so typed text begins where the hint
    // did.
    Text* typed = Label(Fill(scene, inputObject, "Text", {10, 0}), "", latin, 18,
                        TextAnchor::MiddleLeft, {0.1f, 0.1f, 0.1f, 1});
    typed->SetWrap(false);
    s.input->SetTextComponent(typed);
    s.input->SetPlaceholder(placeholder);

    GameObject* list = Panel(scene, root, "ScrollList", 660, {300, 120});
    list->AddComponent<Image>()->SetColor({0.16f, 0.2f, 0.3f, 1});
    s.scroll = list->AddComponent<ScrollRect>();
    // Eight rows of 30 make 240 units in a list 120 high, so half of the content lies outside and
    // there is something to scroll.
    GameObject* content = Panel(scene, list, "Content", 0, {300, 8 * 30.0f});
    s.scroll->SetContent(content->GetComponent<RectTransform>());
    for (int i = 0; i < 8; ++i) {
        GameObject* item = Panel(scene, content, "Item" + std::to_string(i), i * 30.0f, {300, 30});
        // Only the first eight names are used, so index 7, Japanese, is the one row that needs the
        // other font.
        Label(item, "Row " + std::to_string(i + 1) + " · " + kLanguageNames[i],
              i >= 7 ? cjk : latin, 18, TextAnchor::MiddleCenter, {0.9f, 0.9f, 1, 1});
    }
}

}  // namespace examples

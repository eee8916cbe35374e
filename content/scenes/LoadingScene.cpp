/*
 * Assembles the loading screen: a camera, a canvas with title, slogan and progress bar, and a
 * panel that fades between scenes. It also makes sure that the two object pools and the character
 * catalogue exist, reusing pools that are already registered in Modules. All of this is then
 * handed to a LoadController, whose CallStart is scheduled as the last step, once its fields are
 * filled. Widget and Label are the shared helpers for placing things on the canvas.
 */
#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

#include "content/scenes/Scenes.h"
#include "content/track/ItemModels.h"
#include "content/track/SegmentTemplates.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "content/hero/CharacterCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/run/track/CreatePoolTerrains.h"
#include "game/state/LoadController.h"
#include "game/state/Modules.h"
#include "game/state/RunEffectPanel.h"
#include "game/ui/languages/AllLanguages.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

const Color kNight{0.08f, 0.09f, 0.16f, 1};

// Creates an object whose RectTransform is placed at once. The parent decides what the anchor
// refers to: the progress bar is anchored to the middle of its frame, not of the canvas.
GameObject* Widget(engine::Scene& scene, const char* name, GameObject* parent, Vector2 anchor,
                   Vector2 position, Vector2 size) {
    GameObject* o = scene.CreateGameObject(name, parent);
    o->AddComponent<engine::RectTransform>()->Place(anchor, position, size);
    return o;
}

// The text must already be in the given language; the number only selects the shaping tag and
// translates nothing. The box height follows the font size: size 48 gives 76.8 units, size 20
// gives 32.
engine::Text* Label(engine::Scene& scene, GameObject* parent, const std::string& text, int language,
                    Vector2 position, int size, const Color& color) {
    GameObject* o = Widget(scene, "Text", parent, {0.5f, 0.5f}, position, {440, size * 1.6f});
    auto* label = o->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetLanguage(game::AllLanguages::ShapingTag(language));
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    return label;
}

// The full-screen panel fades in on "TriClose" (covering the switch of scene) and out on "TriOpen".
engine::ControllerRef PanelTransitions() {
    // Only the alpha differs between the two keys, so the colour stays the night tone throughout
    // and the fade takes one second. The empty path addresses the object that carries the
    // animator.
    auto fade = [](const char* name, float from, float to) {
        auto clip = std::make_shared<engine::AnimationClip>(name);
        clip->Property("", "color")
            .Key(0, Color(kNight.r, kNight.g, kNight.b, from))
            .Key(1.0f, Color(kNight.r, kNight.g, kNight.b, to));
        return clip;
    };
    auto controller = std::make_shared<engine::AnimatorController>();
    // Idle has no clip, so the panel keeps its own colour until a trigger arrives. The transitions
    // start from any state, which lets a close follow an open, or the reverse, without a return to
    // Idle.
    controller->AddState("Idle", nullptr)
        .AddState("Open", fade("PanelOpen", 1, 0))
        .AddState("Close", fade("PanelClose", 0, 1))
        .AddAnyStateTransition("Open", "TriOpen")
        .AddAnyStateTransition("Close", "TriClose");
    return controller;
}

}  // namespace

void BuildLoadingScene(engine::Scene& scene) {
    GameObject* cameraObject = scene.CreateGameObject("LoadingCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClear::SolidColor;
    camera->backgroundColor = kNight;

    // The pool outlives this scene; it is built here once per program run.
    GameObject* poolObject = nullptr;
    // A registered pool is reused as it is. A new one is only equipped here, not filled; the
    // loader receives it below.
    if (game::Modules::poolTerrains) {
        poolObject = game::Modules::poolTerrains.get();
    } else {
        poolObject = scene.CreateGameObject("PoolTerrains");
        EquipPool(*poolObject->AddComponent<game::CreatePoolTerrains>());
    }
    GameObject* poolOthers = game::Modules::poolOthers.get();
    if (!poolOthers) {
        poolOthers = scene.CreateGameObject("PoolOthers");
        // This pool has to survive the switch to the main scene, so it is exempted from the
        // clean-up of the old one.
        scene.DontDestroyOnLoad(poolOthers);
        EquipPoolOthers(*poolOthers);
    }

    // The catalogue too; the main scene builds it only when started without this screen.
    BuildCharacterCatalogue(scene);

    GameObject* canvasObject = scene.CreateGameObject("Canvas");
    canvasObject->AddComponent<engine::Canvas>();
    canvasObject->AddComponent<engine::RectTransform>();
    GameObject* background =
        Widget(scene, "Background", canvasObject, {0.5f, 0.5f}, {0, 0}, {480, 800});
    background->AddComponent<engine::Image>()->SetColor(kNight);
    // The save is not loaded yet; the language is the one the start-up load is going to pick.
    const int language = game::Modules::StartUpLanguage();
    std::string title = game::AllLanguages::gameName;
    // std::toupper is defined only for values that fit an unsigned char, and a plain char may be
    // negative, hence the parameter type and the cast back.
    std::transform(title.begin(), title.end(), title.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    Label(scene, canvasObject, title, language, {0, 120}, 48, Color(1, 0.82f, 0.2f, 1));
    Label(scene, canvasObject, game::AllLanguages::Text(game::AllLanguages::menuSlogan, language),
          language, {0, 70}, 20, Color(0.75f, 0.8f, 0.95f, 1));
    GameObject* frame = Widget(scene, "BarFrame", canvasObject, {0.5f, 0.5f}, {0, -180}, {330, 26});
    frame->AddComponent<engine::Image>()->SetColor(Color(0.2f, 0.22f, 0.32f, 1));
    // Smaller than its frame by 10 by 8 units and centred in it, which leaves a border of 5 at the
    // sides and 4 above and below.
    GameObject* bar = Widget(scene, "Bar", frame, {0.5f, 0.5f}, {0, 0}, {320, 18});
    auto* fill = bar->AddComponent<engine::Image>();
    // The bar grows through its fill amount and not its width: filled horizontally from the left,
    // it is empty at 0 and full at 1.
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    fill->fillOrigin = engine::Image::Left;
    fill->SetFillAmount(0);

    GameObject* panel =
        Widget(scene, "EffectPanel", canvasObject, {0.5f, 0.5f}, {0, 0}, {480, 800});
    // Starts fully transparent, which matches the first key of the Close clip, so the fade begins
    // without a jump.
    panel->AddComponent<engine::Image>()->SetColor(Color(kNight.r, kNight.g, kNight.b, 0));
    panel->AddComponent<engine::Animator>()->SetController(PanelTransitions());
    panel->AddComponent<game::RunEffectPanel>()->startOpen = false;
    // Deactivated only after its components are in place. It has to be activated before a trigger
    // can play a fade.
    panel->SetActive(false);

    auto* loader = scene.CreateGameObject("LoadController")->AddComponent<game::LoadController>();
    loader->poolTerrains = poolObject;
    loader->poolOthers = poolOthers;
    loader->imgProgress = fill;
    loader->colorStart = Color(0.95f, 0.35f, 0.2f, 1);
    loader->colorEnd = Color(0.3f, 0.95f, 0.45f, 1);
    loader->effectPanel = panel;
    // The delay is 0, but CallStart still goes through Invoke instead of being called straight
    // from the builder. It reads the fields set above, so any new field must be assigned before
    // this line.
    loader->Invoke("CallStart", 0, [loader] { loader->CallStart(); });
}

}  // namespace content

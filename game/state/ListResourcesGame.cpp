/*
 * Gathers the game's sounds, fonts, pictures and effects voices in one component, then copies them
 * into the static fields of Modules and AllLanguages, where other code can read them without a
 * reference to this object. Loading and placeholder art fill only the component's own fields;
 * nothing reaches the statics until Start calls Publish. Whatever is filled in later therefore
 * needs another Publish. The table from ClipSlots drives both the loading and the publishing of
 * clips, so the two cannot cover different sets.
 */
#include "game/state/ListResourcesGame.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/DesktopSettings.h"
#include "engine/platform/Screen.h"
#include "engine/platform/AssetLocator.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "game/state/AudioSourceVoice.h"
#include "game/state/Modules.h"
#include "game/state/PlaceholderArt.h"
#include "game/ui/languages/AllLanguages.h"

namespace game {

// Each row ties a member pointer of this class to the address of its Modules counterpart and to
// the file name without extension. A clip field without a row here would be neither loaded nor
// published. The table is built on the first call and shared by all later ones.
const std::vector<ListResourcesGame::ClipSlot>& ListResourcesGame::ClipSlots() {
    using L = ListResourcesGame;
    using M = Modules;
    static const std::vector<ClipSlot> slots = {
        {&L::audioBackgrond, &M::audioBackgrond, "audioBackgrond"},
        {&L::audioRoadBonus, &M::audioRoadBonus, "audioRoadBonus"},
        {&L::audioButton, &M::audioButton, "audioButton"},
        {&L::audioTapPlay, &M::audioTapPlay, "audioTapPlay"},
        {&L::audioOpenBox, &M::audioOpenBox, "audioOpenBox"},
        {&L::audioSwipeMove, &M::audioSwipeMove, "audioSwipeMove"},
        {&L::audioSwipeUp, &M::audioSwipeUp, "audioSwipeUp"},
        {&L::audioSwipeDown, &M::audioSwipeDown, "audioSwipeDown"},
        {&L::audioUpSkis, &M::audioUpSkis, "audioUpSkis"},
        {&L::audioCollider, &M::audioCollider, "audioCollider"},
        {&L::audioColliderDie, &M::audioColliderDie, "audioColliderDie"},
        {&L::audioSurprise, &M::audioSurprise, "audioSurprise"},
        {&L::audioShowMessage, &M::audioShowMessage, "audioShowMessage"},
        {&L::audioRocket, &M::audioRocket, "audioRocket"},
        {&L::audioCable, &M::audioCable, "audioCable"},
        {&L::audioTrapoline, &M::audioTrapoline, "audioTrapoline"},
        {&L::audioBrokenGlass, &M::audioBrokenGlass, "audioBrokenGlass"},
        {&L::audioParReborn, &M::audioParReborn, "audioParReborn"},
        {&L::audioParColSkis, &M::audioParColSkis, "audioParColSkis"},
        {&L::audioBonusText, &M::audioBonusText, "audioBonusText"},
        {&L::audioEatBonusBox, &M::audioEatBonusBox, "audioEatBonusBox"},
        {&L::audioPoStart, &M::audioPoStart, "audioPoStart"},
        {&L::audioPoNear, &M::audioPoNear, "audioPoNear"},
        {&L::audioPoFar, &M::audioPoFar, "audioPoFar"},
    };
    return slots;
}

std::filesystem::path ListResourcesGame::SoundsFolder() {
    return engine::AssetLocator::Path("sounds");
}

void ListResourcesGame::LoadGameResources(int soundSources) {
    const int loaded = LoadSounds(SoundsFolder());
    // Missing sounds cost one summary warning and no more: the voices and the fonts are still set
    // up below.
    if (loaded < static_cast<int>(ClipSlots().size())) {
        engine::Log::Warn("resources: ", loaded, " of ", ClipSlots().size(), " sounds loaded from ",
                          SoundsFolder().string());
    }
    CreateSourcePool(soundSources);
    LoadFonts(engine::AssetLocator::Path("fonts.json"));
}

int ListResourcesGame::LoadSounds(const std::filesystem::path& folder) {
    int loaded = 0;
    for (const ClipSlot& slot : ClipSlots()) {
        // The slot named "audioButton" reads audioButton.wav in the folder. The field is assigned
        // even when loading fails, so an earlier clip does not survive a second call. The name is
        // a string_view and must become a string before the extension can be appended.
        this->*slot.field = engine::AudioClip::Load(folder / (std::string(slot.name) + ".wav"));
        if (this->*slot.field)
            ++loaded;
    }
    return loaded;
}

// Each list is cleared before it is filled, so a repeated call replaces the pictures instead of
// appending a second set. Position carries the meaning in these lists, so a new colour belongs at
// the place its item or reward kind has.
void ListResourcesGame::UsePlaceholderArt() {
    using engine::Color;
    const Color white{1, 1, 1}, gold{1, 0.8f, 0.1f};
    // Item icons in the order the power-up timers use: board, sneakers, magnet, jetpack,
    // multiplier, hoverbike.
    listIconItem.clear();
    for (const Color& c :
         {Color{0.2f, 0.6f, 1}, Color{0.3f, 0.85f, 0.3f}, Color{0.9f, 0.2f, 0.2f},
          Color{1, 0.55f, 0.1f}, Color{0.7f, 0.3f, 0.9f}, Color{0.1f, 0.8f, 0.8f}}) {
        listIconItem.push_back(PlaceholderArt::Badge(c, white));
    }
    // Reward kinds 0 to 4: coins, keys, hoverboards, head starts, score boosters.
    listIconBonus.clear();
    for (const Color& c : {gold, Color{0.95f, 0.7f, 0.2f}, Color{0.2f, 0.6f, 1},
                           Color{1, 0.4f, 0.1f}, Color{0.6f, 0.2f, 0.9f}}) {
        listIconBonus.push_back(PlaceholderArt::Badge(c, white));
    }
    iconHeadStart = PlaceholderArt::Badge({1, 0.4f, 0.1f}, gold);
    iconScoreBooster = PlaceholderArt::Badge({0.6f, 0.2f, 0.9f}, gold);
    iconAvatarNull = PlaceholderArt::Badge({0.6f, 0.6f, 0.65f}, white);

    const Color red{0.85f, 0.1f, 0.15f}, blue{0, 0.25f, 0.6f}, green{0, 0.45f, 0.2f};
    const Color yellow{1, 0.85f, 0}, black{0.05f, 0.05f, 0.05f};
    // One row of three band colours per flag. The size is fixed at 11: a surplus row fails to
    // compile, but a missing one compiles and leaves a flag of default colours, so change the
    // number together with the rows.
    const std::array<std::array<Color, 3>, 11> flags = {{
        {blue, white, red},
        {white, blue, red},
        {blue, white, red},
        {black, red, yellow},
        {red, yellow, red},
        {green, green, red},
        {green, white, green},
        {white, red, white},
        {white, red, blue},
        {red, red, yellow},
        {red, yellow, red},
    }};
    listIconLang.clear();
    for (const auto& bands : flags)
        listIconLang.push_back(PlaceholderArt::Flag(bands));
}

bool ListResourcesGame::LoadFonts(const std::filesystem::path& fontsList) {
    constexpr const char* kFallbackFamily = "DejaVu Sans";
    nlohmann::json list;
    bool usable = false;
    if (std::ifstream in(fontsList); in) {
        // The last argument turns parse exceptions off: malformed text yields a discarded value,
        // which is not an object and so takes the same fallback path as a missing file.
        list = nlohmann::json::parse(in, nullptr, false);
        usable = list.is_object();
    }
    if (!usable) {
        engine::Log::Warn("resources: the fonts list ", fontsList.string(),
                          " is missing or malformed; every language uses ", kFallbackFamily);
        // An empty object makes every role lookup below miss, which gives each language the
        // fallback family without a separate branch.
        list = nlohmann::json::object();
    }
    // Tries the language's own entry, then "default", then the built-in family; an entry that is
    // not a string is passed over like an absent one. With only {"fontLangA": {"default": "F"}} in
    // the list, code "en" gets F as its first font and DejaVu Sans as its second, because the
    // "fontLangB" table is absent.
    const auto familyOf = [&list](const char* role, const std::string& code) {
        const auto table = list.find(role);
        if (table == list.end() || !table->is_object())
            return std::string(kFallbackFamily);
        for (const std::string& key : {code, std::string("default")}) {
            const auto entry = table->find(key);
            if (entry != table->end() && entry->is_string())
                return entry->get<std::string>();
        }
        return std::string(kFallbackFamily);
    };
    listFontLangA.clear();
    listFontLangB.clear();
    // Both lists grow by one font per short code, so index i in either belongs to
    // `listLangShort[i]`. Publish relies on this when it indexes by language number.
    for (const std::string& code : AllLanguages::listLangShort) {
        listFontLangA.push_back(engine::Font::Find(familyOf("fontLangA", code)));
        listFontLangB.push_back(engine::Font::Find(familyOf("fontLangB", code)));
    }
    // Tells only whether the file held a JSON object; one that lacks some roles or languages still
    // counts as usable.
    return usable;
}

// All sources sit on one child object, each wrapped in its own voice, so up to `count` effects can
// sound at once. A count of zero or less leaves the pool empty.
void ListResourcesGame::CreateSourcePool(int count) {
    engine::GameObject* pool = scene().CreateGameObject("SoundPool", &gameObject());
    audioSource.clear();
    for (int i = 0; i < count; ++i) {
        audioSource.push_back(
            std::make_shared<AudioSourceVoice>(pool->AddComponent<engine::AudioSource>()));
    }
}

void ListResourcesGame::Start() {
    Publish();
    // The player's frame cap and vsync choice (60 and on unless changed): vsync stays on where
    // the driver offers it, as without it desktops tear, and the limiter still holds the rate
    // where vsync is missing or faster.
    const engine::DesktopSettings desktop = engine::DesktopSettings::Read();
    engine::Screen::SetTargetFrameRate(desktop.frameCap);
    engine::Screen::SetVSync(desktop.vsync);
}

void ListResourcesGame::Publish() {
    AllLanguages::listIconLang = listIconLang;
    AllLanguages::listFontLangA = listFontLangA;
    AllLanguages::listFontLangB = listFontLangB;
    Modules::listIconItem = listIconItem;
    Modules::listIconBonus = listIconBonus;
    Modules::listMissions = listMissions;
    Modules::listChallenge = listChallenge;
    Modules::iconHeadStart = iconHeadStart;
    Modules::iconScoreBooster = iconScoreBooster;
    Modules::iconAvatarNull = iconAvatarNull;
    Modules::audioSource = audioSource;
    // Empty clips are copied too, so a sound that failed to load also clears its Modules field.
    for (const ClipSlot& slot : ClipSlots())
        *slot.modulesField = this->*slot.field;
    if (textWaitAMoment) {
        const int language = Modules::indexLanguage;
        // The language number is checked against the fonts actually loaded: with an empty list or
        // an index of -1 the label keeps its present font, while its text is still set below.
        if (language >= 0 && language < static_cast<int>(listFontLangB.size())) {
            textWaitAMoment->SetFont(listFontLangB[language]);
        }
        textWaitAMoment->SetText(AllLanguages::Text(AllLanguages::menuWaitMoment, language));
    }
}

}  // namespace game

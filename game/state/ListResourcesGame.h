#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "game/state/ListChallengeClass.h"
#include "game/state/ListMissionsClass.h"
#include "game/state/SoundVoice.h"

namespace engine {
class Font;
class Text;
}  // namespace engine

namespace game {

/// The main scene's resource list: publishes its pictures, fonts, sounds and item tables into
/// Modules and the localisation tables when the scene starts.
class ListResourcesGame : public engine::Component {
public:
    using Clip = engine::AudioClipRef;
    /// Frames per second the game asks for once its resources are in place (vsync kept on),
    /// unless the player chose another frame cap.
    static constexpr int kTargetFrameRate = 60;
    /// Short sounds that may overlap: coins, swipes and pickups rarely need more at once.
    static constexpr int kSoundSources = 8;

    using Picture = engine::Sprite;

    std::vector<Picture> listIconLang;
    std::vector<std::shared_ptr<engine::Font>> listFontLangA;
    std::vector<std::shared_ptr<engine::Font>> listFontLangB;
    std::vector<Picture> listIconItem;
    std::vector<Picture> listIconBonus;
    std::vector<ListMissionsClass> listMissions;
    std::vector<ListChallengeClass> listChallenge;
    Picture iconHeadStart;
    Picture iconScoreBooster;
    Picture iconAvatarNull;
    engine::Ref<engine::Text> textWaitAMoment;
    std::vector<std::shared_ptr<SoundVoice>> audioSource;

    Clip audioBackgrond, audioRoadBonus, audioButton, audioTapPlay, audioOpenBox, audioSwipeMove,
        audioSwipeUp, audioSwipeDown, audioUpSkis, audioCollider, audioColliderDie, audioSurprise,
        audioShowMessage, audioRocket, audioCable, audioTrapoline, audioBrokenGlass, audioParReborn,
        audioParColSkis, audioBonusText, audioEatBonusBox, audioPoStart, audioPoNear, audioPoFar;

    /// One sound clip field, the Modules field it is published to, and the clip's name.
    struct ClipSlot {
        Clip ListResourcesGame::*field;
        Clip* modulesField;
        std::string_view name;
    };
    /// Every sound clip of the list, in the order the fields are declared.
    static const std::vector<ClipSlot>& ClipSlots();

    /// Where the game's sounds are: "sounds" in the assets folder the locator found.
    static std::filesystem::path SoundsFolder();
    /// The sounds, the effects pool of `soundSources` sources and the fonts, from the assets
    /// folder: what the main scene's list holds before it publishes.
    void LoadGameResources(int soundSources = kSoundSources);
    /// Fills every clip field from the WAV file named after it; a file that does not load
    /// leaves its field empty (and is logged). Returns how many loaded.
    int LoadSounds(const std::filesystem::path& folder);
    /// Fills the pictures with placeholder art.
    void UsePlaceholderArt();
    /// Fills each language's two fonts from a fonts list ("fontLangA"/"fontLangB": a family per
    /// language short code, "default" for the rest); a missing or malformed list, or a language
    /// it leaves out, takes DejaVu Sans. Returns false when the list could not be used.
    bool LoadFonts(const std::filesystem::path& fontsList);
    /// Adds `count` sound sources on a child "SoundPool" and makes them the effects pool.
    void CreateSourcePool(int count);

    void Start() override;
    /// Copies every field into Modules and the localisation tables.
    void Publish();
};

}  // namespace game

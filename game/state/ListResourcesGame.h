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
    /// Frames per second the game asks for once its resources are in place (vsync off).
    static constexpr int kTargetFrameRate = 60;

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

    /// Where the game's sounds are: the "assetsDir" setting (default: the source tree's
    /// assets folder) followed by "sounds".
    static std::filesystem::path SoundsFolder();
    /// Fills every clip field from the WAV file named after it; a file that does not load
    /// leaves its field empty (and is logged). Returns how many loaded.
    int LoadSounds(const std::filesystem::path& folder);
    /// Fills the pictures with placeholder art and each language's fonts with the installed
    /// families that cover its script.
    void UsePlaceholderArt();
    /// Adds `count` sound sources on a child "SoundPool" and makes them the effects pool.
    void CreateSourcePool(int count);

    void Start() override;
    /// Copies every field into Modules and the localisation tables.
    void Publish();
};

}  // namespace game

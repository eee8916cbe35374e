#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "game/run/track/TrackHooks.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace game {

class CreatePoolTerrains;
class TerrainInformation;

/// Streams the track: keeps a short queue of segments end to end along z, moves them towards the
/// hero, retires the one passed and places the next from the scene's sequence. Also the speed
/// ramp, scene changes, the resume point, the distance score and the rival panel. One, on the
/// main camera.
class TerrainController : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    static inline TrackHooks hooks;

    int indexScenesNow = 0;
    std::vector<int> listIndexScenesNormal;
    std::vector<int> listIndexScenesBonus;
    int maxShowTerrainFront = 4;
    int maxShowTerrainBack = 4;
    int originMaxShowFront = 4;
    int originMaxShowBack = 4;
    /// 1: the world moves towards -z; -1: the bonus road, towards +z.
    int runFront = 1;
    std::vector<ObjectRef> listShowTerrain;
    /// Position in the scene's sequence of the next segment to place.
    int runCodeTerrain = 0;
    /// z at which the first segment of an empty queue is centred.
    float pointCodeTerrain = 0;
    /// Codes joined by ";": still to replay from a resume point, or those placed when saving.
    std::string listCodeTerrain;
    float numEditSpeed = 0.75f;
    float pointBySpeed = 1.0f;
    float timeChangeSpeed = 3.0f;
    float stepSpeedMove = 0.001f;
    /// Margin beyond which a passed segment is retired.
    float destanShowMore = 15;
    /// Popup when a rival's score is passed; children "Avatar" and "TextHighScore".
    engine::Prefab effectAvatar;
    ObjectRef containEffectAvatar;
    engine::Ref<CreatePoolTerrains> poolTerrains;
    float oldSpeedGame = 1;
    int oldIndexScenesNow = -1;
    float pointFirst = 0;
    float distanEffect = 3;
    float speedEffect = 0.25f;
    float oldTimeEffect = -1;
    float oldTimeLoad = -1;

    // Counts for the program's summary since the component started: segments placed and retired,
    // world units streamed forward.
    int countPlaced = 0;
    int countRetired = 0;
    double distanceRun = 0;

    /// Rebuilds the track at the saved resume point (the main page's reset).
    void ResetTerrain();
    /// Clears the track and starts a normal scene; -1 returns to the scene left or draws one.
    void SetNewScene(int indexScene);
    /// Clears the track and starts a bonus scene streaming in reverse.
    void SetBonusScene();
    /// Places one segment at the far end of the queue.
    void AddNewTerrain(bool handleSafe);
    void UpdateSpeedMap();
    void UpdateSpeedBack();
    /// (scene, sequence index of the first placed segment, its z, ground under the hero); also
    /// fills listCodeTerrain.
    engine::Vector4 GetPointRunTerrain();
    /// Appends the codes of the placed segments to listCodeTerrain, joined by ";".
    void GetListCodeTerrainNow();
    /// Rival popup (throttled to one per 0.2 s).
    void CreateEffectAvatar(const std::shared_ptr<engine::Sprite>& avatar,
                            const std::string& nameText);
    /// Rival avatar download (at most one starts per 0.2 s); the picture is set on the rival
    /// panel. An address asked for within the 0.2 s is fetched once they are over, the last
    /// one asked for winning, so a rival passed quickly after another still shows its picture.
    void LoadImage(const std::string& url);
    /// The score as the HUD shows it: rounded, at least seven digits.
    static std::string FormatScore(float score);
    /// The body of Modules::UpdateIndexRunTerrain: stores the resume point of the controller on
    /// the main camera.
    static void StoreResumePoint();
    /// Codes of the scene, or null when there is no such scene in the pool.
    const std::vector<std::string>* SceneCodes(int scene) const;
    /// Instances of the scene, or null.
    const std::vector<ObjectRef>* SceneInstances(int scene) const;

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    void FindPool();
    void ClearTrack();
    void EndReverse(bool handleSafe);
    int ChooseAlternative(const TerrainInformation& scheduled);
    int FindInstance(const std::vector<ObjectRef>& instances, int k, const std::string& code) const;
    bool OnTrack(const ObjectRef& instance) const;
    /// A hidden instance off the track, of that code if there is one, else of any code; -1 if none.
    int FreeInstance(const std::vector<ObjectRef>& instances, const std::string& code) const;
    void KnockBack();
    void MoveTrack(float dz);
    void RetirePassed();
    void UpdateScore(float v);
    void UpdateRivalPanel();
    void StartAvatarLoad(const std::string& url);

    bool firstEnable_ = true;
    std::string pendingAvatar_;
    engine::RoutineId avatarLoad_ = 0;
};

}  // namespace game

/*
 * Keeps a queue of reused pool segments laid end to end along z and slides the whole queue each
 * frame. LateUpdate moves it, and RetirePassed drops the front segment and asks AddNewTerrain for
 * another at the back, so the queue keeps its length. ResetTerrain, SetNewScene and SetBonusScene
 * empty the queue and refill it the same way, and they set runFront first because it decides the
 * side on which segments are joined. A bonus road is laid backwards from its last slot until
 * EndReverse turns the queue round. StoreResumePoint saves the current place, which ResetTerrain
 * reads back.
 */
#include "game/run/track/TerrainController.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Web.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/run/track/CreatePoolTerrains.h"
#include "game/run/track/RivalAvatar.h"
#include "game/run/track/TerrainInformation.h"
#include "game/state/Modules.h"
#include "game/ui/languages/AllLanguages.h"

namespace game {

namespace {

using engine::GameObject;

// Returns at least one element: an empty text gives a single empty code, which is why callers may
// use front() unchecked. "A01;A02" gives two codes.
std::vector<std::string> SplitCodes(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(';', start);
        // On the last code end is npos, so the length is huge and substr cuts it at the end of the
        // text.
        out.push_back(text.substr(start, end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return out;
}

// A start at or past the end gives an empty string. ChooseAlternative relies on this: dropping the
// last saved code leaves the text empty, which ends the replay.
std::string JoinCodes(const std::vector<std::string>& codes, std::size_t from) {
    std::string out;
    for (std::size_t i = from; i < codes.size(); ++i) {
        if (i > from)
            out += ';';
        out += codes[i];
    }
    return out;
}

TerrainInformation* Info(const TerrainController::ObjectRef& segment) {
    return segment ? segment->GetComponent<TerrainInformation>() : nullptr;
}

float ZOf(const TerrainController::ObjectRef& segment) {
    return segment->transform().localPosition().z;
}

float LengthOf(const TerrainController::ObjectRef& segment) {
    const TerrainInformation* info = Info(segment);
    return info ? info->lengthTerrain : 0;
}

bool Shown(const engine::Ref<GameObject>& object) {
    return object && object->activeSelf();
}

void SetShown(const engine::Ref<GameObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

void SetText(GameObject* object, const std::string& value) {
    if (auto* text = object ? object->GetComponent<engine::Text>() : nullptr)
        text->SetText(value);
}

}  // namespace

// The Invoke and CancelInvoke calls below refer to these two by name and pass no callback, so the
// names must match exactly.
void TerrainController::Awake() {
    RegisterOperation("UpdateSpeedMap", [this] { UpdateSpeedMap(); });
    RegisterOperation("UpdateSpeedBack", [this] { UpdateSpeedBack(); });
}

void TerrainController::OnEnable() {
    if (!firstEnable_)
        return;
    // The limits are recorded once only. SetBonusScene raises both by one, and reading them again
    // at a later enabling could store the raised values as the originals.
    firstEnable_ = false;
    FindPool();
    originMaxShowFront = maxShowTerrainFront;
    originMaxShowBack = maxShowTerrainBack;
}

// Called again at the start of each rebuild, so a pool that was not there at the first enabling is
// still picked up. Once found, it is kept.
void TerrainController::FindPool() {
    if (!poolTerrains && Modules::poolTerrains)
        poolTerrains = Modules::poolTerrains->GetComponent<CreatePoolTerrains>();
}

const std::vector<std::string>* TerrainController::SceneCodes(int scene) const {
    if (!poolTerrains || scene < 0 ||
        scene >= static_cast<int>(poolTerrains->listSceneTerrain.size()))
        return nullptr;
    return &poolTerrains->listSceneTerrain[static_cast<std::size_t>(scene)].listTerrain;
}

const std::vector<TerrainController::ObjectRef>* TerrainController::SceneInstances(
    int scene) const {
    if (!poolTerrains || scene < 0 ||
        scene >= static_cast<int>(poolTerrains->listUseTerrain.size()))
        return nullptr;
    return &poolTerrains->listUseTerrain[static_cast<std::size_t>(scene)].listTerrain;
}

void TerrainController::ClearTrack() {
    for (ObjectRef& segment : listShowTerrain)
        SetShown(segment, false);
    listShowTerrain.clear();
}

// Called when the reversed road has placed slot 0. Suppose five segments were laid and one was
// just retired: the queue holds slots 3, 2, 1, 0 with slot 0 lowest in z. Reversed it reads 0, 1,
// 2, 3, so its size, 4, is the next slot to place at the high z end. The reversal and runFront
// must be set before AddNewTerrain, which joins the new segment to the back of the queue.
void TerrainController::EndReverse(bool handleSafe) {
    runCodeTerrain = static_cast<int>(listShowTerrain.size());
    std::reverse(listShowTerrain.begin(), listShowTerrain.end());
    CancelInvoke("UpdateSpeedBack");
    // Drops whatever speed UpdateSpeedBack had built up and returns to the speed saved on entering
    // the bonus scene. The pending step is cancelled first so it cannot add to the restored value.
    Modules::speedGame = oldSpeedGame;
    Modules::startBonusRoad = true;
    runFront = 1;
    AddNewTerrain(handleSafe);
    if (hooks.showMessageBonusRoad)
        hooks.showMessageBonusRoad(2);
}

// Returns an index into listTerrainRan, or -1 to keep the scheduled segment. While saved codes
// remain they decide alone and no random number is drawn.
int TerrainController::ChooseAlternative(const TerrainInformation& scheduled) {
    const auto& alternatives = scheduled.listTerrainRan;
    if (!listCodeTerrain.empty()) {
        // Replaying a resume point: the next saved code picks the alternative, if it is one.
        std::vector<std::string> codes = SplitCodes(listCodeTerrain);
        int a = -1;
        const auto it = std::find(alternatives.begin(), alternatives.end(), codes.front());
        if (it != alternatives.end())
            a = static_cast<int>(it - alternatives.begin());
        // One code is used up per call even when it is not an alternative, as happens when the
        // scheduled segment itself was saved. This keeps the remaining codes in step with the
        // slots.
        listCodeTerrain = JoinCodes(codes, 1);
        return a;
    }
    const int r = engine::Random::Range(0, 100);
    // The upper bound of Range is excluded, so r runs from 0 to 99 and a percentRan of 30 is met
    // by 30 of the 100 values.
    if (r < scheduled.percentRan && !alternatives.empty())
        return engine::Random::Range(0, static_cast<int>(alternatives.size()));
    return -1;
}

// Searches for a hidden instance of the code outside the slots k to k + maxShowTerrainFront - 1,
// whose own turn is now or soon. With k = 5 and a limit of 4 it looks at slots 0 to 4, then from 9
// on. On -1 the scheduled segment is used instead.
int TerrainController::FindInstance(const std::vector<ObjectRef>& instances, int k,
                                    const std::string& code) const {
    const int count = static_cast<int>(instances.size());
    auto matches = [&](int i) {
        const ObjectRef& candidate = instances[static_cast<std::size_t>(i)];
        const TerrainInformation* info = Info(candidate);
        return info && info->codeTerrain == code && !candidate->activeSelf();
    };
    for (int i = 0; i < k && i < count; ++i)
        if (matches(i))
            return i;
    for (int i = k + maxShowTerrainFront; i < count; ++i)
        if (matches(i))
            return i;
    return -1;
}

bool TerrainController::OnTrack(const ObjectRef& instance) const {
    return std::find(listShowTerrain.begin(), listShowTerrain.end(), instance) !=
           listShowTerrain.end();
}

int TerrainController::FreeInstance(const std::vector<ObjectRef>& instances,
                                    const std::string& code) const {
    int any = -1;
    for (int i = 0; i < static_cast<int>(instances.size()); ++i) {
        const ObjectRef& candidate = instances[static_cast<std::size_t>(i)];
        const TerrainInformation* info = Info(candidate);
        if (!info || OnTrack(candidate) || candidate->activeSelf())
            continue;
        // An exact code wins at once, wherever it stands in the list. The first free instance of
        // another code is only remembered and returned if the loop finds no match.
        if (info->codeTerrain == code)
            return i;
        if (any < 0)
            any = i;
    }
    return any;
}

void TerrainController::AddNewTerrain(bool handleSafe) {
    const auto* instances = SceneInstances(indexScenesNow);
    if (!instances || instances->empty())
        return;
    const int n = static_cast<int>(instances->size());
    if (runCodeTerrain >= n) {
        // A bonus scene does not loop: past its last slot nothing more is placed. Other scenes
        // start again at slot 0.
        if (Modules::useBonus)
            return;
        runCodeTerrain = 0;
    } else if (runCodeTerrain < 0) {
        EndReverse(handleSafe);
        return;
    }
    // During the guide only the first maxShowTerrainFront slots are cycled. GetPointRunTerrain
    // wraps its index by the same length.
    if (Modules::GuideActive() && runCodeTerrain >= maxShowTerrainFront)
        runCodeTerrain = 0;

    int k = runCodeTerrain;
    // The slot is advanced before the checks below, so one that cannot be placed is skipped by the
    // next call and not tried again.
    runCodeTerrain += runFront >= 1 ? 1 : -1;
    const TerrainInformation* scheduled = Info((*instances)[static_cast<std::size_t>(k)]);
    if (!scheduled)
        return;  // a code without a template: its slot cannot be placed
    // Alternatives are drawn only on the forward road. In reverse each slot is taken as scheduled,
    // unless its instance is already on the track.
    if (runFront >= 1) {
        const int a = ChooseAlternative(*scheduled);
        if (a >= 0) {
            const int found =
                FindInstance(*instances, k, scheduled->listTerrainRan[static_cast<std::size_t>(a)]);
            if (found >= 0)
                k = found;
        }
    }
    // An instance already on the track cannot be placed twice: a free one of the same code takes
    // its turn (else any free one), so the track never runs short of segments.
    if (OnTrack((*instances)[static_cast<std::size_t>(k)])) {
        k = FreeInstance(*instances, Info((*instances)[static_cast<std::size_t>(k)])->codeTerrain);
        if (k < 0)
            return;
    }
    const ObjectRef& chosen = (*instances)[static_cast<std::size_t>(k)];
    // Not null at this point: the scheduled slot was checked above, and both FindInstance and
    // FreeInstance return only instances that have this component.
    TerrainInformation* info = Info(chosen);
    float z = pointCodeTerrain;
    if (!listShowTerrain.empty()) {
        const ObjectRef& last = listShowTerrain.back();
        // Positions are centres, so half of each length is added. With the last segment at z 20
        // and length 10, and a new one of length 6, the new centre is 20 + 5 + 3 = 28 going
        // forward and 20 - 5 - 3 = 12 in reverse.
        z = ZOf(last) + runFront * 0.5f * LengthOf(last) + runFront * 0.5f * info->lengthTerrain;
    }
    chosen->transform().SetLocalPosition(engine::Vector3(0, 0, z));
    chosen->SetActive(true);
    info->Restart(handleSafe);
    listShowTerrain.push_back(chosen);
    ++countPlaced;
}

// The ramp arms itself again after each step, also while the game is not in play, when it only
// waits. Once the speed is above the maximum it is clamped and the method returns without a new
// Invoke, which ends the ramp until it is scheduled again, as ResetTerrain does.
void TerrainController::UpdateSpeedMap() {
    if (Modules::statusGame == StatusGame::play) {
        if (Modules::speedGame > Modules::maxSpeedGame) {
            Modules::speedGame = Modules::maxSpeedGame;
            return;
        }
        Modules::speedGame += stepSpeedMove;
    }
    Invoke("UpdateSpeedMap", timeChangeSpeed);
}

// Brings the speed back up after SetBonusScene set it to 0. Steps of 0.75 give 9.75 after 13
// calls, which is still below 10, so the 14th brings 10.5 and is the last.
void TerrainController::UpdateSpeedBack() {
    Modules::speedGame += 0.75f;
    if (Modules::speedGame < 10)
        Invoke("UpdateSpeedBack", 0.25f);
}

void TerrainController::ResetTerrain() {
    FindPool();
    CancelInvoke("UpdateSpeedBack");
    // Without this a ramp still pending from the previous run would go on beside the one started
    // at the end, and the speed would rise twice as fast.
    CancelInvoke("UpdateSpeedMap");
    // Forgets the scene left for a bonus road. Otherwise the next SetNewScene would return to it.
    oldIndexScenesNow = -1;
    SetShown(Modules::panelFakeCity, true);
    maxShowTerrainFront = originMaxShowFront;
    maxShowTerrainBack = originMaxShowBack;
    indexScenesNow = Modules::indexTypeTerrain;
    runCodeTerrain = Modules::indexRunTerrain;
    pointCodeTerrain = Modules::pointRunTerrain;
    listCodeTerrain = Modules::listCodeTerrain;
    runFront = 1;
    // A resume point outside the normal scenes (a damaged save) starts the first normal scene.
    const bool normal = std::find(listIndexScenesNormal.begin(), listIndexScenesNormal.end(),
                                  indexScenesNow) != listIndexScenesNormal.end();
    if (!SceneInstances(indexScenesNow) || (!listIndexScenesNormal.empty() && !normal)) {
        indexScenesNow = listIndexScenesNormal.empty() ? 0 : listIndexScenesNormal.front();
        runCodeTerrain = 0;
        listCodeTerrain.clear();
    }
    ClearTrack();
    // The first segment gets its content back at once, and the others spread the work over the
    // following frames.
    for (int i = 0; i < maxShowTerrainFront; ++i)
        AddNewTerrain(i > 0);
    Invoke("UpdateSpeedMap", timeChangeSpeed);
}

void TerrainController::SetNewScene(int indexScene) {
    FindPool();
    SetShown(Modules::panelFakeCity, true);
    maxShowTerrainFront = originMaxShowFront;
    maxShowTerrainBack = originMaxShowBack;
    runFront = 1;
    ClearTrack();
    const int before = indexScenesNow;
    int scene = indexScene;
    // A scene remembered by SetBonusScene takes precedence over the argument, even one of 0 or
    // more. It is cleared here, so the return happens once.
    if (oldIndexScenesNow != -1) {
        scene = oldIndexScenesNow;
        oldIndexScenesNow = -1;
    }
    if (scene < 0 && !listIndexScenesNormal.empty()) {
        // Draw until the scene changes; with one normal scene there is nothing else to draw.
        const bool canDiffer =
            std::any_of(listIndexScenesNormal.begin(), listIndexScenesNormal.end(),
                        [before](int s) { return s != before; });
        do {
            scene = listIndexScenesNormal[static_cast<std::size_t>(
                engine::Random::Range(0, static_cast<int>(listIndexScenesNormal.size())))];
        } while (canDiffer && scene == before);
    }
    // Still negative when no scene was remembered and there are no normal scenes to draw from; the
    // current scene is then kept.
    if (scene >= 0)
        indexScenesNow = scene;
    pointCodeTerrain = 0;
    listCodeTerrain.clear();
    for (int i = 0; i < maxShowTerrainFront; ++i)
        AddNewTerrain(true);
}

void TerrainController::SetBonusScene() {
    FindPool();
    if (listIndexScenesBonus.empty())
        return;  // no bonus scene authored: the track stays as it is
    SetShown(Modules::panelFakeCity, false);
    maxShowTerrainFront = originMaxShowFront + 1;
    maxShowTerrainBack = originMaxShowBack + 1;
    // Saved before it is set to 0, because EndReverse restores the run's speed from here.
    oldSpeedGame = Modules::speedGame;
    Modules::speedGame = 0;
    runFront = -1;
    ClearTrack();
    oldIndexScenesNow = indexScenesNow;
    indexScenesNow = listIndexScenesBonus[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(listIndexScenesBonus.size())))];
    const auto* codes = SceneInstances(indexScenesNow);
    // Starts at the last slot, since the road is laid backwards: with 10 instances the first one
    // placed is slot 9 and AddNewTerrain counts down from there.
    runCodeTerrain = codes ? static_cast<int>(codes->size()) - 1 : -1;
    pointCodeTerrain = 0;
    listCodeTerrain.clear();
    for (int i = 0; i < maxShowTerrainBack; ++i)
        AddNewTerrain(true);
    // The road stands still for timeShowChest seconds, then UpdateSpeedBack begins to raise the
    // speed.
    Invoke("UpdateSpeedBack", Modules::timeShowChest);
}

// Appends without clearing, so GetPointRunTerrain empties the string first. Segments without
// information are left out.
void TerrainController::GetListCodeTerrainNow() {
    for (const ObjectRef& segment : listShowTerrain) {
        const TerrainInformation* info = Info(segment);
        if (!info)
            continue;
        if (!listCodeTerrain.empty())
            listCodeTerrain += ';';
        listCodeTerrain += info->codeTerrain;
    }
}

engine::Vector4 TerrainController::GetPointRunTerrain() {
    const int x = indexScenesNow;
    // A bonus scene is no place to resume, so the result is scene 0, slot 0, with both offsets 0.
    if (std::find(listIndexScenesNormal.begin(), listIndexScenesNormal.end(), x) ==
        listIndexScenesNormal.end())
        return engine::Vector4(0);
    const float w = hooks.groundNear ? hooks.groundNear() : 0.0f;
    listCodeTerrain.clear();
    const int f = maxShowTerrainFront;
    // runCodeTerrain is one past the last slot placed, so going back by the queue length gives the
    // slot of the first segment. With 10 slots, a limit of 4 and runCodeTerrain 2, this is -2,
    // wrapped to 8: the queue holds slots 8, 9, 0 and 1.
    int y = runCodeTerrain - f;
    if (y < 0) {
        const auto* instances = SceneInstances(x);
        y += Modules::GuideActive() ? f : (instances ? static_cast<int>(instances->size()) : 0);
    }
    const auto& l = listShowTerrain;
    if (l.size() >= 2) {
        const TerrainInformation* first = Info(l[0]);
        const TerrainInformation* second = Info(l[1]);
        // A run cannot start on the first segment, so the nearest earlier slot that allows it is
        // looked up. The offsets are 0 and no codes are saved, as the queue on screen does not
        // match that slot. If none is found the index is -1, and StoreResumePoint keeps the old
        // point.
        if (first && !first->supportMenu) {
            int found = -1;
            if (const auto* instances = SceneInstances(x)) {
                for (int i = std::min(y - 1, static_cast<int>(instances->size()) - 1); i >= 0;
                     --i) {
                    const TerrainInformation* info =
                        Info((*instances)[static_cast<std::size_t>(i)]);
                    if (info && info->supportMenu) {
                        found = i;
                        break;
                    }
                }
            }
            return engine::Vector4(static_cast<float>(x), static_cast<float>(found), 0, 0);
        }
        // The second segment cannot start a run and its near edge is already within destanShowMore
        // of z 0. The first segment is still saved, with its codes, but centred at 0 and not at
        // its present z.
        if (first && second && !second->supportMenu &&
            ZOf(l[1]) < 0.5f * second->lengthTerrain + destanShowMore) {
            GetListCodeTerrainNow();
            return engine::Vector4(static_cast<float>(x), static_cast<float>(y), 0, 0);
        }
    }
    if (!l.empty()) {
        const float z = ZOf(l[0]);
        GetListCodeTerrainNow();
        return engine::Vector4(static_cast<float>(x), static_cast<float>(y), z, w);
    }
    return engine::Vector4(static_cast<float>(x), static_cast<float>(y), 0, w);
}

void TerrainController::StoreResumePoint() {
    GameObject* camera = GameObject::Find("MainCamera");
    auto* controller = camera ? camera->GetComponent<TerrainController>() : nullptr;
    if (!controller)
        return;
    const engine::Vector4 point = controller->GetPointRunTerrain();
    // The slot travels as a float in the vector and is rounded back to an integer here.
    const int y = engine::Mathf::RoundHalfEven(point.y);
    if (y < 0)
        return;  // no segment able to start a run: keep the previous resume point
    Modules::indexTypeTerrain = engine::Mathf::RoundHalfEven(point.x);
    Modules::indexRunTerrain = y;
    Modules::pointRunTerrain = point.z;
    Modules::pointHeroTerrain = point.w;
    Modules::listCodeTerrain = controller->listCodeTerrain;
    Modules::SaveIndexTypeTerrain();
    Modules::SaveIndexRunTerrain();
    Modules::SavePointRunTerrain();
    Modules::SavePointHeroTerrain();
    Modules::SaveCodeRunTerrain();
}

// Ties round to the even number, so 1234.5 becomes 1234 and is shown as "0001234". Larger scores
// simply take more digits.
std::string TerrainController::FormatScore(float score) {
    const int rounded = engine::Mathf::RoundHalfEven(score);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%07d", rounded);
    return buffer;
}

void TerrainController::MoveTrack(float dz) {
    for (ObjectRef& segment : listShowTerrain) {
        if (!segment)
            continue;
        engine::Vector3 p = segment->transform().localPosition();
        p.z += dz;
        segment->transform().SetLocalPosition(p);
    }
}

// Runs once per frame after the game is over and pushes the track towards +z. The start is
// recorded on the first call only. From z 0, with steps of 0.25 and a distance of 3, the 12th call
// reaches exactly 3, which is not enough, and the 13th sets runGameOverEffect, after which
// LateUpdate stops calling this.
void TerrainController::KnockBack() {
    if (listShowTerrain.empty() || !listShowTerrain.front())
        return;
    if (!Modules::getPointFirst) {
        Modules::getPointFirst = true;
        pointFirst = ZOf(listShowTerrain.front());
    }
    MoveTrack(speedEffect);
    if (ZOf(listShowTerrain.front()) > pointFirst + distanEffect)
        Modules::runGameOverEffect = true;
}

void TerrainController::RetirePassed() {
    if (listShowTerrain.empty())
        return;
    bool retire = false;
    if (runFront >= 1) {
        const ObjectRef& first = listShowTerrain.front();
        // The far edge must be destanShowMore behind z 0: a segment of length 10 goes when its
        // centre reaches -5 - 15 = -20.
        retire = ZOf(first) <= -0.5f * LengthOf(first) - destanShowMore;
    } else {
        // In reverse the test looks at the newest segment, the one lowest in z. When its centre
        // comes up to -destanShowMore another is needed behind it, and the oldest is given up in
        // exchange.
        retire = ZOf(listShowTerrain.back()) >= -destanShowMore;
    }
    if (!retire)
        return;
    SetShown(listShowTerrain.front(), false);
    listShowTerrain.erase(listShowTerrain.begin());
    ++countRetired;
    AddNewTerrain(true);
}

void TerrainController::UpdateScore(float v) {
    if (Modules::GuideActive() || runFront < 0)
        return;
    Modules::scorePlayer += v * pointBySpeed * static_cast<float>(Modules::xPointPlayer);
    if (Modules::textScorePlay)
        Modules::textScorePlay->SetText(FormatScore(Modules::scorePlayer));
}

// The last entry of the rival lists is the one now on the panel, and the entry before it is the
// next to beat. One rival is handled per call, so when several are passed at once the rest follow
// in later frames.
void TerrainController::UpdateRivalPanel() {
    if (!Shown(Modules::panelHighScoreNow))
        return;
    GameObject* panel = Modules::panelHighScoreNow.get();
    const float target = Modules::totalScoreNow;
    if (Modules::scorePlayer < target) {
        if (Modules::textHighScore)
            Modules::textHighScore->SetText(
                std::to_string(engine::Mathf::RoundHalfEven(target - Modules::scorePlayer)));
        return;
    }
    GameObject* avatarObject = Modules::GetChildObject(panel, "Avatar");
    auto* avatar = avatarObject ? avatarObject->GetComponent<engine::Image>() : nullptr;
    // Takes its own copy of the picture for the popup, because the panel's picture is replaced by
    // the placeholder further down.
    std::shared_ptr<engine::Sprite> sprite =
        avatar ? std::make_shared<engine::Sprite>(avatar->sprite()) : nullptr;
    auto& names = Modules::fbNameEnemy;
    auto& scores = Modules::fbHighScore;
    auto& avatars = Modules::fbAvatarEnemy;
    if (scores.empty()) {
        CreateEffectAvatar(sprite,
                           AllLanguages::Text(AllLanguages::playHighScore, Modules::indexLanguage));
        panel->SetActive(false);
        return;
    }
    GameObject* nameObject = Modules::GetChildObject(panel, "TextHighScore");
    auto* nameText = nameObject ? nameObject->GetComponent<engine::Text>() : nullptr;
    CreateEffectAvatar(sprite, nameText ? nameText->text() : std::string());
    // No further rival to show: the panel is hidden, and the passed one is still removed below.
    if (scores.size() < 2 || names.size() < 2 || avatars.size() < 2) {
        panel->SetActive(false);
    } else {
        // With three scores the passed rival is at index 2 and the next at index 1. After the pops
        // below, index 1 is the last entry again.
        const std::size_t next = scores.size() - 2;
        if (avatar)
            avatar->SetSprite(Modules::iconAvatarNull);
        LoadImage(avatars[next]);
        std::string upper = names[next];
        for (char& c : upper)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (RivalAvatar::IsNoName(names[next]))
            upper = AllLanguages::Text(AllLanguages::topNoName, Modules::indexLanguage);
        if (nameText)
            nameText->SetText(upper);
        Modules::totalScoreNow = scores[next];
    }
    if (!avatars.empty())
        avatars.pop_back();
    if (!names.empty())
        names.pop_back();
    scores.pop_back();
}

// A popup asked for within 0.2 s of the last is dropped, not delayed as in LoadImage. A negative
// oldTimeEffect means none has been shown yet.
void TerrainController::CreateEffectAvatar(const std::shared_ptr<engine::Sprite>& avatar,
                                           const std::string& nameText) {
    const float now = static_cast<float>(engine::Time::time());
    if (oldTimeEffect >= 0 && now - oldTimeEffect < 0.2f)
        return;
    oldTimeEffect = now;
    if (!effectAvatar)
        return;
    GameObject* popup = scene().Instantiate(effectAvatar, containEffectAvatar.get());
    if (GameObject* image = Modules::GetChildObject(popup, "Avatar")) {
        if (auto* picture = image->GetComponent<engine::Image>(); picture && avatar)
            picture->SetSprite(*avatar);
    }
    SetText(Modules::GetChildObject(popup, "TextHighScore"), nameText);
    scene().Destroy(popup, 1.0f);
}

void TerrainController::LoadImage(const std::string& url) {
    const float now = static_cast<float>(engine::Time::time());
    if (oldTimeLoad >= 0 && now - oldTimeLoad < 0.2f) {
        // Only the newest address is kept, and the callback reads it when it fires. After a load
        // at 5.00 s, a request at 5.05 schedules one for 5.20; another at 5.10 only replaces the
        // address, and that one is loaded.
        pendingAvatar_ = url;
        if (!IsInvoking("LoadImage"))
            Invoke("LoadImage", 0.2f - (now - oldTimeLoad), [this] { StartAvatarLoad(pendingAvatar_); });
        return;
    }
    StartAvatarLoad(url);
}

void TerrainController::StartAvatarLoad(const std::string& url) {
    oldTimeLoad = static_cast<float>(engine::Time::time());
    // The picture of a rival already passed must not land over the one now shown.
    if (avatarLoad_)
        StopCoroutine(avatarLoad_);
    // Cleared so that, if the panel has no picture to fill, no finished or stopped routine is left
    // recorded as the current one.
    avatarLoad_ = 0;
    GameObject* avatar = Modules::GetChildObject(Modules::panelHighScoreNow.get(), "Avatar");
    engine::Ref<engine::Image> image = avatar ? avatar->GetComponent<engine::Image>() : nullptr;
    if (image)
        avatarLoad_ = StartCoroutine(RivalAvatar::Load(scene().Service<engine::Web>(), url, image));
}

// The order matters: the track is moved before RetirePassed tests its edges, and the score is
// updated before the rival panel compares it.
void TerrainController::LateUpdate() {
    if (Modules::statusGame == StatusGame::over && !Modules::runGameOverEffect) {
        KnockBack();
        return;
    }
    const bool running =
        Modules::statusGame == StatusGame::play || Modules::statusGame == StatusGame::bonusEffect;
    if (!running || listShowTerrain.empty())
        return;
    if (Shown(Modules::panelBGEffectBonus) && !Modules::runAffterDownBonus)
        return;
    const float v =
        numEditSpeed * Modules::speedGame * Modules::speedAddMoreUse * engine::Time::deltaTime();
    MoveTrack(-static_cast<float>(runFront) * v);
    // Counted before RetirePassed, which may end the reverse road and set runFront to 1.
    // Afterwards this frame's reverse movement would be counted as forward.
    if (runFront >= 1)
        distanceRun += v;
    RetirePassed();
    UpdateScore(v);
    UpdateRivalPanel();
}

}  // namespace game

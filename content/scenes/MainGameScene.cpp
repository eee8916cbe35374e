/*
 * Builds the playable scene from the top down: data loader and resources first, then the pools,
 * sky, fog and sun, and after those the camera object that carries most of the game's components.
 * The track controller, the scene look and the main page all sit on that camera and are linked by
 * pointers as they are created, so later steps rely on earlier ones. Sky and backdrop materials
 * are shared instances, so a change made through one holder shows for the others. The pool helpers
 * do nothing when a pool is already registered, and the scene options add the guide skipper and
 * the automatic player.
 */
#include <memory>

#include <glm/gtc/matrix_transform.hpp>

#include "content/camera/CameraRig.h"
#include "content/camera/SpeedLines.h"
#include "content/chaser/ChaserBuilder.h"
#include "content/data/TrackData.h"
#include "content/hero/CharacterCatalogue.h"
#include "content/hero/WornItems.h"
#include "content/scenes/Reminder.h"
#include "content/scenes/RunStats.h"
#include "content/scenes/SceneLook.h"
#include "content/scenes/Scenes.h"
#include "content/scenes/SkipGuide.h"
#include "content/track/MissionModels.h"
#include "content/track/ItemModels.h"
#include "content/track/SegmentKit.h"
#include "content/track/SegmentTemplates.h"
#include "content/ui/BonusRoadHud.h"
#include "content/ui/DebugOverlay.h"
#include "content/ui/HouseAdArt.h"
#include "content/ui/IconArt.h"
#include "content/ui/ItemIcons.h"
#include "content/ui/RecordButtons.h"
#include "content/ui/LanguageResources.h"
#include "content/ui/MainPage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "game/Game.h"
#include "game/online/GetCountryPlayer.h"
#include "game/online/LoadListEnemy.h"
#include "game/online/ResultLinksClient.h"
#include "game/run/hero/AutoPlayer.h"
#include "game/run/track/ChangeHeightFog.h"
#include "game/run/track/CreatePoolTerrains.h"
#include "game/run/track/RotateSkyBox.h"
#include "game/run/track/TerrainController.h"
#include "game/state/ListResourcesGame.h"
#include "game/state/LoadDataGame.h"
#include "game/state/Modules.h"
#include "game/ui/MessageSetting.h"
#include "game/ui/PageKeys.h"
#include "game/ui/PadUnplugPause.h"
#include "game/ui/FocusPause.h"
#include "game/ui/MessageDesktopSetting.h"
#include "game/ui/PageMainGame.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

void StartUpLoader(engine::Scene& scene) {
    GameObject* loader = scene.CreateGameObject("LoadDataGame");
    auto* load = loader->AddComponent<game::LoadDataGame>();
    GameObject* resources = scene.CreateGameObject("ListResources");
    auto* list = resources->AddComponent<game::ListResourcesGame>();
    list->LoadGameResources();
    // Runs before the icons below are assigned, so the placeholders cannot overwrite them.
    list->UsePlaceholderArt();
    FillItemIcons(*list);
    list->iconHeadStart = IconArt::HeadStart();
    list->iconScoreBooster = IconArt::ScoreBooster();
    list->iconAvatarNull = IconArt::Avatar();
    // The entries carry no names, so position is all that tells them apart: coin 0, key 1, board
    // 2, head start 3, score booster 4. Keep this order when adding one.
    list->listIconBonus = {IconArt::Coin(), IconArt::Key(), IconArt::Board(), IconArt::HeadStart(),
                           IconArt::ScoreBooster()};
    FillLanguageFlags(*list);
    FillMissionResources(*list, *resources);
    resources->AddComponent<game::LoadListEnemy>();
    resources->AddComponent<game::ResultLinksClient>();
    resources->AddComponent<game::GetCountryPlayer>();
    // Linked last, when the resources object already has its list and its online components.
    load->listResources = resources;
}

// Started straight into the main scene (tests, tools) there is no loading screen: build the pool
// here, all at once.
void EnsurePool(engine::Scene& scene) {
    if (game::Modules::poolTerrains)
        return;
    GameObject* object = scene.CreateGameObject("PoolTerrains");
    auto* pool = object->AddComponent<game::CreatePoolTerrains>();
    EquipPool(*pool);
    // CallStart must come before the loop, which then drives the pool by hand because no frames
    // pass while the scene is being built. The loop blocks until the pool reports that it is
    // complete.
    pool->CallStart();
    while (!pool->IsComplete())
        pool->FixedUpdate();
    // Registered only once it is full, so the pool found through Modules is ready to use.
    game::Modules::poolTerrains = object;
}

// The high items and pickup effects, when the main scene starts without the loading screen.
void EnsurePoolOthers(engine::Scene& scene) {
    if (game::Modules::poolOthers)
        return;
    GameObject* object = scene.CreateGameObject("PoolOthers");
    // Keeps the pool alive across scene changes; the early return above then finds it again and no
    // second one is built.
    scene.DontDestroyOnLoad(object);
    EquipPoolOthers(*object);
    game::Modules::poolOthers = object;
}

// A backdrop that draws over the fog: the skyline on the horizon.
std::shared_ptr<engine::Material> BackdropMaterial() {
    // Made once, on the first call, and shared by later materials. It is a copy, so turning fog
    // off here leaves the "Transparent" shader itself unchanged. That shader must be registered by
    // then, because the result of Find is dereferenced at once.
    static engine::Shader shader = [] {
        engine::Shader s = *engine::Shader::Find("Transparent");
        s.name = "Backdrop";
        s.fog = false;
        return s;
    }();
    auto material = std::make_shared<engine::Material>(shader);
    material->SetColor("_Color", Color(1, 1, 1, 1));
    return material;
}

// Merges the whole skyline into one mesh with one renderer, so the backdrop is a single object
// that can be switched or tinted as a whole.
GameObject* FakeCity(engine::Scene& scene, const std::shared_ptr<engine::Material>& material) {
    GameObject* city = scene.CreateGameObject("FakeCity");
    MeshKit kit;
    // A fixed seed makes the number sequence the same on each run. The unsigned arithmetic wraps
    // on overflow, which is well defined, and `next` returns a value from 0 to 1 inclusive, taken
    // from the 16 bits above the lowest 8.
    std::uint32_t seed = 7;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>((seed >> 8) & 0xffff) / 65535.0f;
    };
    // Steps of 14 to 24 units across 520 give between 22 and 38 blocks. Their width of 12 to 24 is
    // drawn separately from the step, so neighbours may overlap or leave a gap.
    for (float x = -260; x < 260; x += 14 + next() * 10) {
        const float h = 18 + next() * 55;
        const float shade = 0.75f + next() * 0.25f;
        // Centring at h / 2 - 4 puts the foot of each block at y = -4 whatever its height: h = 18
        // is centred at 5 and reaches down 9. Distances start at 320, far past the fog end of 130,
        // which is why the material must ignore fog.
        kit.Box(Vector3(x, h / 2 - 4, 320 + next() * 40), Vector3(12 + next() * 12, h, 8),
                Color(shade, shade, shade));
    }
    AddRenderer(*city, kit.Build(), material, true);
    return city;
}

}  // namespace

void BuildMainGame(engine::Scene& scene, const SceneOptions& options) {
    StartUpLoader(scene);
    if (options.skipGuide)
        scene.CreateGameObject("SkipGuide")->AddComponent<SkipGuide>();
    EnsurePool(scene);
    EnsurePoolOthers(scene);
    // Covers a pool built just now as well as one carried over from before, whatever active state
    // it was left in.
    if (game::Modules::poolTerrains)
        game::Modules::poolTerrains->SetActive(true);

    auto sky = engine::Material::Create("Sky", Color(0.25f, 0.5f, 0.9f));
    engine::RenderSettings::SetSkybox(sky);
    engine::RenderSettings::SetFog(true);
    engine::RenderSettings::SetFogStartDistance(70);
    engine::RenderSettings::SetFogEndDistance(130);

    GameObject* sunObject = scene.CreateGameObject("Sun");
    sunObject->transform().SetEulerAngles(Vector3(48, -30, 0));
    auto* sun = sunObject->AddComponent<engine::Light>();
    // Rows of the heroes page not chosen stand on this layer, in the ambient light only.
    game::RegisterLayers();
    // RegisterLayers has to run first, since the name is looked up here. The inverted mask clears
    // one bit and keeps the rest: if the layer were number 9, bit 512 would be off and the sun
    // would light the other layers.
    sun->cullingMask = ~static_cast<int>(
        engine::LayerMask::Bit(engine::LayerMask::NameToLayer("TKW-Night")));

    // One instance serves the city, the height fog and the scene look. Giving any of them its own
    // copy would cut the skyline off from their changes.
    auto backdrop = BackdropMaterial();
    GameObject* city = FakeCity(scene, backdrop);
    game::Modules::panelFakeCity = city;

    GameObject* camera = scene.CreateGameObject("MainCamera");
    EquipCameraRig(*camera);
    auto* track = camera->AddComponent<game::TerrainController>();
    const TrackScenes numbers = SceneNumbers();
    track->listIndexScenesNormal = numbers.normal;
    track->listIndexScenesBonus = numbers.bonus;
    // World units per frame-time unit of speed: 0.78 at the start of a run is 23 units a second.
    track->numEditSpeed = 30;
    auto* fog = camera->AddComponent<game::ChangeHeightFog>();
    fog->matBGFakeCity = backdrop;
    fog->SetEnabled(false);
    auto* sky360 = camera->AddComponent<game::RotateSkyBox>();
    sky360->myMatSky = sky;
    auto* look = camera->AddComponent<SceneLook>();
    // The index into `looks` is the scene's position: the normal scenes come first, in their own
    // order, and the bonus look is last, at index NormalScenes().size().
    for (const SceneData& data : NormalScenes())
        look->looks.push_back(data.look);
    look->looks.push_back(BonusScene().look);
    look->track = track;
    look->sun = sun;
    look->heightFog = fog;
    look->sky = sky;
    look->backdrop = backdrop;
    // Comes after the pointers and looks are set, because it applies entry 0 straight away and the
    // scene starts in that look.
    look->Apply(0);

    BuildCharacterCatalogue(scene);
    auto* page = camera->AddComponent<game::PageMainGame>();
    page->parentCam = camera;
    // The menu camera stands in front of the hero, who already faces it.
    page->angleHeroMenu = Vector3(0, 0, 0);
    page->panelFakeCity = city;
    page->enemyLeft = ChaserPrefab();
    // The chaser idles beside the hero at the menu and the police car waits behind it.
    page->pointStartEnemyLeft = Vector3(2.4f, 0, -1.2f);
    page->policeCar = PoliceCarPrefab();
    page->pointPoliceCar = Vector3(-4.5f, 0, -8);
    // The input and pause helpers each keep a pointer to this page. They sit on the same camera
    // object, so they share its lifetime.
    camera->AddComponent<game::PageKeys>()->page = page;
    camera->AddComponent<game::PadUnplugPause>()->page = page;
    camera->AddComponent<game::FocusPause>()->page = page;
    game::MessageDesktopSetting::ApplyStored();
    page->parSkisCollider = SkisShards(*scene.CreateGameObject("RunEffects"));
    page->parSpeedFly = SpeedLines(*camera);
    EquipWornItems(*page);
    // The page's widgets are built after its prefabs and camera links are set, and before the HUD,
    // ads and record buttons, which are added to the same page.
    BuildMainPage(scene, *page);
    EquipBonusRoadHud(*page);
    BuildHouseAds(scene, *page, options.autoplay);
    BuildReminder(scene);
    BuildRecordButtons(scene, *page);
    BuildDebugOverlay(scene);
    // page->mesSetting is used without a null check, so it must be filled by this point. Only the
    // MessageSetting component is optional; when it is there, it gets the "CurvedWorld" child of
    // the camera.
    if (auto* setting = page->mesSetting->GetComponent<game::MessageSetting>())
        setting->curvedWorld = game::Modules::GetChildObject(camera, "CurvedWorld");

    auto* stats = scene.CreateGameObject("RunStats")->AddComponent<RunStats>();
    stats->track = track;
    // Without autoplay no AutoPlayer is created and stats->player keeps its initial value. The
    // online flag matters only together with autoplay.
    if (options.autoplay) {
        stats->player = scene.CreateGameObject("AutoPlayer")->AddComponent<game::AutoPlayer>();
        stats->player->online = options.autoplayOnline;
    }
}

}  // namespace content

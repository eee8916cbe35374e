/*
 * Fills the segment pool gradually, handling one code slot per physics step to spread the load.
 * CallStart must run first: it sizes the per-template tables and counts the slots. BuildOne then
 * walks scenes and codes with indexI and indexJ, while InstanceFor finds or builds the matching
 * template.
 */
#include "game/run/track/CreatePoolTerrains.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/run/track/TerrainInformation.h"

namespace game {

void CreatePoolTerrains::Awake() {
    scene().DontDestroyOnLoad(&gameObject());
}

void CreatePoolTerrains::CallStart() {
    indexI = 0;
    indexJ = 0;
    runTime = 0;
    listTerrainNow.clear();
    listUseTerrain.clear();
    templateCodes_.assign(listTypeTerrain.size(), std::string());
    spares_.assign(listTypeTerrain.size(), nullptr);
    totalObject = 0;
    for (const ListCodeTerrain& codes : listSceneTerrain)
        totalObject += static_cast<int>(codes.listTerrain.size());
    mesStart = true;
}

float CreatePoolTerrains::GetPercent() const {
    // An empty pool is complete; a zero total must not read as "not a number".
    if (totalObject <= 0)
        return mesStart ? 1.0f : 0.0f;
    return static_cast<float>(runTime) / static_cast<float>(totalObject);
}

void CreatePoolTerrains::FixedUpdate() {
    if (mesStart && runTime < totalObject)
        BuildOne();
}

void CreatePoolTerrains::BuildOne() {
    // A scene without codes would never advance indexJ; skip it.
    while (indexI < static_cast<int>(listSceneTerrain.size()) &&
           listSceneTerrain[static_cast<std::size_t>(indexI)].listTerrain.empty()) {
        // The empty entry keeps later scenes at their own scene number.
        listUseTerrain.emplace_back();
        ++indexI;
    }
    if (indexI >= static_cast<int>(listSceneTerrain.size()))
        return;
    const auto& codes = listSceneTerrain[static_cast<std::size_t>(indexI)].listTerrain;
    const std::string& code = codes[static_cast<std::size_t>(indexJ)];
    engine::GameObject* instance = InstanceFor(code);
    if (!instance)
        engine::Log::Warn("segment pool: no template for code \"" + code +
                          "\"; its slot stays empty");
    // A null instance is stored as well, so entry k still belongs to code k.
    listTerrainNow.emplace_back(instance);
    ++runTime;
    ++indexJ;
    if (indexJ >= static_cast<int>(codes.size())) {
        listUseTerrain.emplace_back(std::move(listTerrainNow));
        listTerrainNow.clear();
        ++indexI;
        indexJ = 0;
    }
    // After this cleanup spares_ is empty, and InstanceFor must not run again until CallStart has
    // sized it.
    if (runTime >= totalObject) {
        // Templates built only to learn their codes are not part of any scene.
        for (auto& spare : spares_) {
            if (spare)
                scene().Destroy(spare.get());
        }
        spares_.clear();
    }
}

engine::GameObject* CreatePoolTerrains::Build(std::size_t index) {
    engine::GameObject* instance = scene().Instantiate(listTypeTerrain[index], &gameObject());
    auto* info = instance->GetComponent<TerrainInformation>();
    // GetStart runs before codeTerrain is read below.
    if (info)
        info->GetStart();
    instance->SetActive(false);
    // A template without segment information matches no code.
    templateCodes_[index] = info ? info->codeTerrain : std::string();
    return instance;
}

// Searches in template order, building unknown templates on the way, so one step may build
// several. For templates A, B and codes B, A, A: the first lookup builds both and keeps A as a
// spare, the second takes that spare, the third builds a new A. With duplicate template codes the
// first one wins.
engine::GameObject* CreatePoolTerrains::InstanceFor(const std::string& code) {
    for (std::size_t i = 0; i < listTypeTerrain.size(); ++i) {
        // The spare check stops a template that yielded no code from being built again on every
        // lookup.
        if (!spares_[i] && templateCodes_[i].empty())
            spares_[i] = Build(i);
        if (templateCodes_[i] != code)
            continue;
        if (engine::GameObject* spare = spares_[i].get()) {
            spares_[i] = nullptr;
            return spare;
        }
        return Build(i);
    }
    return nullptr;
}

}  // namespace game

#include "game/StateDump.h"

#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/run/hero/HeroController.h"
#include "game/state/Modules.h"
#include "game/state/ModulesState.h"
#include "game/state/TypeNames.h"
#include "game/ui/UiPage.h"

namespace game {
namespace {

nlohmann::json Hero() {
    const auto* hero =
        Modules::mainCharacter ? Modules::mainCharacter->GetComponent<HeroController>() : nullptr;
    if (!hero)
        return nullptr;
    const engine::Vector3 p = hero->transform().position();
    return {{"position", {p.x, p.y, p.z}},
            {"lane", hero->laneNew()},
            {"clip", ValueName(hero->aniNow())}};
}

}  // namespace

nlohmann::json StateDump(const engine::Scene& scene) {
    return {{"modules", ModulesState()}, {"active", ActivePageNames(scene)}, {"hero", Hero()}};
}

bool WriteStateDump(const engine::Scene& scene, const std::filesystem::path& file,
                    std::string& error) {
    std::ofstream out(file, std::ios::trunc);
    if (out)
        out << StateDump(scene).dump(2) << '\n';
    out.flush();
    if (!out) {
        error = "cannot write the state dump " + file.string();
        return false;
    }
    return true;
}

}  // namespace game

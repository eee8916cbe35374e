/*
 * Hands out the sounds and materials of the track from caches that last as long as the program.
 * Each is made on first request and then shared, so changing a returned object affects everything
 * that uses it.
 */
#include "content/track/TrackAssets.h"

#include <map>
#include <tuple>

#include "engine/audio/AudioClip.h"
#include "engine/platform/AssetLocator.h"
#include "engine/render/Material.h"

namespace content {

std::shared_ptr<engine::AudioClip> TrackSound(const std::string& name) {
    static std::map<std::string, std::shared_ptr<engine::AudioClip>> loaded;
    auto it = loaded.find(name);
    if (it != loaded.end())
        return it->second;
    const auto path = engine::AssetLocator::Path("sounds/" + name + ".wav");
    auto clip = path.empty() ? nullptr : engine::AudioClip::Load(path);
    // A missing sound is stored as null too, so its path is looked up only once.
    loaded.emplace(name, clip);
    return clip;
}

std::shared_ptr<engine::Material> WorldMaterial() {
    static auto material = engine::Material::Create("Lit", engine::Color(1, 1, 1));
    return material;
}

std::shared_ptr<engine::Material> GlowMaterial(const engine::Color& color) {
    static std::map<std::tuple<float, float, float>, std::shared_ptr<engine::Material>> materials;
    const auto key = std::make_tuple(color.r, color.g, color.b);
    // Inserts an empty pointer for a new colour, which the check below then fills.
    auto& material = materials[key];
    if (!material)
        material = engine::Material::Create("Unlit", color);
    return material;
}

}  // namespace content

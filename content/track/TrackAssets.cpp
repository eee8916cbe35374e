#include "content/track/TrackAssets.h"

#include <map>
#include <system_error>
#include <tuple>

#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"

namespace content {

std::filesystem::path AssetPath(const std::string& relative) {
    std::error_code error;
    std::vector<std::filesystem::path> starts = {std::filesystem::current_path(error)};
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error)
        starts.push_back(exe.parent_path());
    for (std::filesystem::path dir : starts) {
        for (int up = 0; up < 5 && !dir.empty(); ++up, dir = dir.parent_path()) {
            const auto candidate = dir / "assets" / relative;
            if (std::filesystem::exists(candidate, error))
                return candidate;
            if (dir == dir.parent_path())
                break;
        }
    }
    return {};
}

std::shared_ptr<engine::AudioClip> TrackSound(const std::string& name) {
    static std::map<std::string, std::shared_ptr<engine::AudioClip>> loaded;
    auto it = loaded.find(name);
    if (it != loaded.end())
        return it->second;
    const auto path = AssetPath("sounds/" + name + ".wav");
    auto clip = path.empty() ? nullptr : engine::AudioClip::Load(path);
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
    auto& material = materials[key];
    if (!material)
        material = engine::Material::Create("Unlit", color);
    return material;
}

}  // namespace content

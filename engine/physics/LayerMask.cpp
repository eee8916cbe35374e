/*
 * Keeps one program-wide table of 32 layer names and turns names into indices and bit masks. An
 * empty string marks a free slot, so lookups refuse empty names and AddLayer fills the first empty
 * slot it finds. Registration must come before GetMask, which resolves names at the moment of the
 * call and does not update masks built earlier.
 */
#include "engine/physics/LayerMask.h"

#include <array>

#include "engine/core/Log.h"

namespace engine {
namespace {

// AddLayer never hands out layers 0 to 7; those below 8 can be named only through SetLayerName.
constexpr int kFirstUserLayer = 8;

std::array<std::string, LayerMask::kLayerCount>& Names() {
    static std::array<std::string, LayerMask::kLayerCount> names = [] {
        std::array<std::string, LayerMask::kLayerCount> n;
        n[0] = "Default";
        return n;
    }();
    return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Without this test an empty name would match the first unnamed layer.
    if (name.empty())
        return -1;
    const auto& names = Names();
    for (int i = 0; i < kLayerCount; ++i) {
        if (names[i] == name)
            return i;
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount)
        return {};
    return Names()[layer];
}

std::uint32_t LayerMask::Bit(int layer) {
    // The range test also keeps the shift within 0 to 31, beyond which it would be undefined.
    // Layer 8 gives 0x100.
    return layer < 0 || layer >= kLayerCount ? 0u : 1u << layer;
}

std::uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        if (layer < 0) {
            Log::Warn("LayerMask::GetMask: no layer named '", name,
                      "'; register it with LayerMask::AddLayer first");
            continue;
        }
        mask |= Bit(layer);
    }
    return mask;
}

int LayerMask::AddLayer(std::string_view name) {
    if (name.empty())
        return -1;
    if (const int existing = NameToLayer(name); existing >= 0)
        return existing;
    auto& names = Names();
    for (int i = kFirstUserLayer; i < kLayerCount; ++i) {
        if (names[i].empty()) {
            names[i] = std::string(name);
            return i;
        }
    }
    Log::Error("LayerMask::AddLayer: all ", kLayerCount, " layers are named; '", name,
               "' was not added");
    return -1;
}

bool LayerMask::SetLayerName(int layer, std::string_view name) {
    if (layer < 0 || layer >= kLayerCount)
        return false;
    // An empty name is never found here, so passing one clears the layer's name.
    const int existing = NameToLayer(name);
    if (existing >= 0 && existing != layer)
        return false;
    Names()[layer] = std::string(name);
    return true;
}

void LayerMask::ResetNames() {
    auto& names = Names();
    for (auto& n : names)
        n.clear();
    names[0] = "Default";
}

}  // namespace engine

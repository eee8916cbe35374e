#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

/// The 32 named object layers (GameObject::layer()) and masks built from their names.
/// Layer 0 is "Default"; the game registers its own names at start-up with AddLayer.
class LayerMask {
public:
    static constexpr int kLayerCount = 32;
    static constexpr std::uint32_t kEverything = 0xffffffffu;

    /// Index of a named layer, or -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    /// Name of a layer, or "" when the layer is unnamed or out of range.
    static std::string LayerToName(int layer);
    /// Mask with the bit of every named layer set; unknown names are logged and left out.
    static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
    /// Bit of one layer; 0 when the layer is out of range.
    static std::uint32_t Bit(int layer);
    /// Registers a name in the first free layer from 8 up (or returns its layer if already
    /// registered); -1 when all layers are taken or the name is empty.
    static int AddLayer(std::string_view name);
    /// Names a given layer; false when the index is out of range or the name is used elsewhere.
    static bool SetLayerName(int layer, std::string_view name);
    /// Forgets every name but "Default" (tests use it).
    static void ResetNames();
};

}  // namespace engine

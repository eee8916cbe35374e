#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

class GraphicsDevice;

/// Writes pictures of the frame to PNG files.
class Screenshot {
public:
    /// Saves width × height RGBA rows (top to bottom) as a PNG; false (logged) when it cannot.
    static bool SavePng(const std::filesystem::path& file, int width, int height,
                        const std::vector<std::uint8_t>& rgba);
    /// Reads the device's current window frame and saves it; false when there is no picture.
    static bool Capture(GraphicsDevice& device, int width, int height,
                        const std::filesystem::path& file);
};

}  // namespace engine

/*
 * Reads the device's window frame into RGBA bytes and writes them as a PNG, logging each failure
 * and returning false.
 */
#include "engine/render/Screenshot.h"

#include <stb/stb_image_write.h>

#include "engine/core/Log.h"
#include "engine/render/GraphicsDevice.h"

namespace engine {

bool Screenshot::SavePng(const std::filesystem::path& file, int width, int height,
                         const std::vector<std::uint8_t>& rgba) {
    // The PNG writer gets no buffer length, so a wrong size must be stopped here or it would read
    // out of bounds.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) {
        Log::Error("screenshot: no picture to save to ", file.string());
        return false;
    }
    // A failure to create the folder is not reported here; the write below then fails.
    std::error_code ec;
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), ec);
    if (!stbi_write_png(file.string().c_str(), width, height, 4, rgba.data(), width * 4)) {
        Log::Error("screenshot: cannot write ", file.string());
        return false;
    }
    return true;
}

bool Screenshot::Capture(GraphicsDevice& device, int width, int height,
                         const std::filesystem::path& file) {
    std::vector<std::uint8_t> rgba;
    if (!device.ReadFrame(width, height, rgba)) {
        Log::Error("screenshot: this renderer keeps no picture");
        return false;
    }
    return SavePng(file, width, height, rgba);
}

}  // namespace engine
